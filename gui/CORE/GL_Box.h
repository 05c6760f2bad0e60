// Internal to the library (C++ only): coordinates beyond their types, held where they cannot be
// seen: bounding rectangles for the visible-rectangle search and sums of int coordinates.
#pragma once

#include "GUI_Protected.h"

#include <climits>

namespace gl {

// A sum beyond the int range lies outside every clip rectangle; the nearest int keeps it there.
inline int HoldInt(long long v) { return v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : (int)v; }

// A coordinate of a point list moved by its offset.
inline int Offset(int v, int Off) { return HoldInt((long long)v + Off); }

// A rectangle from int bounds, each held to the 16 bits of GUI_RECT so that a shape reaching
// beyond that range still searches everything it may cover rather than a wrapped-around box.
inline GUI_RECT Box(long long x0, long long y0, long long x1, long long y1) {
  auto Clamp = [](long long v) -> I16 { return (I16)(v < -32768 ? -32768 : v > 32767 ? 32767 : v); };
  GUI_RECT r;
  r.x0 = Clamp(x0);
  r.y0 = Clamp(y0);
  r.x1 = Clamp(x1);
  r.y1 = Clamp(y1);
  return r;
}

}  // namespace gl
