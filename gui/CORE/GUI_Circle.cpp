// Circles and ellipses, outlined and filled. Positions are computed in 64 bits: squares of radii
// leave 32 bits well inside the range that clipping accepts.
#include "GL_Box.h"
#include "GL_Circle.h"

namespace {

bool _FitsInt(long long v) { return v >= INT_MIN && v <= INT_MAX; }

void _Pixel(long long x, long long y) {
  if (_FitsInt(x) && _FitsInt(y)) GUI_Context.pLCD_HL->pfDrawPixel((int)x, (int)y);
}

// A row x0..x1; ends beyond the int range lie outside any clip rectangle and are cut there.
void _Row(long long x0, long long y, long long x1) {
  if (x1 < x0 || !_FitsInt(y)) return;
  GUI_Context.pLCD_HL->pfDrawHLine(gl::HoldInt(x0), (int)y, gl::HoldInt(x1));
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

// The largest v in 1..v0 with v^2 <= S, else 0.
long long _Root(long long v0, long long S) {
  return _LastInside(v0, [S](long long v) { return v * v > S; });
}

// The steps or rows of a walk that a clip rectangle can see: a few intervals; the walk skips
// the others. Without any interval everything is walked.
struct Steps {
  long long aLo[4], aHi[4];
  int n = 0;
  bool All = true;
  void Add(long long Lo, long long Hi) {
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
  // Offsets d with c + d or c - d in Lo..Hi.
  void AddBothSides(long long c, long long Lo, long long Hi) {
    Add(Lo - c, Hi - c);
    Add(c - Hi, c - Lo);
  }
  // f(v) for the needed v in From..To, in increasing order, each once.
  template <class F>
  void ForEach(long long From, long long To, F &&f) const {
    if (All) {
      for (long long v = From; v <= To; v++) f(v);
      return;
    }
    for (int i = 0; i < n; i++) {
      long long Hi = aHi[i] < To ? aHi[i] : To;
      for (long long v = aLo[i] > From ? aLo[i] : From; v <= Hi; v++) f(v);
      if (Hi >= From) From = Hi + 1;
    }
  }
};

// The offsets d for which row y0 + d or y0 - d is visible, or with Grow 1 also row y0 + d - 1
// or y0 - d + 1.
Steps _VisibleRows(int y0, int Grow) {
  Steps Rows;
  if (const GUI_RECT *c = GUI_Context.pClipRect_HL) {
    Rows.Add((long long)c->y0 - y0, (long long)c->y1 - y0 + Grow);
    Rows.Add((long long)y0 - c->y1, (long long)y0 - c->y0 + Grow);
  }
  return Rows;
}

// What the steps of the eighth-circle walk draw: the outline's eight points (no pfRow), or the
// disc's rows x and, where y drops past the eighth (y > N), the rows y it leaves, unless those
// are drawn apart (RowsLeft false).
struct CircleOut {
  long long x0, y0, N;
  gl::tCircleRow *pfRow;
  void *pContext;
  bool RowsLeft;
  void Step(long long x, long long y, bool Dropped) const {
    if (!pfRow) {
      if (Dropped) _Draw8Point(x0, y0, x, y + 1);
      _Draw8Point(x0, y0, x, y);
      return;
    }
    if (RowsLeft && Dropped && y + 1 > N) pfRow(pContext, (int)(y + 1), (int)(x - 1));
    pfRow(pContext, (int)x, (int)y);
  }
};

// The eighth-circle walk of radius r: for x = 1..xEnd, when x^2 + y^2 > L y goes down by one
// (Dropped), then the step is drawn; y starts at r. Steps outside Needed are skipped: y after a
// step j is then the largest y with j^2 + y^2 <= L. The walk gives the same while it never has
// to drop by two, which holds up to the first x > y; the steps skipped end before the eighth's
// last one, at 0.707 r at most.
void _CircleWalk(long long r, long long xEnd, const Steps &Needed, const CircleOut &Out) {
  const long long L = r * r + r / 2;
  long long y = r, x = 1;   // y after the steps before x
  auto Walk = [&](long long To) {
    for (; x <= To; x++) {
      bool Dropped = x * x + y * y > L;
      if (Dropped) y--;
      Out.Step(x, y, Dropped);
    }
  };
  if (Needed.All || r < 0) {
    Walk(xEnd);
    return;
  }
  for (int i = 0; i < Needed.n && Needed.aLo[i] <= xEnd; i++) {
    long long j = Needed.aLo[i] - 1;   // the step before the interval
    if (j >= x) {
      y = _Root(y, L - j * j);
      x = j + 1;
    }
    Walk(Needed.aHi[i] < xEnd ? Needed.aHi[i] : xEnd);
  }
}

// The rows of a filled circle, only those in Rows (and a few more around them): the rows x by
// the steps x, the rows y straight from the step that leaves them, the one after the last x with
// x^2 + y^2 <= L.
void _CircleRows(int r, const Steps &Rows, gl::tCircleRow *pfRow, void *pContext) {
  pfRow(pContext, 0, r);
  // 64 bits: r^2 leaves 32 bits from r = 46341 on.
  const long long N = 707LL * r / 1000 + 1;
  const bool All = Rows.All || r < 0;
  _CircleWalk(r, N, Rows, {0, 0, N, pfRow, pContext, All});
  if (All) return;
  const long long L = (long long)r * r + r / 2;
  long long x = r;
  Rows.ForEach(N + 1, r, [&](long long y) {
    x = _Root(x, L - y * y);
    if (x < N) pfRow(pContext, (int)y, (int)x);
  });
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

}  // namespace

namespace gl {

void CircleRows(int r, tCircleRow *pfRow, void *pContext) { _CircleRows(r, Steps(), pfRow, pContext); }

}  // namespace gl

extern "C" {

// Only the steps whose x offset reaches a visible column or row are walked.
void GL_DrawCircle(int x0, int y0, int r) {
  long long N = 707LL * r / 1000 + 1;
  _Pixel((long long)x0 + r, y0);
  _Pixel((long long)x0 - r, y0);
  _Pixel(x0, (long long)y0 + r);
  _Pixel(x0, (long long)y0 - r);
  Steps Needed;
  if (const GUI_RECT *c = GUI_Context.pClipRect_HL) {
    Needed.AddBothSides(x0, c->x0, c->x1);
    Needed.AddBothSides(y0, c->y0, c->y1);
  }
  // Steps beyond r only arise for r = 0, where they would surround the centre with a ring.
  _CircleWalk(r, N < r ? N : r, Needed, {x0, y0, N, nullptr, nullptr, false});
}

// Only the visible rows are drawn.
void GL_FillCircle(int x0, int y0, int r) {
  struct Centre {
    long long x0, y0;
  } c = {x0, y0};
  _CircleRows(r, _VisibleRows(y0, 0), [](void *p, int dy, int w) {
    const Centre &c = *(const Centre *)p;
    if (w < 0) return;
    _Row(c.x0 - w, c.y0 + dy, c.x0 + w);
    if (dy) _Row(c.x0 - w, c.y0 - dy, c.x0 + w);
  }, &c);
}

// Only the visible rows are computed; each row's width is found from the last one computed.
void GL_FillEllipse(int x0, int y0, int rx, int ry) {
  EllipseTest e(rx, ry);
  long long x = rx;
  _VisibleRows(y0, 0).ForEach(0, ry, [&](long long y) {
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
  _VisibleRows(y0, 1).ForEach(0, ry, [&](long long y) {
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
