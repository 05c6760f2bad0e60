// Nested triangles: a small triangle filled in XOR, then nine copies of it enlarged by steps of
// 5 pixels; its points run counter-clockwise, so each fill inverts a band of the last.
#include "Demo.h"

namespace {

const GUI_POINT aPoints[] = {{0, 20}, {40, 20}, {20, 0}};
GUI_POINT aEnlargedPoints[3];

}  // namespace

void DrawPolygon(void) {
  GUI_Clear();
  GUI_SetDrawMode(LCD_DRAWMODE_XOR);
  GUI_FillPolygon(aPoints, 3, 140, 110);
  for (int i = 1; i < 10; i++) {
    GUI_EnlargePolygon(aEnlargedPoints, aPoints, 3, 5 * i);
    GUI_FillPolygon(aEnlargedPoints, 3, 140, 110);
  }
}
