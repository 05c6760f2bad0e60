// Internal to the library (C++ only): the rows of a filled circle, shared by GL_FillCircle and
// the round ends of wide lines.
#pragma once

#include "GUI_Protected.h"

#include <type_traits>

namespace gl {

typedef void tCircleRow(void *pContext, int dy, int w);

// Calls Row(dy, w) for the rows y0 + dy and y0 - dy of a filled circle of radius r, which span
// x0 - w .. x0 + w (w < 0 for none; the centre row is reported once with dy 0). Only one eighth
// is computed: N = 707 r / 1000 + 1 steps cover it, and L = r^2 + r/2 places the boundary half
// a pixel out (the walk itself is compiled once, with GL_FillCircle).
void CircleRows(int r, tCircleRow *pfRow, void *pContext);

template <class Sink>
void CircleRows(int r, Sink &&Row) {
  using S = std::remove_reference_t<Sink>;
  CircleRows(r, [](void *p, int dy, int w) { (*static_cast<S *>(p))(dy, w); }, &Row);
}

}  // namespace gl
