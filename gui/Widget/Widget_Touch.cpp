// What the widgets share of touch handling: reading a WM_TOUCH message and telling the parent.
#include "GUI_Protected.h"
#include "Widget_Intern.h"

WIDGET__TOUCH WIDGET__GetTouch(const WM_MESSAGE *pMsg) {
  const GUI_HID_STATE *pState = (const GUI_HID_STATE *)pMsg->Data.p;
  if (!pState) {
    return WIDGET__TOUCH_MOVED_OUT;
  }
  return pState->Pressed ? WIDGET__TOUCH_PRESSED : WIDGET__TOUCH_RELEASED;
}

void WIDGET__NotifyTouch(WM_HWIN hObj, int Notification, int Id) {
  WM_NotifyParent(hObj, Notification);
  if (Notification == WM_NOTIFICATION_RELEASED) {
    GUI_StoreKey(Id);
  }
}
