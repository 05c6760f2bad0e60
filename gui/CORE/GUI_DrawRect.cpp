// Pixels, points, horizontal and vertical lines, and rectangles: outlined, filled, inverted and
// the dotted focus mark.
#include "GL_Box.h"

extern "C" {

// Works on coordinates that already include the window origin, inside a caller's iteration. Wider
// pens become a disc whose radius is rounded down: PenSize 5 gives radius 2, PenSize 2 gives
// radius 0.
void GL_DrawPoint(int x, int y) {
  if (GUI_Context.PenSize <= 1) {
    GUI_Context.pLCD_HL->pfDrawPixel(x, y);
  } else {
    GL_FillCircle(x, y, (GUI_Context.PenSize - 1) / 2);
  }
}

void GUI_DrawPixel(int x, int y) {
  GUI_LOCK();
  WM_ADDORG(x, y);
  GUI_RECT r = gl::Box(x, y, x, y);
  WM_ITERATE_START(&r) {
    GUI_Context.pLCD_HL->pfDrawPixel(x, y);
  } WM_ITERATE_END();
  GUI_UNLOCK();
}

void GUI_DrawPoint(int x, int y) {
  GUI_LOCK();
  WM_ADDORG(x, y);
  // No bounding box is passed, since a wide pen covers more than the one pixel at x, y.
  WM_ITERATE_START(NULL) {
    GL_DrawPoint(x, y);
  } WM_ITERATE_END();
  GUI_UNLOCK();
}

void GUI_DrawHLine(int y, int x0, int x1) {
  GUI_LOCK();
  WM_ADDORG(x0, y);
  // x1 is shifted on its own because WM_ADDORG has already moved y; a second call with y would
  // shift it twice.
  x1 = WM__AddOrgX(x1);
  GUI_RECT r = gl::Box(x0, y, x1, y);
  WM_ITERATE_START(&r) {
    GUI_Context.pLCD_HL->pfDrawHLine(x0, y, x1);
  } WM_ITERATE_END();
  GUI_UNLOCK();
}

void GUI_DrawVLine(int x, int y0, int y1) {
  GUI_LOCK();
  WM_ADDORG(x, y0);
  y1 = WM__AddOrgY(y1);
  GUI_RECT r = gl::Box(x, y0, x, y1);
  WM_ITERATE_START(&r) {
    LCD_DrawVLine(x, y0, y1);
  } WM_ITERATE_END();
  GUI_UNLOCK();
}

void GUI_DrawRect(int x0, int y0, int x1, int y1) {
  GUI_LOCK();
  WM_ADDORG(x0, y0);
  WM_ADDORG(x1, y1);
  int d = GUI_Context.PenSize > 1 ? GUI_Context.PenSize - 1 : 0;   // pen 0 draws as pen 1
  // The box grows by PenSize - 1 on each side, so pen 3 adds 2 pixels. The sums are made in long
  // long so that extreme coordinates do not overflow int before gl::Box takes them.
  GUI_RECT r = gl::Box((long long)x0 - d, (long long)y0 - d, (long long)x1 + d, (long long)y1 + d);
  WM_ITERATE_START(&r) {
    // Four lines, each starting its line style afresh.
    GL_DrawLine(x0, y0, x1, y0);
    GL_DrawLine(x1, y0, x1, y1);
    GL_DrawLine(x1, y1, x0, y1);
    GL_DrawLine(x0, y1, x0, y0);
  } WM_ITERATE_END();
  GUI_UNLOCK();
}

void GUI_DrawRectEx(const GUI_RECT *pRect) {
  if (pRect) GUI_DrawRect(pRect->x0, pRect->y0, pRect->x1, pRect->y1);
}

void GUI_FillRect(int x0, int y0, int x1, int y1) {
  GUI_LOCK();
  WM_ADDORG(x0, y0);
  WM_ADDORG(x1, y1);
  GUI_RECT r = gl::Box(x0, y0, x1, y1);
  WM_ITERATE_START(&r) {
    LCD_FillRect(x0, y0, x1, y1);
  } WM_ITERATE_END();
  GUI_UNLOCK();
}

void GUI_FillRectEx(const GUI_RECT *pRect) {
  if (pRect) GUI_FillRect(pRect->x0, pRect->y0, pRect->x1, pRect->y1);
}

void GUI_InvertRect(int x0, int y0, int x1, int y1) {
  GUI_LOCK();
  // The lock spans the mode change, the fill and the restore, so no other task draws in XOR mode
  // meanwhile. GUI_FillRect locks again inside, which makes the lock nest, and adds the window
  // origin itself, so the coordinates are passed on unshifted.
  LCD_DRAWMODE Prev = LCD_SetDrawMode(LCD_DRAWMODE_XOR);
  GUI_FillRect(x0, y0, x1, y1);
  LCD_SetDrawMode(Prev);
  GUI_UNLOCK();
}

void GUI_DrawFocusRect(const GUI_RECT *pRect, int Dist) {
  if (!pRect) return;
  GUI_LOCK();
  GUI_RECT r;
  GUI__ReduceRect(&r, pRect, Dist);
  int x0 = r.x0, y0 = r.y0, x1 = r.x1, y1 = r.y1;
  WM_ADDORG(x0, y0);
  WM_ADDORG(x1, y1);
  GUI_RECT Search = gl::Box(x0, y0, x1, y1);
  WM_ITERATE_START(&Search) {
    // Every second pixel; LCD_DrawPixel honours XOR, so drawing the mark twice removes it.
    for (int x = x0; x <= x1; x += 2) {
      LCD_DrawPixel(x, y0);
      LCD_DrawPixel(x, y1);
    }
    for (int y = y0; y <= y1; y += 2) {
      LCD_DrawPixel(x0, y);
      LCD_DrawPixel(x1, y);
    }
  } WM_ITERATE_END();
  GUI_UNLOCK();
}

}
