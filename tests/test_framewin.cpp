// The frame window: layout of title bar and client window, the paint recipe, the title text's
// place, dragging with the pointer capture, Tab moving the focus among the widgets of the client
// window with the title bar showing it, and what the application's callback receives.
#include "WidgetTest.h"

using namespace widgettest;

namespace {

Rect clientOf(FRAMEWIN_Handle h) {
  const WM_Obj *pClient = WM_H2P(WM_GetClientWindow(h));
  const WM_Obj *pFrame = WM_H2P(h);
  return {pClient->Rect.x0 - pFrame->Rect.x0, pClient->Rect.y0 - pFrame->Rect.y0,
          pClient->Rect.x1 - pFrame->Rect.x0, pClient->Rect.y1 - pFrame->Rect.y0};
}

// The bounding box of the pixels of one colour index inside a screen area, or {0,0,-1,-1}.
Rect inkBox(int x0, int y0, int x1, int y1, unsigned index) {
  Rect r{0, 0, -1, -1};
  bool any = false;
  for (int y = y0; y <= y1; y++)
    for (int x = x0; x <= x1; x++)
      if (LCD_L0_GetPixelIndex(x, y) == index) {
        r = any ? Rect{std::min(r.x0, x), std::min(r.y0, y), std::max(r.x1, x), std::max(r.y1, y)}
                : Rect{x, y, x, y};
        any = true;
      }
  return r;
}

std::vector<std::pair<int, WM_HWIN>> appMessages;

void _cbApp(WM_MESSAGE *pMsg) { appMessages.push_back({pMsg->MsgId, pMsg->hWin}); }

}  // namespace

TEST_F(WidgetTest, FrameWindowLayoutFollowsTheFontAndTheDefaults) {
  FRAMEWIN_Handle h = FRAMEWIN_CreateAsChild(10, 5, 200, 100, 0, "Title", nullptr, WM_CF_SHOW);
  ASSERT_NE(h, 0);
  EXPECT_EQ(clientOf(h), (Rect{3, 16, 196, 96}));   // title 12: 8 + 2 is less than the caption size
  GUI_RECT r;
  WM_MESSAGE msg = {};
  msg.MsgId = WM_GETCLIENTRECT;
  msg.Data.p = &r;
  WM_SendMessage(h, &msg);
  EXPECT_EQ(toRect(r), (Rect{3, 16, 196, 96}));
  FRAMEWIN_SetFont(h, &GUI_Font13_1);
  EXPECT_EQ(clientOf(h), (Rect{3, 19, 196, 96}));   // title 15: 13 + 2
  WM_DeleteWindow(h);

  FRAMEWIN_SetDefaultBorderSize(5);
  FRAMEWIN_SetDefaultCaptionSize(20);
  h = FRAMEWIN_Create("Title", nullptr, WM_CF_SHOW, 0, 0, 100, 80);
  EXPECT_EQ(clientOf(h), (Rect{5, 26, 94, 74}));
  FRAMEWIN_SetDefaultBorderSize(FRAMEWIN_BORDER_DEFAULT);
  FRAMEWIN_SetDefaultCaptionSize(FRAMEWIN_CAPTIONSIZE_DEFAULT);
  EXPECT_EQ(WM_GetClientWindow(0), 0);
  WM_DeleteWindow(h);
}

// Border 0xAAAAAA (index 10), inactive bar 0x404040 (4), client 0xC0C0C0 (12), and the raised
// 3D frame along the outer edge: black outline, white inside it top and left, 0x555555 (5)
// bottom and right. Only the first line of the band under the title shows.
TEST_F(WidgetTest, FrameWindowPaintsBorderTitleBarAndClient) {
  FRAMEWIN_Handle h = FRAMEWIN_CreateAsChild(10, 10, 20, 24, 0, nullptr, nullptr, WM_CF_SHOW);
  EXPECT_EQ(shown(9, 9, 22, 26), picture({
      "3333333333333333333333",
      "3....................3",
      "3.#################5.3",
      "3.#AAAAAAAAAAAAAAAA5.3",
      "3.#A44444444444444A5.3",
      "3.#A44444444444444A5.3",
      "3.#A44444444444444A5.3",
      "3.#A44444444444444A5.3",
      "3.#A44444444444444A5.3",
      "3.#A44444444444444A5.3",
      "3.#A44444444444444A5.3",
      "3.#A44444444444444A5.3",
      "3.#A44444444444444A5.3",
      "3.#A44444444444444A5.3",
      "3.#A44444444444444A5.3",
      "3.#A44444444444444A5.3",
      "3.#AAAAAAAAAAAAAAAA5.3",
      "3.#ACCCCCCCCCCCCCCA5.3",
      "3.#ACCCCCCCCCCCCCCA5.3",
      "3.#ACCCCCCCCCCCCCCA5.3",
      "3.#ACCCCCCCCCCCCCCA5.3",
      "3.#ACCCCCCCCCCCCCCA5.3",
      "3.#AAAAAAAAAAAAAAAA5.3",
      "3.555555555555555555.3",
      "3....................3",
      "3333333333333333333333"}));
  FRAMEWIN_SetActive(h, 1);   // entry 0 becomes the active colour
  EXPECT_EQ(shown(14, 14, 1, 1), std::string(1, "0123456789ABCDEF"[GUI_Color2Index(0xFF0000)]));
  FRAMEWIN_SetClientColor(h, GUI_WHITE);
  EXPECT_EQ(shown(14, 28, 1, 1), "#");
  WM_DeleteWindow(h);
}

// The title starts at (FrameSize + XOff, FrameSize + YOff) = (4, 4); centred on a 200-pixel
// window it sits around x = 3 + (196 - 3) / 2 = 99. Compared with the same text drawn directly.
TEST_F(WidgetTest, FrameWindowTitlePositionAndAlignment) {
  const unsigned white = 15;
  GUI_SetFont(&GUI_Font8_1);
  GUI_SetColor(GUI_WHITE);
  GUI_DispStringAt("Hi", 0, 200);
  const Rect ink = inkBox(0, 200, 40, 210, white);
  GUI_SetTextAlign(GUI_TA_HCENTER);
  GUI_DispStringAt("Hi", 100, 220);
  const Rect centred = inkBox(60, 220, 140, 230, white);
  GUI_SetTextAlign(GUI_TA_LEFT);

  FRAMEWIN_Handle h = FRAMEWIN_CreateAsChild(0, 0, 200, 60, 0, "Hi", nullptr, WM_CF_SHOW);
  WM_Exec();
  EXPECT_EQ(inkBox(3, 3, 196, 14, white), (Rect{ink.x0 + 4, ink.y0 - 200 + 4, ink.x1 + 4, ink.y1 - 200 + 4}));
  FRAMEWIN_SetTextAlign(h, GUI_TA_HCENTER);
  WM_Exec();
  EXPECT_EQ(inkBox(3, 3, 196, 14, white),
            (Rect{centred.x0 - 1, centred.y0 - 220 + 4, centred.x1 - 1, centred.y1 - 220 + 4}));
  WM_DeleteWindow(h);
}

TEST_F(WidgetTest, FrameWindowSettersInvalidateOnlyOnAChange) {
  FRAMEWIN_Handle h = FRAMEWIN_CreateAsChild(0, 0, 60, 40, 0, "A", nullptr, WM_CF_SHOW);
  WM_Exec();
  static const char same[] = "A";
  struct Case {
    const char *name;
    std::function<void()> set;
    bool invalidates;
  };
  const Case cases[] = {
      {"same title text", [&] { FRAMEWIN_SetText(h, same); }, false},
      {"other title text", [&] { FRAMEWIN_SetText(h, "B"); }, true},
      {"null title", [&] { FRAMEWIN_SetText(h, nullptr); }, true},
      {"null title again", [&] { FRAMEWIN_SetText(h, nullptr); }, true},
      {"same bar colour", [&] { FRAMEWIN_SetBarColor(h, 1, FRAMEWIN_BARCOLOR_ACTIVE_DEFAULT); }, false},
      {"bar colour index out of range", [&] { FRAMEWIN_SetBarColor(h, 2, GUI_RED); }, false},
      {"bar colour", [&] { FRAMEWIN_SetBarColor(h, 1, GUI_RED); }, true},
      {"text colour", [&] { FRAMEWIN_SetTextColor(h, GUI_RED); }, true},
      {"handle 0", [&] { FRAMEWIN_SetText(0, "x"); FRAMEWIN_SetFont(0, &GUI_Font13_1); FRAMEWIN_SetTextAlign(0, 1);
                         FRAMEWIN_SetTextPos(0, 1, 1); FRAMEWIN_SetActive(0, 1); FRAMEWIN_SetClientColor(0, 0); }, false},
      {"a window of another type", [&] { FRAMEWIN_SetText(hParent, "x"); FRAMEWIN_SetBarColor(hParent, 0, 0); }, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    c.set();
    EXPECT_EQ(WM__NumInvalidWindows != 0, c.invalidates);
    WM_Exec();
  }
  EXPECT_EQ(FRAMEWIN_GetDefaultBarColor(2), 0u);
  WM_DeleteWindow(h);
}

// A movable frame follows the pen while it holds the capture, wherever the pen goes; the lift
// ends the capture. A frame made by FRAMEWIN_Create does not move.
TEST_F(WidgetTest, DraggingAMovableFrameWindowMovesItWithThePen) {
  const GUI_WIDGET_CREATE_INFO row = {FRAMEWIN_CreateIndirect, "Drag", 0, 20, 30, 100, 60, FRAMEWIN_CF_MOVEABLE, 0};
  FRAMEWIN_Handle h = FRAMEWIN_CreateIndirect(&row, 0, 5, 5, nullptr);
  WM_ShowWindow(h);
  EXPECT_EQ(toRect(WM_H2P(h)->Rect), (Rect{25, 35, 124, 94}));
  press(40, 40);   // the title bar, grabbed at (15, 5) of the frame
  EXPECT_TRUE(WM_HasCaptured(h));
  EXPECT_EQ(WM__hWinFocus, h);
  press(60, 50);
  EXPECT_EQ(toRect(WM_H2P(h)->Rect), (Rect{45, 45, 144, 104}));
  press(300, 200);   // beyond the window: the capture keeps the messages coming
  EXPECT_EQ(toRect(WM_H2P(h)->Rect), (Rect{285, 195, 384, 254}));
  EXPECT_EQ(clientOf(h), (Rect{3, 16, 96, 56}));   // the client window moved along
  lift(300, 200);
  EXPECT_FALSE(WM_HasCaptured(h));
  press(300, 200);   // a new grab at the same point does not jump
  EXPECT_EQ(toRect(WM_H2P(h)->Rect), (Rect{285, 195, 384, 254}));
  lift(300, 200);
  WM_DeleteWindow(h);

  h = FRAMEWIN_Create("Fixed", nullptr, WM_CF_SHOW, 20, 30, 100, 60);
  WM_HWIN hOther = FRAMEWIN_Create("Other", nullptr, WM_CF_SHOW, 50, 40, 100, 60);
  press(25, 33);
  EXPECT_EQ(children(WM_HBKWIN).back(), h);   // raised above the other frame
  press(60, 50);
  lift(60, 50);
  EXPECT_EQ(toRect(WM_H2P(h)->Rect), (Rect{20, 30, 119, 89}));
  WM_DeleteWindow(h);
  WM_DeleteWindow(hOther);
}

// The client hands the application its paint (addressed to the client, after clearing) and
// every other message with the frame as the receiver.
TEST_F(WidgetTest, FrameWindowForwardsTheClientsMessagesToTheApplication) {
  appMessages.clear();
  FRAMEWIN_Handle h = FRAMEWIN_CreateAsChild(0, 0, 60, 40, 0, "A", _cbApp, WM_CF_SHOW);
  const WM_HWIN hClient = WM_GetClientWindow(h);
  EXPECT_EQ(appMessages, (std::vector<std::pair<int, WM_HWIN>>{{WM_CREATE, h}}));
  appMessages.clear();
  WM_Exec();
  EXPECT_EQ(appMessages, (std::vector<std::pair<int, WM_HWIN>>{{WM_PAINT, hClient}}));
  appMessages.clear();
  press(10, 30);
  lift(10, 30);
  WM_MESSAGE msg = {};
  msg.MsgId = WM_USER;
  WM_SendMessage(hClient, &msg);
  EXPECT_EQ(WM_GetBkColor(hClient), (GUI_COLOR)FRAMEWIN_CLIENTCOLOR_DEFAULT);
  WM_DeleteWindow(h);
  EXPECT_EQ(appMessages, (std::vector<std::pair<int, WM_HWIN>>{
                             {WM_TOUCH, h}, {WM_TOUCH, h}, {WM_USER, h}, {WM_DELETE, h}}));
}

// Tab pressed in a widget inside moves the focus on; the title bar is in the active colour while
// a widget inside has the focus and turns inactive when the focus leaves the frame, and
// touching the title gives the focus back to the widget that had it.
TEST_F(WidgetTest, TabMovesTheFocusAndTheTitleBarShowsWhereItIs) {
  FRAMEWIN_Handle h = FRAMEWIN_CreateAsChild(0, 0, 100, 80, 0, nullptr, nullptr, WM_CF_SHOW);
  const WM_HWIN hClient = WM_GetClientWindow(h);
  const BUTTON_Handle b1 = BUTTON_CreateAsChild(5, 5, 30, 20, hClient, 1, WM_CF_SHOW);
  const BUTTON_Handle b2 = BUTTON_CreateAsChild(40, 5, 30, 20, hClient, 2, WM_CF_SHOW);
  const unsigned active = (unsigned)GUI_Color2Index(FRAMEWIN_BARCOLOR_ACTIVE_DEFAULT);
  const unsigned inactive = (unsigned)GUI_Color2Index(FRAMEWIN_BARCOLOR_INACTIVE_DEFAULT);
  auto bar = [&] { return shown(50, 8, 1, 1)[0] == "0123456789ABCDEF"[active] ? active : inactive; };
  auto tab = [] {
    WM_OnKey(GUI_KEY_TAB, 1);
    WM_OnKey(GUI_KEY_TAB, 0);
  };
  EXPECT_EQ(WM_SetFocusOnNextChild(h), hClient);   // as a dialog starts: the client passes it on
  EXPECT_EQ(WM__hWinFocus, b1);
  EXPECT_EQ(bar(), active);
  tab();
  EXPECT_EQ(WM__hWinFocus, b2);
  EXPECT_EQ(bar(), active);
  tab();   // the last one: the focus stays, the client forgets its focused child
  EXPECT_EQ(WM__hWinFocus, b2);
  EXPECT_EQ(WM_GetFocussedChild(hClient), 0);
  tab();
  EXPECT_EQ(WM__hWinFocus, b1);
  WM_HWIN hOutside = BUTTON_CreateAsChild(0, 0, 10, 10, hParent, 3, WM_CF_SHOW);
  WM_SetFocus(hOutside);
  EXPECT_EQ(bar(), inactive);
  press(50, 8);
  lift(50, 8);
  EXPECT_EQ(WM__hWinFocus, b1);
  EXPECT_EQ(bar(), active);
  WM_DeleteWindow(h);
}
