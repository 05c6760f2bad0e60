// Message boxes: two in a row on a black desktop, each waiting until it is closed.
#include "Demo.h"

#include "DIALOG.h"

void GUIDEMO_Messagebox(void) {
  const GUI_COLOR OldColor = WM_SetDesktopColor(GUI_BLACK);
  GUI_MessageBox("Message1", "\xce\xc4\xb1\xbe", 0);   // 文本 (text)
  GUI_MessageBox("Message2", "Text", 0);
  WM_SetDesktopColor(OldColor);
}
