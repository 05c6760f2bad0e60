// Anti-aliased lines: eleven pen sizes drawn plainly, then anti-aliased with factors 2 and 6.
#include "Demo.h"

namespace {

// Each line drops 2 pixels over a width of 80, a shallow slope that makes the steps easy to see.
// Size 1 runs from y 55 to 57 and size 11 from 205 to 207.
void _DrawColumn(int x0, void (*pfDrawLine)(int x0, int y0, int x1, int y1)) {
  for (int Size = 1; Size <= 11; Size++) {
    GUI_SetPenSize((U8)Size);
    pfDrawLine(x0, 40 + 15 * Size, x0 + 80, 42 + 15 * Size);
  }
}

}  // namespace

void DemoAntialiasing(void) {
  GUI_SetColor(GUI_BLACK);
  GUI_SetBkColor(GUI_WHITE);
  GUI_SetPenShape(GUI_PS_FLAT);
  GUI_Clear();
  GUI_DispStringHCenterAt("\nNormal", 50, 10);
  _DrawColumn(10, GUI_DrawLine);
  // Set before the column is drawn, since GUI_AA_DrawLine uses the factor in force at the call.
  GUI_AA_SetFactor(2);
  GUI_DispStringHCenterAt("Antialiased\n\nusing factor 2", 150, 10);
  _DrawColumn(110, GUI_AA_DrawLine);
  GUI_AA_SetFactor(6);
  GUI_DispStringHCenterAt("Antialiased\n\nusing factor 6", 250, 10);
  _DrawColumn(210, GUI_AA_DrawLine);
}
