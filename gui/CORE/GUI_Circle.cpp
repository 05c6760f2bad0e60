// Circles and ellipses, outlined and filled. Positions are computed in 64 bits: squares of radii
// leave 32 bits well inside the range that clipping accepts.
#include "GL_Box.h"
#include "GL_Circle.h"
#include "LCD_Direct.h"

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

// The largest v in 1..v0 for which Outside(v) is false, else 0 (v0 itself when v0 <= 0), for a
// test that holds from some value on: what "while (v > 0 && Outside(v)) v--" leaves, found in
// strides that double downwards and then halve, so a long way down costs its logarithm.
template <class Pred>
long long _LastInside(long long v0, Pred &&Outside) {
  if (v0 <= 0 || !Outside(v0)) return v0;
  long long Hi = v0, Lo, Stride = 1;   // Hi is outside
  for (;;) {
    Lo = Hi - Stride;
    if (Lo <= 0) {
      Lo = 0;
      break;
    }
    if (!Outside(Lo)) break;
    Hi = Lo;
    Stride *= 2;
  }
  while (Hi - Lo > 1) {   // Lo inside (or 0), Hi outside
    long long Mid = Lo + (Hi - Lo) / 2;
    if (Outside(Mid)) {
      Hi = Mid;
    } else {
      Lo = Mid;
    }
  }
  return Lo;
}

// The offsets d for which row y0 + d or y0 - d is visible, or with Grow 1 also row y0 + d - 1
// or y0 - d + 1; all of them when the rows y0 - Reach .. y0 + Reach are all visible.
gl::Steps _VisibleRows(int y0, long long Reach, int Grow) {
  gl::Steps Rows;
  const GUI_RECT *c = GUI_Context.pClipRect_HL;
  if (c && (c->y0 > y0 - Reach || c->y1 < y0 + Reach)) {
    Rows.Add((long long)c->y0 - y0, (long long)c->y1 - y0 + Grow);
    Rows.Add((long long)y0 - c->y1, (long long)y0 - c->y0 + Grow);
  }
  return Rows;
}

// The ellipse's threshold M = rx^2 ry^2 + (rx^2 ry) / 2 and the test of a point against it:
// exact in unsigned 64 bits while 2 rx^2 ry^2 stays below 2^64 (rx ry below 2^31.5, which
// covers all radii of 16 bits); beyond, in double precision (the same on the board and the
// host), which places the edge within a millionth of a pixel.
struct EllipseTest {
  unsigned long long rx2, ry2, M;
  bool Wide;
  double dM;
  EllipseTest(int rx, int ry) {
    rx2 = (unsigned long long)((long long)rx * rx);
    ry2 = (unsigned long long)((long long)ry * ry);
    Wide = (double)rx2 * (double)ry2 > 9.0e18;
    M = rx2 * ry2 + ((rx2 * (unsigned long long)(long long)ry) >> 1);
    dM = (double)rx2 * (double)ry2 + (double)rx2 * ry / 2;
  }
  bool Outside(long long x, long long y) const {
    unsigned long long xx = (unsigned long long)(x * x), yy = (unsigned long long)(y * y);
    if (!Wide) return ry2 * xx + rx2 * yy > M;
    return (double)ry2 * (double)xx + (double)rx2 * (double)yy > dM;
  }
  // The half width of row y: the largest x up to From (the width of a row nearer the centre)
  // that lies inside, or 0.
  long long Extent(long long From, long long y) const {
    return _LastInside(From, [this, y](long long x) { return Outside(x, y); });
  }
};

// A disc wholly inside the clip rectangle: its rows need no clipping and go straight into the
// display's frame buffer, each mirrored pair at once. Out of line: inlined into GL_FillCircle it
// costs the clipped walks there registers.
__attribute__((noinline)) void _FillCircleDirect(int x0, int y0, int r) {
  const LCD_Direct::Pen Pen;
  gl::CircleRows(r, [&](int dy, int w) {
    if (w < 0) return;
    if (dy) Pen.Runs(x0 - w, x0 + w, y0 - dy, 2 * dy); else _Row(x0 - w, y0, x0 + w);
  });
}

}  // namespace

namespace gl {

void Steps::Add(long long Lo, long long Hi) {
  All = false;
  if (Lo > Hi) return;
  int i = n++;
  for (; i > 0 && aLo[i - 1] > Lo; i--) {   // kept in order of their first value
    aLo[i] = aLo[i - 1];
    aHi[i] = aHi[i - 1];
  }
  aLo[i] = Lo;
  aHi[i] = Hi;
}

long long Root(long long v0, long long S) {
  return _LastInside(v0, [S](long long v) { return v * v > S; });
}

}  // namespace gl

extern "C" {

// Only the steps whose x offset reaches a visible column or row are walked.
void GL_DrawCircle(int x0, int y0, int r) {
  long long N = 707LL * r / 1000 + 1;
  _Pixel((long long)x0 + r, y0);
  _Pixel((long long)x0 - r, y0);
  _Pixel(x0, (long long)y0 + r);
  _Pixel(x0, (long long)y0 - r);
  gl::Steps Needed;
  const GUI_RECT *c = GUI_Context.pClipRect_HL;
  if (c && (c->x0 > x0 - (long long)r || c->x1 < x0 + (long long)r || c->y0 > y0 - (long long)r ||
            c->y1 < y0 + (long long)r)) {   // some part lies outside
    Needed.AddBothSides(x0, c->x0, c->x1);
    Needed.AddBothSides(y0, c->y0, c->y1);
  }
  // Steps beyond r only arise for r = 0, where they would surround the centre with a ring.
  gl::CircleWalk(r, N < r ? N : r, Needed, [&](long long x, long long y, bool Dropped) {
    if (Dropped) _Draw8Point(x0, y0, x, y + 1);
    _Draw8Point(x0, y0, x, y);
  });
}

// Only the visible rows are drawn: the rows x by the steps x, the rows y beyond the eighth
// straight from the step that leaves them, the one after the last x with x^2 + y^2 <= L.
void GL_FillCircle(int x0, int y0, int r) {
  auto Rows = [&](long long dy, long long w) {
    if (w < 0) return;
    _Row(x0 - w, y0 + dy, x0 + w);
    if (dy) _Row(x0 - w, y0 - dy, x0 + w);
  };
  const gl::Steps Visible = _VisibleRows(y0, r, 0);
  if (Visible.All || r < 0) {
    const GUI_RECT *c = GUI_Context.pClipRect_HL;
    if (LCD_Direct::IsAvailableForPair() && c->x0 <= x0 - (long long)r && c->x1 >= x0 + (long long)r) {
      _FillCircleDirect(x0, y0, r);
      return;
    }
    gl::CircleRows(r, Rows);
    return;
  }
  Rows(0, r);
  const long long N = 707LL * r / 1000 + 1;
  gl::CircleWalk(r, N, Visible, [&](long long x, long long y, bool) { Rows(x, y); });
  const long long L = (long long)r * r + r / 2;
  long long x = r;
  Visible.ForEach(N + 1, r, [&](long long y) {
    x = gl::Root(x, L - y * y);
    if (x < N) Rows(y, x);
  });
}

// Only the visible rows are computed; each row's width is found from the last one computed.
void GL_FillEllipse(int x0, int y0, int rx, int ry) {
  EllipseTest e(rx, ry);
  long long x = rx;
  _VisibleRows(y0, ry, 0).ForEach(0, ry, [&](long long y) {
    x = e.Extent(x, y);
    _Row(x0 - x, y0 + y, x0 + x);
    if (y) _Row(x0 - x, y0 - y, x0 + x);
  });
}

// Each step joins the previous row's extent to this row's with a 1-pixel line across the two
// rows, so the rows one beyond the visible ones are computed as well.
void GL_DrawEllipse(int x0, int y0, int rx, int ry) {
  EllipseTest e(rx, ry);
  long long x = rx, yDone = -1;   // the extent of row yDone
  auto Line = [](long long xa, long long ya, long long xb, long long yb) {
    GL_DrawLine1(gl::HoldInt(xa), gl::HoldInt(ya), gl::HoldInt(xb), gl::HoldInt(yb));
  };
  _VisibleRows(y0, ry, 1).ForEach(0, ry, [&](long long y) {
    if (y > 0 && yDone != y - 1) x = e.Extent(x, y - 1);   // the row before was not visible
    long long xp = x;
    x = y == ry ? 0 : e.Extent(x, y);
    if (y > 0) {
      Line(x0 - xp, y0 - y + 1, x0 - x, y0 - y);
      Line(x0 - xp, y0 + y - 1, x0 - x, y0 + y);
      Line(x0 + xp, y0 - y + 1, x0 + x, y0 - y);
      Line(x0 + xp, y0 + y - 1, x0 + x, y0 + y);
    }
    yDone = y;
  });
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
