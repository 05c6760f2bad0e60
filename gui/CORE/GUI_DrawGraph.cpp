// A graph of y values, one per column, joined into a curve of vertical runs.
#include "GUI_Protected.h"

namespace {

// Each step between two points is two vertical half-segments meeting at their mean height.
void _DrawGraph(const I16 *paY, int NumPoints, int x0, int y0) {
  long long i0 = 0, n = NumPoints;
  const GUI_RECT *c = GUI_Context.pClipRect_HL;
  if (c) {
    if ((long long)c->x0 - x0 > 0) i0 = (long long)c->x0 - x0;
    if ((long long)x0 + NumPoints - 1 > c->x1) n = (long long)c->x1 - x0 + 1;
  }
  if (i0 >= n) return;
  int yp = y0 + paY[i0];
  for (long long i = i0 + 1; i < n; i++) {
    int y = y0 + paY[i];
    if (c && ((yp < c->y0 && y < c->y0) || (yp > c->y1 && y > c->y1))) {
      yp = y;
      continue;
    }
    int m = (y + yp) / 2;
    int x = (int)(x0 + i);
    if (yp <= y) {
      LCD_DrawVLine(x - 1, yp, m);
      LCD_DrawVLine(x, m, y);
    } else {
      LCD_DrawVLine(x - 1, m, yp);
      LCD_DrawVLine(x, y, m);
    }
    yp = y;
  }
}

}  // namespace

extern "C" {

void GUI_DrawGraph(const I16 *paY, int NumPoints, int x0, int y0) {
  if (!paY || NumPoints < 1) return;
  GUI_LOCK();
  WM_ADDORG(x0, y0);
  WM_ITERATE_START(NULL) {
    _DrawGraph(paY, NumPoints, x0, y0);
  } WM_ITERATE_END();
  GUI_UNLOCK();
}

}
