// Internal to the library (C++ only): the rows of a filled circle, shared by GL_FillCircle and
// the round ends of wide lines.
#pragma once

#include "GUI_Protected.h"

namespace gl {

// Calls Row(dy, w) for the rows y0 + dy and y0 - dy of a filled circle of radius r, which span
// x0 - w .. x0 + w (w < 0 for none; the centre row is reported once with dy 0). Only one eighth
// is computed: N steps cover it, and L = r^2 + r/2 places the boundary half a pixel out.
template <class Sink>
void CircleRows(int r, Sink &&Row) {
  Row(0, r);
  // 64 bits: r^2 leaves 32 bits from r = 46341 on.
  long long N = 707LL * r / 1000 + 1;
  long long L = (long long)r * r + r / 2;
  long long y = r;
  for (long long x = 1; x <= N; x++) {
    if (x * x + y * y > L) {
      if (y > N) Row((int)y, (int)(x - 1));
      y--;
    }
    Row((int)x, (int)y);
  }
}

}  // namespace gl
