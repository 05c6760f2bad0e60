// GUI_NumberFormat.h: internal to the library (C++). What the number formatting units share.
#ifndef GUI_NUMBERFORMAT_H
#define GUI_NUMBERFORMAT_H

#include "GUI_Protected.h"

namespace gui_number {

// What the display routines' stack buffers hold, terminator excluded.
constexpr int kMaxDecChars = 11;
constexpr int kMaxHexDigits = 8;
constexpr int kMaxBinDigits = 32;

// |v| without overflow, also for INT32_MIN.
constexpr U32 Magnitude(I32 v) { return v < 0 ? 0u - (U32)v : (U32)v; }

// Number of decimal digits of a magnitude, 1 to 10.
int NumDigits(U32 Magnitude);

// Len characters: an optional '-', digits with leading zeros, the decimal point before the last
// Shift digits; the magnitude is clamped to the largest value that fits.
void AddDecShift(U32 v, bool Negative, int Len, int Shift, char **ps);

}  // namespace gui_number

#endif
