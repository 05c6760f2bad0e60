/* WM_Intern.h: internal to the library. State and helpers shared by the window manager's units. */
#ifndef WM_INTERN_H
#define WM_INTERN_H

#include "WM.h"

#ifdef __cplusplus
#include "GUI_Private.h"

/* The window manager walks its lists on every drawing call: handle to record without a call.
   Handles reaching it come from the lists or passed a WM__IsWindow test. */
inline WM_Obj *WM__H2P(WM_HWIN h) { return (WM_Obj *)(void *)&GUI_Heap.abHeap[aBlock[h].Off]; }
#undef WM_H2P
#define WM_H2P(h) WM__H2P(h)

/* Sets (On) or clears status bits of a window; a change shows, so it invalidates the window. */
inline void WM__ChangeStatus(WM_HWIN hWin, U16 Bits, bool On) {
  if (!WM__IsWindow(hWin)) {
    return;
  }
  WM_Obj *pWin = WM_H2P(hWin);
  const U16 Status = On ? (U16)(pWin->Status | Bits) : (U16)(pWin->Status & ~Bits);
  if (Status != pWin->Status) {
    pWin->Status = Status;
    WM_InvalidateWindow(hWin);
  }
}

/* Status bit of a window whose deletion has begun: a callback that deletes it (or an ancestor
   being deleted) again during its own deletion is ignored instead of recursing. */
#define WM_SF_DELETING 0x0100

/* Where the next repaint search starts (0: the desktop); every deletion resets it */
extern WM_HWIN NextDrawWin;
/* Set while WM_SendMessage runs a callback: drawing is then limited to the invalid rectangle */
extern U8 IsInCallback;
#endif

#endif
