// Circular arcs of any pen width and pie sectors: a ring between two radial edges, drawn one
// quadrant at a time as horizontal runs.
#include "GUI_Protected.h"

#include <math.h>

namespace {

// The largest x, not below the previous row's, with x^2 < R - i^2; 0 once the row is outside.
long long _Extent(unsigned long long R, unsigned long long ii, long long x) {
  if (ii >= R) return 0;
  unsigned long long Left = R - ii;
  // The square root as a first guess, made exact with integers.
  unsigned long long g = (unsigned long long)sqrt((double)Left);
  while (g > 0 && g * g >= Left) g--;
  while ((g + 1) * (g + 1) < Left) g++;
  return (long long)g > x ? (long long)g : x;
}

// x where row i meets the straight line through (xA, yA) and (xB, yB), truncated towards zero.
long long _LineX(long long i, float xA, float yA, float xB, float yB) {
  if (yA == yB) return (long long)yA;
  return (long long)(xA + ((float)i - yA) * (xB - xA) / (yB - yA));
}

// One quadrant, 0 <= a0 <= a1 <= 90 in local degrees; rows are counted away from the centre and
// mirrored into the quadrant by xm and ym.
void _DrawArc(int x0, int y0, int r, int Width, int a0, int a1, int xm, int ym) {
  float ri = (float)(r - (Width + 1.5) / 2);
  float ro = (float)(r + (Width + 1.5) / 2);
  float phi0 = (float)a0 * 3.1415926f / 180.0f;
  float phi1 = (float)a1 * 3.1415926f / 180.0f;
  float s0 = (float)sin(phi0), c0 = (float)cos(phi0);
  float s1 = (float)sin(phi1), c1 = (float)cos(phi1);
  unsigned long long Ri = (unsigned long long)(ri * ri);
  unsigned long long Ro = (unsigned long long)(ro * ro);
  long long iTop = (long long)floor(ro * s1);
  long long iBot = (long long)ceil(ri * s0);
  if (const GUI_RECT *c = GUI_Context.pClipRect_HL) {
    long long iLo = ym > 0 ? (long long)c->y0 - y0 : (long long)y0 - c->y1;
    long long iHi = ym > 0 ? (long long)c->y1 - y0 : (long long)y0 - c->y0;
    if (iTop > iHi) iTop = iHi;
    if (iBot < iLo) iBot = iLo;
  }
  long long xi = 0, xo = 0;
  for (long long i = iTop; i >= iBot; i--) {
    unsigned long long ii = (unsigned long long)(i * i);
    xi = _Extent(Ri, ii, xi);
    xo = _Extent(Ro, ii, xo);
    long long Right = (float)i < ro * s0 ? _LineX(i, ri * c0, ri * s0, ro * c0, ro * s0) : xo;
    long long Left = (float)i > ri * s1 ? _LineX(i, ri * c1, ri * s1, ro * c1, ro * s1) : xi;
    if (Right < Left) continue;
    int y = (int)(y0 + i * ym);
    if (xm > 0) {
      GUI_Context.pLCD_HL->pfDrawHLine((int)(x0 + Left), y, (int)(x0 + Right));
    } else {
      GUI_Context.pLCD_HL->pfDrawHLine((int)(x0 - Right), y, (int)(x0 - Left));
    }
  }
}

// The quadrants in turn, counter-clockwise from east, for as long as the angle range lasts.
void _DrawArcWidth(int x0, int y0, int r, int Width, int Angle0, int Angle1) {
  long long a0 = (long long)Angle0 + 360, a1 = (long long)Angle1 + 360;
  while (a0 >= 360) {
    a0 -= 360;
    a1 -= 360;
  }
  // Two more turns draw each quadrant twice more, which changes nothing in any draw mode
  // (XOR toggles back); the first and last partial quadrants stay as they were.
  if (a1 - a0 > 1800) a1 -= (a1 - a0 - 1081) / 720 * 720;
  while (a1 > 0) {
    for (int q = 0; q < 4 && a1 > 0; q++) {
      if (a0 < 90) {
        int s = (int)(a0 > 0 ? a0 : 0);
        int e = (int)(a1 < 90 ? a1 : 90);
        if (s <= e) {
          switch (q) {
            case 0: _DrawArc(x0, y0, r, Width, s, e, 1, -1); break;
            case 1: _DrawArc(x0, y0, r, Width, 90 - e, 90 - s, -1, -1); break;
            case 2: _DrawArc(x0, y0, r, Width, s, e, -1, 1); break;
            default: _DrawArc(x0, y0, r, Width, 90 - e, 90 - s, 1, 1); break;
          }
        }
      }
      a0 -= 90;
      a1 -= 90;
    }
  }
}

}  // namespace

extern "C" {

void GL_DrawArc(int x0, int y0, int rx, int ry, int a0, int a1) {
  (void)ry;   // arcs are circular
  _DrawArcWidth(x0, y0, rx, GUI_Context.PenSize, a0, a1);
}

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
