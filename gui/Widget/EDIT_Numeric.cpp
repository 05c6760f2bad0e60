// The numeric modes of the edit field: decimal (signed or not, with a decimal point), floating
// point as a scaled decimal, hexadecimal and binary. The text always shows the value in MaxLen
// characters, the keys edit the digit under the cursor, and every change of the value goes
// through the value rule of EDIT_SetValue, which clamps, rewrites the text and tells the parent.
#include "GUI_Protected.h"
#include "EDIT_Intern.h"

#include <math.h>
#include <stdint.h>
#include <string.h>

namespace {

constexpr int kMaxShift = 9;      // the largest power in GUI_Pow10
constexpr int kMaxHexDigits = 8;
constexpr int kMaxBinDigits = 32;
constexpr int kMaxTextLen = 255;  // the number formatting takes its lengths as U8
// Decimal arithmetic runs in 64 bits with powers of ten held at this one, beyond every 32-bit
// value, so that digit positions past what a value can hold neither overflow nor index past
// GUI_Pow10; the result is then saturated to 32 bits before the field clamps it.
constexpr int64_t kPowLimit = 10000000000LL;

I32 _Saturate(int64_t v) {
  return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : (I32)v;
}

int64_t _Pow10(int n) {
  int64_t Pow = 1;
  while (n-- > 0 && Pow < kPowLimit) {
    Pow *= 10;
  }
  return Pow;
}

// The text is rewritten whole: the bytes after it stay 0.
char *_ClearBuffer(EDIT_Obj *pObj) {
  char *s = EDIT__GetBuffer(pObj);
  if (s) {
    memset(s, 0, (size_t)pObj->MaxLen + 1);
  }
  return s;
}

U8 _TextLen(const EDIT_Obj *pObj) { return (U8)(pObj->MaxLen < kMaxTextLen ? pObj->MaxLen : kMaxTextLen); }

// The exponent of the digit under the cursor, counted from the right.
int _DigitPos(const EDIT_Obj *pObj) { return pObj->MaxLen - pObj->CursorPos - 1; }

char _CharAtCursor(const EDIT_Obj *pObj) {
  const char *s = EDIT__GetBuffer(pObj);
  return s ? s[pObj->CursorPos] : 0;
}

bool _IsSign(char c) { return c == '-' || c == '+'; }

bool _IsRight(const EDIT_Obj *pObj) { return pObj->CursorPos < pObj->MaxLen - 1; }

void _MoveRight(EDIT_Obj *pObj) {
  if (_IsRight(pObj)) {
    pObj->CursorPos++;
  }
}

/* Decimal */

void _AddKeyDec(EDIT_Obj *pObj, EDIT_Handle hObj, int Key);

void _UpdateBufferDec(EDIT_Obj *pObj) {
  char *s = _ClearBuffer(pObj);
  if (!s) {
    return;
  }
  const I32 v = (I32)pObj->CurrentValue;
  if (pObj->Flags & GUI_EDIT_SIGNED) {
    const I32 Magnitude = GUI_AddSign(v, &s);
    GUI_AddDecShift(Magnitude, (U8)(_TextLen(pObj) - 1), pObj->NumDecs, &s);
  } else {
    GUI_AddDecShift(v, _TextLen(pObj), pObj->NumDecs, &s);
  }
}

bool _OnPoint(const EDIT_Obj *pObj) { return _CharAtCursor(pObj) == (char)GUI_DecChar; }

void _SkipPoint(EDIT_Obj *pObj) {
  if (_OnPoint(pObj)) {
    pObj->CursorPos += _IsRight(pObj) ? 1 : -1;
  }
}

// The decimal point to the right of a digit does not count in its weight.
int _DecDigitPos(const EDIT_Obj *pObj) {
  int n = _DigitPos(pObj);
  if (pObj->NumDecs && pObj->NumDecs < n) {
    n--;
  }
  return n;
}

// The value the text shows with Digit in place of the character under the cursor.
I32 _ValueWithDigit(const EDIT_Obj *pObj, int Digit) {
  const char *s = EDIT__GetBuffer(pObj);
  int64_t Sum = 0, Pow = 1;
  for (int i = pObj->MaxLen - 1; i >= 0; i--) {
    int d = -1;
    if (i == pObj->CursorPos) {
      d = Digit;
    } else if (s[i] >= '0' && s[i] <= '9') {
      d = s[i] - '0';
    } else if (s[i] == '-') {
      Sum = -Sum;
    }
    if (d >= 0) {
      Sum += d * Pow;
      if (Pow < kPowLimit) {
        Pow *= 10;
      }
    }
  }
  return _Saturate(Sum);
}

// Cursor moves first and the value last: its notification may end in the field's deletion.
void _AddKeyDec(EDIT_Obj *pObj, EDIT_Handle hObj, int Key) {
  const I32 v = (I32)pObj->CurrentValue;
  const char c = _CharAtCursor(pObj);
  switch (Key) {
  case GUI_KEY_LEFT:
    if (pObj->CursorPos > 0) {
      pObj->CursorPos--;
      if (_OnPoint(pObj)) {
        pObj->CursorPos += pObj->CursorPos > 0 ? -1 : 1;
      }
    }
    return;
  case GUI_KEY_RIGHT:
    _MoveRight(pObj);
    _SkipPoint(pObj);
    return;
  case GUI_KEY_UP:
  case GUI_KEY_DOWN:
    if (_IsSign(c)) {
      EDIT__SetValue(pObj, hObj, _Saturate(-(int64_t)v));   // 0 stays 0
    } else {
      const int64_t Step = _Pow10(_DecDigitPos(pObj));
      EDIT__SetValue(pObj, hObj, _Saturate(Key == GUI_KEY_UP ? v + Step : v - Step));
    }
    return;
  case '+':
  case '-':
    if (pObj->CursorPos == 0) {
      _MoveRight(pObj);
      _SkipPoint(pObj);
      const bool Flip = Key == '-' ? v > 0 : v < 0;
      EDIT__SetValue(pObj, hObj, Flip ? _Saturate(-(int64_t)v) : v);
    }
    return;
  default:
    if (Key >= '0' && Key <= '9' && !_IsSign(c)) {
      const I32 New = _ValueWithDigit(pObj, Key - '0');
      _MoveRight(pObj);
      _SkipPoint(pObj);
      EDIT__SetValue(pObj, hObj, New);
    }
    return;
  }
}

/* Hexadecimal and binary: digit n of the value is bits n * Bits to n * Bits + Bits - 1 */

template <int Bits>
U32 _DigitMask(const EDIT_Obj *pObj) {
  const int Shift = _DigitPos(pObj) * Bits;
  return Shift < 32 ? ((1u << Bits) - 1) << Shift : 0;   // digits beyond 32 bits are always 0
}

int _HexDigit(int Key) {
  if (Key >= '0' && Key <= '9') return Key - '0';
  if (Key >= 'A' && Key <= 'F') return Key - 'A' + 10;
  if (Key >= 'a' && Key <= 'f') return Key - 'a' + 10;
  return -1;
}

void _UpdateBufferHex(EDIT_Obj *pObj) {
  char *s = _ClearBuffer(pObj);
  if (s) {
    GUI_AddHex(pObj->CurrentValue, (U8)(pObj->MaxLen < kMaxHexDigits ? pObj->MaxLen : kMaxHexDigits), &s);
  }
}

void _UpdateBufferBin(EDIT_Obj *pObj) {
  char *s = _ClearBuffer(pObj);
  if (s) {
    GUI_AddBin(pObj->CurrentValue, _TextLen(pObj), &s);
  }
}

// Left and right in both modes; true when Key was one of them.
bool _MoveCursor(EDIT_Obj *pObj, int Key) {
  if (Key == GUI_KEY_LEFT) {
    if (pObj->CursorPos > 0) {
      pObj->CursorPos--;
    }
    return true;
  }
  if (Key == GUI_KEY_RIGHT) {
    _MoveRight(pObj);
    return true;
  }
  return false;
}

void _AddKeyHex(EDIT_Obj *pObj, EDIT_Handle hObj, int Key) {
  if (_MoveCursor(pObj, Key)) {
    return;
  }
  const U32 v = pObj->CurrentValue, Mask = _DigitMask<4>(pObj);
  const U32 One = Mask & ~(Mask << 1);
  if (Key == GUI_KEY_UP || Key == GUI_KEY_DOWN) {
    EDIT__SetValue(pObj, hObj, (int)(Key == GUI_KEY_UP ? v + One : v - One));
  } else if (_HexDigit(Key) >= 0) {
    const U32 New = (v & ~Mask) | ((U32)_HexDigit(Key) * One);
    _MoveRight(pObj);
    EDIT__SetValue(pObj, hObj, (int)New);
  }
}

void _AddKeyBin(EDIT_Obj *pObj, EDIT_Handle hObj, int Key) {
  if (_MoveCursor(pObj, Key)) {
    return;
  }
  const U32 v = pObj->CurrentValue, Bit = _DigitMask<1>(pObj);
  if (Key == GUI_KEY_UP || Key == GUI_KEY_DOWN) {
    EDIT__SetValue(pObj, hObj, (int)(v ^ Bit));
  } else if (Key == '0' || Key == '1') {
    _MoveRight(pObj);
    EDIT__SetValue(pObj, hObj, (int)(Key == '1' ? v | Bit : v & ~Bit));
  }
}

// Hexadecimal and binary share their set-up: the length from the field or from Max, at most
// MaxDigits, then the bounds and the text.
void _SetDigitMode(EDIT_Handle hEdit, U32 Value, U32 Min, U32 Max, int BitsPerDigit, int MaxDigits,
                   EDIT_ADDKEY_EX *pfAddKey, EDIT_UPDATE_BUFFER *pfUpdate) {
  EDIT_Obj *pObj = EDIT__H2P(hEdit);
  if (!pObj) {
    return;
  }
  pObj->pfAddKeyEx = pfAddKey;
  pObj->pfUpdateBufer = pfUpdate;
  pObj->CurrentValue = Value;
  pObj->CursorPos = 0;
  int NumDigits = pObj->MaxLen;
  if (NumDigits <= 0) {
    NumDigits = 0;
    for (U32 m = Max; m; m >>= BitsPerDigit) {
      NumDigits++;
    }
  }
  if (NumDigits > MaxDigits) {
    NumDigits = MaxDigits;
  }
  if (NumDigits != pObj->MaxLen) {
    EDIT_SetMaxLen(hEdit, NumDigits);
    pObj = EDIT__H2P(hEdit);
  }
  pObj->Min = (I32)Min;
  pObj->Max = (I32)Max;
  pObj->EditMode = GUI_EDIT_MODE_OVERWRITE;
  pfUpdate(pObj);
  WM_InvalidateWindow(hEdit);
}

// floor(Factor * Value + 0.5) in 32 bits; values beyond them saturate, not-a-number is 0.
I32 _Scale(float Factor, float Value) {
  const double d = floor((double)(Factor * Value) + 0.5);
  if (d != d) {
    return 0;
  }
  return d >= (double)INT32_MAX ? INT32_MAX : d <= (double)INT32_MIN ? INT32_MIN : (I32)d;
}

int _ClampShift(int Shift) { return Shift < 0 ? 0 : Shift > kMaxShift ? kMaxShift : Shift; }

}  // namespace

void EDIT__SkipDecPoint(EDIT_Obj *pObj) {
  if (pObj->pfAddKeyEx == _AddKeyDec) {
    _SkipPoint(pObj);
  }
}

extern "C" {

void EDIT_SetDecMode(EDIT_Handle hEdit, I32 Value, I32 Min, I32 Max, int Shift, U8 Flags) {
  EDIT_Obj *pObj = EDIT__H2P(hEdit);
  if (!pObj) {
    return;
  }
  pObj->pfAddKeyEx = _AddKeyDec;
  pObj->pfUpdateBufer = _UpdateBufferDec;
  pObj->CurrentValue = (U32)Value;
  pObj->CursorPos = 0;
  pObj->Min = Min;
  pObj->Max = Max;
  pObj->NumDecs = (U8)_ClampShift(Shift);
  pObj->Flags = Flags;
  pObj->EditMode = GUI_EDIT_MODE_OVERWRITE;
  _UpdateBufferDec(pObj);
  _SkipPoint(pObj);
  WM_InvalidateWindow(hEdit);
}

void EDIT_SetFloatMode(EDIT_Handle hEdit, float Value, float Min, float Max, int Shift, U8 Flags) {
  if (!EDIT__H2P(hEdit)) {
    return;
  }
  Shift = _ClampShift(Shift);
  const float Factor = (float)GUI_Pow10[Shift];
  EDIT_SetDecMode(hEdit, _Scale(Factor, Value), _Scale(Factor, Min), _Scale(Factor, Max), Shift, Flags);
}

void EDIT_SetHexMode(EDIT_Handle hEdit, U32 Value, U32 Min, U32 Max) {
  _SetDigitMode(hEdit, Value, Min, Max, 4, kMaxHexDigits, _AddKeyHex, _UpdateBufferHex);
}

void EDIT_SetBinMode(EDIT_Handle hEdit, U32 Value, U32 Min, U32 Max) {
  _SetDigitMode(hEdit, Value, Min, Max, 1, kMaxBinDigits, _AddKeyBin, _UpdateBufferBin);
}

}  // extern "C"
