// A graph of y values, one per column, joined into a curve of vertical runs.
#include "GL_Box.h"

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
  // Heights in 64 bits: a value may carry y0 beyond the int range, where only the runs' ends
  // are held, so that each run keeps its visible pixels.
  auto Column = [](long long x, long long ya, long long yb) {
    LCD_DrawVLine(gl::HoldInt(x), gl::HoldInt(ya), gl::HoldInt(yb));
  };
  long long yp = (long long)y0 + paY[i0];
  for (long long i = i0 + 1; i < n; i++) {
    long long y = (long long)y0 + paY[i];
    if (c && ((yp < c->y0 && y < c->y0) || (yp > c->y1 && y > c->y1))) {
      yp = y;
      continue;
    }
    long long m = (y + yp) / 2;
    long long x = x0 + i;
    if (yp <= y) {
      Column(x - 1, yp, m);
      Column(x, m, y);
    } else {
      Column(x - 1, m, yp);
      Column(x, y, m);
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
