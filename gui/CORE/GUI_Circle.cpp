// Circles and ellipses, outlined and filled. Positions are computed in 64 bits: squares of radii
// leave 32 bits well inside the range that clipping accepts.
#include "GL_Box.h"
#include "GL_Circle.h"

#include <climits>

namespace {

bool _FitsInt(long long v) { return v >= INT_MIN && v <= INT_MAX; }

void _Pixel(long long x, long long y) {
  if (_FitsInt(x) && _FitsInt(y)) GUI_Context.pLCD_HL->pfDrawPixel((int)x, (int)y);
}

// A row x0..x1; ends beyond the int range lie outside any clip rectangle and are cut there.
void _Row(long long x0, long long y, long long x1) {
  if (x1 < x0 || !_FitsInt(y)) return;
  if (x0 < INT_MIN) x0 = INT_MIN;
  if (x1 > INT_MAX) x1 = INT_MAX;
  GUI_Context.pLCD_HL->pfDrawHLine((int)x0, (int)y, (int)x1);
}

void _Draw8Point(long long x0, long long y0, long long dx, long long dy) {
  _Pixel(x0 + dx, y0 + dy);
  _Pixel(x0 - dx, y0 + dy);
  _Pixel(x0 + dy, y0 + dx);
  _Pixel(x0 + dy, y0 - dx);
  if (dy) {
    _Pixel(x0 + dx, y0 - dy);
    _Pixel(x0 - dx, y0 - dy);
    _Pixel(x0 - dy, y0 + dx);
    _Pixel(x0 - dy, y0 - dx);
  }
}

// The ellipse's threshold M = rx^2 ry^2 + (rx^2 ry) / 2 and the test of a point against it,
// in unsigned 64 bits (wrapping, never undefined, for absurd radii).
struct EllipseTest {
  unsigned long long rx2, ry2, M;
  EllipseTest(int rx, int ry) {
    rx2 = (unsigned long long)((long long)rx * rx);
    ry2 = (unsigned long long)((long long)ry * ry);
    M = rx2 * ry2 + ((rx2 * (unsigned long long)(long long)ry) >> 1);
  }
  bool Outside(long long x, long long y) const {
    return ry2 * (unsigned long long)(x * x) + rx2 * (unsigned long long)(y * y) > M;
  }
};

}  // namespace

extern "C" {

void GL_DrawCircle(int x0, int y0, int r) {
  long long N = 707LL * r / 1000 + 1;
  long long L = (long long)r * r + r / 2;
  long long y = r;
  _Pixel((long long)x0 + r, y0);
  _Pixel((long long)x0 - r, y0);
  _Pixel(x0, (long long)y0 + r);
  _Pixel(x0, (long long)y0 - r);
  // Steps beyond r only arise for r = 0, where they would surround the centre with a ring.
  for (long long x = 1; x <= N && x <= r; x++) {
    if (x * x + y * y > L) {
      _Draw8Point(x0, y0, x, y);
      y--;
    }
    _Draw8Point(x0, y0, x, y);
  }
}

void GL_FillCircle(int x0, int y0, int r) {
  gl::CircleRows(r, [&](int dy, int w) {
    if (w < 0) return;
    _Row((long long)x0 - w, (long long)y0 + dy, (long long)x0 + w);
    if (dy) _Row((long long)x0 - w, (long long)y0 - dy, (long long)x0 + w);
  });
}

void GL_FillEllipse(int x0, int y0, int rx, int ry) {
  EllipseTest e(rx, ry);
  long long x = rx;
  for (long long y = 0; y <= ry; y++) {
    while (x > 0 && e.Outside(x, y)) x--;
    _Row(x0 - x, y0 + y, x0 + x);
    if (y) _Row(x0 - x, y0 - y, x0 + x);
  }
}

void GL_DrawEllipse(int x0, int y0, int rx, int ry) {
  EllipseTest e(rx, ry);
  int x = rx, xp = rx;
  for (int y = 0; y <= ry; y++) {
    if (y == ry) {
      x = 0;
    } else {
      while (x > 0 && e.Outside(x, y)) x--;
    }
    if (y > 0) {
      // Each step joins the previous row's extent to this row's with a 1-pixel line.
      GL_DrawLine1(x0 - xp, y0 - y + 1, x0 - x, y0 - y);
      GL_DrawLine1(x0 - xp, y0 + y - 1, x0 - x, y0 + y);
      GL_DrawLine1(x0 + xp, y0 - y + 1, x0 + x, y0 - y);
      GL_DrawLine1(x0 + xp, y0 + y - 1, x0 + x, y0 + y);
    }
    xp = x;
  }
}

void GUI_DrawCircle(int x0, int y0, int r) {
  GUI_LOCK();
  WM_ADDORG(x0, y0);
  GUI_RECT Box = gl::Box((long long)x0 - r, (long long)y0 - r, (long long)x0 + r, (long long)y0 + r);
  WM_ITERATE_START(&Box) {
    GL_DrawCircle(x0, y0, r);
  } WM_ITERATE_END();
  GUI_UNLOCK();
}

void GUI_FillCircle(int x0, int y0, int r) {
  GUI_LOCK();
  WM_ADDORG(x0, y0);
  WM_ITERATE_START(NULL) {
    GL_FillCircle(x0, y0, r);
  } WM_ITERATE_END();
  GUI_UNLOCK();
}

// Both ellipse forms search the same bounding rectangle.
static void _DrawEllipseShape(void (*pfShape)(int, int, int, int), int x0, int y0, int rx, int ry) {
  GUI_LOCK();
  WM_ADDORG(x0, y0);
  GUI_RECT Box = gl::Box((long long)x0 - rx, (long long)y0 - ry, (long long)x0 + rx, (long long)y0 + ry);
  WM_ITERATE_START(&Box) {
    pfShape(x0, y0, rx, ry);
  } WM_ITERATE_END();
  GUI_UNLOCK();
}

void GUI_DrawEllipse(int x0, int y0, int rx, int ry) { _DrawEllipseShape(GL_DrawEllipse, x0, y0, rx, ry); }
void GUI_FillEllipse(int x0, int y0, int rx, int ry) { _DrawEllipseShape(GL_FillEllipse, x0, y0, rx, ry); }

}
