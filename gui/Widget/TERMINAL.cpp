// The terminal: an output window that collects appended text in a buffer of fixed size and shows
// it from the top-left corner, black on white, without scrolling.
#include "GUI_Protected.h"
#include "Widget_Intern.h"
#include "TERMINAL.h"

#include <string.h>

namespace {

struct TERMINAL_Obj {
  WM_Obj WMObj;
  GUI_HMEM hpText;   // MaxLen + 1 bytes, always zero-terminated
  I16 MaxLen;
  const GUI_FONT *pFont;   // null: the current font
  I32 Flags;
};

constexpr int kTextIndent = 3;   // pixels between the left edge and the text

void _TERMINAL_Callback(WM_MESSAGE *pMsg);

TERMINAL_Obj *_GetObj(TERMINAL_Handle hObj) { return WIDGET__H2P<TERMINAL_Obj>(hObj, _TERMINAL_Callback); }

const char *_GetText(const TERMINAL_Obj *pObj) {
  const char *s = WIDGET__GetText(pObj->hpText);
  return s ? s : "";
}

TERMINAL_Obj *_H2P(WM_HWIN hObj) { return (TERMINAL_Obj *)(void *)WM_H2P(hObj); }

// No scrolling: the first line of the buffer is always at the top; what does not fit is cut.
void _Paint(WM_HWIN hObj) {
  const TERMINAL_Obj *pObj = _H2P(hObj);
  if (pObj->pFont) {
    GUI_SetFont(pObj->pFont);
  }
  GUI_SetBkColor(GUI_WHITE);
  GUI_SetColor(GUI_BLACK);
  GUI_Clear();
  GUI_RECT r;
  GUI_GetClientRect(&r);
  r.x0 = (I16)(r.x0 + kTextIndent);
  GUI_DispStringInRect(_GetText(pObj), &r, GUI_TA_LEFT | GUI_TA_TOP);
}

void _Delete(WM_HWIN hObj) { GUI_ALLOC_FreePtr(&_H2P(hObj)->hpText); }

void _TERMINAL_Callback(WM_MESSAGE *pMsg) { WIDGET__DispatchPlain(pMsg, _Paint, _Delete); }

}  // namespace

extern "C" {

TERMINAL_Handle TERMINAL_CreateAsChild(int x0, int y0, int xsize, int ysize, WM_HWIN hParent, int MaxLen,
                                       int Flags) {
  if (MaxLen < 0 || MaxLen > 0x7FFF) {
    return 0;   // no buffer of that length fits the heap
  }
  WM_HWIN hObj = WM_CreateWindowAsChild(x0, y0, xsize, ysize, hParent, (U16)Flags, _TERMINAL_Callback,
                                        (int)(sizeof(TERMINAL_Obj) - sizeof(WM_Obj)));
  if (!hObj) {
    return 0;
  }
  GUI_HMEM hpText = GUI_ALLOC_Alloc(MaxLen + 1);
  if (!hpText) {
    WM_DeleteWindow(hObj);
    return 0;
  }
  memset(GUI_ALLOC_h2p(hpText), 0, (size_t)MaxLen + 1);
  TERMINAL_Obj *pObj = _H2P(hObj);   // found again: the allocation may have moved it
  pObj->hpText = hpText;
  pObj->MaxLen = (I16)MaxLen;
  pObj->pFont = NULL;
  pObj->Flags = 0;
  return hObj;
}

TERMINAL_Handle TERMINAL_Create(int x0, int y0, int xsize, int ysize, int MaxLen, int Flags) {
  return TERMINAL_CreateAsChild(x0, y0, xsize, ysize, 0, MaxLen, Flags);
}

// A table row has no field for the buffer length: the row's identifier carries it.
TERMINAL_Handle TERMINAL_CreateIndirect(const GUI_WIDGET_CREATE_INFO *pCreateInfo, WM_HWIN hWinParent, int x0,
                                        int y0, WM_CALLBACK *cb) {
  (void)cb;
  return TERMINAL_CreateAsChild(x0 + pCreateInfo->x0, y0 + pCreateInfo->y0, pCreateInfo->xSize,
                                pCreateInfo->ySize, hWinParent, pCreateInfo->Id, pCreateInfo->Flags);
}

void TERMINAL_SetFont(TERMINAL_Handle hObj, const GUI_FONT *pFont) {
  if (TERMINAL_Obj *pObj = _GetObj(hObj)) {
    pObj->pFont = pFont;
    WM_InvalidateWindow(hObj);
  }
}

// A text that does not fit beside the present one starts the window over; one longer than the
// whole buffer is dropped.
void TERMINAL_Add(TERMINAL_Handle hObj, const char *sAdd) {
  TERMINAL_Obj *pObj = _GetObj(hObj);
  if (!pObj || !sAdd || !pObj->hpText) {
    return;
  }
  const size_t Len = strlen(sAdd);
  char *sText = (char *)GUI_ALLOC_h2p(pObj->hpText);
  size_t Cur = strlen(sText);
  if (Len > (size_t)pObj->MaxLen) {
    return;
  }
  if (Len + Cur > (size_t)pObj->MaxLen) {
    Cur = 0;
  }
  memcpy(sText + Cur, sAdd, Len + 1);
  WM_InvalidateWindow(hObj);
}

void TERMINAL_GetText(TERMINAL_Handle hObj, char *sDest, int MaxLen) {
  const TERMINAL_Obj *pObj = _GetObj(hObj);
  if (!pObj || !sDest || MaxLen < 1) {
    return;
  }
  const char *sText = _GetText(pObj);
  size_t n = strlen(sText);
  if (n > (size_t)MaxLen - 1) {
    n = (size_t)MaxLen - 1;
  }
  memcpy(sDest, sText, n);
  sDest[n] = 0;
}

}  // extern "C"
