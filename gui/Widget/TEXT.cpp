// The text widget: a static label, black, placed in its rectangle by its alignment and painted
// on the background colour of its parent. It takes no input and refuses the focus.
#include "GUI_Protected.h"
#include "Widget_Intern.h"
#include "TEXT.h"

namespace {

struct TEXT_Obj {
  WM_Obj WMObj;
  GUI_HMEM hpText;
  const GUI_FONT *pFont;
  I16 Align;
};

const GUI_FONT *_pDefaultFont = TEXT_FONT_DEFAULT;

TEXT_Obj *_H2P(WM_HWIN hObj) { return (TEXT_Obj *)(void *)WM_H2P(hObj); }

void _Paint(WM_HWIN hObj) {
  const TEXT_Obj *pObj = _H2P(hObj);
  GUI_SetColor(GUI_BLACK);
  GUI_SetFont(pObj->pFont);
  GUI_SetBkColor(WIDGET__GetBkColor(hObj));
  GUI_Clear();
  if (const char *s = WIDGET__GetText(pObj->hpText)) {
    GUI_RECT r;
    GUI_SetTextMode(GUI_TM_TRANS);
    WM_GetClientRect(&r);
    GUI_DispStringInRect(s, &r, pObj->Align);
  }
}

void _Delete(WM_HWIN hObj) { GUI_ALLOC_FreePtr(&_H2P(hObj)->hpText); }

void _TEXT_Callback(WM_MESSAGE *pMsg) { WIDGET__DispatchPlain(pMsg, _Paint, _Delete); }

}  // namespace

extern "C" {

// The identifier is not kept: a text widget answers 0 when asked for it.
TEXT_Handle TEXT_CreateAsChild(int x0, int y0, int xsize, int ysize, WM_HWIN hParent, int Id, int Flags,
                               const char *s, int Align) {
  (void)Id;
  WM_HWIN hObj = WM_CreateWindowAsChild(x0, y0, xsize, ysize, hParent, (U16)Flags, _TEXT_Callback,
                                        (int)(sizeof(TEXT_Obj) - sizeof(WM_Obj)));
  if (!hObj) {
    return 0;
  }
  TEXT_Obj *pObj = _H2P(hObj);
  pObj->pFont = _pDefaultFont;
  pObj->Align = (I16)Align;
  pObj->hpText = 0;
  WIDGET__SetText(hObj, &TEXT_Obj::hpText, s);
  return hObj;
}

TEXT_Handle TEXT_Create(int x0, int y0, int xsize, int ysize, int Id, int Flags, const char *s, int Align) {
  return TEXT_CreateAsChild(x0, y0, xsize, ysize, 0, Id, Flags, s, Align);
}

// The row's flags are the alignment.
TEXT_Handle TEXT_CreateIndirect(const GUI_WIDGET_CREATE_INFO *pCreateInfo, WM_HWIN hWinParent, int x0, int y0,
                                WM_CALLBACK *cb) {
  (void)cb;
  return TEXT_CreateAsChild(x0 + pCreateInfo->x0, y0 + pCreateInfo->y0, pCreateInfo->xSize, pCreateInfo->ySize,
                            hWinParent, pCreateInfo->Id, 0, pCreateInfo->pName, pCreateInfo->Flags);
}

const GUI_FONT *TEXT_GetDefaultFont(void) { return _pDefaultFont; }
void TEXT_SetDefaultFont(const GUI_FONT *pFont) { _pDefaultFont = pFont; }

}  // extern "C"
