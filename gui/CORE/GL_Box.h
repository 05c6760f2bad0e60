// Internal to the library (C++ only): bounding rectangles for the visible-rectangle search.
#pragma once

#include "GUI_Protected.h"

namespace gl {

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
