// The drawing context, start-up of the library, device selection and the colour state.
#include "GUI_Protected.h"
#include "GUI_X.h"

#include <string.h>

extern "C" {

// Holds the drawing context that text, colour and clearing calls share, and brings the library up
// around it. GUI_Init fills the context, then starts the display and last the window manager.
// GUI_SelectLCD points drawing back at the display and is also the first step of that set-up. The
// colour calls pass straight to the LCD layer.
GUI_CONTEXT GUI_Context;
U8 GUI_DecChar;

static void _InitContext(GUI_CONTEXT *pContext) {
  // This writes to the global GUI_Context rather than through pContext, so pContext has to point
  // to that global for the set-up to be complete.
  GUI_SelectLCD();
  pContext->pLCD_HL = &LCD_HL_APIList;
  pContext->pAFont = GUI_DEFAULT_FONT;
  pContext->pClipRect_HL = &pContext->ClipRect;
  pContext->PenSize = 1;
  pContext->hAWin = WM_GetDesktopWindow();
  pContext->AA_Factor = 3;
  LCD_SetBkColor(GUI_DEFAULT_BKCOLOR);
  LCD_SetColor(GUI_DEFAULT_COLOR);
}

int GUI_Init(void) {
  GUI_DecChar = '.';
  GUI_X_Init();
  _InitContext(&GUI_Context);
  int r = LCD_Init();
  WM_Init();   // also after a failed display start, so the window manager is usable
  return r;
}

void GUI_SelectLCD(void) {
  // Read before it is cleared, since a nonzero handle is what tells that a memory device was
  // selected; with 0 the rectangle set by LCD_SetClipRectMax stays.
  GUI_HMEM hPrevDev = GUI_Context.hDevData;
  GUI_Context.hDevData = 0;
  GUI_Context.pDeviceAPI = &LCD_L0_APIList;
  GUI_Context.pClipRect_HL = &GUI_Context.ClipRect;
  LCD_SetClipRectMax();
  if (hPrevDev) {
    // Leaving a memory device brings back the clip rectangle that was in force when it was selected.
    GUI_Context.ClipRect = GUI_Context.ClipRectPrev;
  }
  WM_Activate();
}

void GUI_SetDefault(void) {
  GUI_SetBkColor(GUI_BLACK);
  GUI_SetColor(GUI_WHITE);
  GUI_SetPenSize(1);
  GUI_SetTextAlign(0);
  GUI_SetTextMode(0);
  GUI_SetDrawMode(0);
  GUI_SetFont(&GUI_Font6x8);
  GUI_SetLineStyle(GUI_LS_SOLID);
}

/* Colour state */

void GUI_SetColor(GUI_COLOR Color) { LCD_SetColor(Color); }
void GUI_SetBkColor(GUI_COLOR Color) { LCD_SetBkColor(Color); }
void GUI_SetColorIndex(int Index) { LCD_SetColorIndex(Index); }
void GUI_SetBkColorIndex(int Index) { LCD_SetBkColorIndex(Index); }
int GUI_GetColorIndex(void) { return (int)LCD_GetColorIndex(); }
int GUI_GetBkColorIndex(void) { return (int)LCD_GetBkColorIndex(); }
GUI_COLOR GUI_GetColor(void) { return LCD_Index2Color((int)LCD_GetColorIndex()); }
GUI_COLOR GUI_GetBkColor(void) { return LCD_Index2Color((int)LCD_GetBkColorIndex()); }
GUI_DRAWMODE GUI_SetDrawMode(GUI_DRAWMODE dm) { return LCD_SetDrawMode(dm); }
int GUI_Color2Index(GUI_COLOR Color) { return (int)LCD_Color2Index(Color); }
GUI_COLOR GUI_Index2Color(int Index) { return LCD_Index2Color(Index); }
GUI_COLOR GUI_Color2VisColor(GUI_COLOR Color) { return GUI_Index2Color(GUI_Color2Index(Color)); }
// A colour counts as available when turning it into an index and back yields exactly the same
// value.
char GUI_ColorIsAvailable(GUI_COLOR Color) { return GUI_Color2VisColor(Color) == Color ? 1 : 0; }
void GUI_InitLUT(void) { LCD_InitLUT(); }
void GUI_SetLUTEntry(U8 Pos, GUI_COLOR Color) { LCD_L0_SetLUTEntry(Pos, Color); }
void GUI_SetPhysColor(U8, GUI_COLOR) {}

/* Screen and context */

void GUI_Clear(void) {
  GUI_GotoXY(0, 0);
  GUI_ClearRect(-4095, -4095, 4095, 4095);
}

void GUI_ClearRect(int x0, int y0, int x1, int y1) {
  // Reverse mode makes the fill use the background colour; the caller's mode is kept and put back
  // after the last pass.
  LCD_DRAWMODE PrevDrawMode = LCD_SetDrawMode(LCD_DRAWMODE_REV);
  WM_ADDORG(x0, y0);
  WM_ADDORG(x1, y1);
  WM_ITERATE_START(NULL) {
    LCD_FillRect(x0, y0, x1, y1);
  } WM_ITERATE_END();
  LCD_SetDrawMode(PrevDrawMode);
}

void GUI_SetOrg(int x, int y) { LCD_L0_SetOrg(x, y); }

// Pointers are copied as they stand: a pClipRect_HL that points to GUI_Context.ClipRect still does
// so after a restore, not into the saved copy.
void GUI_SaveContext(GUI_CONTEXT *pContext) { *pContext = GUI_Context; }
void GUI_RestoreContext(const GUI_CONTEXT *pContext) { GUI_Context = *pContext; }

void GUI_GetClientRect(GUI_RECT *pRect) {
  if (pRect) {
    WM_GetClientRect(pRect);
  }
}

}
