// Anti-aliased shapes: the ordinary line, arc and polygon filler drawn in sub-pixels through the
// engine's pass, and a filled circle scanned in sub-pixels; one pass per visible rectangle.
#include "GL_Box.h"
#include "GUIAA_Intern.h"

#include <math.h>
#include <string.h>

namespace {

// Pixel coordinates are held to +-2^24 before they are scaled, sub-pixel coordinates to +-2^28:
// sums of coordinates, radii and pens then stay well inside an int.
constexpr long long kFarPixel = 1 << 24, kFarSub = 1 << 28;

int _Hold(long long v, long long Far) { return (int)(v < -Far ? -Far : v > Far ? Far : v); }

// Pixel coordinates in sub-pixels.
int _ToSub(int v, int F) { return _Hold(v, kFarPixel) * F; }

// The window origin added to a shape's position: in pixels, or in hi-res mode in sub-pixels
// (the origin scaled by the factor, so that a window moves its shapes by whole pixels).
void _AddOrg(int &x, int &y, bool HiRes) {
  const long long Scale = HiRes ? gui_aa::Factor() : 1;
  const long long Far = HiRes ? kFarSub : kFarPixel;
  x = _Hold((long long)x + WM__GetOrgX() * Scale, Far);
  y = _Hold((long long)y + WM__GetOrgY() * Scale, Far);
}

bool _IsHiRes() { return GUI_Context.AA_HiResEnable != 0; }

// A filled circle in sub-pixels, one pass: the rows top to bottom, each once, spanning
// x0 - w .. x0 + w with w the largest half-width whose corner lies within r^2 + r/2.
void _FillCircleSub(int x0, int y0, int r) {
  if (r < 0) return;
  r = _Hold(r, kFarSub);
  GUI_AA_Init_HiRes(x0 - r, x0 + r);
  const long long rr = (long long)r * r + r / 2;
  long long yTop = (long long)y0 - r, yBot = (long long)y0 + r;
  const GUI_RECT *c = GUI_Context.pClipRect_HL;
  if (yTop < c->y0) yTop = c->y0;
  if (yBot > c->y1) yBot = c->y1;
  long long w = -1;
  for (long long y = yTop; y <= yBot; y++) {
    const long long i = y < y0 ? y0 - y : y - y0;
    const long long Left = rr - i * i;
    if (w < 0) w = (long long)sqrt((double)Left);   // the first row; then w moves by little
    while ((w + 1) * (w + 1) <= Left) w++;
    while (w > 0 && w * w > Left) w--;
    GUI_Context.pLCD_HL->pfDrawHLine((int)(x0 - w), (int)y, (int)(x0 + w));
  }
  GUI_AA_Exit();
}

// A line in sub-pixels with the pen scaled to sub-pixels: the flat band in one pass, then with a
// round pen a filled circle at each end.
void _DrawLineSub(int x0, int y0, int x1, int y1) {
  const int F = gui_aa::Factor();
  const int Pen = GUI_Context.PenSize * F;   // an int: from pen 18 at factor 15 it leaves 8 bits
  const U8 Shape = GUI_SetPenShape(GUI_PS_FLAT);
  const int xMin = x0 < x1 ? x0 : x1, xMax = x0 < x1 ? x1 : x0;
  GUI_AA_Init(gui_aa::ToPixel(xMin - Pen, F), gui_aa::ToPixel(xMax + Pen, F));
  GL__DrawLineFlat(x0, y0, x1, y1, Pen);
  GUI_AA_Exit();
  if (Shape == GUI_PS_ROUND) {
    _FillCircleSub(x0, y0, Pen / 2);
    _FillCircleSub(x1, y1, Pen / 2);
  }
  GUI_SetPenShape(Shape);
}

// Whether every point of the polygon, scaled by F, fits the 16 bits of GUI_POINT.
bool _FitsScaled(const GUI_POINT *p, int n, int F) {
  const int Lim = 32767 / F;
  for (int i = 0; i < n; i++) {
    if (p[i].x < -Lim || p[i].x > Lim || p[i].y < -Lim || p[i].y > Lim) return false;
  }
  return true;
}

void _FillPolygon(GUI_POINT *pPoints, int NumPoints, int x0, int y0, bool HiRes) {
  const int F = gui_aa::Factor();
  int xMin = pPoints[0].x, xMax = pPoints[0].x;
  for (int i = 1; i < NumPoints; i++) {
    if (pPoints[i].x < xMin) xMin = pPoints[i].x;
    if (pPoints[i].x > xMax) xMax = pPoints[i].x;
  }
  xMin += x0;
  xMax += x0;
  if (HiRes) {
    xMin = gui_aa::ToPixel(xMin, F);
    xMax = gui_aa::ToPixel(xMax, F);
  }
  if (GUI_AA_Init(xMin, xMax) == 0) {
    if (HiRes) {
      GL_FillPolygon(pPoints, NumPoints, x0, y0);
    } else if (_FitsScaled(pPoints, NumPoints, F)) {
      for (int i = 0; i < NumPoints; i++) {
        pPoints[i].x = (I16)(pPoints[i].x * F);
        pPoints[i].y = (I16)(pPoints[i].y * F);
      }
      GL_FillPolygon(pPoints, NumPoints, x0 * F, y0 * F);
      for (int i = 0; i < NumPoints; i++) {
        pPoints[i].x = (I16)(pPoints[i].x / F);
        pPoints[i].y = (I16)(pPoints[i].y / F);
      }
    }
  }
  GUI_AA_Exit();
}

}  // namespace

extern "C" {

void GUI_AA_DrawLine(int x0, int y0, int x1, int y1) {
  GUI_LOCK();
  const bool HiRes = _IsHiRes();
  _AddOrg(x0, y0, HiRes);
  _AddOrg(x1, y1, HiRes);
  if (!HiRes) {
    const int F = gui_aa::Factor();
    x0 = _ToSub(x0, F);
    y0 = _ToSub(y0, F);
    x1 = _ToSub(x1, F);
    y1 = _ToSub(y1, F);
  }
  WM_ITERATE_START(NULL) {
    _DrawLineSub(x0, y0, x1, y1);
  } WM_ITERATE_END();
  GUI_UNLOCK();
}

void GUI_AA_DrawArc(int x0, int y0, int rx, int ry, int a0, int a1) {
  (void)ry;   // arcs are circular
  GUI_LOCK();
  _AddOrg(x0, y0, false);
  rx = _Hold(rx, kFarPixel);
  WM_ITERATE_START(NULL) {
    const int F = gui_aa::Factor();
    const int P = GUI_Context.PenSize;
    GUI_AA_Init(x0 - rx - P, x0 + rx + P);
    GL__DrawArcWidth(x0 * F, y0 * F, rx * F, P * F, a0, a1);
    GUI_AA_Exit();
  } WM_ITERATE_END();
  GUI_UNLOCK();
}

void GUI_AA_FillCircle(int x0, int y0, int r) {
  if (r < 0) return;
  GUI_LOCK();
  const bool HiRes = _IsHiRes();
  const int F = gui_aa::Factor();
  _AddOrg(x0, y0, HiRes);
  if (HiRes) {
    r = _Hold(r, kFarSub);
  } else {
    x0 = _ToSub(x0, F);
    y0 = _ToSub(y0, F);
    r = _ToSub(r, F);
  }
  const GUI_RECT Box = gl::Box(gui_aa::ToPixel(x0 - r, F), gui_aa::ToPixel(y0 - r, F), gui_aa::ToPixel(x0 + r, F),
                               gui_aa::ToPixel(y0 + r, F));
  WM_ITERATE_START(&Box) {
    _FillCircleSub(x0, y0, r);
  } WM_ITERATE_END();
  GUI_UNLOCK();
}

void GUI_AA_FillPolygon(GUI_POINT *pPoints, int NumPoints, int x0, int y0) {
  if (!pPoints || NumPoints < 1) return;
  GUI_LOCK();
  const bool HiRes = _IsHiRes();
  _AddOrg(x0, y0, HiRes);
  WM_ITERATE_START(NULL) {
    if (GUI_Context.pDeviceAPI->pfFillPolygonAA) {
      GUI_Context.pDeviceAPI->pfFillPolygonAA(pPoints, NumPoints, x0, y0);
    } else {
      _FillPolygon(pPoints, NumPoints, x0, y0, HiRes);
    }
  } WM_ITERATE_END();
  GUI_UNLOCK();
}

// The polygon enlarged by Thickness and filled, then the polygon itself filled again in REV
// mode, which paints its inside back in the background colour.
void GUI_AA_DrawPolyOutline(const GUI_POINT *pSrc, int NumPoints, int Thickness, int x, int y) {
  GUI_POINT aPoint[GUI_AA_POLYOUTLINE_MAXPOINTS];
  if (!pSrc || NumPoints < 1 || NumPoints > GUI_AA_POLYOUTLINE_MAXPOINTS) return;
  // A band wider than the 16-bit coordinates reaches nothing more.
  GUI_EnlargePolygon(aPoint, pSrc, NumPoints, _Hold(Thickness, 32767));
  GUI_AA_FillPolygon(aPoint, NumPoints, x, y);
  const LCD_DRAWMODE Prev = LCD_SetDrawMode(LCD_DRAWMODE_REV);
  memcpy(aPoint, pSrc, sizeof(GUI_POINT) * (size_t)NumPoints);
  GUI_AA_FillPolygon(aPoint, NumPoints, x, y);
  LCD_SetDrawMode(Prev);
}

}  // extern "C"
