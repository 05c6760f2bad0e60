/* A C99 application of the library: every public header compiles as C, GUI_Init needs no other
   call, and what is drawn reads back through the clipped layer. */
#include "GUI.h"
#include "GUITYPE.h"
#include "GUIDebug.h"
#include "GUI_X.h"
#include "GUITouch.h"
#include "GUITouchConf.h"
#include "LCD.h"
#include "MEMDEV.h"
#include "WM.h"
#include "DIALOG.h"
#include "44b.h"
#include "44blib.h"
#include "def.h"
#include "option.h"
#include "SIM.h"

#include <stdio.h>

/* A font of the application's own, written in C with the type macro: one 2 x 2 glyph for 'x' */
static const U8 acGlyphX[2] = {0x80, 0x40};
static const GUI_CHARINFO aCharInfoX[1] = {{2, 3, 1, acGlyphX}};
static const GUI_FONT_PROP PropX = {'x', 'x', aCharInfoX, 0};
static const GUI_FONT FontX = {GUI_FONTTYPE_PROP, 2, 2, 1, 1, {&PropX}, 0};

/* A small window tree whose callback paints: a grey frame with a white child on top */
static WM_HWIN _hChild;

static void _cbPaint(WM_MESSAGE *pMsg) {
  if (pMsg->MsgId == WM_PAINT) {
    GUI_SetBkColor(pMsg->hWin == _hChild ? GUI_WHITE : GUI_GRAY);
    GUI_Clear();
  } else {
    WM_DefaultProc(pMsg);
  }
}

/* Input and timers from C: the key buffer, a timer that runs once, a refused calibration */
static U32 _TimerContext;

static void _cbTimer(GUI_TIMER_MESSAGE *pTM) { _TimerContext = pTM->Context; }

static int _InputAndTimers(void) {
  int Errors = 0;
  GUI_TIMER_Handle hTimer = GUI_TIMER_Create(_cbTimer, GUI_GetTime(), 42, 0);
  GUI_HID_STATE State;
  GUI_StoreKey(GUI_KEY_ENTER);
  Errors += GUI_GetKey() != GUI_ID_ENTER || GUI_GetKey() != 0;
  Errors += hTimer == 0 || GUI_TIMER_Exec() != 1 || _TimerContext != 42 || GUI_TIMER_Exec() != 0;
  GUI_TIMER_Delete(hTimer);
  Errors += GUI_TOUCH_Calibrate(0, 20, 30, 500, 3500) != 1;
  Errors += GUI_HID_GetState(&State) != 0;
  return Errors;
}

static int _WindowTree(void) {
  int Errors = 0;
  int UsedMem = GUI_GetUsedMem();
  int FreeBytes = GUI_ALLOC_GetNumFreeBytes();
  WM_HWIN hFrame = WM_CreateWindow(40, 40, 100, 60, WM_CF_SHOW, _cbPaint, 0);
  _hChild = WM_CreateWindowAsChild(10, 10, 20, 20, hFrame, WM_CF_SHOW, _cbPaint, 0);
  Errors += hFrame == 0 || _hChild == 0;
  Errors += WM_Exec() != 1;
  Errors += LCD_GetPixelIndex(40, 40) != 8;
  Errors += LCD_GetPixelIndex(50, 50) != 15;
  Errors += LCD_GetPixelIndex(139, 99) != 8;
  Errors += LCD_GetPixelIndex(140, 100) != 0;
  WM_DeleteWindow(hFrame);
  Errors += WM_IsWindow(_hChild) != 0;
  Errors += GUI_GetUsedMem() != UsedMem;
  Errors += GUI_ALLOC_GetNumFreeBytes() != FreeBytes;
  return Errors;
}

/* Widgets from C: a button made from a table row, a check box and a radio group */
static int _Widgets(void) {
  static const GUI_WIDGET_CREATE_INFO Row = {BUTTON_CreateIndirect, "OK", GUI_ID_OK, 10, 10, 40, 20, WM_CF_SHOW, 0};
  int Errors = 0;
  int FreeBytes = GUI_ALLOC_GetNumFreeBytes();
  BUTTON_Handle hButton = BUTTON_CreateIndirect(&Row, 0, 200, 100, NULL);
  CHECKBOX_Handle hBox = CHECKBOX_Create(260, 100, 15, 15, 0, GUI_ID_CHECK0, WM_CF_SHOW);
  RADIO_Handle hRadio = RADIO_Create(260, 130, 16, 0, 0, GUI_ID_RADIO0, WM_CF_SHOW, 3);
  CHECKBOX_Check(hBox);
  RADIO_Inc(hRadio);
  WM_Exec();
  Errors += WM_GetId(hButton) != GUI_ID_OK || CHECKBOX_IsChecked(hBox) != 1 || RADIO_GetValue(hRadio) != 1;
  Errors += LCD_GetPixelIndex(211, 111) != 15 || LCD_GetPixelIndex(212, 112) != 10; /* lit edge, face */
  Errors += LCD_GetPixelIndex(264, 108) != 0;   /* the check mark */
  WM_DeleteWindow(hButton);
  WM_DeleteWindow(hBox);
  WM_DeleteWindow(hRadio);
  Errors += GUI_ALLOC_GetNumFreeBytes() != FreeBytes;
  return Errors;
}

/* The value widgets from C: a list box with an attached bar, a slider and a progress bar */
static int _ValueWidgets(void) {
  static const GUI_ConstString aItems[] = {"one", "two", "three", NULL};
  int Errors = 0;
  int FreeBytes = GUI_ALLOC_GetNumFreeBytes();
  LISTBOX_Handle hList = LISTBOX_CreateAsChild(aItems, 0, 200, 150, 60, 30, WM_CF_SHOW);
  SCROLLBAR_Handle hBar = SCROLLBAR_CreateAttached(hList, SCROLLBAR_CF_VERTICAL);
  SLIDER_Handle hSlider = SLIDER_Create(200, 190, 100, 20, 0, GUI_ID_SLIDER0, WM_CF_SHOW, 0);
  PROGBAR_Handle hProg = PROGBAR_Create(200, 215, 100, 20, WM_CF_SHOW);
  LISTBOX_AddKey(hList, 't');
  SLIDER_SetValue(hSlider, 40);
  PROGBAR_SetText(hProg, "Level");
  PROGBAR_SetValue(hProg, 40);
  WM_Exec();
  Errors += LISTBOX_GetSel(hList) != 1 || SCROLLBAR_GetValue(hBar) != 0 || WM_GetId(hBar) != GUI_ID_VSCROLL;
  Errors += SLIDER_GetValue(hSlider) != 40;
  Errors += LCD_GetPixelIndex(200, 215) != 5 || LCD_GetPixelIndex(240, 215) != 10;   /* the bar's two parts */
  WM_DeleteWindow(hList);
  WM_DeleteWindow(hSlider);
  PROGBAR_Delete(hProg);
  Errors += GUI_ALLOC_GetNumFreeBytes() != FreeBytes;
  return Errors;
}

/* An edit field from C: text keys, then a signed decimal mode edited digit by digit */
static int _EditField(void) {
  int Errors = 0;
  char acText[8];
  EDIT_Handle hEdit = EDIT_Create(10, 10, 60, 16, GUI_ID_EDIT0, 5, 0);
  Errors += hEdit == 0;
  EDIT_SetText(hEdit, "ab");
  EDIT_AddKey(hEdit, 'c');
  EDIT_GetText(hEdit, acText, sizeof acText);
  Errors += acText[0] != 'a' || acText[2] != 'c' || acText[3] != 0;
  EDIT_SetDecMode(hEdit, 123, -999, 999, 1, GUI_EDIT_SIGNED);
  EDIT_AddKey(hEdit, GUI_KEY_RIGHT);
  EDIT_AddKey(hEdit, '9');
  Errors += EDIT_GetValue(hEdit) != 923;
  EDIT_Delete(hEdit);
  return Errors;
}

/* The simulator's C interface: keys in, LEDs and beeper out, the screen to a file */
static int _Simulator(void) {
  int Errors = 0;
  Port_Init();
  SIM_SetKey(3, 1);
  Errors += GetKey() != 3;
  SIM_SetKey(3, 0);
  SIM_SetKey(5, 1);   /* no such key */
  Errors += GetKey() != 0xFF;
  /* LEDs and beeper are wired active low: a set pin is dark and silent */
  Led_Display(5);
  Beep(0);
  Errors += SIM_GetLEDs() != 2 || SIM_IsBeeping() != 1;
  Beep(1);
  Errors += SIM_IsBeeping() != 0;
  Errors += SIM_SaveScreenPNG(NULL) != 1 || SIM_SaveScreenPNG("/nonexistent/folder/screen.png") != 1;
  return Errors;
}

/* A memory device from C: drawn off-screen, then copied; only the drawn line reaches the display */
static int _MemoryDevice(void) {
  int Errors = 0;
  int UsedMem = GUI_GetUsedMem();
  GUI_MEMDEV_Handle hMem = GUI_MEMDEV_Create(200, 200, 20, 10);
  Errors += hMem == 0;
  GUI_MEMDEV_Select(hMem);
  GUI_SetColorIndex(12);
  GUI_DrawHLine(205, 200, 219);
  Errors += LCD_GetPixelIndex(200, 205) != 12;   /* read back from the device */
  GUI_MEMDEV_Select(0);
  Errors += LCD_GetPixelIndex(200, 205) != 0;
  GUI_MEMDEV_CopyToLCD(hMem);
  GUI_MEMDEV_Delete(hMem);
  Errors += LCD_GetPixelIndex(200, 205) != 12 || LCD_GetPixelIndex(200, 204) != 0;
  Errors += GUI_GetUsedMem() != UsedMem;
  return Errors;
}

/* With a file name, the program also saves the screen it drew (the installed-package test
   compares it with its reference picture). */
int main(int argc, char **argv) {
  int Errors = 0;
  if (GUI_Init() != 0) {
    puts("GUI_Init failed");
    return 1;
  }
  GUI_SetColor(GUI_GRAY);
  LCD_FillRect(10, 20, 29, 39);
  Errors += LCD_GetPixelIndex(10, 20) != 8;
  Errors += LCD_GetPixelIndex(29, 39) != 8;
  Errors += LCD_GetPixelIndex(30, 39) != 0;
  Errors += GUI_GetBkColorIndex() != 0;
  /* 2D graphics from C */
  {
    static const GUI_POINT aTriangle[3] = {{0, 0}, {10, 0}, {5, 10}};
    GUI_DrawLine(100, 100, 110, 105);
    GUI_FillCircle(200, 50, 3);
    GUI_FillPolygon(aTriangle, 3, 50, 150);
    Errors += LCD_GetPixelIndex(110, 105) != 8;
    Errors += LCD_GetPixelIndex(203, 50) != 8 || LCD_GetPixelIndex(204, 50) != 0;
    Errors += LCD_GetPixelIndex(55, 160) != 8 || LCD_GetPixelIndex(55, 161) != 0;
    Errors += GUI_sin(1024) != 1024;
  }
  {
    /* Bitmaps from C: a plain 1-bpp one and a compressed one named by its decoder macro */
    static const U8 Plain[] = {0xA0};
    static const U8 Rle[] = {4, 9};
    static const GUI_BITMAP aBitmap[] = {{4, 1, 1, 1, Plain, NULL, NULL}, {4, 1, 0, 8, Rle, NULL, GUI_DRAW_RLE8}};
    GUI_SetColorIndex(15);
    GUI_DrawBitmap(&aBitmap[0], 40, 50);
    GUI_DrawBitmap(&aBitmap[1], 40, 51);
    Errors += LCD_GetPixelIndex(40, 50) != 15;
    Errors += LCD_GetPixelIndex(41, 50) != 0;
    Errors += LCD_GetPixelIndex(43, 51) != 9;
  }
  GUI_SetColor(GUI_WHITE);
  GUI_SetFont(&FontX);
  GUI_GotoXY(100, 100);
  LCD_SetClipRectMax();   /* a font's own function draws with the clip rectangle in force */
  FontX.pfDispChar('x');
  Errors += LCD_GetPixelIndex(100, 100) != 15 || LCD_GetPixelIndex(101, 101) != 15;
  Errors += LCD_GetPixelIndex(101, 100) != 0 || GUI_Context.DispPosX != 103;
  Errors += GUI_GetCharDistX('y') != 0 || GUI_GetYDistOfFont(&GUI_Font8x16x3x3) != 144;
  /* Strings and numbers through the text layer: "x" right-aligned ends before x = 200 */
  GUI_SetTextAlign(GUI_TA_RIGHT);
  GUI_DispStringAt("x", 200, 100);
  Errors += LCD_GetPixelIndex(197, 100) != 15 || GUI_GetDispPosX() != 200 || GUI_GetTextAlign() != GUI_TA_LEFT;
  GUI_DispDecMin(-5);   /* no glyphs for '-' and '5' in FontX: nothing drawn, no advance */
  Errors += GUI_GetDispPosX() != 200 || GUI_Long2Len(-5) != 2;
  Errors += _WindowTree();
  Errors += _InputAndTimers();
  if (argc > 1) {
    Errors += SIM_SaveScreenPNG(argv[1]) != 0;
  }
  Errors += _Simulator();
  Errors += _EditField();
  Errors += _MemoryDevice();
  Errors += _Widgets();   /* after the saved screen, which has a reference picture */
  Errors += _ValueWidgets();
  printf("%s\n", Errors ? "FAILED" : "ok");
  return Errors ? 1 : 0;
}
