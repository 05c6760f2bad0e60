// The scroll bar and the list box: the bar's layout (arrows, thumb, page) pixel by pixel in both
// orientations, pen, keys and the scroll state it exchanges with its parent; the list box's
// selection, scrolling, colours, first-letter keys and the scroll bar attached to it.
#include "WidgetTest.h"

#include <climits>
#include <tuple>
#include <utility>

using namespace widgettest;

namespace {

// The first and last column (or row, for a vertical bar) of the thumb, read across the middle
// of the bar between the arrow buttons: everything that is not the shaft's 0x808080.
std::pair<int, int> thumbSpan(const std::string &line, int from, int to) {
  int first = -1, last = -1;
  for (int i = from; i <= to && i < (int)line.size(); i++) {
    if (line[i] != '8') {
      if (first < 0) first = i;
      last = i;
    }
  }
  return {first, last};
}

class ScrollbarTest : public WidgetTest {
 protected:
  SCROLLBAR_Handle make(int x0 = 20, int y0 = 20, int w = 100, int h = 11, int Flags = 0) {
    return SCROLLBAR_Create(x0, y0, w, h, hParent, GUI_ID_SCROLLBAR0, WM_CF_SHOW, Flags);
  }
  // The thumb of a horizontal bar at (20, 20), 100 long, in bar coordinates
  std::pair<int, int> thumb() {
    WM_Exec();
    const std::string line = region(20, 25, 100, 1);
    return thumbSpan(line, 10, 89);
  }
};

// The arrow buttons: the face, a triangle of half-height 2 pointing out of the bar (its base 5
// pixels from the end) and the raised frame round the button.
const std::string kFirstArrow = picture({
  "..........",
  ".#######5.",
  ".#CCCCCC5.",
  ".#CCC.CC5.",
  ".#CC..CC5.",
  ".#C...CC5.",
  ".#CC..CC5.",
  ".#CCC.CC5.",
  ".#CCCCCC5.",
  ".55555555.",
  ".........."});
const std::string kSecondArrow = picture({
  "..........",
  ".#######5.",
  ".#CCCCCC5.",
  ".#CC.CCC5.",
  ".#CC..CC5.",
  ".#CC...C5.",
  ".#CC..CC5.",
  ".#CC.CCC5.",
  ".#CCCCCC5.",
  ".55555555.",
  ".........."});

}  // namespace

TEST_F(ScrollbarTest, DefaultBarHasTenPixelArrowsAndAnEightPixelThumb) {
  SCROLLBAR_Handle h = make();
  EXPECT_EQ(shown(20, 20, 10, 11), kFirstArrow);
  EXPECT_EQ(region(110, 20, 10, 11), kSecondArrow);
  EXPECT_EQ(thumb(), std::make_pair(10, 17));
  // The thumb: face 0xC0C0C0 in a raised frame right after the first arrow, then the shaft
  EXPECT_EQ(region(29, 20, 10, 3), picture({
    ".........8",
    "..#####5.8",
    "..#CCCC5.8"}));
  SCROLLBAR_SetValue(h, 90);
  EXPECT_EQ(thumb(), std::make_pair(82, 89));
  SCROLLBAR_SetValue(h, 95);   // beyond NumItems - PageSize
  EXPECT_EQ(SCROLLBAR_GetValue(h), 90);
}

// Thumb positions and sizes for other ranges, pages and values: the thumb's share of the 80
// pixels between the arrows is the page's share of the items, at least 4 pixels.
TEST_F(ScrollbarTest, ThumbFollowsRangePageAndValue) {
  struct Case {
    int NumItems, PageSize, v, x0, x1;
  } cases[] = {
    {100, 10, 45, 10 + 36, 10 + 36 + 7},   // round(72 * 45 / 90) = 36
    {20, 5, 15, 70, 89},                   // thumb 20, travels 60
    {20, 5, 7, 10 + 28, 10 + 28 + 19},     // round(60 * 7 / 15) = 28
    {1000, 10, 0, 10, 13},                 // round(0.8) = 1, raised to 4
    {1000, 10, 990, 86, 89},
    {5, 10, 0, 10, 89},                    // page beyond the range: the thumb covers the rest
  };
  SCROLLBAR_Handle h = make();
  for (const Case &c : cases) {
    SCROLLBAR_SetNumItems(h, c.NumItems);
    SCROLLBAR_SetPageSize(h, c.PageSize);
    SCROLLBAR_SetValue(h, c.v);
    EXPECT_EQ(thumb(), std::make_pair(c.x0, c.x1)) << c.NumItems << " items, page " << c.PageSize << ", v " << c.v;
  }
  // A thumb longer than the room is drawn over the second arrow and stays in the window
  EXPECT_EQ(region(110, 25, 11, 1), "CCCCCCCCCC3");
}

// A vertical bar is the horizontal one turned: arrows at the top and bottom, the thumb down
// the middle column, the first arrow's triangle pointing up.
TEST_F(ScrollbarTest, VerticalBarIsTheHorizontalOneTurned) {
  SCROLLBAR_Handle h = make(20, 10, 11, 100, SCROLLBAR_CF_VERTICAL);
  SCROLLBAR_SetValue(h, 45);
  WM_Exec();
  const std::string mid = column(25, 10, 100);
  EXPECT_EQ(thumbSpan(mid, 10, 89), std::make_pair(46, 53));
  // The first triangle points up, its point 3 rows below the top; the second points down
  EXPECT_EQ(region(22, 13, 7, 3), picture({"CCC.CCC", "CC...CC", "C.....C"}));
  EXPECT_EQ(region(22, 104, 7, 3), picture({"C.....C", "CC...CC", "CCC.CCC"}));
}

TEST_F(ScrollbarTest, PenStepsOnArrowsPagesOnTheShaftAndDragsTheThumb) {
  SCROLLBAR_Handle h = make();
  press(20 + 3, 25);   // first arrow at 0: nothing to tell
  lift(20 + 3, 25);
  EXPECT_EQ(SCROLLBAR_GetValue(h), 0);
  EXPECT_TRUE(notices.empty());
  press(20 + 50, 25);  // the shaft right of the thumb: a page on
  lift(20 + 50, 25);
  EXPECT_EQ(SCROLLBAR_GetValue(h), 10);
  press(20 + 95, 25);  // second arrow: one on
  lift(20 + 95, 25);
  press(20 + 2, 25);   // first arrow: one back
  lift(20 + 2, 25);
  EXPECT_EQ(SCROLLBAR_GetValue(h), 10);
  EXPECT_EQ(notices, (std::vector<Notice>{valueChanged(h), valueChanged(h), valueChanged(h)}));
  // The thumb lies at 18 to 25; its middle follows the pen, also off the bar (the capture)
  notices.clear();
  struct Step {
    int x, y, v;
  } drag[] = {{22, 25, 10}, {25, 25, 14}, {28, 25, 18}, {28, 80, 18}, {31, 80, 21}};
  for (const Step &s : drag) {
    press(20 + s.x, s.y);
    EXPECT_EQ(SCROLLBAR_GetValue(h), s.v) << "pen at " << s.x << "," << s.y;
    EXPECT_EQ(WM_HasCaptured(h), 1);
  }
  lift(20 + 31, 80);
  EXPECT_EQ(WM_HasCaptured(h), 0);
  EXPECT_EQ(notices, (std::vector<Notice>{valueChanged(h), valueChanged(h), valueChanged(h)}));
  EXPECT_EQ(GUI_GetKey(), 0);   // the bar puts nothing into the key buffer
}

TEST_F(ScrollbarTest, ArrowKeysStepAndGoOnToTheParent) {
  SCROLLBAR_Handle h = make();
  SCROLLBAR_SetValue(h, 5);
  WM_SetFocus(h);
  struct Step {
    int Key, v;
  } keys[] = {{GUI_KEY_RIGHT, 6}, {GUI_KEY_DOWN, 7}, {GUI_KEY_LEFT, 6}, {GUI_KEY_UP, 5}};
  for (const Step &k : keys) {
    GUI_ClearKeyBuffer();
    GUI_SendKeyMsg(k.Key, 1);
    GUI_SendKeyMsg(k.Key, 0);   // releases move nothing
    EXPECT_EQ(SCROLLBAR_GetValue(h), k.v);
    EXPECT_EQ(GUI_GetKey(), k.Key);
  }
  SCROLLBAR_Inc(0);
  EXPECT_EQ(SCROLLBAR_GetValue(0), 0);
}

// A state given by the parent is taken as it is, even beyond the range, and untold; the next
// value set clamps. Range and page set alone leave the value too.
TEST_F(ScrollbarTest, ScrollStateGivenIsShownAsGivenUntilTheValueIsSet) {
  SCROLLBAR_Handle h = make();
  WM_Exec();
  const WM_SCROLL_STATE given = {50, 45, 10};
  WM_SetScrollState(h, &given);
  WM_SetScrollState(h, nullptr);   // no state: ignored
  WM_SCROLL_STATE s = {};
  WM_GetScrollState(h, &s);
  EXPECT_EQ(std::make_tuple(s.NumItems, s.v, s.PageSize), std::make_tuple(50, 45, 10));
  EXPECT_TRUE(notices.empty());
  WM_Exec();
  EXPECT_EQ(thumbSpan(region(20, 25, 100, 1), 10, 89), std::make_pair(82, 89));
  EXPECT_EQ(region(20 + 88, 25, 12, 1), "CCCCCCCC5.5.");   // the thumb ends at 97, over the second arrow
  SCROLLBAR_SetValue(h, SCROLLBAR_GetValue(h));
  EXPECT_EQ(SCROLLBAR_GetValue(h), 40);
  EXPECT_EQ(notices, std::vector<Notice>{valueChanged(h)});
  SCROLLBAR_SetNumItems(h, 20);
  EXPECT_EQ(SCROLLBAR_GetValue(h), 40);
  const WM_SCROLL_STATE set = {30, 99, 5};
  SCROLLBAR_SetState(h, &set);   // through the value rule
  EXPECT_EQ(SCROLLBAR_GetValue(h), 25);
}

// Range, page and value anywhere in the int range: sums and products do not overflow, values
// are clamped as for small ranges and the thumb lies where the same proportions put it.
TEST_F(ScrollbarTest, RangesAtTheEndsOfTheIntRange) {
  SCROLLBAR_Handle h = make();
  SCROLLBAR_SetNumItems(h, INT_MAX);
  SCROLLBAR_SetPageSize(h, 1);
  SCROLLBAR_SetValue(h, INT_MAX);
  EXPECT_EQ(SCROLLBAR_GetValue(h), INT_MAX - 1);
  SCROLLBAR_AddValue(h, INT_MAX);
  SCROLLBAR_Inc(h);
  EXPECT_EQ(SCROLLBAR_GetValue(h), INT_MAX - 1);
  EXPECT_EQ(thumb(), std::make_pair(86, 89));   // the smallest thumb, at the end
  SCROLLBAR_AddValue(h, INT_MIN);
  EXPECT_EQ(SCROLLBAR_GetValue(h), 0);
  EXPECT_EQ(thumb(), std::make_pair(10, 13));
  press(20 + 88, 25);   // the shaft right of the thumb
  lift(20 + 88, 25);
  EXPECT_EQ(SCROLLBAR_GetValue(h), 1);   // a page of one
  SCROLLBAR_SetPageSize(h, INT_MIN);     // a page below nothing: the maximum is held at INT_MAX
  SCROLLBAR_SetValue(h, INT_MAX);
  EXPECT_EQ(SCROLLBAR_GetValue(h), INT_MAX);
  const WM_SCROLL_STATE beyond = {INT_MIN, INT_MAX, INT_MAX};   // shown as given
  WM_SetScrollState(h, &beyond);
  EXPECT_EQ(shown(20, 20, 10, 11), kFirstArrow);
  press(20 + 50, 25);
  lift(20 + 50, 25);
  EXPECT_EQ(SCROLLBAR_GetValue(h), 0);
}

TEST_F(ScrollbarTest, TableRowsMakeBarsOfTheirSizeAndOrientation) {
  const GUI_WIDGET_CREATE_INFO row = {SCROLLBAR_CreateIndirect, nullptr, GUI_ID_SCROLLBAR1, 10, 5, 11, 60,
                                      SCROLLBAR_CF_VERTICAL, 0};
  SCROLLBAR_Handle h = row.pfCreateIndirect(&row, hParent, 1, 2, nullptr);
  EXPECT_EQ(toRect(WM_H2P(h)->Rect), (Rect{11, 7, 21, 66}));
  EXPECT_EQ(WM_GetId(h), GUI_ID_SCROLLBAR1);
  WM_ShowWindow(h);   // a dialog shows its rows once they are all made
  press(16, 7 + 57);   // the second arrow is at the bottom
  EXPECT_EQ(SCROLLBAR_GetValue(h), 1);
  lift(16, 7 + 57);
  EXPECT_EQ(SCROLLBAR_CreateIndirect(nullptr, hParent, 0, 0, nullptr), 0);
}

namespace {

const GUI_ConstString kFruit[] = {"Apple", "banana", "Berry", "cherry", "Date",
                                  "elder", "Fig",    "grape", "Hazel",  "ice", nullptr};
Notice selChanged(WM_HWIN h) { return {WM_NOTIFY_PARENT, h, WM_NOTIFICATION_SEL_CHANGED}; }

constexpr int kLine = 13;                 // line distance of the default font
constexpr int kListH = 5 * kLine + 4;     // five lines inside the 3D frame

char indexChar(GUI_COLOR c) {
  const unsigned i = LCD_Color2Index(c);
  return i == 0 ? '.' : i == 15 ? '#' : "0123456789ABCDEF"[i];
}

class ListboxTest : public WidgetTest {
 protected:
  static constexpr int X0 = 10, Y0 = 10;
  LISTBOX_Handle make(const GUI_ConstString *ppText = kFruit, int w = 120, int h = kListH) {
    return LISTBOX_CreateAsChild(ppText, hParent, X0, Y0, w, h, WM_CF_SHOW);
  }
  // The colours a line is drawn in: its background (the column left of the text) and the set
  // of colours found on it; every line holds the background and, for an item, its text colour.
  std::string lineColours(int line) {
    WM_Exec();
    std::string seen;
    for (char c : region(X0 + 2, Y0 + 2 + line * kLine, 100, kLine)) {
      if (c != '\n' && seen.find(c) == std::string::npos) seen += c;
    }
    return seen;
  }
};

}  // namespace

TEST_F(ListboxTest, SelectionIsClampedScrolledIntoViewAndToldOnce) {
  LISTBOX_Handle h = make();
  SCROLLBAR_Handle hBar = SCROLLBAR_CreateAttached(h, SCROLLBAR_CF_VERTICAL);
  WM_SCROLL_STATE s = {};
  WM_GetScrollState(hBar, &s);
  EXPECT_EQ(std::make_tuple(s.NumItems, s.v, s.PageSize), std::make_tuple(10, 0, 5));
  LISTBOX_SetSel(h, 7);   // item 7 becomes the last visible line
  EXPECT_EQ(SCROLLBAR_GetValue(hBar), 3);
  LISTBOX_SetSel(h, 7);
  EXPECT_EQ(notices, std::vector<Notice>{selChanged(h)});
  EXPECT_EQ(lineColours(4).substr(0, 1), std::string(1, indexChar(0x808080)));   // selected, no focus
  LISTBOX_SetSel(h, 99);
  EXPECT_EQ(LISTBOX_GetSel(h), 9);
  EXPECT_EQ(SCROLLBAR_GetValue(hBar), 5);
  LISTBOX_SetSel(h, 2);   // above the first visible line: it becomes the first
  EXPECT_EQ(SCROLLBAR_GetValue(hBar), 2);
  LISTBOX_SetSel(h, 0);
  notices.clear();
  LISTBOX_DecSel(h);
  EXPECT_EQ(LISTBOX_GetSel(h), 0);
  EXPECT_TRUE(notices.empty());
  LISTBOX_IncSel(h);
  EXPECT_EQ(LISTBOX_GetSel(h), 1);
  LISTBOX_SetSel(h, -3);   // no index before the first item
  EXPECT_EQ(LISTBOX_GetSel(h), 0);
  LISTBOX_SetSel(h, INT_MAX);
  EXPECT_EQ(LISTBOX_GetSel(h), 9);
  LISTBOX_SetSel(h, INT_MIN);
  EXPECT_EQ(LISTBOX_GetSel(h), 0);
  EXPECT_EQ(LISTBOX_GetSel(0), 0);
}

// White on blue with the focus, white on grey without; the other lines black on white.
TEST_F(ListboxTest, SelectedLineShowsWhetherTheListHasTheFocus) {
  LISTBOX_Handle h = make();
  LISTBOX_SetSel(h, 1);
  const std::string plain = {indexChar(GUI_WHITE), indexChar(GUI_BLACK)};
  EXPECT_EQ(lineColours(0), plain);
  EXPECT_EQ(lineColours(1), std::string({indexChar(0x808080), indexChar(GUI_WHITE)}));
  WM_SetFocus(h);
  EXPECT_EQ(lineColours(1), std::string({indexChar(GUI_BLUE), indexChar(GUI_WHITE)}));
  EXPECT_EQ(lineColours(2), plain);
  // Below the last item the box keeps its background
  LISTBOX_SetText(h, kFruit + 8);   // two items
  EXPECT_EQ(lineColours(3), std::string(1, indexChar(GUI_WHITE)));
}

TEST_F(ListboxTest, KeysMoveTheSelectionAndFindFirstLetters) {
  LISTBOX_Handle h = make();
  WM_SetFocus(h);
  struct Step {
    int Key, Sel;
  } keys[] = {{'b', 1}, {'B', 1}, {GUI_KEY_DOWN, 2}, {'h', 8}, {'z', 8}, {GUI_KEY_UP, 7}, {'a', 0}, {GUI_KEY_UP, 0}};
  for (const Step &k : keys) {
    GUI_SendKeyMsg(k.Key, 1);
    GUI_SendKeyMsg(k.Key, 0);
    EXPECT_EQ(LISTBOX_GetSel(h), k.Sel) << "key " << k.Key;
  }
  LISTBOX_AddKey(h, 'c');
  EXPECT_EQ(LISTBOX_GetSel(h), 3);
}

// A press selects the line under the pen, counted from the window's top, clamped to the last
// item; the release is told but stores nothing in the key buffer.
TEST_F(ListboxTest, PenSelectsTheLineUnderIt) {
  LISTBOX_Handle h = make();
  LISTBOX_SetSel(h, 7);   // lines show items 3 to 7
  notices.clear();
  press(X0 + 30, Y0 + 2 * kLine + 5);
  EXPECT_EQ(LISTBOX_GetSel(h), 5);
  lift(X0 + 30, Y0 + 2 * kLine + 5);
  EXPECT_EQ(notices, (std::vector<Notice>{gotFocus(h), selChanged(h), clicked(h), released(h)}));
  EXPECT_EQ(GUI_GetKey(), 0);
  LISTBOX_SetText(h, kFruit + 7);   // three items; the first visible line stays at 3
  LISTBOX_SetSel(h, 0);
  press(X0 + 30, Y0 + 60);
  lift(X0 + 30, Y0 + 60);
  EXPECT_EQ(LISTBOX_GetSel(h), 2);
  LISTBOX_SetText(h, nullptr);
  press(X0 + 30, Y0 + 5);
  lift(X0 + 30, Y0 + 5);
  EXPECT_EQ(LISTBOX_GetSel(h), 0);
}

// A font whose line distance is 0 draws every item on the top line; the pen then picks the
// first visible item instead of dividing by the distance.
TEST_F(ListboxTest, FontWithoutLineDistanceIsSafeToTouch) {
  LISTBOX_Handle h = make();
  LISTBOX_SetSel(h, 7);
  GUI_FONT flat = GUI_Font13_1;
  flat.YDist = 0;
  LISTBOX_SetFont(h, &flat);
  WM_Exec();
  press(X0 + 30, Y0 + 40);
  lift(X0 + 30, Y0 + 40);
  EXPECT_EQ(LISTBOX_GetSel(h), 3);
  SCROLLBAR_Handle hBar = SCROLLBAR_CreateAttached(h, SCROLLBAR_CF_VERTICAL);
  WM_SCROLL_STATE s = {};
  WM_GetScrollState(hBar, &s);
  EXPECT_EQ(s.PageSize, 1);
}

// Attached, the bar lies along the right of the inside area; moved by the user, the list
// follows it and the selection stays.
TEST_F(ListboxTest, AttachedBarScrollsTheList) {
  LISTBOX_Handle h = make();
  SCROLLBAR_Handle hBar = SCROLLBAR_CreateAttached(h, SCROLLBAR_CF_VERTICAL);
  ASSERT_NE(hBar, 0);
  EXPECT_EQ(WM_GetId(hBar), GUI_ID_VSCROLL);
  EXPECT_EQ(toRect(WM_H2P(hBar)->Rect), (Rect{X0 + 107, Y0 + 2, X0 + 117, Y0 + kListH - 3}));
  WM_Exec();
  EXPECT_EQ(lineColours(0).substr(0, 1), std::string(1, indexChar(0x808080)));   // item 0 selected
  notices.clear();
  press(X0 + 112, Y0 + kListH - 5);   // the bar's second arrow
  lift(X0 + 112, Y0 + kListH - 5);
  EXPECT_EQ(SCROLLBAR_GetValue(hBar), 1);
  EXPECT_EQ(LISTBOX_GetSel(h), 0);
  EXPECT_TRUE(notices.empty());   // the list box's parent hears nothing of its bar
  EXPECT_EQ(lineColours(0), std::string({indexChar(GUI_WHITE), indexChar(GUI_BLACK)}));
  EXPECT_EQ(lineColours(4), lineColours(0));   // item 5 drawn on the last line
  LISTBOX_SetSel(h, 9);   // and the bar follows the list
  EXPECT_EQ(SCROLLBAR_GetValue(hBar), 5);
}

TEST_F(ListboxTest, SizeZeroFillsTheFrameWindowsClientArea) {
  FRAMEWIN_Handle hFrame = FRAMEWIN_CreateAsChild(5, 5, 140, 100, hParent, "List", nullptr, WM_CF_SHOW);
  const WM_HWIN hClient = WM_GetClientWindow(hFrame);
  LISTBOX_Handle h = LISTBOX_CreateAsChild(kFruit, hClient, 0, 0, 0, 0, WM_CF_SHOW);
  EXPECT_EQ(toRect(WM_H2P(h)->Rect), toRect(WM_H2P(hClient)->Rect));
  const GUI_WIDGET_CREATE_INFO row = {LISTBOX_CreateIndirect, nullptr, GUI_ID_LISTBOX2, 3, 4, 50, 40, WM_CF_SHOW, 0};
  LISTBOX_Handle hRow = row.pfCreateIndirect(&row, hParent, 1, 2, nullptr);
  EXPECT_EQ(toRect(WM_H2P(hRow)->Rect), (Rect{4, 6, 53, 45}));
  EXPECT_EQ(WM_GetId(hRow), GUI_ID_LISTBOX2);
  LISTBOX_SetText(hRow, kFruit);
  LISTBOX_SetSel(hRow, 4);
  EXPECT_EQ(LISTBOX_GetSel(hRow), 4);
}
