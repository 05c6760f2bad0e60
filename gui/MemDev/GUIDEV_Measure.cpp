// Measuring devices: a device that draws nothing and only widens a rectangle over everything
// that would have been drawn. Its device rectangle is the whole coordinate range, so clipping
// never cuts a measurement short.
#include "GUI_Protected.h"
#include "MEMDEV.h"

namespace {

GUI_MEASDEV *_Dev() { return (GUI_MEASDEV *)GUI_ALLOC_h2p(GUI_Context.hDevData); }

void _Empty(GUI_RECT *r) {
  r->x0 = r->y0 = 4095;
  r->x1 = r->y1 = -4095;
}

void _Widen(int x0, int y0, int x1, int y1) {
  GUI_RECT &r = _Dev()->rUsed;
  if (x0 < r.x0) r.x0 = (I16)x0;
  if (y0 < r.y0) r.y0 = (I16)y0;
  if (x1 > r.x1) r.x1 = (I16)x1;
  if (y1 > r.y1) r.y1 = (I16)y1;
}

// The bounding box of the points moved by (x, y) as x0, y0, x1, y1; empty for no points.
void _PolygonBox(const GUI_POINT *pPoints, int NumPoints, int x, int y, int Box[4]) {
  Box[0] = Box[1] = 4095;
  Box[2] = Box[3] = -4095;
  for (int i = 0; i < NumPoints; i++) {
    const int px = pPoints[i].x + x, py = pPoints[i].y + y;
    if (px < Box[0]) Box[0] = px;
    if (py < Box[1]) Box[1] = py;
    if (px > Box[2]) Box[2] = px;
    if (py > Box[3]) Box[3] = py;
  }
}

unsigned _Color2Index(LCD_COLOR Color) { return _Dev()->pfColor2Index(Color); }
LCD_COLOR _Index2Color(int Index) { return _Dev()->pfIndex2Color(Index); }

void _DrawBitmap(int x0, int y0, int xsize, int ysize, int, int, const U8 *, int, const LCD_PIXELINDEX *) {
  _Widen(x0, y0, x0 + xsize - 1, y0 + ysize - 1);
}
void _DrawHLine(int x0, int y, int x1) { _Widen(x0, y, x1, y); }
void _DrawVLine(int x, int y0, int y1) { _Widen(x, y0, x, y1); }
void _FillRect(int x0, int y0, int x1, int y1) { _Widen(x0, y0, x1, y1); }
unsigned _GetPixelIndex(int, int) { return 0; }
void _GetRect(LCD_RECT *pRect) {
  pRect->x0 = pRect->y0 = -4095;
  pRect->x1 = pRect->y1 = 4095;
}
void _SetPixelIndex(int x, int y, int) { _Widen(x, y, x, y); }
void _XorPixel(int x, int y) { _Widen(x, y, x, y); }

void _FillPolygon(const GUI_POINT *pPoints, int NumPoints, int x0, int y0) {
  int b[4];
  _PolygonBox(pPoints, NumPoints, x0, y0, b);
  _Widen(b[0], b[1], b[2], b[3]);
}

// In hi-res mode the points are sub-pixels: the box becomes the pixels it touches.
void _FillPolygonAA(const GUI_POINT *pPoints, int NumPoints, int x0, int y0) {
  int b[4];
  _PolygonBox(pPoints, NumPoints, x0, y0, b);
  const int F = GUI_Context.AA_Factor;
  if (GUI_Context.AA_HiResEnable && F > 0 && NumPoints > 0) {
    b[0] /= F;
    b[1] /= F;
    b[2] = (b[2] + F - 1) / F;
    b[3] = (b[3] + F - 1) / F;
  }
  _Widen(b[0], b[1], b[2], b[3]);
}

}  // namespace

extern "C" {

const tLCDDEV_APIList GUI_MEASDEV__APIList = {
    _Color2Index, _DrawBitmap,   _DrawHLine,     _DrawVLine, _FillRect,    _GetPixelIndex,
    _GetRect,     _Index2Color,  _SetPixelIndex, _XorPixel,  _FillPolygon, _FillPolygonAA,
};

GUI_MEASDEV_Handle GUI_MEASDEV_Create(void) {
  const GUI_MEASDEV_Handle h = GUI_ALLOC_Alloc((int)sizeof(GUI_MEASDEV));
  if (!h) {
    return 0;
  }
  GUI_MEASDEV *p = (GUI_MEASDEV *)GUI_ALLOC_h2p(h);
  _Empty(&p->rUsed);
  GUI_MEMDEV__GetConversions(&p->pfColor2Index, &p->pfIndex2Color);
  return h;
}

void GUI_MEASDEV_Delete(GUI_MEASDEV_Handle hMemDev) {
  if (!hMemDev) {
    return;
  }
  if (GUI_Context.hDevData == hMemDev) {
    GUI_SelectLCD();
  }
  GUI_ALLOC_Free(hMemDev);
}

void GUI_MEASDEV_Select(GUI_MEASDEV_Handle hMem) {
  if (!hMem) {
    GUI_SelectLCD();
    return;
  }
  // Shapes must not clip either: all of them is measured.
  GUI_MEMDEV__SelectDevice(hMem, &GUI_MEASDEV__APIList, NULL);
}

void GUI_MEASDEV_ClearRect(GUI_MEASDEV_Handle hMemDev) {
  if (hMemDev) {
    _Empty(&((GUI_MEASDEV *)GUI_ALLOC_h2p(hMemDev))->rUsed);
  }
}

void GUI_MEASDEV_GetRect(GUI_MEASDEV_Handle hMem, GUI_RECT *pRect) {
  if (hMem && pRect) {
    *pRect = ((const GUI_MEASDEV *)GUI_ALLOC_h2p(hMem))->rUsed;
  }
}

}  // extern "C"
