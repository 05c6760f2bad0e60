// The edit field in text mode: a sunken box with a text of at most MaxLen characters, a block
// cursor while it has the focus, keys that insert, overwrite and delete, and a touch that
// places the cursor. The numeric modes replace the key handling (EDIT_Numeric.cpp).
#include "GUI_Protected.h"
#include "EDIT_Intern.h"

#include <string.h>

namespace {

constexpr U16 kStateCreated = WIDGET_STATE_ENABLED | WIDGET_STATE_FOCUSSABLE;
constexpr int kMaxLenDefault = 8;
constexpr int kMaxLenLimit = 0x7FFE;   // MaxLen is an I16 and the buffer holds one byte more

int _DefaultAlign = EDIT_ALIGN_DEFAULT;
int _DefaultBorder = EDIT_BORDER_DEFAULT;
const GUI_FONT *_pDefaultFont = EDIT_FONT_DEFAULT;

// A new, empty buffer for MaxLen characters; 0 when the length is impossible or the heap full.
GUI_HMEM _AllocText(int MaxLen) {
  if (MaxLen < 1 || MaxLen > kMaxLenLimit) {
    return 0;
  }
  const GUI_HMEM hText = GUI_ALLOC_Alloc(MaxLen + 1);
  if (hText) {
    memset(GUI_ALLOC_h2p(hText), 0, (size_t)MaxLen + 1);
  }
  return hText;
}

const char *_Text(const EDIT_Obj *pObj) {
  const char *s = EDIT__GetBuffer(pObj);
  return s ? s : "";
}

// Width in the current font of the first n characters: the text is edited byte by byte, so it
// is measured byte by byte too.
int _GetDistX(const char *s, int n) {
  int Width = 0;
  for (int i = 0; i < n && s[i]; i++) {
    Width += GUI_GetCharDistX((U8)s[i]);
  }
  return Width;
}

int _MarginX(const EDIT_Obj *pObj) { return pObj->Border + EDIT_XOFF; }

// Where the text begins, for paint and touch alike. Horizontal code 3 is drawn as left.
int _GetTextStartX(const EDIT_Obj *pObj, int xSize, int TextWidth) {
  switch (pObj->Align & GUI_TA_HORIZONTAL) {
  case GUI_TA_RIGHT:
    return xSize - _MarginX(pObj) - TextWidth;
  case GUI_TA_HCENTER:
    return (xSize - TextWidth + 1) / 2;
  default:
    return _MarginX(pObj);
  }
}

void _Paint(EDIT_Handle hObj) {
  const EDIT_Obj *pObj = EDIT__Obj(hObj);
  const char *s = _Text(pObj);
  // The frame's corners are outside the inside rectangle: the border clears them first.
  if (pObj->Border) {
    GUI_SetBkColor(pObj->aBkColor[0]);
    GUI_Clear();
  }
  const int Enabled = WIDGET__IsEnabled(&pObj->Widget);
  GUI_RECT rInside, rClient;
  WIDGET__GetInsideRect((WIDGET *)&pObj->Widget, &rInside);
  WIDGET__GetClientRect((WIDGET *)&pObj->Widget, &rClient);
  const GUI_RECT *pOldClip = WM_SetUserClipRect(&rInside);
  const int xSize = rClient.x1 - rClient.x0 + 1, ySize = rClient.y1 - rClient.y0 + 1;
  // The face, then the text placed by the alignment
  GUI_SetBkColor(pObj->aBkColor[Enabled]);
  GUI_SetColor(pObj->aTextColor[0]);
  GUI_Clear();
  GUI_SetFont(pObj->pFont);
  const int Len = (int)strlen(s);
  const int TextWidth = _GetDistX(s, Len);
  const int FontDistY = GUI_GetFontDistY();
  int xText, yText, yCursor;
  const int xStart = _GetTextStartX(pObj, xSize, TextWidth);
  switch (pObj->Align & GUI_TA_HORIZONTAL) {
  case GUI_TA_RIGHT:
    xText = xSize - _MarginX(pObj);
    break;
  case GUI_TA_HCENTER:
    xText = xSize / 2;
    break;
  default:
    xText = xStart;
    break;
  }
  // Baseline alignment, which places no cell, is drawn as top.
  int Align = pObj->Align & (GUI_TA_HORIZONTAL | GUI_TA_VERTICAL);
  switch (Align & GUI_TA_VERTICAL) {
  case GUI_TA_BOTTOM:
    yText = ySize;
    yCursor = ySize - FontDistY;
    break;
  case GUI_TA_VCENTER:
    yText = ySize / 2;
    yCursor = (ySize - FontDistY + 1) / 2;
    break;
  default:
    Align &= ~GUI_TA_VERTICAL;
    yText = yCursor = 0;
    break;
  }
  if ((Align & GUI_TA_HORIZONTAL) == GUI_TA_HORIZONTAL) {
    Align &= ~GUI_TA_HORIZONTAL;
  }
  GUI_SetTextAlign(Align);
  GUI_DispStringAt(s, xText, yText);
  // The block cursor inverts the character under it; past the text it is XSizeCursor wide
  // (insert mode: a space wide when that is 0).
  if (pObj->Widget.State & WIDGET_STATE_FOCUS) {
    int CursorWidth;
    if (pObj->EditMode == GUI_EDIT_MODE_OVERWRITE) {
      CursorWidth = pObj->CursorPos < Len ? GUI_GetCharDistX((U8)s[pObj->CursorPos]) : pObj->XSizeCursor;
    } else {
      CursorWidth = pObj->XSizeCursor ? pObj->XSizeCursor : GUI_GetCharDistX(' ');
    }
    const int xCursor = xStart + _GetDistX(s, pObj->CursorPos);
    GUI_InvertRect(xCursor, yCursor, xCursor + CursorWidth - 1, yCursor + FontDistY - 1);
  }
  WM_SetUserClipRect(pOldClip);
  WIDGET__EFFECT_DrawDown((WIDGET *)&pObj->Widget);
}

// The cursor goes to the character whose cell holds x (window coordinates), measured in the
// field's font, and never past the last place the buffer can store.
void _SetCursorAtX(EDIT_Handle hObj, int x) {
  EDIT_Obj *pObj = EDIT__Obj(hObj);
  const GUI_FONT *pOldFont = GUI_SetFont(pObj->pFont);
  const char *s = _Text(pObj);
  const int Len = (int)strlen(s);
  const int TextWidth = _GetDistX(s, Len);
  const int Offset = x - _GetTextStartX(pObj, WM_GetWindowSizeX(hObj), TextWidth);
  int Pos = 0;
  if (Offset > TextWidth) {
    Pos = Len;
  } else if (Offset > 0) {
    for (int Right = 0; Pos < Len; Pos++) {
      Right += GUI_GetCharDistX((U8)s[Pos]);
      if (Right > Offset) {
        break;
      }
    }
  }
  GUI_SetFont(pOldFont);
  pObj->CursorPos = Pos < pObj->MaxLen ? Pos : pObj->MaxLen - 1;
  EDIT__SkipDecPoint(pObj);
  WM_InvalidateWindow(hObj);
}

// A press places the cursor and takes the focus; releases and a pen leaving change nothing.
void _OnTouch(EDIT_Handle hObj, const WM_MESSAGE *pMsg) {
  const GUI_HID_STATE *pState = (const GUI_HID_STATE *)pMsg->Data.p;
  if (pState && pState->Pressed) {
    _SetCursorAtX(hObj, pState->x);
    WM_SetFocus(hObj);
  }
}

// Text mode: one key on the buffer; true when the text changed.
bool _AddKeyText(EDIT_Obj *pObj, int Key) {
  char *s = EDIT__GetBuffer(pObj);
  if (!s) {
    return false;
  }
  const int MaxLen = pObj->MaxLen;
  const int Len = (int)strlen(s);
  const int Pos = pObj->CursorPos;
  switch (Key) {
  case GUI_KEY_BACKSPACE:
    if (Len > 0 && Pos > 0) {
      memmove(s + Pos - 1, s + Pos, (size_t)(MaxLen - Pos));
      s[Len - 1] = 0;
      pObj->CursorPos = Pos - 1;
      return true;
    }
    return false;
  case GUI_KEY_LEFT:
    if (Pos > 0) {
      pObj->CursorPos = Pos - 1;
    }
    return false;
  case GUI_KEY_RIGHT:
    if (Pos < MaxLen - 1 && Pos < Len) {
      pObj->CursorPos = Pos + 1;
    }
    return false;
  // At the end of the text Up turns the terminator into code 1; the byte after it is 0.
  case GUI_KEY_UP:
    if ((U8)s[Pos] < 127) {
      s[Pos]++;
      return true;
    }
    return false;
  case GUI_KEY_DOWN:
    if ((U8)s[Pos] > 32) {
      s[Pos]--;
      return true;
    }
    return false;
  case GUI_KEY_INSERT:
    pObj->EditMode = pObj->EditMode == GUI_EDIT_MODE_OVERWRITE ? GUI_EDIT_MODE_INSERT : GUI_EDIT_MODE_OVERWRITE;
    return false;
  case GUI_KEY_DELETE:
    if (Len > 0 && Pos < Len) {
      if (Len > 1) {
        memmove(s + Pos, s + Pos + 1, (size_t)(MaxLen - Pos - 1));
      }
      s[Len - 1] = 0;
      return true;
    }
    return false;
  default:
    break;
  }
  if (Key < 32 || Key > 127) {
    return false;
  }
  if (pObj->EditMode != GUI_EDIT_MODE_OVERWRITE) {
    if (Len >= MaxLen) {
      return false;
    }
    memmove(s + Pos + 1, s + Pos, (size_t)(MaxLen - 1 - Pos));
  }
  s[Pos] = (char)Key;
  if (Pos < MaxLen - 1) {
    pObj->CursorPos = Pos + 1;
  }
  return true;
}

}  // namespace

extern "C" {

/* Creation */

EDIT_Handle EDIT_CreateAsChild(int x0, int y0, int xsize, int ysize, WM_HWIN hParent, int Id, int Flags,
                               int MaxLen) {
  if (MaxLen <= 0) {
    MaxLen = kMaxLenDefault;
  }
  const EDIT_Handle hObj = WIDGET__Create<EDIT_Obj>(x0, y0, xsize, ysize, hParent, Flags | WM_CF_SHOW,
                                                    EDIT__Callback, kStateCreated, Id);
  EDIT_Obj *pObj = EDIT__H2P(hObj);
  if (!pObj) {
    return 0;
  }
  pObj->aTextColor[0] = EDIT_TEXTCOLOR0_DEFAULT;
  pObj->aTextColor[1] = EDIT_TEXTCOLOR1_DEFAULT;
  pObj->aBkColor[0] = EDIT_BKCOLOR0_DEFAULT;
  pObj->aBkColor[1] = EDIT_BKCOLOR1_DEFAULT;
  pObj->Border = (I16)_DefaultBorder;
  pObj->XSizeCursor = 1;
  pObj->Align = (U8)_DefaultAlign;
  pObj->pFont = _pDefaultFont;
  const GUI_HMEM hText = _AllocText(MaxLen);
  if (!hText) {
    WM_DeleteWindow(hObj);
    return 0;
  }
  pObj = EDIT__H2P(hObj);   // the allocation may have moved the record
  pObj->hpText = hText;
  pObj->MaxLen = (I16)MaxLen;
  return hObj;
}

EDIT_Handle EDIT_Create(int x0, int y0, int xsize, int ysize, int Id, int MaxLen, int Flags) {
  return EDIT_CreateAsChild(x0, y0, xsize, ysize, 0, Id, Flags, MaxLen);
}

EDIT_Handle EDIT_CreateIndirect(const GUI_WIDGET_CREATE_INFO *pCreateInfo, WM_HWIN hWinParent, int x0,
                                int y0, WM_CALLBACK *) {
  if (!pCreateInfo) {
    return 0;
  }
  return EDIT_CreateAsChild(x0 + pCreateInfo->x0, y0 + pCreateInfo->y0, pCreateInfo->xSize, pCreateInfo->ySize,
                            hWinParent, pCreateInfo->Id, pCreateInfo->Flags, (int)pCreateInfo->Para);
}

// The enabled bit is read before the base sees the message, which may change it.
void EDIT__Callback(WM_MESSAGE *pMsg) {
  const EDIT_Handle hObj = pMsg->hWin;
  const bool Enabled = WIDGET__IsEnabled(&EDIT__Obj(hObj)->Widget);
  if (!WIDGET_HandleActive(hObj, pMsg)) {
    return;
  }
  switch (pMsg->MsgId) {
  case WM_PAINT:
    _Paint(hObj);
    return;
  case WM_DELETE:
    GUI_ALLOC_FreePtr(&EDIT__Obj(hObj)->hpText);
    break;
  case WM_TOUCH:
    if (Enabled) {
      _OnTouch(hObj, pMsg);
    }
    break;
  // Tab, releases and keys while disabled go to the parent: Tab moves the focus.
  case WM_KEY: {
    const WM_KEY_INFO *pInfo = (const WM_KEY_INFO *)pMsg->Data.p;
    if (Enabled && pInfo && pInfo->PressedCnt > 0 && pInfo->Key != GUI_KEY_TAB) {
      EDIT__AddKey(EDIT__Obj(hObj), hObj, pInfo->Key);
      return;
    }
    break;
  }
  default:
    break;
  }
  WM_DefaultProc(pMsg);
}

}  // extern "C"

/* Editing, text and value */

// The field is invalidated before the key is handled, so that the notification, which the
// parent may answer by deleting the field, is the last thing that happens.
void EDIT__AddKey(EDIT_Obj *pObj, EDIT_Handle hObj, int Key) {
  WM_InvalidateWindow(hObj);
  if (pObj->pfAddKeyEx) {
    pObj->pfAddKeyEx(pObj, hObj, Key);
  } else if (_AddKeyText(pObj, Key)) {
    WM_NotifyParent(hObj, WM_NOTIFICATION_VALUE_CHANGED);
  }
}

void EDIT__SetValue(EDIT_Obj *pObj, EDIT_Handle hObj, I32 Value) {
  if (Value < pObj->Min) {
    Value = pObj->Min;
  }
  if (Value > pObj->Max) {
    Value = pObj->Max;
  }
  if ((U32)Value == pObj->CurrentValue) {
    return;
  }
  pObj->CurrentValue = (U32)Value;
  if (pObj->pfUpdateBufer) {
    pObj->pfUpdateBufer(pObj);
  }
  WM_InvalidateWindow(hObj);
  WM_NotifyParent(hObj, WM_NOTIFICATION_VALUE_CHANGED);
}

extern "C" {

void EDIT_AddKey(EDIT_Handle hObj, int Key) {
  if (EDIT_Obj *pObj = EDIT__H2P(hObj)) {
    EDIT__AddKey(pObj, hObj, Key);
  }
}

// The rest of the buffer is cleared, so that no key can bring back an older, longer text.
void EDIT_SetText(EDIT_Handle hObj, const char *sNew) {
  EDIT_Obj *pObj = EDIT__H2P(hObj);
  char *s = pObj ? EDIT__GetBuffer(pObj) : nullptr;
  if (!s) {
    return;
  }
  const int MaxLen = pObj->MaxLen;
  int Len = 0;
  while (sNew && Len < MaxLen && sNew[Len]) {
    Len++;
  }
  memset(s, 0, (size_t)MaxLen + 1);
  if (Len) {
    memcpy(s, sNew, (size_t)Len);
  }
  pObj->CursorPos = Len < MaxLen ? Len : MaxLen - 1;
  WM_InvalidateWindow(hObj);
}

void EDIT_GetText(EDIT_Handle hObj, char *sDest, int MaxLen) {
  const EDIT_Obj *pObj = EDIT__H2P(hObj);
  if (!pObj || !sDest || MaxLen < 1) {
    return;
  }
  const char *s = _Text(pObj);
  int Len = 0;
  while (Len < MaxLen - 1 && s[Len]) {
    Len++;
  }
  memcpy(sDest, s, (size_t)Len);
  sDest[Len] = 0;
}

int EDIT_GetValue(EDIT_Handle hObj) {
  const EDIT_Obj *pObj = EDIT__H2P(hObj);
  return pObj ? (int)pObj->CurrentValue : 0;
}

void EDIT_SetValue(EDIT_Handle hObj, int Value) {
  if (EDIT_Obj *pObj = EDIT__H2P(hObj)) {
    EDIT__SetValue(pObj, hObj, Value);
  }
}

// The text is lost with the old buffer and the cursor starts again at 0; a numeric field
// shows its value again in the new length.
void EDIT_SetMaxLen(EDIT_Handle hObj, int MaxLen) {
  if (!EDIT__H2P(hObj)) {
    return;
  }
  const GUI_HMEM hText = _AllocText(MaxLen);
  EDIT_Obj *pObj = EDIT__H2P(hObj);   // again: the allocation may have moved the record
  if (hText) {
    GUI_ALLOC_Free(pObj->hpText);
    pObj = EDIT__H2P(hObj);
    pObj->hpText = hText;
    pObj->MaxLen = (I16)MaxLen;
    pObj->CursorPos = 0;
    if (pObj->pfUpdateBufer) {
      pObj->pfUpdateBufer(pObj);
    }
  }
  WM_InvalidateWindow(hObj);
}

/* Looks */

void EDIT_SetFont(EDIT_Handle hObj, const GUI_FONT *pFont) {
  if (EDIT_Obj *pObj = EDIT__H2P(hObj)) {
    WIDGET__Store(hObj, pObj->pFont, pFont);
  }
}

// Only the two entries exist; other indices are ignored.
void EDIT_SetBkColor(EDIT_Handle hObj, int Index, GUI_COLOR Color) {
  EDIT_Obj *pObj = EDIT__H2P(hObj);
  if (pObj && Index >= 0 && Index <= 1) {
    WIDGET__Store(hObj, pObj->aBkColor[Index], Color);
  }
}

void EDIT_SetTextColor(EDIT_Handle hObj, int Index, GUI_COLOR Color) {
  EDIT_Obj *pObj = EDIT__H2P(hObj);
  if (pObj && Index >= 0 && Index <= 1) {
    WIDGET__Store(hObj, pObj->aTextColor[Index], Color);
  }
}

void EDIT_SetTextAlign(EDIT_Handle hObj, int Align) {
  if (EDIT_Obj *pObj = EDIT__H2P(hObj)) {
    WIDGET__Store(hObj, pObj->Align, (U8)Align);
  }
}

void EDIT_SetDefaultFont(const GUI_FONT *pFont) { _pDefaultFont = pFont; }

const GUI_FONT *EDIT_GetDefaultFont(void) { return _pDefaultFont; }

void EDIT_SetDefaultTextAlign(int Align) { _DefaultAlign = Align; }

}  // extern "C"
