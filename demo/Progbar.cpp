// Progress bars: one with its percentage or a text in several fonts and alignments, one below
// it counting a longer range, both repainted by hand on every step.
#include "Demo.h"

#include "PROGBAR.h"

namespace {

void _Step(PROGBAR_Handle hA, PROGBAR_Handle hB, int a, int b) {
  PROGBAR_SetValue(hA, a);
  PROGBAR_SetValue(hB, b);
  GUI_Delay(50);
  WM_Paint(hA);
  WM_Paint(hB);
}

// Five phases, up to 100, down from 101, up, down and up again, while B counts 0 to 500.
void _Pass(PROGBAR_Handle hA, PROGBAR_Handle hB) {
  PROGBAR_SetFont(hA, &GUI_Font8x16);
  if (LCD_GetDevCap(LCD_DEVCAP_BITSPERPIXEL) > 4) {
    PROGBAR_SetBarColor(hA, 0, GUI_GREEN);
    PROGBAR_SetBarColor(hA, 1, GUI_RED);
  } else {
    PROGBAR_SetBarColor(hA, 0, 0x404040);
    PROGBAR_SetBarColor(hA, 1, 0xD3D3D3);
  }
  for (int n = 0; n <= 100; n++) _Step(hA, hB, n, n);
  PROGBAR_SetText(hA, "Tank empty");
  for (int n = 101; n >= 0; n--) _Step(hA, hB, n, 200 - n);
  PROGBAR_SetText(hA, "Any text ...");
  PROGBAR_SetTextAlign(hA, GUI_TA_LEFT);
  for (int n = 0; n <= 100; n++) _Step(hA, hB, n, n + 200);
  PROGBAR_SetTextAlign(hA, GUI_TA_RIGHT);
  for (int n = 101; n >= 0; n--) _Step(hA, hB, n, 400 - n);
  PROGBAR_SetFont(hA, &GUI_FontComic18B_1);
  PROGBAR_SetText(hA, "Any font ...");
  for (int n = 0; n <= 100; n++) _Step(hA, hB, n, n + 400);
}

void _DemoProgBar() {
  GUI_SetColor(GUI_WHITE);
  GUI_SetFont(&GUI_Font8x16);
  GUI_DispStringAt("Progress bar", 100, 80);
  const PROGBAR_Handle hA = PROGBAR_Create(100, 100, 100, 20, WM_CF_SHOW);
  const PROGBAR_Handle hB = PROGBAR_Create(80, 150, 140, 10, WM_CF_SHOW);
  WM_EnableMemdev(hA);
  WM_EnableMemdev(hB);
  GUI_Delay(1000);
  PROGBAR_SetMinMax(hB, 0, 500);
  do {
    _Pass(hA, hB);
  } while (!Demo_KeyPressed());
  WM_DisableMemdev(hA);
  WM_DisableMemdev(hB);
  PROGBAR_Delete(hA);
  PROGBAR_Delete(hB);
  GUI_Clear();
}

}  // namespace

void Widget_Progbar(void) {
  GUI_Clear();
  _DemoProgBar();
}
