// Anti-aliased copies: a device of 2w x 2h pixels stands for w x h display pixels at its
// position; each display pixel is the mean colour of its 2 x 2 device pixels.
#include "GUI_Protected.h"
#include "MEMDEV.h"

namespace {

U8 *_Row(GUI_MEMDEV *p, int Row) { return (U8 *)(p + 1) + Row * p->BytesPerLine; }

// Each channel of the four colours averaged, rounded to the nearest.
LCD_COLOR _Mean4(const LCD_COLOR c[4]) {
  LCD_COLOR Mean = 0;
  for (int Shift = 0; Shift < 24; Shift += 8) {
    const unsigned Sum = ((c[0] >> Shift) & 0xFF) + ((c[1] >> Shift) & 0xFF) + ((c[2] >> Shift) & 0xFF) +
                         ((c[3] >> Shift) & 0xFF);
    Mean |= ((Sum + 2) / 4) << Shift;
  }
  return Mean;
}

}  // namespace

extern "C" {

// Drawn on the display itself, past any window; the clip rectangle in force comes back after.
void GUI_MEMDEV_CopyToLCDAA(GUI_MEMDEV_Handle hMem) {
  if (!hMem) {
    return;
  }
  const tLCDDEV_APIList *pPrevAPI = GUI_Context.pDeviceAPI;
  const LCD_RECT ClipRect = GUI_Context.ClipRect;
  GUI_Context.pDeviceAPI = &LCD_L0_APIList;
  LCD_SetClipRectMax();
  GUI_MEMDEV *p = GUI_MEMDEV_h2p(hMem);
  for (int y = 0; y < p->YSize / 2; y++) {
    const U8 *pRow0 = _Row(p, 2 * y), *pRow1 = _Row(p, 2 * y + 1);
    for (int x = 0; x < p->XSize / 2; x++) {
      const LCD_COLOR c[4] = {p->pfIndex2Color(pRow0[2 * x]), p->pfIndex2Color(pRow0[2 * x + 1]),
                              p->pfIndex2Color(pRow1[2 * x]), p->pfIndex2Color(pRow1[2 * x + 1])};
      LCD_SetPixelIndex(p->x0 + x, p->y0 + y, (int)LCD_Color2Index(_Mean4(c)));
    }
  }
  GUI_Context.pDeviceAPI = pPrevAPI;
  GUI_Context.ClipRect = ClipRect;
}

// Read from the display driver, whatever device is selected.
void GUI_MEMDEV_CopyFromLCDAA(GUI_MEMDEV_Handle hMem) {
  hMem = GUI_MEMDEV__Resolve(hMem);
  if (!hMem) {
    return;
  }
  GUI_MEMDEV *p = GUI_MEMDEV_h2p(hMem);
  GUI_USAGE *u = p->hUsage ? GUI_USAGE_h2p(p->hUsage) : nullptr;
  for (int y = 0; y < p->YSize / 2; y++) {
    if (u) {
      GUI_USAGE_AddHLine(u, p->x0, p->y0 + 2 * y, p->XSize);
      GUI_USAGE_AddHLine(u, p->x0, p->y0 + 2 * y + 1, p->XSize);
    }
    U8 *pRow0 = _Row(p, 2 * y), *pRow1 = _Row(p, 2 * y + 1);
    for (int x = 0; x < p->XSize / 2; x++) {
      const U8 Index = (U8)LCD_L0_GetPixelIndex(p->x0 + x, p->y0 + y);
      pRow0[2 * x] = pRow0[2 * x + 1] = pRow1[2 * x] = pRow1[2 * x + 1] = Index;
    }
  }
}

}  // extern "C"
