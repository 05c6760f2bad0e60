// Every 2D graphics function in window coordinates: moved by the window's origin, drawn only in
// the window's visible parts (here a window partly covered by another).
#include "Gfx2dTest.h"

#include <cstring>

using namespace gfx;

namespace {

class WindowDrawingTest : public Gfx2dTest {};

// Two pixels share a byte, so 320 * 240 / 2 = 38400 bytes are cleared. Writing to the memory
// directly ignores the selected window and its clipping.
void clearScreen() { std::memset(frameBuffer16, 0, LCD_XSIZE * LCD_YSIZE / 2); }

}  // namespace

// Each shape is drawn twice, on the bare desktop at the window's origin and in the window at
// offset 0. The second picture must equal the first one masked by the window's visible area.
TEST_F(WindowDrawingTest, ShapesDrawInWindowCoordinatesThroughTheVisibleRectangles) {
  constexpr int wx = 40, wy = 30, ww = 150, wh = 110;     // the window
  constexpr int cx = 100, cy = 60, cw = 40, ch = 30;      // a window on top of it
  static const GUI_POINT Tri[] = {{0, 0}, {90, 20}, {30, 80}};
  static const I16 Graph[] = {0, 10, 30, 5, 60, 20, 40};
  const GUI_RECT Box = {10, 10, 120, 90};
  struct Case {
    const char *Name;
    std::function<void(int, int)> Draw;   // at an offset: the window origin, or 0 inside the window
  } Cases[] = {
      {"pixels and straight lines", [](int x, int y) {
         // On the screen this is (110, 70), under the covering window, so it must be missing from
         // the windowed picture.
         GUI_DrawPixel(x + 70, y + 40);
         GUI_DrawHLine(y + 45, x - 20, x + 200);
         GUI_DrawVLine(x + 75, y - 10, y + 200);
       }},
      {"lines", [](int x, int y) {
         GUI_DrawLine(x - 10, y - 5, x + 160, y + 100);
         GUI_SetPenSize(5);
         GUI_DrawLine(x + 140, y + 5, x + 5, y + 100);
         GUI_DrawPoint(x + 80, y + 70);
         // The pen size outlives the case, so it is put back to 1 for the shapes that follow.
         GUI_SetPenSize(1);
       }},
      {"pen moves", [](int x, int y) {
         GUI_MoveTo(x + 5, y + 5);
         GUI_DrawLineTo(x + 120, y + 50);
         // A relative move takes no offset, because the pen position already contains it.
         GUI_DrawLineRel(-60, 50);
         GUI_DrawPolyLine(Tri, 3, x + 20, y + 10);
       }},
      {"rectangles", [&](int x, int y) {
         GUI_DrawRect(x + 5, y + 5, x + 130, y + 95);
         GUI_FillRect(x + 50, y + 20, x + 90, y + 60);
         GUI_InvertRect(x + 70, y + 40, x + 110, y + 80);
         GUI_RECT r = Box;
         GUI_MoveRect(&r, x, y);
         GUI_DrawFocusRect(&r, 2);
       }},
      {"circles and ellipses", [](int x, int y) {
         GUI_DrawCircle(x + 60, y + 40, 35);
         GUI_FillCircle(x + 90, y + 60, 25);
         GUI_DrawEllipse(x + 75, y + 55, 70, 40);
         GUI_FillEllipse(x + 30, y + 80, 25, 15);
       }},
      {"arcs and pies", [](int x, int y) {
         GUI_SetPenSize(4);
         GUI_DrawArc(x + 75, y + 55, 45, 45, 20, 250);
         GUI_SetPenSize(1);
         GUI_DrawPie(x + 90, y + 40, 50, 200, 350);
       }},
      {"polygons and graphs", [](int x, int y) {
         GUI_FillPolygon(Tri, 3, x + 40, y + 15);
         GUI_DrawPolygon(Tri, 3, x + 10, y + 5);
         GUI_DrawGraph(Graph, 7, x + 100, y + 20);
       }},
  };
  // The window to be covered is created first; the later one lies on top of it.
  const WM_HWIN hWin = WM_CreateWindow(wx, wy, ww, wh, WM_CF_SHOW, nullptr, 0);
  const WM_HWIN hCover = WM_CreateWindow(cx, cy, cw, ch, WM_CF_SHOW, nullptr, 0);
  ASSERT_NE(hWin, 0);
  ASSERT_NE(hCover, 0);
  for (const Case &c : Cases) {
    // The shape on the bare desktop, moved by hand.
    WM_HideWindow(hWin);
    WM_HideWindow(hCover);
    WM_SelectWindow(WM_GetDesktopWindow());
    // Cleared only after the windows are hidden or shown and one is selected, so that nothing
    // painted by those steps gets into the snapshot.
    clearScreen();
    c.Draw(wx, wy);
    Screen Full = snapshot();
    // The same shape in the window.
    WM_ShowWindow(hWin);
    WM_ShowWindow(hCover);
    WM_SelectWindow(hWin);
    clearScreen();
    c.Draw(0, 0);
    Screen Windowed = snapshot();
    int Inside = 0;
    for (int y = 0; y < kH; y++)
      for (int x = 0; x < kW; x++) {
        bool Visible = x >= wx && x < wx + ww && y >= wy && y < wy + wh &&
                       !(x >= cx && x < cx + cw && y >= cy && y < cy + ch);
        // Equality works both ways: a missing visible pixel fails, and so does one spilled outside
        // the window or onto the cover.
        ASSERT_EQ(lit(Windowed, x, y), Visible && lit(Full, x, y)) << c.Name << " at " << x << "," << y;
        Inside += Visible && lit(Full, x, y);
      }
    // Without this, a shape that drew nothing at all would pass the comparison.
    EXPECT_GT(Inside, 50) << c.Name;
  }
  // The desktop is selected first so that the current window is not one being deleted.
  WM_SelectWindow(WM_GetDesktopWindow());
  WM_DeleteWindow(hCover);
  WM_DeleteWindow(hWin);
}
