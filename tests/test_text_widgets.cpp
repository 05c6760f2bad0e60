// The display-only windows: the text widget on its parent's background, the terminal's buffer
// and paint, the marquee's cells and its timer; none of their operations reaches a window of
// another type or handle 0, and deleting them gives back every block.
#include "WidgetTest.h"

#include <string>

using namespace widgettest;

namespace {

// The same text drawn directly, as the widget must show it: an independent picture.
std::string drawnDirectly(const char *s, const GUI_RECT &r, int Align, GUI_COLOR Bk) {
  WM_HWIN h = WM_CreateWindow(r.x0, r.y0, r.x1 - r.x0 + 1, r.y1 - r.y0 + 1, WM_CF_SHOW, nullptr, 0);
  WM_SelectWindow(h);
  GUI_SetBkColor(Bk);
  GUI_Clear();
  GUI_SetColor(GUI_BLACK);
  GUI_SetFont(&GUI_Font13_1);
  GUI_RECT rClient = {0, 0, (I16)(r.x1 - r.x0), (I16)(r.y1 - r.y0)};
  GUI_DispStringInRect(s, &rClient, Align);
  std::string pic = region(r.x0, r.y0, r.x1 - r.x0 + 1, r.y1 - r.y0 + 1);
  WM_DeleteWindow(h);
  WM_Exec();
  return pic;
}

}  // namespace

TEST_F(WidgetTest, TextWidgetShowsItsLinesOnTheParentsBackground) {
  const char *s = "Line1\nLine2";
  const int Align = TEXT_CF_HCENTER | TEXT_CF_VCENTER;
  const GUI_RECT r = {20, 20, 99, 59};
  const std::string onDialogGrey = drawnDirectly(s, r, Align, DIALOG_BKCOLOR0_DEFAULT);
  const std::string onParent = drawnDirectly(s, r, Align, GUI_Index2Color(3));

  // The parent answers no colour: the dialog background.
  TEXT_Handle hDesk = TEXT_CreateAsChild(20, 20, 80, 40, 0, 7, WM_CF_SHOW, s, Align);
  EXPECT_EQ(shown(20, 20, 80, 40), onDialogGrey);
  EXPECT_EQ(WM_GetId(hDesk), 0);   // the identifier is not kept
  WM_DeleteWindow(hDesk);

  // A frame window's client answers its client colour.
  FRAMEWIN_Handle hFrame = FRAMEWIN_CreateAsChild(0, 0, 160, 120, 0, nullptr, nullptr, WM_CF_SHOW);
  FRAMEWIN_SetClientColor(hFrame, GUI_Index2Color(3));
  const GUI_WIDGET_CREATE_INFO row = {TEXT_CreateIndirect, s, 0, 7, 2, 80, 40, (U16)Align, 0};
  TEXT_Handle h = TEXT_CreateIndirect(&row, WM_GetClientWindow(hFrame), 10, 2, nullptr);   // client at (3, 16)
  WM_ShowWindow(h);
  EXPECT_EQ(shown(20, 20, 80, 40), onParent);
  WM_DeleteWindow(hFrame);

  // Keys pass on to the parent; the focus is refused.
  EXPECT_EQ(WM_SetFocus(TEXT_Create(0, 0, 10, 10, 0, WM_CF_SHOW, "x", 0)), 0);
  EXPECT_EQ(TEXT_GetDefaultFont(), &GUI_Font13_1);
}

TEST_F(WidgetTest, TerminalKeepsAtMostItsLengthAndStartsOverWhenFull) {
  TERMINAL_Handle h = TERMINAL_Create(0, 0, 100, 40, 10, WM_CF_SHOW);
  ASSERT_NE(h, 0);
  char buf[32];
  auto text = [&] {
    TERMINAL_GetText(h, buf, sizeof buf);
    return std::string(buf);
  };
  struct Step {
    const char *add;
    const char *expect;
  };
  const Step steps[] = {
      {"12345", "12345"},
      {"12345", "1234512345"},     // exactly full
      {"X", "X"},                  // does not fit: everything before goes
      {"12345678901", "X"},        // longer than the buffer: nothing changes
      {nullptr, "X"},
      {"", "X"},
      {"123456789", "X123456789"},
  };
  for (const Step &s : steps) {
    TERMINAL_Add(h, s.add);
    EXPECT_EQ(text(), s.expect) << (s.add ? s.add : "null");
  }
  TERMINAL_Add(h, "abcdef");   // 10 + 6 does not fit
  TERMINAL_GetText(h, buf, 4);
  EXPECT_EQ(std::string(buf), "abc");
  TERMINAL_GetText(h, buf, 1);
  EXPECT_EQ(std::string(buf), "");

  // Handle 0 and a window of another type are left alone.
  strcpy(buf, "keep");
  TERMINAL_GetText(0, buf, sizeof buf);
  TERMINAL_GetText(hParent, buf, sizeof buf);
  EXPECT_EQ(std::string(buf), "keep");
  TERMINAL_Add(0, "x");
  TERMINAL_SetFont(0, &GUI_Font8_1);
  TERMINAL_SetFont(hParent, &GUI_Font8_1);
  TERMINAL_Add(hParent, "x");
  WM_DeleteWindow(h);

  EXPECT_EQ(TERMINAL_Create(0, 0, 10, 10, GUI_ALLOC_SIZE, WM_CF_SHOW), 0);   // no room for the buffer
  EXPECT_EQ(TERMINAL_Create(0, 0, 10, 10, -1, WM_CF_SHOW), 0);
  const GUI_WIDGET_CREATE_INFO row = {TERMINAL_CreateIndirect, nullptr, 3, 1, 2, 50, 20, WM_CF_SHOW, 0};
  h = TERMINAL_CreateIndirect(&row, 0, 10, 20, nullptr);
  EXPECT_EQ(toRect(WM_H2P(h)->Rect), (Rect{11, 22, 60, 41}));
  TERMINAL_Add(h, "abcd");   // the row's Id is the length
  TERMINAL_Add(h, "abc");
  TERMINAL_GetText(h, buf, sizeof buf);
  EXPECT_EQ(std::string(buf), "abc");
}

// Black on white, 3 pixels in from the left, no scrolling: lines that do not fit are cut off.
TEST_F(WidgetTest, TerminalPaintsItsTextFromTheTopLeft) {
  TERMINAL_Handle h = TERMINAL_Create(10, 10, 60, 20, 100, WM_CF_SHOW);
  TERMINAL_SetFont(h, &GUI_Font8_1);
  TERMINAL_Add(h, "ab\ncd\nef\ngh");
  WM_Exec();
  WM_HWIN hRef = WM_CreateWindow(10, 110, 60, 20, WM_CF_SHOW, nullptr, 0);
  WM_SelectWindow(hRef);
  GUI_SetBkColor(GUI_WHITE);
  GUI_Clear();
  GUI_SetColor(GUI_BLACK);
  GUI_SetFont(&GUI_Font8_1);
  GUI_DispStringAt("ab", 3, 0);
  GUI_DispStringAt("cd", 3, 8);
  GUI_DispStringAt("ef", 3, 16);   // cut at the window's bottom edge
  EXPECT_EQ(region(10, 10, 60, 20), region(10, 110, 60, 20));
  WM_DeleteWindow(hRef);
  WM_DeleteWindow(h);
}

// The text drawn directly at (10, 150) over a field of index 3, as a marquee over the parent
// must show it: on the display glyphs paint only their set bits, so the cells keep what lay below.
std::string drawnOverParent(const GUI_FONT *pFont, GUI_COLOR Color, GUI_COLOR BkColor) {
  LCD_SetClipRectMax();
  GUI_SetColorIndex(3);
  LCD_FillRect(10, 150, 21, 157);
  GUI_SetFont(pFont);
  GUI_SetColor(Color);
  GUI_SetBkColor(BkColor);
  GUI_DispStringAt("Hi", 10, 150);
  return region(10, 150, 12, 8);
}

// The text at the top-left in the marquee's colours, nothing else of the window painted, and
// nothing moves as time passes; the timer and the text go with the window.
TEST_F(WidgetTest, MarqueeShowsItsTextStillInItsColours) {
  WM_Exec();   // the parent window below paints its colour 3
  const int usedBefore = GUI_ALLOC.NumUsedBlocks;
  MARQUEE_Handle h = MARQUEE_Create(10, 10, 60, 20, 0);
  ASSERT_NE(h, 0);
  EXPECT_EQ(GUI_ALLOC.NumUsedBlocks, usedBefore + 2);   // the window and its timer
  MARQUEE_SetText(h, "Hi");
  EXPECT_EQ(GUI_ALLOC.NumUsedBlocks, usedBefore + 3);
  const std::string cells = shown(10, 10, 12, 8);
  EXPECT_EQ(region(22, 10, 48, 20), region(100, 100, 48, 20));   // beyond the text: what was there
  EXPECT_EQ(region(10, 18, 12, 12), region(100, 100, 12, 12));
  WM_SelectWindow(0);
  EXPECT_EQ(cells, drawnOverParent(&GUI_Font6x8, GUI_WHITE, GUI_BLACK));
  EXPECT_NE(cells.find('#'), std::string::npos);
  for (int i = 0; i < 10; i++) GUI_Exec();   // each step reads the board keys: time passes
  EXPECT_EQ(region(10, 10, 12, 8), cells);

  MARQUEE_SetBkColor(h, GUI_WHITE);
  MARQUEE_SetTextColor(h, GUI_BLACK);
  MARQUEE_SetFont(h, &GUI_Font8_1);
  WM_SelectWindow(h);
  GUI_SetBkColorIndex(3);
  GUI_Clear();   // the parent's colour under the new, black text
  WM_InvalidateWindow(h);
  const std::string black = shown(10, 10, 12, 8);
  WM_SelectWindow(0);
  EXPECT_EQ(black, drawnOverParent(&GUI_Font8_1, GUI_BLACK, GUI_WHITE));
  EXPECT_NE(black.find('.'), std::string::npos);

  for (MARQUEE_Handle bad : {(MARQUEE_Handle)0, hParent}) {
    MARQUEE_SetText(bad, "x");
    MARQUEE_SetFont(bad, &GUI_Font13_1);
    MARQUEE_SetBkColor(bad, GUI_RED);
    MARQUEE_SetTextColor(bad, GUI_RED);
  }
  EXPECT_EQ(WM__NumInvalidWindows, 0);
  WM_DeleteWindow(h);
  EXPECT_EQ(GUI_ALLOC.NumUsedBlocks, usedBefore);
}
