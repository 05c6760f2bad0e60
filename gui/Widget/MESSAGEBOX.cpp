// The message box: a modal dialog with a caption, a message and an OK button, sized to its text
// and centred on the display.
#include "GUI_Protected.h"
#include "Dialog_Intern.h"

namespace {

constexpr GUI_COLOR kClientColor = GUI_WHITE;
constexpr int kTextMargin = 8;   // added to the text's width
constexpr int kButtonXSize = 50, kButtonYSize = 20;

void _cbMessageBox(WM_MESSAGE *pMsg) {
  const WM_HWIN hWin = pMsg->hWin;
  switch (pMsg->MsgId) {
  case WM_INIT_DIALOG:
    FRAMEWIN_SetClientColor(hWin, kClientColor);
    break;
  case WM_KEY: {
    // Presses only: the release of a key that was pressed before the box opened (the Enter
    // that closed the dialog it comes from) must not close it.
    const WM_KEY_INFO *pKey = (const WM_KEY_INFO *)pMsg->Data.p;
    if (pKey && pKey->PressedCnt > 0 && pKey->Key == GUI_KEY_ENTER) {
      GUI_EndDialog(hWin, 0);
    } else if (pKey && pKey->PressedCnt > 0 && pKey->Key == GUI_KEY_ESCAPE) {
      GUI_EndDialog(hWin, 1);
    }
    break;
  }
  case WM_NOTIFY_PARENT:
    if (pMsg->Data.v == WM_NOTIFICATION_RELEASED && WM_GetId(pMsg->hWinSrc) == GUI_ID_OK) {
      GUI_EndDialog(hWin, 0);
    }
    break;
  default:
    WM_DefaultProc(pMsg);
  }
}

// The three rows of a box for the message, measured in the text widget's font, which the caller
// has selected: sized to the text and the caption, centred on the display.
struct MessageBoxRows {
  GUI_WIDGET_CREATE_INFO aRow[3];
};

MessageBoxRows _Layout(const char *sMessage, const char *sCaption, int Flags) {
  const int b = FRAMEWIN_GetDefaultBorderSize();
  GUI_RECT rText;
  GUI_GetTextExtend(&rText, sMessage, 255);
  const int tw = rText.x1 - rText.x0;
  const int th = rText.y1 - rText.y0 + 1;
  int W = 58 + 2 * b;
  if (tw + kTextMargin + 12 > W) {
    W = tw + 20;
  }
  const int CaptionWidth = sCaption ? GUI_GetStringDistX(sCaption) + 2 * b : 0;
  if (CaptionWidth > W) {
    W = CaptionWidth;
  }
  const int TitleFontHeight = GUI_GetYSizeOfFont(FRAMEWIN_GetDefaultFont());
  const int c = TitleFontHeight > FRAMEWIN_GetDefaultCaptionSize() ? TitleFontHeight : FRAMEWIN_GetDefaultCaptionSize();
  int H = th + c + 2 * b + 33;
  const int XSizeDisplay = LCD_GetXSize(), YSizeDisplay = LCD_GetYSize();
  W = W < XSizeDisplay ? W : XSizeDisplay;
  H = H < YSizeDisplay ? H : YSizeDisplay;
  return {{
      {FRAMEWIN_CreateIndirect, sCaption, 0, (I16)((XSizeDisplay - W) / 2), (I16)((YSizeDisplay - H) / 2), (I16)W,
       (I16)H, (U16)((Flags & GUI_MESSAGEBOX_CF_MOVEABLE) ? FRAMEWIN_CF_MOVEABLE : 0), 0},
      {TEXT_CreateIndirect, sMessage, 0, (I16)((W - (tw + kTextMargin) - 2 * b) / 2), 4, (I16)(tw + kTextMargin),
       (I16)th, 0, 0},
      {BUTTON_CreateIndirect, "OK", GUI_ID_OK, (I16)((W - kButtonXSize - 2 * b) / 2), (I16)(th + 8), kButtonXSize,
       kButtonYSize, 0, 0},
  }};
}

}  // namespace

extern "C" {

int GUI_MessageBox(const char *sMessage, const char *sCaption, int Flags) {
  const GUI_FONT *pOldFont = GUI_SetFont(TEXT_GetDefaultFont());
  const MessageBoxRows Rows = _Layout(sMessage ? sMessage : "", sCaption, Flags);
  GUI_ExecDialogBox(Rows.aRow, 3, _cbMessageBox, 0, 0, 0);
  GUI_SetFont(pOldFont);
  return 0;
}

WM_HWIN GUI__CreateMessageBox(const char *sMessage, const char *sCaption, int Flags) {
  const GUI_FONT *pOldFont = GUI_SetFont(TEXT_GetDefaultFont());
  const MessageBoxRows Rows = _Layout(sMessage ? sMessage : "", sCaption, Flags);
  GUI_SetFont(pOldFont);
  return GUI_CreateDialogBox(Rows.aRow, 3, _cbMessageBox, 0, 0, 0);
}

}  // extern "C"
