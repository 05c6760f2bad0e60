// The button: its look in each state pixel by pixel, text and bitmaps, the setters' limits,
// creation from a table row, and the pen through the real dispatch up to the key buffer,
// including a parent that deletes the button while it is being told of the release.
#include "WidgetTest.h"

#include <climits>
#include <set>
#include <utility>

using namespace widgettest;

namespace {

class ButtonTest : public WidgetTest {
 protected:
  // A 12 x 10 button at (20, 20) of the screen, in the parent's top-left corner area.
  BUTTON_Handle make(int Id = 7) { return BUTTON_CreateAsChild(20, 20, 12, 10, hParent, Id, WM_CF_SHOW); }
  std::string look() { return shown(20, 20, 12, 10); }
};

// The pixels of index Index in a screen area, as positions relative to its corner.
std::set<std::pair<int, int>> pixelsOf(int Index, int x0, int y0, int w, int h) {
  std::set<std::pair<int, int>> s;
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++)
      if ((int)LCD_L0_GetPixelIndex(x0 + x, y0 + y) == Index) s.insert({x, y});
  return s;
}

}  // namespace

TEST_F(ButtonTest, EachStateHasItsLook) {
  struct Case {
    const char *name;
    int State;
    std::string expect;
  } cases[] = {
    {"released: 0xAAAAAA face in the raised 3D frame", 0, picture({
       "............",
       ".#########5.",
       ".#AAAAAAAA5.",
       ".#AAAAAAAA5.",
       ".#AAAAAAAA5.",
       ".#AAAAAAAA5.",
       ".#AAAAAAAA5.",
       ".#AAAAAAAA5.",
       ".5555555555.",
       "............"})},
    {"pressed: white face in a black line", BUTTON_STATE_PRESSED, picture({
       "............",
       ".##########.",
       ".##########.",
       ".##########.",
       ".##########.",
       ".##########.",
       ".##########.",
       ".##########.",
       ".##########.",
       "............"})},
    {"released with the focus: black dots 2 pixels inside", BUTTON_STATE_FOCUS, picture({
       "............",
       ".#########5.",
       ".#.A.A.A..5.",
       ".#AAAAAAAA5.",
       ".#.AAAAAA.5.",
       ".#AAAAAAAA5.",
       ".#.AAAAAA.5.",
       ".#.A.A.A.A5.",
       ".5555555555.",
       "............"})},
    {"pressed with the focus", BUTTON_STATE_FOCUS | BUTTON_STATE_PRESSED, picture({
       "............",
       ".##########.",
       ".#.#.#.#..#.",
       ".##########.",
       ".#.######.#.",
       ".##########.",
       ".#.######.#.",
       ".#.#.#.#.##.",
       ".##########.",
       "............"})},
  };
  BUTTON_Handle h = make();
  for (const Case &c : cases) {
    BUTTON_SetState(h, c.State);
    EXPECT_EQ(look(), c.expect) << c.name;
  }
  // The effect stored in the base does not change the raised frame.
  WIDGET_SetDefaultEffect_None();
  BUTTON_Handle flat = make();
  EXPECT_EQ(look(), cases[0].expect);
  BUTTON_SetState(flat, BUTTON_STATE_PRESSED);
  WM_Paint(flat);   // shown at once, without the paint pass
  EXPECT_EQ(region(20, 20, 12, 10), cases[1].expect);
}

TEST_F(ButtonTest, PressedTextMovesOneDownAndRightInThePressedColour) {
  BUTTON_Handle h = BUTTON_CreateAsChild(20, 20, 40, 20, hParent, 7, WM_CF_SHOW);
  BUTTON_SetText(h, "Hi");
  BUTTON_SetTextColor(h, 1, 0x555555);
  WM_Exec();
  auto up = pixelsOf(0, 22, 22, 36, 16);   // black text inside the frame
  ASSERT_GT(up.size(), 10u);
  BUTTON_SetState(h, BUTTON_STATE_PRESSED);
  WM_Exec();
  EXPECT_TRUE(pixelsOf(0, 22, 22, 36, 16).empty());
  std::set<std::pair<int, int>> shifted;
  for (auto [x, y] : up) shifted.insert({x + 1, y + 1});
  EXPECT_EQ(pixelsOf(5, 22, 22, 36, 16), shifted);
  // Centred: as much room left and right of the text, give or take the odd pixel.
  int xMin = 99, xMax = 0;
  for (auto [x, y] : up) xMin = std::min(xMin, x), xMax = std::max(xMax, x);
  EXPECT_LE(std::abs(xMin - (35 - xMax)), 2);
}

TEST_F(ButtonTest, BitmapsAtTheirOffsetsAndThePressedOneFallsBack) {
  static const U8 acBar[] = {0xC0};   // two set pixels
  static const GUI_COLOR aGrey[] = {GUI_WHITE, 0x555555};
  static const GUI_COLOR aBlack[] = {GUI_WHITE, GUI_BLACK};
  static const GUI_LOGPALETTE PalGrey = {2, 0, aGrey}, PalBlack = {2, 0, aBlack};
  static const GUI_BITMAP bmUp = {2, 1, 1, 1, acBar, &PalGrey, nullptr};
  static const GUI_BITMAP bmDown = {2, 1, 1, 1, acBar, &PalBlack, nullptr};
  BUTTON_Handle h = make();
  BUTTON_SetBitmapEx(h, 0, &bmUp, 2, 4);
  BUTTON_SetBitmapEx(h, 1, &bmDown, 5, 6);
  BUTTON_SetBitmapEx(h, 2, &bmDown, 3, 3);   // no such entry: nothing changes
  EXPECT_EQ(look().substr(13 * 4, 12), ".#55AAAAAA5.");   // row 4
  BUTTON_SetState(h, BUTTON_STATE_PRESSED);
  std::string s = look();
  EXPECT_EQ(s.substr(13 * 4, 12), ".##########.");
  EXPECT_EQ(s.substr(13 * 6, 12), ".####..####.");
  BUTTON_SetBitmap(h, 1, nullptr);   // pressed without its own bitmap: the released one, in place
  EXPECT_EQ(look().substr(13 * 4, 12), ".#55#######.");
}

TEST_F(ButtonTest, SettersIgnoreIndicesThatNameNoEntryAndHandlesOfOtherWindows) {
  BUTTON_Handle h = make();
  const std::string before = look();
  const int freeBefore = GUI_ALLOC_GetNumFreeBytes();
  BUTTON_SetBkColor(h, 2, GUI_WHITE);
  BUTTON_SetBkColor(h, (unsigned)-1, GUI_WHITE);
  BUTTON_SetTextColor(h, 2, GUI_WHITE);
  EXPECT_EQ(WM_H2P(h)->Status & WM_SF_INVALID, 0);
  BUTTON_SetText(h, "x");
  BUTTON_SetText(h, nullptr);   // no text: the copy goes
  EXPECT_EQ(GUI_ALLOC_GetNumFreeBytes(), freeBefore);
  EXPECT_EQ(look(), before);
  // Handle 0, a plain window and a check box are no buttons.
  WM_HWIN plain = WM_CreateWindowAsChild(60, 60, 20, 20, hParent, WM_CF_SHOW, nullptr, 64);
  CHECKBOX_Handle box = CHECKBOX_Create(90, 60, 15, 15, hParent, 9, WM_CF_SHOW);
  WM_Exec();
  const int freeNow = GUI_ALLOC_GetNumFreeBytes();
  for (WM_HWIN other : {(WM_HWIN)0, plain, box}) {
    BUTTON_SetText(other, "not a button");
    BUTTON_SetBkColor(other, 0, GUI_WHITE);
    BUTTON_SetFont(other, &GUI_Font8x16);
    BUTTON_SetState(other, BUTTON_STATE_PRESSED);
  }
  EXPECT_EQ(GUI_ALLOC_GetNumFreeBytes(), freeNow);
  EXPECT_EQ(WM__NumInvalidWindows, 0);
  EXPECT_EQ(CHECKBOX_IsChecked(box), 0);
  CHECKBOX_Check(h);   // and a button is no check box
  EXPECT_EQ(WM_H2P(h)->Status & WM_SF_INVALID, 0);
}

TEST_F(ButtonTest, TableRowsCreateAtTheirOffsetWithOrWithoutAName) {
  const GUI_WIDGET_CREATE_INFO rows[] = {
    {BUTTON_CreateIndirect, "OK", GUI_ID_OK, 10, 5, 30, 16, WM_CF_SHOW, 0},
    {BUTTON_CreateIndirect, nullptr, GUI_ID_CANCEL, 50, 5, 12, 10, WM_CF_SHOW, 0},
  };
  BUTTON_Handle ok = rows[0].pfCreateIndirect(&rows[0], hParent, 2, 3, nullptr);
  BUTTON_Handle none = rows[1].pfCreateIndirect(&rows[1], hParent, 2, 3, nullptr);
  ASSERT_NE(ok, 0);
  ASSERT_NE(none, 0);
  EXPECT_EQ(toRect(WM_H2P(ok)->Rect), (Rect{12, 8, 41, 23}));
  EXPECT_EQ(WM_GetId(ok), GUI_ID_OK);
  EXPECT_EQ(WM_GetId(none), GUI_ID_CANCEL);
  WM_Exec();
  EXPECT_FALSE(pixelsOf(0, 14, 10, 26, 12).empty());   // "OK" in black
  EXPECT_EQ(region(52, 8, 12, 10), picture({
    "............", ".#########5.", ".#AAAAAAAA5.", ".#AAAAAAAA5.", ".#AAAAAAAA5.",
    ".#AAAAAAAA5.", ".#AAAAAAAA5.", ".#AAAAAAAA5.", ".5555555555.", "............"}));
  EXPECT_EQ(BUTTON_CreateIndirect(nullptr, hParent, 0, 0, nullptr), 0);
}

// Offsets at the ends of the int range: the sum keeps the 16 bits window coordinates have, so the
// widgets land where the full sum would put them (INT_MAX + 10 is 9 in 16 bits), defined.
TEST_F(ButtonTest, TableRowsAtOffsetsAtTheEndsOfTheIntRange) {
  const GUI_WIDGET_CREATE_INFO rows[] = {
    {BUTTON_CreateIndirect, "OK", 1, 10, 20, 30, 16, 0, 0},
    {CHECKBOX_CreateIndirect, nullptr, 2, 10, 20, 0, 0, 0, 0},
    {RADIO_CreateIndirect, nullptr, 3, -32768, 32767, 0, 0, 0, 2},
  };
  for (const GUI_WIDGET_CREATE_INFO &row : rows) {
    WM_HWIN h = row.pfCreateIndirect(&row, 0, INT_MAX, INT_MIN, nullptr);
    ASSERT_NE(h, 0) << row.Id;
    // INT_MAX ends in 16 one bits (-1), INT_MIN in 16 zero bits
    const int x = (I16)(U16)(row.x0 - 1), y = row.y0;
    EXPECT_EQ(WM_H2P(h)->Rect.x0, x) << row.Id;
    EXPECT_EQ(WM_H2P(h)->Rect.y0, y) << row.Id;
  }
}

TEST_F(ButtonTest, AFullHeapCreatesNothing) {
  std::vector<GUI_HMEM> fill;
  while (GUI_HMEM m = GUI_ALLOC_Alloc(GUI_ALLOC_GetMaxSize() > 64 ? 64 : 8)) fill.push_back(m);
  const GUI_WIDGET_CREATE_INFO row = {BUTTON_CreateIndirect, "OK", 1, 0, 0, 30, 16, WM_CF_SHOW, 0};
  EXPECT_EQ(BUTTON_CreateIndirect(&row, hParent, 0, 0, nullptr), 0);
  EXPECT_EQ(make(), 0);
  EXPECT_EQ(WM__NumWindows, 2);
  for (GUI_HMEM m : fill) GUI_ALLOC_Free(m);
}

TEST_F(ButtonTest, PressAndLiftOverTheButtonNotifiesAndStoresItsId) {
  BUTTON_Handle b = BUTTON_Create(142, 20, 36, 40, 1, WM_CF_SHOW);   // a child of the desktop
  BUTTON_Handle h = make(7);
  press(25, 25);
  EXPECT_EQ(look(), picture({
    "............", ".##########.", ".#.#.#.#..#.", ".##########.", ".#.######.#.",
    ".##########.", ".#.######.#.", ".#.#.#.#.##.", ".##########.", "............"}));   // pressed, focused
  press(26, 25);   // every new position repeats the press
  lift(26, 25);
  EXPECT_EQ(notices, (std::vector<Notice>{gotFocus(h), clicked(h), clicked(h), released(h)}));
  EXPECT_EQ(GUI_GetKey(), 7);
  EXPECT_EQ(WM__hWinFocus, h);
  press(150, 30);
  lift(150, 30);
  EXPECT_EQ(GUI_GetKey(), 1);
  EXPECT_EQ(WM__hWinFocus, b);
}

TEST_F(ButtonTest, SlidingOffTellsTheParentAndStoresNoKey) {
  BUTTON_Handle h = make();
  press(25, 25);
  press(60, 60);   // over the parent now
  lift(60, 60);
  EXPECT_EQ(notices, (std::vector<Notice>{gotFocus(h), clicked(h), movedOut(h)}));
  EXPECT_EQ(GUI_GetKey(), 0);
  EXPECT_EQ(look().substr(0, 25), "............\n.#########5.");   // released again
}

TEST_F(ButtonTest, AWaitingKeyIsNotReplaced) {
  make(7);
  GUI_StoreKey('a');
  press(25, 25);
  lift(25, 25);
  EXPECT_EQ(GUI_GetKey(), 'a');
  EXPECT_EQ(GUI_GetKey(), 0);
}

// The parent lifts the pen when told of the press, so GUI_WaitKey sees the release arrive.
TEST_F(ButtonTest, WaitKeyReturnsTheIdentifierOfTheReleasedButton) {
  BUTTON_Handle h = make(GUI_ID_USER + 5);
  onNotice = [&](const WM_MESSAGE *pMsg) {
    if (pMsg->MsgId == WM_NOTIFY_PARENT && pMsg->Data.v == WM_NOTIFICATION_CLICKED) {
      GUI_HID_STATE s = {25, 25, 0};
      GUI_HID_StoreState(&s);
    }
  };
  GUI_HID_STATE s = {25, 25, 1};
  GUI_HID_StoreState(&s);
  EXPECT_EQ(GUI_WaitKey(), GUI_ID_USER + 5);
  EXPECT_EQ(notices.back(), released(h));
}

// A parent that closes its dialog when told of the release frees the button inside its reply:
// nothing of it may be read afterwards (the heap poisons freed blocks under AddressSanitizer).
TEST_F(ButtonTest, AParentMayDeleteTheButtonWhenToldOfTheRelease) {
  BUTTON_Handle h = make(GUI_ID_OK);
  BUTTON_SetText(h, "OK");
  onNotice = [&](const WM_MESSAGE *pMsg) {
    if (pMsg->MsgId == WM_NOTIFY_PARENT && pMsg->Data.v == WM_NOTIFICATION_RELEASED) WM_DeleteWindow(pMsg->hWinSrc);
  };
  press(25, 25);
  lift(25, 25);
  EXPECT_FALSE(WM_IsWindow(h));
  EXPECT_EQ(GUI_GetKey(), GUI_ID_OK);
}

// A callback the application puts in front of the button's own, passing every message on: the
// button still paints and answers the pen. Its type's operations no longer take it for a button.
namespace {
WM_CALLBACK *_cbButtonOwn;
int _seenByFront;
void _cbFront(WM_MESSAGE *pMsg) {
  _seenByFront++;
  _cbButtonOwn(pMsg);
}
}  // namespace

TEST_F(ButtonTest, AButtonWithACallbackInFrontStillPaintsAndAnswersThePen) {
  BUTTON_Handle h = make(7);
  _cbButtonOwn = WM_SetCallback(h, _cbFront);
  _seenByFront = 0;
  WM_InvalidateWindow(h);
  EXPECT_EQ(look().substr(13, 12), ".#########5.");
  press(25, 25);
  lift(25, 25);
  EXPECT_GT(_seenByFront, 2);
  EXPECT_EQ(notices, (std::vector<Notice>{gotFocus(h), clicked(h), released(h)}));
  EXPECT_EQ(GUI_GetKey(), 7);
  BUTTON_SetBkColor(h, 0, GUI_WHITE);   // not taken for a button: ignored
  EXPECT_EQ(look().substr(13 * 2, 12), ".#.A.A.A..5.");
}
