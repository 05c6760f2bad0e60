// The pointer state the window manager reads, and the touch and mouse stores that feed it.
// The touch filter runs in the sampling interrupt; the stores are small records written
// without a lock, so a reader may see a mixed state for one poll.
#include "GUI_Protected.h"

namespace {

volatile GUI_HID_STATE _State;        // the pointer state
volatile GUI_HID_STATE _TouchState;   // the last state the touch filter published
volatile GUI_HID_STATE _MouseState;   // the last state a mouse driver stored
volatile int xPrev = -1, yPrev = -1;  // the previous touch sample

void _Copy(volatile GUI_HID_STATE *pDest, const volatile GUI_HID_STATE *pSrc) {
  pDest->x = pSrc->x;
  pDest->y = pSrc->y;
  pDest->Pressed = pSrc->Pressed;
}

int _Get(GUI_HID_STATE *pState, const volatile GUI_HID_STATE *pStore) {
  if (!pState) {
    return 0;
  }
  _Copy(pState, pStore);
  return pState->Pressed ? 1 : 0;
}

// Installs the window manager's pointer handler; it stays installed.
void GUI_HID_Load() { WM_pfHandleHID = WM_HandleHID; }

}  // namespace

extern "C" {

void GUI_HID_Init(void) {}

void GUI_HID_StoreState(const GUI_HID_STATE *pState) {
  GUI_HID_Load();
  if (pState) {
    _Copy(&_State, pState);
  }
}

int GUI_HID_GetState(GUI_HID_STATE *pState) { return _Get(pState, &_State); }

// Publishes the previous sample, pressed only when it and the new one are both valid: the
// position lags one sample, a touch counts from its second sample on, and the release is
// reported where the pen last was.
void GUI_TOUCH_StoreState(int x, int y) {
  const int xLast = xPrev, yLast = yPrev;
  _TouchState.x = xLast;
  _TouchState.y = yLast;
  _TouchState.Pressed = (x != -1 && xLast != -1) ? 1 : 0;
  if (x != xLast || y != yLast) {
    GUI_HID_STATE s;
    _Copy(&s, &_TouchState);
    GUI_HID_StoreState(&s);
  }
  xPrev = x;
  yPrev = y;
}

int GUI_TOUCH_GetState(GUI_HID_STATE *pState) { return _Get(pState, &_TouchState); }

void GUI_MOUSE_StoreState(const GUI_HID_STATE *pState) {
  if (!pState) {
    return;
  }
  if (pState->x != _MouseState.x || pState->y != _MouseState.y || pState->Pressed != _MouseState.Pressed) {
    _Copy(&_MouseState, pState);
    GUI_HID_StoreState(pState);
  }
}

}  // extern "C"
