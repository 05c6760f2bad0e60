// Circular arcs of any pen width and pie sectors: a ring between two radial edges, computed
// one quadrant at a time and drawn as horizontal runs.
#include "GL_Spans.h"
#include "GUI_Protected.h"

#include <climits>

#include <math.h>

namespace {

// The largest x with x^2 < R - i^2; 0 once the row is outside. x holds the previous row's
// value (negative for none): rows come in order, so the extent moves by little from row to row
// and only the first row needs a square root.
long long _Extent(unsigned long long R, long long i, long long &x) {
  unsigned long long ii = (unsigned long long)(i * i);
  if (ii >= R) return x = 0;
  unsigned long long Left = R - ii;
  unsigned long long g = x >= 0 ? (unsigned long long)x : (unsigned long long)sqrt((double)Left);
  while (g > 0 && g * g >= Left) g--;
  while ((g + 1) * (g + 1) < Left) g++;
  return x = (long long)g;
}

// x where row i meets the straight line through (xA, yA) and (xB, yB), truncated towards zero.
long long _LineX(long long i, float xA, float yA, float xB, float yB) {
  if (yA == yB) return (long long)yA;
  return (long long)(xA + ((float)i - yA) * (xB - xA) / (yB - yA));
}

// One quadrant of the ring, 0 <= a0 <= a1 <= 90 in local degrees: rows i are counted away from
// the centre and mirrored into the quadrant by xm and ym.
struct ArcPiece {
  int xm, ym;
  float ri, ro, s0, c0, s1, c1;
  unsigned long long Ri, Ro;
  long long iTop, iBot;
  long long xi = -1, xo = -1;   // the extents of the last row drawn

  void Init(int y0, int r, int Width, int a0, int a1, int xmi, int ymi) {
    xm = xmi;
    ym = ymi;
    xi = xo = -1;
    ri = (float)(r - (Width + 1.5) / 2);
    ro = (float)(r + (Width + 1.5) / 2);
    float phi0 = (float)a0 * 3.1415926f / 180.0f;
    float phi1 = (float)a1 * 3.1415926f / 180.0f;
    s0 = (float)sin(phi0);
    c0 = (float)cos(phi0);
    s1 = (float)sin(phi1);
    c1 = (float)cos(phi1);
    Ri = (unsigned long long)(ri * ri);
    Ro = (unsigned long long)(ro * ro);
    iTop = (long long)floor(ro * s1);
    iBot = (long long)ceil(ri * s0);
    if (const GUI_RECT *c = GUI_Context.pClipRect_HL) {   // only rows inside the clip rectangle
      long long iLo = ym > 0 ? (long long)c->y0 - y0 : (long long)y0 - c->y1;
      long long iHi = ym > 0 ? (long long)c->y1 - y0 : (long long)y0 - c->y0;
      if (iTop > iHi) iTop = iHi;
      if (iBot < iLo) iBot = iLo;
    }
  }

  // The screen rows the piece covers.
  long long RowFirst(int y0) const { return ym > 0 ? y0 + iBot : y0 - iTop; }
  long long RowLast(int y0) const { return ym > 0 ? y0 + iTop : y0 - iBot; }

  // The piece's run on screen row y: between the inner circle or the radial edge at a1 on the
  // side of the centre, and the outer circle or the radial edge at a0 on the other.
  bool Span(int x0, int y0, long long y, long long &xa, long long &xb) {
    long long i = (y - y0) * ym;
    if (i < iBot || i > iTop) return false;
    long long ie = i < 0 ? 0 : i;   // rows past the centre keep the extent of the centre row
    long long Right, Left;
    if ((float)i < ro * s0) {
      Right = _LineX(i, ri * c0, ri * s0, ro * c0, ro * s0);
    } else {
      Right = _Extent(Ro, ie, xo);
    }
    if ((float)i > ri * s1) {
      Left = _LineX(i, ri * c1, ri * s1, ro * c1, ro * s1);
    } else {
      Left = _Extent(Ri, ie, xi);
    }
    if (Right < Left) return false;
    xa = xm > 0 ? x0 + Left : x0 - Right;
    xb = xm > 0 ? x0 + Right : x0 - Left;
    return true;
  }
};

// Up to a full turn of pieces, drawn row by row with the runs of all pieces merged, so that the
// rows and columns two quadrants share are drawn once (XOR mode shows no seams).
struct ArcTurn {
  ArcPiece aPiece[5];   // a turn from any start touches at most five quadrants
  int n = 0;
  int Degrees = 0;

  void Draw(int x0, int y0) {
    if (!n) return;
    long long yFirst = aPiece[0].RowFirst(y0), yLast = aPiece[0].RowLast(y0);
    for (int k = 1; k < n; k++) {
      if (aPiece[k].RowFirst(y0) < yFirst) yFirst = aPiece[k].RowFirst(y0);
      if (aPiece[k].RowLast(y0) > yLast) yLast = aPiece[k].RowLast(y0);
    }
    for (long long y = yFirst; y <= yLast; y++) {
      gl::XSpan aSpan[5];
      int m = 0;
      for (int k = 0; k < n; k++) {
        long long xa, xb;
        if (!aPiece[k].Span(x0, y0, y, xa, xb)) continue;
        // Ends beyond the int range lie outside any clip rectangle and are cut there.
        auto Cut = [](long long v) { return (int)(v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : v); };
        aSpan[m++] = {Cut(xa), Cut(xb)};
      }
      gl::MergeSpans(aSpan, m, [y](int xa, int xb) { GUI_Context.pLCD_HL->pfDrawHLine(xa, (int)y, xb); });
    }
    n = 0;
    Degrees = 0;
  }
};

// The quadrants in turn, counter-clockwise from east, for as long as the angle range lasts;
// every 360 degrees form one turn, so that an arc of more than a turn goes round again.
void _DrawArcWidth(int x0, int y0, int r, int Width, int Angle0, int Angle1) {
  long long a0 = (long long)Angle0 + 360, a1 = (long long)Angle1 + 360;
  while (a0 >= 360) {
    a0 -= 360;
    a1 -= 360;
  }
  // Two more turns draw each quadrant twice more, which changes nothing in any draw mode
  // (XOR toggles back); the first and last partial quadrants stay as they were.
  if (a1 - a0 > 1800) a1 -= (a1 - a0 - 1081) / 720 * 720;
  ArcTurn Turn;
  while (a1 > 0) {
    for (int q = 0; q < 4 && a1 > 0; q++) {
      if (a0 < 90) {
        int s = (int)(a0 > 0 ? a0 : 0);
        int e = (int)(a1 < 90 ? a1 : 90);
        if (s <= e) {
          if (Turn.Degrees + (e - s) > 360 || Turn.n == 5) Turn.Draw(x0, y0);
          ArcPiece &p = Turn.aPiece[Turn.n++];
          Turn.Degrees += e - s;
          switch (q) {
            case 0: p.Init(y0, r, Width, s, e, 1, -1); break;
            case 1: p.Init(y0, r, Width, 90 - e, 90 - s, -1, -1); break;
            case 2: p.Init(y0, r, Width, s, e, -1, 1); break;
            default: p.Init(y0, r, Width, 90 - e, 90 - s, 1, 1); break;
          }
        }
      }
      a0 -= 90;
      a1 -= 90;
    }
  }
  Turn.Draw(x0, y0);
}

}  // namespace

extern "C" {

void GL_DrawArc(int x0, int y0, int rx, int ry, int a0, int a1) {
  (void)ry;   // arcs are circular
  _DrawArcWidth(x0, y0, rx, GUI_Context.PenSize, a0, a1);
}

void GL__DrawArcWidth(int x0, int y0, int r, int Width, int a0, int a1) { _DrawArcWidth(x0, y0, r, Width, a0, a1); }

void GUI_DrawArc(int x0, int y0, int rx, int ry, int a0, int a1) {
  GUI_LOCK();
  WM_ADDORG(x0, y0);
  WM_ITERATE_START(NULL) {
    GL_DrawArc(x0, y0, rx, ry, a0, a1);
  } WM_ITERATE_END();
  GUI_UNLOCK();
}

// A ring of radius r/2 and width r, whose inner radius is below one pixel: a filled sector.
// The width is passed as it is, not through the 8-bit pen size, so large pies stay pies.
void GUI_DrawPie(int x0, int y0, int r, int a0, int a1) {
  GUI_LOCK();
  WM_ADDORG(x0, y0);
  WM_ITERATE_START(NULL) {
    _DrawArcWidth(x0, y0, r / 2, r, a0, a1);
  } WM_ITERATE_END();
  GUI_UNLOCK();
}

}
