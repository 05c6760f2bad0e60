// The phone button: a button showing a telephone receiver, drawn resting and lifted in turn.
#include "Demo.h"
#include "Pictures.h"

#include "BUTTON.h"

void DemoButton(void) {
  GUI_Init();
  GUI_SetFont(&GUI_Font8x16);
  GUI_DispStringHCenterAt("Click on phone button...", 160, 0);
  const BUTTON_Handle hButton = BUTTON_Create(142, 20, 36, 40, 1, WM_CF_SHOW);
  BUTTON_SetBkColor(hButton, 1, GUI_RED);   // pressed
  BUTTON_SetBitmapEx(hButton, 0, &bm_1bpp_0, 2, 4);
  BUTTON_SetBitmapEx(hButton, 1, &bm_1bpp_1, 2, 4);
  for (int a = 0; GUI_GetKey() != 1; a ^= 1) {
    BUTTON_SetState(hButton, a == 1 ? BUTTON_STATE_PRESSED : 0);
    WM_Paint(hButton);
    GUI_Delay(5000);
    if (Demo_KeyPressed()) {
      break;
    }
  }
  BUTTON_Delete(hButton);
  GUI_Clear();
}
