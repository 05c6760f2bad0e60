// Creation with the heap failing at every allocation in turn: windows, timers, memory devices,
// measuring devices, widgets and dialogs give handle 0 and leave the heap as it was, or work;
// and after their deletion the heap is as it was. A new create function is one row of the table.
#include "AllocFailure.h"
#include "WmTest.h"

#include "DIALOG.h"
#include "MEMDEV.h"

namespace {

using exhaustion::Creation;
using namespace wmtest;

// A window of colour 9 at (10, 10), 40 x 30; it paints itself with WM_Exec.
GUI_HMEM _CreateWindow() { return makeWin(10, 10, 40, 30, 0, WM_CF_SHOW, 9); }

void _CheckWindow(GUI_HMEM h) {
  EXPECT_TRUE(WM_IsWindow(h));
  WM_Exec();
  EXPECT_EQ(LCD_L0_GetPixelIndex(20, 20), 9u);
}

void _DeleteWindow(GUI_HMEM h) {
  WM_DeleteWindow(h);
  WM_Exec();
}

// A window that makes a child of colour 4 while it is created: the child may fail on its own,
// and goes with its parent.
void _cbWithChild(WM_MESSAGE *pMsg) {
  if (pMsg->MsgId == WM_CREATE) makeWin(0, 0, 10, 10, pMsg->hWin, WM_CF_SHOW, 4);
  _cbFill(pMsg);
}

GUI_HMEM _CreateWindowWithChild() {
  WM_HWIN h = WM_CreateWindow(10, 10, 40, 30, WM_CF_SHOW, _cbWithChild, (int)sizeof(int));
  if (h) colourOf(h) = 9;
  return h;
}

void _CheckWindowWithChild(GUI_HMEM h) {
  _CheckWindow(h);
  // Made while its parent was not yet shown, the child starts hidden.
  if (const WM_HWIN hChild = WM_H2P(h)->hFirstChild) {
    WM_ShowWindow(hChild);
    WM_Exec();
    EXPECT_EQ(LCD_L0_GetPixelIndex(12, 12), 4u);
  }
}

bool timerRan;
void _cbTimer(GUI_TIMER_MESSAGE *) { timerRan = true; }

GUI_HMEM _CreateTimer() { return GUI_TIMER_Create(_cbTimer, GUI_GetTime(), 0, 0); }

void _CheckTimer(GUI_HMEM) {
  timerRan = false;
  GUI_TIMER_Exec();
  EXPECT_TRUE(timerRan);
}

void _DeleteTimer(GUI_HMEM h) { GUI_TIMER_Delete(h); }

// A device with its usage bitmap copies only what was drawn into it.
GUI_HMEM _CreateMemdev() { return GUI_MEMDEV_Create(50, 40, 30, 20); }

void _CheckMemdev(GUI_HMEM h) {
  GUI_SetBkColorIndex(2);
  GUI_Clear();
  GUI_MEMDEV_Select(h);
  GUI_SetColorIndex(9);
  GUI_DrawPixel(55, 45);
  GUI_SelectLCD();
  GUI_MEMDEV_CopyToLCD(h);
  EXPECT_EQ(LCD_L0_GetPixelIndex(55, 45), 9u);
  EXPECT_EQ(LCD_L0_GetPixelIndex(56, 45), 2u);
}

// Without one it copies every pixel.
GUI_HMEM _CreateOpaqueMemdev() { return GUI_MEMDEV_CreateEx(50, 40, 30, 20, GUI_MEMDEV_NOTRANS); }

void _CheckOpaqueMemdev(GUI_HMEM h) {
  GUI_MEMDEV_Select(h);
  GUI_SetBkColorIndex(5);
  GUI_Clear();
  GUI_SelectLCD();
  GUI_MEMDEV_CopyToLCD(h);
  EXPECT_EQ(LCD_L0_GetPixelIndex(50, 40), 5u);
  EXPECT_EQ(LCD_L0_GetPixelIndex(79, 59), 5u);
  EXPECT_NE(LCD_L0_GetPixelIndex(80, 60), 5u);
}

void _DeleteMemdev(GUI_HMEM h) { GUI_MEMDEV_Delete(h); }

GUI_HMEM _CreateMeasdev() { return GUI_MEASDEV_Create(); }

void _CheckMeasdev(GUI_HMEM h) {
  GUI_MEASDEV_Select(h);
  GUI_FillRect(10, 20, 30, 40);
  GUI_SelectLCD();
  GUI_RECT r;
  GUI_MEASDEV_GetRect(h, &r);
  EXPECT_EQ(toRect(r), (Rect{10, 20, 30, 40}));
}

void _DeleteMeasdev(GUI_HMEM h) { GUI_MEASDEV_Delete(h); }

// A widget or dialog works when it paints: on a screen of index 3 (written below any window),
// some pixel of its rectangle changes when it is repainted.
void _CheckPaints(GUI_HMEM h) {
  ASSERT_TRUE(WM_IsWindow(h));
  GUI_SetColorIndex(3);
  LCD_L0_FillRect(0, 0, LCD_XSIZE - 1, LCD_YSIZE - 1);
  WM_InvalidateWindow(h);
  WM_Exec();
  const GUI_RECT r = WM_H2P(h)->Rect;
  int Changed = 0;
  for (int y = r.y0; y <= r.y1; y++)
    for (int x = r.x0; x <= r.x1; x++) Changed += LCD_L0_GetPixelIndex(x, y) != 3;
  EXPECT_GT(Changed, 0);
}

GUI_HMEM _CreateButton() { return BUTTON_Create(10, 10, 60, 20, GUI_ID_OK, WM_CF_SHOW); }
GUI_HMEM _CreateCheckbox() { return CHECKBOX_Create(10, 10, 60, 20, 0, 0, WM_CF_SHOW); }
GUI_HMEM _CreateRadio() { return RADIO_Create(10, 10, 60, 0, 0, 0, WM_CF_SHOW, 3); }
GUI_HMEM _CreateEdit() { return EDIT_Create(10, 10, 60, 20, GUI_ID_EDIT0, 10, WM_CF_SHOW); }
GUI_HMEM _CreateText() { return TEXT_Create(10, 10, 60, 20, 0, WM_CF_SHOW, "Text", 0); }
GUI_HMEM _CreateFramewin() { return FRAMEWIN_Create("Title", nullptr, WM_CF_SHOW, 10, 10, 100, 60); }
GUI_HMEM _CreateMarquee() { return MARQUEE_Create(10, 10, 100, 20, WM_CF_SHOW); }
void _CheckMarquee(GUI_HMEM h) {   // without a text it paints nothing
  MARQUEE_SetText(h, "Marquee");
  _CheckPaints(h);
}
GUI_HMEM _CreateTerminal() { return TERMINAL_Create(10, 10, 100, 60, 100, WM_CF_SHOW); }
GUI_HMEM _CreateScrollbar() { return SCROLLBAR_Create(10, 10, 100, 16, 0, 0, WM_CF_SHOW, 0); }
GUI_HMEM _CreateSlider() { return SLIDER_Create(10, 10, 100, 20, 0, 0, WM_CF_SHOW, 0); }
GUI_HMEM _CreateProgbar() { return PROGBAR_Create(10, 10, 100, 20, WM_CF_SHOW); }
const GUI_ConstString kItems[] = {"one", "two", "three", nullptr};
GUI_HMEM _CreateListbox() { return LISTBOX_Create(kItems, 10, 10, 100, 60, WM_CF_SHOW); }

// A dialog of a frame window with a button, a check box, an edit field and a text.
const GUI_WIDGET_CREATE_INFO kDialog[] = {
    {FRAMEWIN_CreateIndirect, "Dialog", 0, 10, 10, 160, 110, 0, 0},
    {BUTTON_CreateIndirect, "OK", GUI_ID_OK, 10, 10, 40, 20, 0, 0},
    {CHECKBOX_CreateIndirect, nullptr, GUI_ID_CHECK0, 60, 10, 0, 0, 0, 0},
    {EDIT_CreateIndirect, nullptr, GUI_ID_EDIT0, 10, 40, 80, 20, 0, 10},
    {TEXT_CreateIndirect, "Label", 0, 10, 70, 80, 16, 0, 0},
};

GUI_HMEM _CreateDialog() {
  return GUI_CreateDialogBox(kDialog, (int)(sizeof kDialog / sizeof kDialog[0]), nullptr, 0, 0, 0);
}

struct Row {
  Creation What;
  int Allocations;   // made by a creation in which none fails
};

const Row kRows[] = {
    {{"WM_CreateWindow", _CreateWindow, _CheckWindow, _DeleteWindow}, 1},
    {{"WM_CreateWindow with a child made in WM_CREATE", _CreateWindowWithChild, _CheckWindowWithChild, _DeleteWindow}, 2},
    {{"GUI_TIMER_Create", _CreateTimer, _CheckTimer, _DeleteTimer}, 1},
    {{"GUI_MEMDEV_Create", _CreateMemdev, _CheckMemdev, _DeleteMemdev}, 2},
    {{"GUI_MEMDEV_CreateEx, GUI_MEMDEV_NOTRANS", _CreateOpaqueMemdev, _CheckOpaqueMemdev, _DeleteMemdev}, 1},
    {{"GUI_MEASDEV_Create", _CreateMeasdev, _CheckMeasdev, _DeleteMeasdev}, 1},
    {{"BUTTON_Create", _CreateButton, _CheckPaints, _DeleteWindow}, 1},
    {{"CHECKBOX_Create", _CreateCheckbox, _CheckPaints, _DeleteWindow}, 1},
    {{"RADIO_Create", _CreateRadio, _CheckPaints, _DeleteWindow}, 1},
    {{"EDIT_Create", _CreateEdit, _CheckPaints, _DeleteWindow}, 2},
    {{"TEXT_Create", _CreateText, _CheckPaints, _DeleteWindow}, 2},
    {{"FRAMEWIN_Create", _CreateFramewin, _CheckPaints, _DeleteWindow}, 2},
    {{"MARQUEE_Create", _CreateMarquee, _CheckMarquee, _DeleteWindow}, 2},
    {{"TERMINAL_Create", _CreateTerminal, _CheckPaints, _DeleteWindow}, 2},
    {{"SCROLLBAR_Create", _CreateScrollbar, _CheckPaints, _DeleteWindow}, 1},
    {{"SLIDER_Create", _CreateSlider, _CheckPaints, _DeleteWindow}, 1},
    {{"PROGBAR_Create", _CreateProgbar, _CheckPaints, _DeleteWindow}, 1},
    {{"LISTBOX_Create", _CreateListbox, _CheckPaints, _DeleteWindow}, 1},
    // frame and client window, button and its text, check box, edit field and its buffer, text
    // and its copy
    {{"GUI_CreateDialogBox", _CreateDialog, _CheckPaints, _DeleteWindow}, 9},
};

using CreationSweep = WmTest;

TEST_F(CreationSweep, EveryAllocationOfEveryCreationMayFail) {
  for (const Row &r : kRows) {
    EXPECT_EQ(exhaustion::sweepAllocationFailures(r.What), r.Allocations) << r.What.Name;
  }
}

// The helper itself: the chosen allocation fails, the others and the heap are untouched.
TEST_F(CreationSweep, OnlyTheChosenAllocationFails) {
  GUI_HMEM a, b, c;
  {
    exhaustion::AllocFailure Failure(2);
    a = GUI_ALLOC_Alloc(8);
    b = GUI_ALLOC_Alloc(8);
    c = GUI_ALLOC_Alloc(8);
    EXPECT_EQ(exhaustion::AllocFailure::Calls, 3);
  }
  EXPECT_NE(a, 0);
  EXPECT_EQ(b, 0);
  EXPECT_NE(c, 0);
  EXPECT_EQ(GUI_ALLOC.NumUsedBlocks, usedBlocks + 2);
  GUI_ALLOC_Free(a);
  GUI_ALLOC_Free(c);
}

}  // namespace
