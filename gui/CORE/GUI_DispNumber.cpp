// Numbers at the text cursor: each is formatted into a buffer on the stack and drawn as a string.
// Lengths are clamped to what the buffers hold, so no request can write past them.
#include "GUI_NumberFormat.h"

#include <cstdint>
#include <cmath>

using gui_number::kMaxBinDigits;
using gui_number::kMaxDecChars;
using gui_number::kMaxHexDigits;
using gui_number::Magnitude;

namespace {

int _ClampLen(int Len, int Max) { return Len < 0 ? 0 : Len > Max ? Max : Len; }

void _DispDecShift(I32 v, int Len, int Shift) {
  char ac[kMaxDecChars + 1];
  char *s = ac;
  gui_number::AddDecShift(Magnitude(v), v < 0, _ClampLen(Len, kMaxDecChars), Shift, &s);
  GUI_DispString(ac);
}

void _DispSDecShift(I32 v, int Len, int Shift) {
  char ac[kMaxDecChars + 1];
  char *s = ac;
  Len = _ClampLen(Len, kMaxDecChars);
  *s++ = v < 0 ? '-' : '+';
  gui_number::AddDecShift(Magnitude(v), false, Len - 1, Shift, &s);
  GUI_DispString(ac);
}

// Truncation toward zero with saturation: NaN and values beyond I32 cannot be converted directly.
I32 _FloatToI32(float f) {
  if (!(f == f)) {
    return 0;
  }
  if (f >= 2147483648.0f) {
    return INT32_MAX;
  }
  if (f < -2147483648.0f) {
    return INT32_MIN;
  }
  return (I32)f;
}

int _ClampDecs(int Decs) { return Decs < 0 ? 0 : Decs > 9 ? 9 : Decs; }

// Rounds half up on the scaled value (also for negative numbers), each step in the precision
// that keeps the board and the host alike.
void _DispFloatFix(float f, int Len, int Decs, bool DrawPlusSign) {
  Decs = _ClampDecs(Decs);
  f = f * (float)GUI_Pow10[Decs];
  f = (float)((double)f + 0.5);
  f = (float)std::floor((double)f);
  const I32 v = _FloatToI32(f);
  if (DrawPlusSign) {
    _DispSDecShift(v, Len, Decs);
  } else {
    _DispDecShift(v, Len, Decs);
  }
}

// The shortest width: the integer digits (with '-'), the point and the decimals. Without decimals
// there is no point to make room for.
int _FloatMinLen(float f, int Fract) {
  Fract = _ClampDecs(Fract);
  return GUI_Long2Len(_FloatToI32(f)) + Fract + (Fract ? 1 : 0);
}

}  // namespace

extern "C" {

void GUI_DispDecShift(I32 v, U8 Len, U8 Shift) { _DispDecShift(v, Len, Shift); }
void GUI_DispDec(I32 v, U8 Len) { _DispDecShift(v, Len, 0); }

void GUI_DispDecAt(I32 v, I16 x, I16 y, U8 Len) {
  GUI_GotoXY(x, y);
  _DispDecShift(v, Len, 0);
}

void GUI_DispDecMin(I32 v) { _DispDecShift(v, GUI_Long2Len(v), 0); }

void GUI_DispSDecShift(I32 v, U8 Len, U8 Shift) { _DispSDecShift(v, Len, Shift); }
void GUI_DispSDec(I32 v, U8 Len) { _DispSDecShift(v, Len, 0); }

// The minus sign stands before the padding.
void GUI_DispDecSpace(I32 v, U8 MaxDigits) {
  char ac[kMaxDecChars + 1];
  char *s = ac;
  int Max = _ClampLen(MaxDigits, kMaxDecChars);
  if (v < 0) {
    *s++ = '-';
    Max--;
  }
  const U32 m = Magnitude(v);
  const int Digits = gui_number::NumDigits(m);
  for (int Width = Digits; Width < Max; Width++) {
    *s++ = ' ';
  }
  gui_number::AddDecShift(m, false, Digits, 0, &s);
  GUI_DispString(ac);
}

void GUI_DispHex(U32 v, U8 Len) {
  if (Len > kMaxHexDigits) {
    return;
  }
  char ac[kMaxHexDigits + 1];
  char *s = ac;
  GUI_AddHex(v, Len, &s);
  GUI_DispString(ac);
}

void GUI_DispHexAt(U32 v, I16 x, I16 y, U8 Len) {
  if (Len > kMaxHexDigits) {
    return;
  }
  GUI_GotoXY(x, y);
  GUI_DispHex(v, Len);
}

void GUI_DispBin(U32 v, U8 Len) {
  char ac[kMaxBinDigits + 1];
  char *s = ac;
  GUI_AddBin(v, (U8)_ClampLen(Len, kMaxBinDigits), &s);
  GUI_DispString(ac);
}

void GUI_DispBinAt(U32 v, I16 x, I16 y, U8 Len) {
  GUI_GotoXY(x, y);
  GUI_DispBin(v, Len);
}

void GUI_DispFloatFix(float v, int Len, int Decs) { _DispFloatFix(v, Len, Decs, false); }
void GUI_DispSFloatFix(float v, int Len, int Fract) { _DispFloatFix(v, Len, Fract, true); }
void GUI_DispFloatMin(float v, int Fract) { _DispFloatFix(v, _FloatMinLen(v, Fract), Fract, false); }

void GUI_DispSFloatMin(float v, int Fract) {
  _DispFloatFix(v, _FloatMinLen(v, Fract) + (v > 0 ? 1 : 0), Fract, true);
}

void GUI_DispFloat(float v, int Len) {
  const long long Decs = (long long)Len - GUI_Long2Len(_FloatToI32(v)) - 1;
  _DispFloatFix(v, Len, Decs < 0 ? 0 : Decs > 9 ? 9 : (int)Decs, false);
}

}  // extern "C"
