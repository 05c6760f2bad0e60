// The check box and the radio group: their built-in marks pixel by pixel in each state, touch
// and keys through the real dispatch, the key buffer, and parents that delete them while being
// told.
#include "WidgetTest.h"

#include "44blib.h"
#include "Board.h"

#include <climits>
#include <tuple>

using namespace widgettest;

namespace {

// The check mark as the design gives it: 11 x 11, 0 where the mark is.
const char *const kMarkTable[11] = {
  "11111111111", "11111111111", "11111111011", "11111110011", "11011100011", "11001000111",
  "11000001111", "11100011111", "11110111111", "11111111111", "11111111111",
};

// A 15 x 15 box with the 3D sunken frame; inside, the mark drawn with Mark on Bk (or no mark).
std::string box(char Bk, char Mark, bool Checked) {
  std::vector<std::string> rows = {"888888888888888", "8.............#"};
  for (int y = 0; y < 11; y++) {
    std::string r = "8.";
    for (int x = 0; x < 11; x++) r += Checked && kMarkTable[y][x] == '0' ? Mark : Bk;
    rows.push_back(r + "C#");
  }
  rows.push_back("8.CCCCCCCCCCCC#");
  rows.push_back("8##############");
  std::string s;
  for (const std::string &r : rows) s += (s.empty() ? "" : "\n") + r;
  return s;
}

class CheckboxTest : public WidgetTest {
 protected:
  CHECKBOX_Handle make(int Id = GUI_ID_CHECK0) { return CHECKBOX_Create(20, 20, 15, 15, hParent, Id, WM_CF_SHOW); }
  std::string look() { return shown(20, 20, 15, 15); }
};

class RadioTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    Port_Init();
  }
  void TearDown() override {
    for (int k = 1; k <= 4; k++) sim::setKey(k, false);
    GUI_Exec();
    WidgetTest::TearDown();
  }
  RADIO_Handle make(unsigned Para = 0) { return RADIO_Create(20, 20, 16, 0, hParent, GUI_ID_RADIO0, WM_CF_SHOW, Para); }
};

}  // namespace

TEST_F(CheckboxTest, MarkShowsInTheColoursOfTheEnabledState) {
  CHECKBOX_Handle h = make();
  EXPECT_EQ(look(), box('#', '.', false));
  CHECKBOX_Check(h);
  EXPECT_EQ(look(), box('#', '.', true));   // black on white
  WIDGET_Disable(h);
  EXPECT_EQ(look(), box('8', '1', true));   // 0x101010 on 0x808080
  CHECKBOX_Uncheck(h);
  EXPECT_EQ(look(), box('8', '1', false));
}

// Painted into a memory device (banding) and copied to the display, the box looks the same.
TEST_F(CheckboxTest, MarkShowsThroughAMemoryDevice) {
  CHECKBOX_Handle h = CHECKBOX_Create(50, 20, 15, 15, hParent, GUI_ID_CHECK0, WM_CF_SHOW | WM_CF_MEMDEV);
  ASSERT_NE(WM_H2P(h)->Status & WM_SF_MEMDEV, 0);
  CHECKBOX_Check(h);
  EXPECT_EQ(shown(50, 20, 15, 15), box('#', '.', true));
  WIDGET_Disable(h);
  EXPECT_EQ(shown(50, 20, 15, 15), box('8', '1', true));
}

TEST_F(CheckboxTest, ATouchTogglesOnceAndTheReleaseStoresTheId) {
  CHECKBOX_Handle h = make(GUI_ID_CHECK3);
  press(25, 25);
  press(26, 27);   // the pen wanders while down: still one toggle
  EXPECT_EQ(CHECKBOX_IsChecked(h), 1);
  lift(26, 27);
  EXPECT_EQ(look(), box('#', '.', true));
  EXPECT_EQ(GUI_GetKey(), GUI_ID_CHECK3);
  EXPECT_EQ(notices, (std::vector<Notice>{gotFocus(h), clicked(h), released(h)}));
  notices.clear();
  press(30, 30);
  lift(30, 30);
  EXPECT_EQ(CHECKBOX_IsChecked(h), 0);
  EXPECT_EQ(look(), box('#', '.', false));
  EXPECT_EQ(notices, (std::vector<Notice>{clicked(h), released(h)}));
  EXPECT_EQ(GUI_GetKey(), GUI_ID_CHECK3);
  notices.clear();
  press(25, 25);   // slide off: told, no key; the next press toggles again
  press(60, 60);
  lift(60, 60);
  EXPECT_EQ(notices, (std::vector<Notice>{clicked(h), movedOut(h)}));
  EXPECT_EQ(GUI_GetKey(), 0);
  press(25, 25);
  EXPECT_EQ(CHECKBOX_IsChecked(h), 0);
  lift(25, 25);
}

TEST_F(CheckboxTest, ADisabledBoxIgnoresPressesButStillReportsTheRelease) {
  CHECKBOX_Handle h = make(GUI_ID_CHECK1);
  WM_DisableWindow(h);
  press(25, 25);
  EXPECT_EQ(CHECKBOX_IsChecked(h), 0);
  EXPECT_TRUE(notices.empty());
  EXPECT_EQ(WM__hWinFocus, 0);
  lift(25, 25);
  EXPECT_EQ(notices, (std::vector<Notice>{released(h)}));
  EXPECT_EQ(GUI_GetKey(), GUI_ID_CHECK1);
}

TEST_F(CheckboxTest, TableRowsMakeA15PixelBoxAndOperationsIgnoreOtherHandles) {
  const GUI_WIDGET_CREATE_INFO row = {CHECKBOX_CreateIndirect, nullptr, GUI_ID_CHECK2, 10, 5, 40, 30, WM_CF_SHOW, 0};
  CHECKBOX_Handle h = row.pfCreateIndirect(&row, hParent, 1, 2, nullptr);
  EXPECT_EQ(toRect(WM_H2P(h)->Rect), (Rect{11, 7, 25, 21}));
  EXPECT_EQ(WM_GetId(h), GUI_ID_CHECK2);
  EXPECT_EQ(CHECKBOX_CreateIndirect(nullptr, hParent, 0, 0, nullptr), 0);
  CHECKBOX_Check(0);
  CHECKBOX_Check(hParent);
  EXPECT_EQ(CHECKBOX_IsChecked(0), 0);
  EXPECT_EQ(CHECKBOX_IsChecked(hParent), 0);
  RADIO_Handle r = RADIO_Create(60, 60, 16, 0, hParent, 1, WM_CF_SHOW, 0);
  CHECKBOX_Check(r);   // a radio group is no check box
  EXPECT_EQ(WM_H2P(r)->Status & WM_SF_INVALID, WM_SF_INVALID);
  WM_Exec();
  CHECKBOX_Check(r);
  EXPECT_EQ(WM_H2P(r)->Status & WM_SF_INVALID, 0);
}

TEST_F(CheckboxTest, AParentMayDeleteTheBoxWhenToldOfTheRelease) {
  CHECKBOX_Handle h = make(GUI_ID_CHECK5);
  onNotice = [&](const WM_MESSAGE *pMsg) {
    if (pMsg->MsgId == WM_NOTIFY_PARENT && pMsg->Data.v == WM_NOTIFICATION_RELEASED) WM_DeleteWindow(pMsg->hWinSrc);
  };
  press(25, 25);
  lift(25, 25);
  EXPECT_FALSE(WM_IsWindow(h));
  EXPECT_EQ(GUI_GetKey(), GUI_ID_CHECK5);
}

// The round button as the design gives it, with 0 -> 0xC0C0C0, 1 -> 0x808080, 2 -> black and
// 3 -> the inside colour, and the 4 x 4 black dot at (4, 4) of the selected one.
TEST_F(RadioTest, ButtonsAndTheSelectionDotArePaintedFromTheirTables) {
  RADIO_Handle h = make();
  EXPECT_EQ(toRect(WM_H2P(h)->Rect), (Rect{20, 20, 35, 54}));   // 2 buttons: 20 * 1 + 15 high
  const std::string selected = picture({
    "CCCCCCCCCCCCCCCC",
    "CCCCCCCCCCCCCCCC",
    "CCCCCC8888CCCCCC",
    "CCCC88....88CCCC",
    "CCC8..####..#CCC",
    "CCC8.######C#CCC",
    "CC8.###..###C#CC",
    "CC8.##....##C#CC",
    "CC8.##....##C#CC",
    "CC8.###..###C#CC",
    "CCC8.######C#CCC",
    "CCC8CC####CC#CCC",
    "CCCC##CCCC##CCCC",
    "CCCCCC####CCCCCC",
    "CCCCCCCCCCCCCCCC"});
  std::string unselected = selected;   // the dot's pixels back to the inside colour
  for (auto [row, col, n] : {std::tuple{6, 7, 2}, {7, 6, 4}, {8, 6, 4}, {9, 7, 2}}) {
    unselected.replace(row * 17 + col, n, std::string(n, '#'));
  }
  EXPECT_EQ(shown(20, 20, 16, 15), selected);
  EXPECT_EQ(region(20, 40, 16, 15), unselected);
  RADIO_SetValue(h, 1);
  EXPECT_EQ(shown(20, 20, 16, 15), unselected);
  EXPECT_EQ(region(20, 40, 16, 15), selected);
  WIDGET_Disable(h);   // the inside in 0xC0C0C0
  std::string disabled = shown(20, 20, 16, 15);
  EXPECT_EQ(disabled.substr(7 * 17, 16), "CC8.CCCCCCCCCCCC");
  DIALOG_SetBkColor(GUI_WHITE);   // the background of a parent without a colour of its own
  WM_InvalidateWindow(h);
  EXPECT_EQ(shown(20, 20, 16, 1), "################");
  DIALOG_SetBkColor(DIALOG_BKCOLOR0_DEFAULT);
}

TEST_F(RadioTest, TheFocusIsADottedLineOnTheBorder) {
  RADIO_Handle h = make();
  WM_SetFocus(h);
  WM_Exec();
  EXPECT_EQ(region(20, 20, 16, 3), picture({
    ".C.C.C.C.C.C.C..",   // every second pixel from the corner; the right edge's own dots
    "CCCCCCCCCCCCCCCC",
    ".CCCCC8888CCCCC."}));
  EXPECT_EQ(region(20, 54, 16, 1), ".C.C.C.C.C.C.C..");   // the bottom edge, row 34
}

TEST_F(RadioTest, APressSelectsTheRowItHitsAndAGapOnlyTakesTheFocus) {
  RADIO_Handle h = make(3);
  EXPECT_EQ(WM_GetWindowSizeY(h), 55);
  press(25, 20 + 25);
  EXPECT_EQ(RADIO_GetValue(h), 1);
  EXPECT_EQ(notices, (std::vector<Notice>{gotFocus(h), valueChanged(h), clicked(h)}));
  lift(25, 20 + 25);
  EXPECT_EQ(GUI_GetKey(), GUI_ID_RADIO0);
  notices.clear();
  press(25, 20 + 37);   // 17 below the second row's top: the gap
  lift(25, 20 + 37);
  EXPECT_EQ(RADIO_GetValue(h), 1);
  EXPECT_EQ(notices, (std::vector<Notice>{clicked(h), released(h)}));
  RADIO_Handle five = RADIO_Create(60, 20, 16, 0, hParent, 2, WM_CF_SHOW, 0x0A05);
  EXPECT_EQ(WM_GetWindowSizeY(five), 10 * 4 + 15);
  press(65, 20 + 43);
  lift(65, 20 + 43);
  EXPECT_EQ(RADIO_GetValue(five), 4);
  WIDGET_Disable(five);
  press(65, 20 + 3);
  lift(65, 20 + 3);
  EXPECT_EQ(RADIO_GetValue(five), 4);
}

TEST_F(RadioTest, ArrowKeysAndBoardKeysMoveTheSelectionWithinTheButtons) {
  RADIO_Handle h = make(3);
  WM_SetFocus(h);
  notices.clear();
  GUI_SendKeyMsg(GUI_KEY_DOWN, 1);
  GUI_SendKeyMsg(GUI_KEY_DOWN, 0);   // releases move nothing
  EXPECT_EQ(RADIO_GetValue(h), 1);
  GUI_SendKeyMsg(GUI_KEY_RIGHT, 1);
  GUI_SendKeyMsg(GUI_KEY_RIGHT, 1);   // past the last: nothing changes, nothing is sent
  EXPECT_EQ(RADIO_GetValue(h), 2);
  EXPECT_EQ(notices, (std::vector<Notice>{valueChanged(h), valueChanged(h)}));
  EXPECT_EQ(GUI_GetKey(), GUI_KEY_DOWN);   // passed on: the desktop stores the released key
  sim::setKey(1, true);   // board key 1 is the left arrow; held, it repeats on every step
  GUI_Exec1();
  sim::setKey(1, false);
  GUI_Exec();
  EXPECT_EQ(RADIO_GetValue(h), 1);
  GUI_SendKeyMsg(GUI_KEY_UP, 1);
  GUI_SendKeyMsg(GUI_KEY_LEFT, 1);
  EXPECT_EQ(RADIO_GetValue(h), 0);
  RADIO_SetValue(h, 99);
  EXPECT_EQ(RADIO_GetValue(h), 2);
  RADIO_SetValue(h, -4);
  EXPECT_EQ(RADIO_GetValue(h), 0);
  RADIO_AddValue(h, INT_MAX);   // the sum is taken wide enough: clamped, not overflowed
  EXPECT_EQ(RADIO_GetValue(h), 2);
  RADIO_AddValue(h, INT_MIN);
  EXPECT_EQ(RADIO_GetValue(h), 0);
  RADIO_SetValue(h, INT_MAX);
  EXPECT_EQ(RADIO_GetValue(h), 2);
  RADIO_Inc(0);
  EXPECT_EQ(RADIO_GetValue(0), 0);
}

TEST_F(RadioTest, TableRowsMakeA16PixelColumnOfThePara) {
  const GUI_WIDGET_CREATE_INFO row = {RADIO_CreateIndirect, nullptr, GUI_ID_RADIO1, 10, 5, 99, 99, WM_CF_SHOW, 0x1E03};
  RADIO_Handle h = row.pfCreateIndirect(&row, hParent, 1, 2, nullptr);
  EXPECT_EQ(toRect(WM_H2P(h)->Rect), (Rect{11, 7, 26, 7 + 30 * 2 + 15 - 1}));
  EXPECT_EQ(WM_GetId(h), GUI_ID_RADIO1);
  EXPECT_EQ(RADIO_CreateIndirect(nullptr, hParent, 0, 0, nullptr), 0);
}

// A parent that deletes the group when its value changes gets no further notice from it.
TEST_F(RadioTest, AParentMayDeleteTheGroupWhenToldOfTheChange) {
  RADIO_Handle h = make(3);
  onNotice = [&](const WM_MESSAGE *pMsg) {
    if (pMsg->MsgId == WM_NOTIFY_PARENT && pMsg->Data.v == WM_NOTIFICATION_VALUE_CHANGED) WM_DeleteWindow(pMsg->hWinSrc);
  };
  press(25, 20 + 45);
  EXPECT_FALSE(WM_IsWindow(h));
  EXPECT_EQ(notices, (std::vector<Notice>{gotFocus(h), valueChanged(h)}));
  lift(25, 20 + 45);
}
