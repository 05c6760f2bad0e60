// The scan-line polygon filler (even-odd rule), in device and in window coordinates.
#include "GL_FillPolygon.h"

extern "C" {

int GL_GetSign(int v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

int GL_CheckYInterSect(int y, const GUI_POINT *pPoint0, const GUI_POINT *pPoint1) {
  const GUI_POINT *pA = pPoint0, *pB = pPoint1;
  // Orders the ends by y for the range test and EdgeX. Ends of equal y are not swapped, so a
  // horizontal edge reports the x of pPoint0.
  if (pA->y > pB->y) {
    pA = pPoint1;
    pB = pPoint0;
  }
  if (y < pA->y || y > pB->y) return 4096;   // no crossing
  if (pA->y == pB->y) return pA->x;
  return gl::EdgeX(y, *pA, *pB);
}

void GL_FillPolygon(const GUI_POINT *paPoint, int NumPoints, int xOff, int yOff) {
  int lo, hi, yMin, yMax;
  if (!paPoint || !gl::PolygonBounds(paPoint, NumPoints, xOff, yOff, lo, hi, yMin, yMax)) return;
  const tLCD_HL_APIList *pHL = GUI_Context.pLCD_HL;
  for (int y = yMin; y <= yMax; y++) {
    // Rows are computed in the polygon's own coordinates; the offsets are added only when a run is
    // drawn.
    auto Run = [&](int x0, int x1) { pHL->pfDrawHLine(x0 + xOff, y + yOff, x1 + xOff); };
    // A closed polygon has as many edges as points, so NumPoints decides whether the buffered
    // method can take the row.
    if (NumPoints <= gl::kBufferedEdges) {
      gl::BufferedRow(paPoint, NumPoints, y, lo, hi, Run);
    } else {
      gl::PolygonRow(paPoint, NumPoints, y).Walk(lo, hi, Run);
    }
  }
}

void GUI_FillPolygon(const GUI_POINT *pPoints, int NumPoints, int x0, int y0) {
  GUI_LOCK();
  WM_ADDORG(x0, y0);
  WM_ITERATE_START(NULL) {
    GL_FillPolygon(pPoints, NumPoints, x0, y0);
  } WM_ITERATE_END();
  GUI_UNLOCK();
}

}
