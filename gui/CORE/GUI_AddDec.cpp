// Decimal digits appended to a caller's buffer: fixed width with leading zeros, an optional
// decimal point and sign, and the helpers that size and round such numbers.
#include "GUI_Protected.h"

#include "GUI_NumberFormat.h"

#include <cstdint>

extern "C" {

const U32 GUI_Pow10[10] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

}  // extern "C"

namespace gui_number {

int NumDigits(U32 Magnitude) {
  int Len = 1;
  while (Len < 10 && GUI_Pow10[Len] <= Magnitude) {
    Len++;
  }
  return Len;
}

// Digits at positions 10 and above (beyond the power table) are leading zeros.
void AddDecShift(U32 v, bool Negative, int Len, int Shift, char **ps) {
  char *s = *ps;
  if (Negative) {
    *s++ = '-';
    Len--;
  }
  if (Shift) {
    Len--;
  }
  if (Len < 0) {
    Len = 0;
  }
  if (Len < 10 && v >= GUI_Pow10[Len]) {
    v = GUI_Pow10[Len] - 1;
  }
  for (int k = Len - 1; k >= 0; k--) {
    if (k + 1 == Shift) {
      *s++ = (char)GUI_DecChar;
    }
    U32 Digit = 0;
    if (k < 10) {
      Digit = v / GUI_Pow10[k];
      v -= Digit * GUI_Pow10[k];
    }
    *s++ = (char)('0' + Digit);
  }
  *s = 0;
  *ps = s;
}

}  // namespace gui_number

using gui_number::Magnitude;

extern "C" {

void GUI_AddDecShift(I32 v, U8 Len, U8 Shift, char **ps) {
  gui_number::AddDecShift(Magnitude(v), v < 0, Len, Shift, ps);
}

void GUI_AddDec(I32 v, U8 Len, char **ps) { GUI_AddDecShift(v, Len, 0, ps); }

void GUI_AddDecMin(I32 v, char **ps) { GUI_AddDecShift(v, (U8)GUI_Long2Len(v), 0, ps); }

// The absolute value of INT32_MIN does not fit the result; it saturates.
int GUI_AddSign(I32 v, char **ps) {
  char *s = *ps;
  *s++ = v < 0 ? '-' : '+';
  *s = 0;
  *ps = s;
  const U32 m = Magnitude(v);
  return m > (U32)INT32_MAX ? INT32_MAX : (int)m;
}

int GUI_Long2Len(I32 vSign) { return gui_number::NumDigits(Magnitude(vSign)) + (vSign < 0 ? 1 : 0); }

I32 GUI__DivideRound(I32 a, I32 r) {
  if (r == 0) {
    return 0;
  }
  // In 64 bits the sum cannot overflow; only INT32_MIN / -1 lies outside the result and saturates.
  const int64_t q = ((int64_t)a + r / 2) / r;
  return q > INT32_MAX ? INT32_MAX : (I32)q;
}

char GUI_SetDecChar(char c) {
  const char Prev = (char)GUI_DecChar;
  GUI_DecChar = (U8)c;
  return Prev;
}

char GUI_GetDecChar(void) { return (char)GUI_DecChar; }

}  // extern "C"
