// A banding memory device: two bars moving across each other while a star turns, drawn into
// the memory device band by band so that the screen never shows a half-drawn picture.
#include "Demo.h"

#include "MEMDEV.h"

namespace {

const GUI_POINT _aStar[] = {{-50, 0}, {-10, 10}, {0, 50}, {10, 10}, {50, 0}, {10, -10}, {0, -50}, {-10, -10}};
constexpr int kNumPoints = sizeof _aStar / sizeof _aStar[0];

struct tDrawItContext {
  int xPolygon, yPolygon;   // where the star turns
  int xText, yText;         // the bars' reference point
  GUI_POINT aPoints[kNumPoints];
};

void _DrawIt(void *pData) {
  const tDrawItContext *pContext = static_cast<const tDrawItContext *>(pData);
  const int x = pContext->xText, y = pContext->yText;
  GUI_Clear();
  GUI_SetFont(&GUI_Font8x8);
  GUI_SetTextMode(GUI_TM_TRANS);
  GUI_SetColor(GUI_GREEN);
  GUI_FillRect(x, y - 25, x + 100, y - 5);
  GUI_SetColor(GUI_BLUE);
  GUI_FillPolygon(pContext->aPoints, kNumPoints, pContext->xPolygon, pContext->yPolygon);
  GUI_SetColor(GUI_RED);
  GUI_FillRect(220 - x, y + 5, 320 - x, y + 25);
}

}  // namespace

void DemoBandingMemdev(void) {
  const int XSize = LCD_GetDevCap(LCD_DEVCAP_XSIZE), YSize = LCD_GetDevCap(LCD_DEVCAP_YSIZE);
  GUI_SetFont(&GUI_Font8x9);
  GUI_SetColor(GUI_WHITE);
  GUI_DispStringHCenterAt("Banding memory device\nwithout flickering", XSize / 2, 40);
  GUI_RECT rBand = {0, 70, 320, 170};
  tDrawItContext Context;
  Context.xPolygon = XSize / 2;
  Context.yPolygon = YSize / 2;
  Context.yText = YSize / 2 - 4;
  for (int i = 0; i < XSize - 100; i++) {
    Context.xText = i;
    GUI_RotatePolygon(Context.aPoints, _aStar, kNumPoints, i * 3.1415926f / 60);
    GUI_MEMDEV_Draw(&rBand, _DrawIt, &Context, 0, 0);
    if (Demo_KeyPressed()) {
      return;
    }
  }
}
