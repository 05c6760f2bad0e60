// Lines: 1-pixel lines with line styles, wide lines with the pen, pen moves and polylines.
#include "GL_Box.h"
#include "GL_Circle.h"
#include "GL_FillPolygon.h"
#include "LCD_Direct.h"

#include <climits>

namespace {

// Which pixels of a 1-pixel line a style draws: bit (i mod period) of the mask.
bool _IsDrawnInStyle(int Style, long long i) {
  switch (Style) {
    case GUI_LS_DASH: return (0x03C0u >> (i % 16)) & 1;
    case GUI_LS_DOT: return (0xCu >> (i % 4)) & 1;
    case GUI_LS_DASHDOT: return (0xCF000u >> (i % 20)) & 1;
    case GUI_LS_DASHDOTDOT: return (0xCCF000u >> (i % 24)) & 1;
    default: return true;
  }
}

// Pixels of one row collected into a run, so that the driver gets runs and not pixels.
struct RunCollector {
  int x0 = 0, x1 = -1, y = 0;
  void Add(int x, int yy) {
    if (x1 >= x0 && yy == y && x == x1 + 1) {
      x1 = x;
      return;
    }
    Flush();
    x0 = x1 = x;
    y = yy;
  }
  void Flush() {
    if (x1 < x0) return;
    if (x0 == x1) {
      GUI_Context.pLCD_HL->pfDrawPixel(x0, y);
    } else {
      GUI_Context.pLCD_HL->pfDrawHLine(x0, y, x1);
    }
    x1 = x0 - 1;
  }
};

// Steps along the major axis from i = iStart to iEnd, pixel by pixel for the line styles. The
// minor coordinate is m0 + Step * floor((i * ady + dx/2) / dx): the exact position rounded to
// the nearest pixel with halves away from the start, as one division per pixel would give it,
// kept exactly by an error term.
void _StepLine(bool Swapped, long long x0, long long m0, long long dx, long long ady, int Step,
               long long iStart, long long iEnd, long long mMin, long long mMax) {
  unsigned long long n = (unsigned long long)iStart * (unsigned long long)ady + (unsigned long long)(dx / 2);
  long long q = (long long)(n / (unsigned long long)dx);
  long long Rem = (long long)(n % (unsigned long long)dx);
  int Style = GUI_Context.LineStyle;
  RunCollector Runs;
  for (long long i = iStart; i <= iEnd; i++) {
    long long m = Step > 0 ? m0 + q : m0 - q;
    if (Step > 0 ? m > mMax : m < mMin) break;   // left the clip rectangle for good
    if (m >= mMin && m <= mMax && (Style == GUI_LS_SOLID || _IsDrawnInStyle(Style, i))) {
      if (Swapped) {
        GUI_Context.pLCD_HL->pfDrawPixel((int)m, (int)(x0 + i));
      } else {
        Runs.Add((int)(x0 + i), (int)m);
      }
    }
    Rem += ady;
    if (Rem >= dx) {
      Rem -= dx;
      q++;
    }
  }
  Runs.Flush();
}

// Runs along the line's major axis: horizontal runs, or vertical ones, which go to the clipped
// layer's vertical line directly while the default pair takes the pixels (Direct); anyone else
// who took the pair over (anti-aliasing) gets them pixel by pixel.
template <bool Swapped, bool Direct>
struct LineRuns {
  const tLCD_HL_APIList *pHL = GUI_Context.pLCD_HL;
  void operator()(int a0, int a1, int m) const {
    if (a0 == a1) {
      int x = Swapped ? m : a0, y = Swapped ? a0 : m;
      if (Direct) LCD_DrawPixel(x, y); else pHL->pfDrawPixel(x, y);
    } else if (!Swapped) {
      if (Direct) LCD_DrawHLine(a0, m, a1); else pHL->pfDrawHLine(a0, m, a1);
    } else if (Direct) {
      LCD_DrawVLine(m, a0, a1);
    } else {
      for (int a = a0; a <= a1; a++) pHL->pfDrawPixel(m, a);
    }
  }
};

// The steps a..aEnd of a solid line (minor coordinate m and error term Rem at a, as _StepSolid
// sets them up) as runs along the major axis.
template <class Runs>
struct RunWalk {
  Runs Run;
  void operator()(int a, int aEnd, int m, int Rem, int dx, int ady, int Step) const {
    int RunStart = a;
    for (; a < aEnd; a++) {
      Rem += ady;
      if (Rem >= dx) {   // the next pixel moves on the minor axis: this run ends here
        Rem -= dx;
        Run(RunStart, a, m);
        m += Step;
        RunStart = a + 1;
      }
    }
    Run(RunStart, aEnd, m);
  }
};

// The same steps written pixel by pixel straight into the display's frame buffer.
template <bool Swapped>
struct FrameBufferWalk {
  LCD_Direct::Pen Pen;
  void operator()(int a, int aEnd, int m, int Rem, int dx, int ady, int Step) const {
    Pen.Line<Swapped>(a, aEnd, m, Rem, dx, ady, Step);
  }
};

// A solid line with every coordinate within +-2^30: the steps whose minor coordinate lies in
// the clip rectangle are found once, then the line goes out as runs along its major axis.
template <class Walk>
void _StepSolid(const Walk &Walker, int a0, int m0, int dx, int ady, int Step, long long iStart, long long iEnd,
                long long mMin, long long mMax) {
  // q(i) = floor((i * ady + h) / dx) must lie in k..K.
  long long h = dx / 2;
  long long k = Step > 0 ? mMin - m0 : m0 - mMax;
  long long K = Step > 0 ? mMax - m0 : m0 - mMin;
  if (K < 0) return;
  if (ady == 0) {
    if (k > 0) return;
  } else {
    if (k > 0) {
      long long Lo = (k * dx - h + ady - 1) / ady;
      if (Lo > iStart) iStart = Lo;
    }
    long long Hi = ((K + 1) * dx - h - 1) / ady;
    if (Hi < iEnd) iEnd = Hi;
  }
  if (iStart > iEnd) return;
  long long n = iStart * ady + h;
  int Rem = (int)(n % dx);
  int m = (int)(Step > 0 ? m0 + n / dx : m0 - n / dx);
  Walker((int)(a0 + iStart), (int)(a0 + iEnd), m, Rem, dx, ady, Step);
}

template <class... Args>
void _StepSolidAnyWay(bool Swapped, Args... args) {
  bool Direct = GUI_Context.pLCD_HL == &LCD_HL_APIList;
  if (LCD_Direct::IsAvailableForPair()) {
    if (Swapped) {
      _StepSolid(FrameBufferWalk<true>(), args...);
    } else {
      _StepSolid(FrameBufferWalk<false>(), args...);
    }
  } else if (Swapped) {
    if (Direct) {
      _StepSolid(RunWalk<LineRuns<true, true>>(), args...);
    } else {
      _StepSolid(RunWalk<LineRuns<true, false>>(), args...);
    }
  } else if (Direct) {
    _StepSolid(RunWalk<LineRuns<false, true>>(), args...);
  } else {
    _StepSolid(RunWalk<LineRuns<false, false>>(), args...);
  }
}

// Offsets of the wide line's edges from its axis, split into the side p and the side n.
struct Ortho {
  int px, py, nx, ny;
};

int _RoundDiv1024(int v) { return v >= 0 ? (v + 512) >> 10 : -((512 - v) >> 10); }

void _SplitOffset(int d, int &p, int &n) {
  if (d > 0) {
    p = (d + 1) / 2;
    n = d / 2;
  } else {
    p = d / 2;
    n = (d - 1) / 2;
  }
}

Ortho CalcOrto(int dx, int dy, int PenSize) {
  int Angle = GUI__atan2(dx, dy) + 1024;
  int r = PenSize - 1;
  Ortho o;
  _SplitOffset(_RoundDiv1024(r * GUI_cos(Angle)), o.px, o.nx);
  _SplitOffset(_RoundDiv1024(r * GUI_sin(Angle)), o.py, o.ny);
  return o;
}

// A wide line: the band between the two offset edges, and with a round pen a filled circle of
// radius (PenSize - 1) / 2 at each end; the three are merged row by row. Round ends come from
// the 8-bit pen size of the context; flat bands take any width.
void _DrawLineWide(int x0, int y0, int x1, int y1, int PenSize, bool Round) {
  // Far beyond any display the end points are held to +-2^28, which keeps every difference
  // and every vertex of the band within the filler's range.
  auto Hold = [](int v) { return v < -(1 << 28) ? -(1 << 28) : v > (1 << 28) ? (1 << 28) : v; };
  x0 = Hold(x0);
  y0 = Hold(y0);
  x1 = Hold(x1);
  y1 = Hold(y1);
  Ortho o = CalcOrto(x0 - x1, y0 - y1, PenSize);
  int ex = x1 - x0, ey = y1 - y0;   // the band relative to the first end point
  const gl::Point32 aQuad[4] = {
      {o.px, o.py}, {-o.nx, -o.ny}, {ex - o.nx, ey - o.ny}, {ex + o.px, ey + o.py}};
  int lo, hi, qy0, qy1;
  bool HasBand = gl::PolygonBounds(aQuad, 4, x0, y0, lo, hi, qy0, qy1);
  int R = (PenSize - 1) / 2;
  I8 aHalfWidth[128];   // a round pen is 8 bits: R <= 127; -1 for a row without pixels
  for (I8 &w : aHalfWidth) w = -1;
  long long yLo = LLONG_MAX, yHi = LLONG_MIN;
  if (HasBand) {
    yLo = (long long)qy0 + y0;
    yHi = (long long)qy1 + y0;
  }
  if (Round) {
    gl::CircleRows(R, [&](int dy, int w) { aHalfWidth[dy] = (I8)(w < 0 ? -1 : w); });
    long long c0 = (y0 < y1 ? y0 : y1) - (long long)R, c1 = (y0 > y1 ? y0 : y1) + (long long)R;
    if (c0 < yLo) yLo = c0;
    if (c1 > yHi) yHi = c1;
  }
  if (const GUI_RECT *c = GUI_Context.pClipRect_HL) {
    if (yLo < c->y0) yLo = c->y0;
    if (yHi > c->y1) yHi = c->y1;
  }
  for (long long yy = yLo; yy <= yHi; yy++) {
    int y = (int)yy;
    gl::XSpan aSpan[3];
    int n = 0;
    int a, b;
    if (HasBand && yy - y0 >= qy0 && yy - y0 <= qy1 && gl::PolygonRow(aQuad, 4, y - y0).ConvexSpan(a, b)) {
      aSpan[n++] = {a + x0, b + x0};   // the band is a parallelogram: one span a row
    }
    if (Round) {
      const int aEndX[2] = {x0, x1}, aEndY[2] = {y0, y1};
      for (int k = 0; k < 2; k++) {
        long long dy = yy - aEndY[k];
        if (dy < 0) dy = -dy;
        if (dy <= R && aHalfWidth[dy] >= 0) {
          aSpan[n++] = {aEndX[k] - aHalfWidth[dy], aEndX[k] + aHalfWidth[dy]};
        }
      }
    }
    gl::MergeSpans(aSpan, n, [y](int xa, int xb) { GUI_Context.pLCD_HL->pfDrawHLine(xa, y, xb); });
  }
}

}  // namespace

extern "C" {

void GL_DrawLine1(int x0, int y0, int x1, int y1) {
  long long dx = (long long)x1 - x0, dy = (long long)y1 - y0;
  if (dx == 0 && dy == 0) {
    GL_DrawPoint(x0, y0);
    return;
  }
  long long ax0 = x0, ay0 = y0;   // the start on the major and the minor axis
  bool Swapped = (dx < 0 ? -dx : dx) < (dy < 0 ? -dy : dy);
  if (Swapped) {
    long long t = dx;
    dx = dy;
    dy = t;
    ax0 = y0;
    ay0 = x0;
  }
  if (dx < 0) {   // run towards the larger major coordinate
    ax0 += dx;
    ay0 += dy;
    dx = -dx;
    dy = -dy;
  }
  int Step = dy < 0 ? -1 : 1;
  long long ady = dy < 0 ? -dy : dy;
  // Only the steps whose major coordinate lies in the clip rectangle are walked.
  // Without a clip rectangle the int range bounds the pixels (and keeps the differences small).
  long long aMin = INT_MIN, aMax = INT_MAX, mMin = INT_MIN, mMax = INT_MAX;
  if (const GUI_RECT *c = GUI_Context.pClipRect_HL) {
    aMin = Swapped ? c->y0 : c->x0;
    aMax = Swapped ? c->y1 : c->x1;
    mMin = Swapped ? c->x0 : c->y0;
    mMax = Swapped ? c->x1 : c->y1;
  }
  long long iStart = aMin > ax0 ? aMin - ax0 : 0;
  long long iEnd = aMax < ax0 + dx ? aMax - ax0 : dx;
  if (iStart > iEnd) return;
  const long long kLimit = 1 << 30;
  int Style = GUI_Context.LineStyle;
  bool Solid = Style < GUI_LS_DASH || Style > GUI_LS_DASHDOTDOT;
  if (Solid && dx < kLimit && ax0 > -kLimit && ax0 < kLimit && ay0 > -kLimit && ay0 < kLimit) {
    _StepSolidAnyWay(Swapped, (int)ax0, (int)ay0, (int)dx, (int)ady, Step, iStart, iEnd, mMin, mMax);
  } else {
    _StepLine(Swapped, ax0, ay0, dx, ady, Step, iStart, iEnd, mMin, mMax);
  }
}

void GL_DrawLine(int x0, int y0, int x1, int y1) {
  if (GUI_Context.PenSize <= 1) {
    GL_DrawLine1(x0, y0, x1, y1);
  } else if (x0 != x1 || y0 != y1) {
    _DrawLineWide(x0, y0, x1, y1, GUI_Context.PenSize, GUI_Context.PenShape == GUI_PS_ROUND);
  }
}

void GL__DrawLineFlat(int x0, int y0, int x1, int y1, int PenSize) {
  if (PenSize <= 1) {
    GL_DrawLine1(x0, y0, x1, y1);
  } else if (x0 != x1 || y0 != y1) {
    _DrawLineWide(x0, y0, x1, y1, PenSize, false);
  }
}

// The lines join the points themselves, not the pen positions, which keep 16 bits only.
void GL_DrawPolyLine(const GUI_POINT *pPoints, int NumPoints, int x0, int y0, int Close) {
  int xp = gl::Offset(pPoints[0].x, x0), yp = gl::Offset(pPoints[0].y, y0);
  const int NumLines = Close ? NumPoints : NumPoints - 1;
  for (int i = 1; i <= NumLines; i++) {
    const GUI_POINT &p = pPoints[i < NumPoints ? i : 0];
    int x = gl::Offset(p.x, x0), y = gl::Offset(p.y, y0);
    GL_DrawLine(xp, yp, x, y);
    xp = x;
    yp = y;
  }
}

void GL_MoveTo(int x, int y) {
  GUI_Context.DrawPosX = (I16)x;
  GUI_Context.DrawPosY = (I16)y;
}

void GL_DrawLineTo(int x, int y) {
  GL_DrawLine(GUI_Context.DrawPosX, GUI_Context.DrawPosY, x, y);
  GL_MoveTo(x, y);
}

void GUI_DrawLine(int x0, int y0, int x1, int y1) {
  GUI_LOCK();
  WM_ADDORG(x0, y0);
  WM_ADDORG(x1, y1);
  WM_ITERATE_START(NULL) {
    GL_DrawLine(x0, y0, x1, y1);
  } WM_ITERATE_END();
  GUI_UNLOCK();
}

void GUI_DrawLineTo(int x, int y) {
  GUI_LOCK();
  WM_ADDORG(x, y);
  WM_ITERATE_START(NULL) {
    GL_DrawLine(GUI_Context.DrawPosX, GUI_Context.DrawPosY, x, y);
  } WM_ITERATE_END();
  GL_MoveTo(x, y);
  GUI_UNLOCK();
}

void GUI_DrawLineRel(int dx, int dy) {
  GUI_LOCK();
  int x0 = GUI_Context.DrawPosX, y0 = GUI_Context.DrawPosY;
  int x1 = gl::HoldInt((long long)x0 + dx), y1 = gl::HoldInt((long long)y0 + dy);
  WM_ITERATE_START(NULL) {
    GL_DrawLine(x0, y0, x1, y1);
  } WM_ITERATE_END();
  GUI_MoveRel(dx, dy);
  GUI_UNLOCK();
}

void GUI_MoveTo(int x, int y) {
  GUI_LOCK();
  WM_ADDORG(x, y);
  GL_MoveTo(x, y);
  GUI_UNLOCK();
}

void GUI_MoveRel(int dx, int dy) {
  GUI_LOCK();
  // The pen keeps the 16 bits of the sum, as of any position it is moved to.
  GL_MoveTo((I16)(GUI_Context.DrawPosX + (long long)dx), (I16)(GUI_Context.DrawPosY + (long long)dy));
  GUI_UNLOCK();
}

void GUI_DrawPolyLine(const GUI_POINT *pPoints, int NumPoints, int x0, int y0) {
  if (!pPoints || NumPoints < 1) return;
  GUI_LOCK();
  WM_ADDORG(x0, y0);
  WM_ITERATE_START(NULL) {
    GL_DrawPolyLine(pPoints, NumPoints, x0, y0, 0);
  } WM_ITERATE_END();
  const GUI_POINT &Last = pPoints[NumPoints - 1];
  GL_MoveTo(gl::Offset(Last.x, x0), gl::Offset(Last.y, y0));   // also when nothing was visible
  GUI_UNLOCK();
}

}
