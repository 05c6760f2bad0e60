// The slider and the progress bar: the slider's groove, ticks and thumb pixel by pixel in both
// orientations, the pen (with capture) and the keys; the progress bar's split and its text in
// two colours for a table of ranges, wide ranges included, its own text and what a new value
// repaints. And the value widgets together in a dialog, driven by pen and keys.
#include "WidgetTest.h"

#include <algorithm>
#include <climits>
#include <cstring>

using namespace widgettest;

namespace {

class SliderTest : public WidgetTest {
 protected:
  SLIDER_Handle make(int w = 100, int h = 20, int Flags = 0) {
    return SLIDER_Create(20, 20, w, h, hParent, GUI_ID_SLIDER0, WM_CF_SHOW, Flags);
  }
};

// Ticks at Start + i * Span / 10 with Span 90 and Start 5: 5, 14, ..., 95.
std::string tickRow() {
  std::string s(100, 'C');
  for (int i = 0; i <= 10; i++) s[5 + i * 9] = '.';
  return s;
}

// Rows of a thumb 9 pixels long between background: black ends, the white and the dark edge.
const char *const kThumbAcross = "CCCCCC.#CCCCC5.CCCCC";

}  // namespace

TEST_F(SliderTest, DefaultSliderHasElevenTicksAndTheThumbAtTheValue) {
  SLIDER_Handle h = make();
  SLIDER_SetValue(h, 50);
  EXPECT_EQ(shown(20, 22, 100, 1), tickRow());
  EXPECT_EQ(region(60, 27, 20, 1), kThumbAcross);                       // thumb 46 to 54, rows 5 on
  EXPECT_EQ(region(66, 25, 9, 1), ".........");
  EXPECT_EQ(region(66, 38, 9, 2), picture({".........", "CCCCCCCCC"}));   // to the inside's bottom
  // The groove's left end: a sunken frame from 5 to 95, rows 10 to 13
  EXPECT_EQ(region(23, 30, 7, 4), picture({"CC88888", "CC8....", "CC8.CCC", "CC8####"}));
  SLIDER_SetValue(h, 0);
  EXPECT_EQ(shown(20, 27, 12, 1), "C.#CCCCC5.CC");   // thumb 1 to 9
}

TEST_F(SliderTest, VerticalSliderIsTheHorizontalOneTurned) {
  SLIDER_Handle h = SLIDER_Create(20, 10, 20, 100, hParent, GUI_ID_SLIDER1, WM_CF_SHOW, SLIDER_CF_VERTICAL);
  SLIDER_SetValue(h, 50);
  WM_Exec();
  EXPECT_EQ(column(32, 10 + 40, 20), kThumbAcross);   // the thumb at rows 46 to 54
  EXPECT_EQ(region(35, 10 + 5, 5, 1), "C...C");       // a tick across, at the right
  EXPECT_EQ(region(35, 10 + 6, 5, 1), "CCCCC");
}

TEST_F(SliderTest, PenSetsTheValueUnderItAndDragsWithCapture) {
  SLIDER_Handle h = make();
  SLIDER_SetValue(h, 30);
  notices.clear();
  struct Step {
    int x, y, v;
  } steps[] = {{5, 10, 0}, {50, 10, 50}, {95, 10, 100}, {60, 10, 61}, {3, 70, 0}, {200, 90, 100}};
  for (const Step &s : steps) {
    press(20 + s.x, 20 + s.y);   // one press dragged from place to place, off the slider too
    EXPECT_EQ(SLIDER_GetValue(h), s.v) << "pen at " << s.x << "," << s.y;
  }
  EXPECT_EQ(WM_HasCaptured(h), 1);
  lift(20 + 200, 20 + 90);
  EXPECT_EQ(WM_HasCaptured(h), 0);
  std::vector<Notice> expected = {gotFocus(h)};
  for (int i = 0; i < 6; i++) expected.push_back(valueChanged(h));
  EXPECT_EQ(notices, expected);
  EXPECT_EQ(GUI_GetKey(), 0);
}

TEST_F(SliderTest, LeftAndRightStepWithinTheRange) {
  SLIDER_Handle h = make();
  WM_SetFocus(h);
  SLIDER_SetValue(h, 99);
  notices.clear();
  struct Step {
    int Key, v;
  } keys[] = {{GUI_KEY_RIGHT, 100}, {GUI_KEY_RIGHT, 100}, {GUI_KEY_UP, 100}, {GUI_KEY_LEFT, 99}};
  for (const Step &k : keys) {
    GUI_ClearKeyBuffer();
    GUI_SendKeyMsg(k.Key, 1);
    GUI_SendKeyMsg(k.Key, 0);
    EXPECT_EQ(SLIDER_GetValue(h), k.v);
    EXPECT_EQ(GUI_GetKey(), k.Key);   // every key goes on to the parent
  }
  EXPECT_EQ(notices, (std::vector<Notice>{valueChanged(h), valueChanged(h)}));
  SLIDER_SetValue(h, 0);
  notices.clear();
  SLIDER_Dec(h);
  EXPECT_EQ(SLIDER_GetValue(h), 0);
  EXPECT_TRUE(notices.empty());
  SLIDER_SetValue(h, -5);   // clamped to the range
  SLIDER_SetValue(h, 500);
  EXPECT_EQ(SLIDER_GetValue(h), 100);
  SLIDER_Inc(0);
  EXPECT_EQ(SLIDER_GetValue(0), 0);
}

// The range divides the thumb's position: an empty or reversed one is refused, and the slider
// goes on painting its thumb in the range it had.
TEST_F(SliderTest, EmptyOrReversedRangeIsIgnored) {
  SLIDER_Handle h = make();
  SLIDER_SetValue(h, 50);
  SLIDER_SetRange(h, 5, 5);
  SLIDER_SetRange(h, 10, 0);
  EXPECT_EQ(shown(60, 27, 20, 1), kThumbAcross);
  SLIDER_SetRange(h, 0, 200);   // a valid range is taken; the value stays
  EXPECT_EQ(SLIDER_GetValue(h), 50);
  EXPECT_EQ(shown(20 + 22, 27, 11, 1), "C.#CCCCC5.C");   // 5 + 50 * 90 / 200 - 4: 23 to 31
  SLIDER_SetWidth(h, 4);
  EXPECT_EQ(shown(20 + 23, 27, 7, 1), "C.#C5.C");   // Span 94, Start 3: 3 + 23 - 2 = 24 to 28
}

// The widest range: the thumb and the pen use 64 bits, so value 0 is the middle as 50 is of
// 0 to 100, and a value left outside a range changed after it puts the thumb out of sight.
TEST_F(SliderTest, RangesAtTheEndsOfTheIntRange) {
  SLIDER_Handle h = make();
  SLIDER_SetRange(h, INT_MIN, INT_MAX);
  SLIDER_SetValue(h, 0);
  EXPECT_EQ(shown(60, 27, 20, 1), kThumbAcross);
  press(20 + 50, 30);
  EXPECT_EQ(SLIDER_GetValue(h), 0);
  press(20 + 95, 30);
  EXPECT_EQ(SLIDER_GetValue(h), INT_MAX);
  lift(20 + 95, 30);
  SLIDER_Inc(h);
  EXPECT_EQ(SLIDER_GetValue(h), INT_MAX);
  SLIDER_SetRange(h, INT_MIN, INT_MIN + 1);
  EXPECT_EQ(shown(20, 25, 100, 1), std::string(100, 'C'));   // no thumb on the slider
  SLIDER_SetValue(h, INT_MAX);
  EXPECT_EQ(SLIDER_GetValue(h), INT_MIN + 1);
  SLIDER_SetWidth(h, INT_MAX);   // kept in 16 bits, as the thumb's width is
  WM_Exec();
}

namespace {

class ProgbarTest : public WidgetTest {
 protected:
  static constexpr int X0 = 20, Y0 = 20, W = 100, H = 20;
  PROGBAR_Handle make() { return PROGBAR_CreateEx(X0, Y0, W, H, hParent, GUI_ID_USER, WM_CF_SHOW); }

  // The glyphs of s in the default font as '.' on '#', drawn on the parent below the bar.
  std::vector<std::string> glyphs(const char *s) {
    WM_SelectWindow(hParent);
    GUI_SetFont(&GUI_Font6x8);
    const int w = GUI_GetStringDistX(s);
    GUI_SetColor(GUI_WHITE);
    GUI_FillRect(0, 60, w - 1, 67);
    GUI_SetColor(GUI_BLACK);
    GUI_SetTextMode(GUI_TM_TRANS);
    GUI_DispStringAt(s, 0, 60);
    std::vector<std::string> rows;
    for (int y = 0; y < 8; y++) rows.push_back(region(0, 60 + y, w, 1));
    WM_InvalidateWindow(hParent);
    return rows;
  }
  // The bar as it must look: columns left of xBar 0x555555, the others 0xAAAAAA, and the text's
  // glyphs at (xText, yText) white over the first part and black over the second.
  std::string expected(int xBar, const char *s, int xText, int yText) {
    const std::vector<std::string> g = glyphs(s);
    std::string out;
    for (int y = 0; y < H; y++) {
      if (y) out += '\n';
      for (int x = 0; x < W; x++) {
        const int gx = x - xText, gy = y - yText;
        const bool ink = gy >= 0 && gy < 8 && gx >= 0 && gx < (int)g[gy].size() && g[gy][gx] == '.';
        out += x < xBar ? (ink ? '#' : '5') : (ink ? '.' : 'A');
      }
    }
    return out;
  }
  std::string bar() { return shown(X0, Y0, W, H); }
  // The text's position when centred: (W - width) / 2, and (H - 8) / 2 down
  static int centred(const char *s) { return (W - 6 * (int)strlen(s)) / 2; }
};

}  // namespace

// The percentage is taken in 64 bits: ranges whose products overflow 32 bits and the widest
// result (a value left far outside a range narrowed after it) show what they should.
TEST_F(ProgbarTest, BarSplitsAtTheValueAndShowsThePercentageAcrossBothParts) {
  struct Case {
    int Min, Max, v, Min2, Max2;   // Min2 < Max2: the range narrowed after the value was set
    const char *text;
    int xBar;
  } cases[] = {
    {0, 100, 42, 0, 0, "42%", 42},
    {0, 500, 250, 0, 0, "50%", 50},
    {0, INT_MAX, INT_MAX, 0, 0, "100%", 100},
    {INT_MIN, INT_MAX, 0, 0, 0, "50%", 50},
    {0, 100, 7, 10, 20, "-30%", 0},
    {0, INT_MAX, INT_MAX, INT_MIN, INT_MIN + 1, "429496729500%", 100},
    {INT_MIN, 0, INT_MIN, INT_MAX - 1, INT_MAX, "-429496729400%", 0},
  };
  for (const Case &c : cases) {
    PROGBAR_Handle h = make();
    PROGBAR_SetMinMax(h, c.Min, c.Max);
    PROGBAR_SetValue(h, c.v);
    if (c.Min2 < c.Max2) PROGBAR_SetMinMax(h, c.Min2, c.Max2);
    EXPECT_EQ(bar(), expected(c.xBar, c.text, centred(c.text), 6)) << c.text;
    PROGBAR_Delete(h);
  }
}

// Painted through a memory device (banding), the two clipped parts come out the same.
TEST_F(ProgbarTest, BarShowsTheSameThroughAMemoryDevice) {
  PROGBAR_Handle h = PROGBAR_CreateEx(X0, Y0, W, H, hParent, 0, WM_CF_SHOW | WM_CF_MEMDEV);
  ASSERT_NE(WM_H2P(h)->Status & WM_SF_MEMDEV, 0);
  PROGBAR_SetValue(h, 42);
  EXPECT_EQ(bar(), expected(42, "42%", centred("42%"), 6));
  // And so do a list box, its lines clipped inside the frame, and a slider
  static const GUI_ConstString aItems[] = {"one", "two", "three", nullptr};
  LISTBOX_Handle hList = LISTBOX_CreateAsChild(aItems, hParent, 10, 50, 60, 30, WM_CF_SHOW | WM_CF_MEMDEV);
  SLIDER_Handle hSlider = SLIDER_Create(80, 50, 60, 20, hParent, 0, WM_CF_SHOW | WM_CF_MEMDEV, 0);
  LISTBOX_SetSel(hList, 1);
  SLIDER_SetValue(hSlider, 70);
  WM_Exec();
  const std::string banded = region(10, 50, 130, 30);
  WM_DisableMemdev(hList);
  WM_DisableMemdev(hSlider);
  WM_InvalidateWindow(hParent);
  EXPECT_EQ(shown(10, 50, 130, 30), banded);
}

TEST_F(ProgbarTest, EmptyRangeIsIgnoredAndTheTextIsPlacedAsAsked) {
  PROGBAR_Handle h = make();
  PROGBAR_SetValue(h, 42);
  PROGBAR_SetMinMax(h, 10, 10);
  PROGBAR_SetMinMax(h, 20, 10);
  EXPECT_EQ(bar(), expected(42, "42%", centred("42%"), 6));
  PROGBAR_SetTextAlign(h, GUI_TA_LEFT);
  PROGBAR_SetTextPos(h, 3, -2);
  EXPECT_EQ(bar(), expected(42, "42%", 3, 4));
  PROGBAR_SetTextAlign(h, GUI_TA_RIGHT);
  PROGBAR_SetTextPos(h, 0, 0);
  EXPECT_EQ(bar(), expected(42, "42%", W - 18 - 1, 6));
  PROGBAR_SetBarColor(h, 0, GUI_WHITE);
  PROGBAR_SetBarColor(h, 2, GUI_BLACK);   // no such part: ignored
  PROGBAR_SetValue(h, 150);               // clamped to 100
  EXPECT_EQ(shown(X0, Y0 + 19, W, 1), std::string(W, '#'));
  EXPECT_EQ(WM_GetId(h), 0);   // the bar answers no widget queries
}

// With a text of its own only the columns between the old and the new edge change, so only
// they are repainted; the percentage repaints the whole bar.
TEST_F(ProgbarTest, NewValueRepaintsOnlyTheStripWithAFixedText) {
  PROGBAR_Handle h = make();
  PROGBAR_SetText(h, "Tank empty");
  PROGBAR_SetValue(h, 42);
  EXPECT_EQ(bar(), expected(42, "Tank empty", centred("Tank empty"), 6));
  auto scribble = [] {
    for (int y = Y0; y < Y0 + H; y++)
      for (int x = X0; x < X0 + W; x++) LCD_L0_SetPixelIndex(x, y, 7);
  };
  scribble();
  PROGBAR_SetValue(h, 60);
  EXPECT_EQ(shown(X0, Y0, W, 1), std::string(42, '7') + std::string(18, '5') + std::string(40, '7'));
  scribble();
  PROGBAR_SetValue(h, 50);
  EXPECT_EQ(shown(X0, Y0, W, 1), std::string(50, '7') + std::string(10, 'A') + std::string(40, '7'));
  PROGBAR_SetText(h, nullptr);   // back to the percentage, which repaints everything
  scribble();
  PROGBAR_SetValue(h, 51);
  EXPECT_EQ(bar(), expected(51, "51%", centred("51%"), 6));
}

namespace {

const GUI_ConstString kLevels[] = {"Low", "Medium", "High", "Full", nullptr};

const GUI_WIDGET_CREATE_INFO kValueDialog[] = {
  {FRAMEWIN_CreateIndirect, "Levels", 0, 0, 0, 220, 140, 0, 0},
  {LISTBOX_CreateIndirect, nullptr, GUI_ID_LISTBOX0, 5, 5, 80, 4 * 13 + 4, 0, 0},
  {SLIDER_CreateIndirect, nullptr, GUI_ID_SLIDER0, 95, 5, 100, 20, 0, 0},
  {SCROLLBAR_CreateIndirect, nullptr, GUI_ID_SCROLLBAR0, 95, 30, 100, 11, 0, 0},
  {PROGBAR_CreateIndirect, nullptr, GUI_ID_USER, 95, 50, 100, 20, 0, 0},
};

PROGBAR_Handle hLevel;

// The dialog's callback: the list box gets its items, and the progress bar shows the slider.
void _cbValueDialog(WM_MESSAGE *pMsg) {
  switch (pMsg->MsgId) {
  case WM_INIT_DIALOG:
    LISTBOX_SetText(WM_GetDialogItem(pMsg->hWin, GUI_ID_LISTBOX0), kLevels);
    return;
  case WM_NOTIFY_PARENT:
    notices.push_back({pMsg->MsgId, pMsg->hWinSrc, pMsg->Data.v});
    if (WM_GetId(pMsg->hWinSrc) == GUI_ID_SLIDER0 && pMsg->Data.v == WM_NOTIFICATION_VALUE_CHANGED) {
      PROGBAR_SetValue(hLevel, SLIDER_GetValue(pMsg->hWinSrc));
    }
    return;
  default:
    WM_DefaultProc(pMsg);
  }
}

}  // namespace

TEST_F(WidgetTest, ValueWidgetsWorkWithPenAndKeysInADialog) {
  const WM_HWIN hDialog = GUI_CreateDialogBox(kValueDialog, 5, _cbValueDialog, 0, 40, 30);
  ASSERT_NE(hDialog, 0);
  const WM_HWIN hList = WM_GetDialogItem(hDialog, GUI_ID_LISTBOX0);
  const WM_HWIN hSlider = WM_GetDialogItem(hDialog, GUI_ID_SLIDER0);
  const WM_HWIN hBar = WM_GetDialogItem(hDialog, GUI_ID_SCROLLBAR0);
  WM_HWIN hProg = WM_GetFirstChild(WM_GetClientWindow(hDialog));   // it answers no identifier: the last row
  while (WM_GetNextSibling(hProg)) hProg = WM_GetNextSibling(hProg);
  ASSERT_TRUE(hList && hSlider && hBar && hProg);
  hLevel = hProg;
  WM_Exec();
  EXPECT_EQ(WM_GetFocussedChild(WM_GetClientWindow(hDialog)), hList);   // the first that takes the focus
  auto at = [](WM_HWIN h, int dx, int dy, bool down) {
    setPen(WM_GetWindowOrgX(h) + dx, WM_GetWindowOrgY(h) + dy, down);
  };
  // Keys go to the list box; the pen picks a line
  GUI_SendKeyMsg(GUI_KEY_DOWN, 1);
  GUI_SendKeyMsg('f', 1);
  EXPECT_EQ(LISTBOX_GetSel(hList), 3);
  at(hList, 20, 13 + 5, true);
  at(hList, 20, 13 + 5, false);
  EXPECT_EQ(LISTBOX_GetSel(hList), 1);
  // The pen on the slider moves it and the dialog shows its value on the progress bar
  at(hSlider, 70, 10, true);
  at(hSlider, 70, 10, false);
  EXPECT_EQ(SLIDER_GetValue(hSlider), 72);   // round(65 * 100 / 90)
  EXPECT_EQ(WM_GetFocussedChild(WM_GetClientWindow(hDialog)), hSlider);
  GUI_SendKeyMsg(GUI_KEY_RIGHT, 1);
  GUI_SendKeyMsg(GUI_KEY_RIGHT, 1);
  EXPECT_EQ(SLIDER_GetValue(hSlider), 74);
  WM_Exec();
  const int px = WM_GetWindowOrgX(hProg), py = WM_GetWindowOrgY(hProg);
  EXPECT_EQ(region(px, py, 100, 1), std::string(74, '5') + std::string(26, 'A'));
  // The scroll bar steps with its arrows and pages on its shaft
  at(hBar, 95, 5, true);
  at(hBar, 95, 5, false);
  at(hBar, 50, 5, true);
  at(hBar, 50, 5, false);
  EXPECT_EQ(SCROLLBAR_GetValue(hBar), 11);
  EXPECT_EQ(std::count(notices.begin(), notices.end(), valueChanged(hBar)), 2);
  WM_DeleteWindow(hDialog);
}
