// Stands in for the window manager until it exists: no windows, origin 0,0, and the
// visible-rectangle iteration delivers the current clip rectangle once.
#include "GUI_Protected.h"

extern "C" {

int WM__InitIVRSearch(const GUI_RECT *) { return 1; }
int WM__GetNextIVR(void) { return 0; }
int WM__GetOrgX(void) { return 0; }
int WM__GetOrgY(void) { return 0; }

void WM_Init(void) {}
void WM_Activate(void) {}
void WM_Deactivate(void) {}
WM_HWIN WM_GetDesktopWindow(void) { return 0; }

void WM_GetClientRect(GUI_RECT *pRect) {
  GUI_Context.pDeviceAPI->pfGetRect(pRect);
}

}
