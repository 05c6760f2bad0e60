// The widget base: the frame effects pixel by pixel, the inside rectangle each effect leaves,
// the state operations and when they invalidate, the common messages (the focus notice to the
// parent above all) and drawing in a vertical widget's orientation.
#include "WidgetTest.h"
#include "Widget_Intern.h"

using namespace widgettest;

namespace {

// A bare widget: the base record and nothing else; paints nothing.
void _cbBare(WM_MESSAGE *pMsg) {
  if (WIDGET_HandleActive(pMsg->hWin, pMsg)) WM_DefaultProc(pMsg);
}

WM_HWIN makeBare(int x0, int y0, int w, int h, WM_HWIN hParent, U16 State) {
  return WIDGET__Create<WIDGET>(x0, y0, w, h, hParent, WM_CF_SHOW, _cbBare, State, 0x123);
}

WIDGET *bare(WM_HWIN h) { return (WIDGET *)(void *)WM_H2P(h); }

class WidgetBaseTest : public WidgetTest {
 protected:
  // Draws into the parent window (no children, so no obstacles) over a background of index 3.
  std::string drawn(const std::function<void()> &draw) {
    WM_Exec();
    WM_SelectWindow(hParent);
    draw();
    return region(10, 10, 8, 6);
  }
};

}  // namespace

TEST_F(WidgetBaseTest, EffectFramesAreDrawnInTheirColours) {
  const GUI_RECT r = {10, 10, 17, 15};
  struct Case {
    const char *name;
    void (*pfDraw)(const GUI_RECT *);
    std::string expect;
  } cases[] = {
    {"3D raised", WIDGET_Effect_3D.pfDrawUpRect, picture({
       "........",
       ".#####5.",   // white top and left, 0x555555 inner shadow right and bottom
       ".#33335.",
       ".#33335.",
       ".555555.",
       "........"})},
    {"3D sunken", WIDGET_Effect_3D.pfDrawDownRect, picture({
       "88888888",   // 0x808080 outer shadow, black inner shadow
       "8......#",
       "8.3333C#",   // 0xC0C0C0 inner lit edge, white outer lit edge
       "8.3333C#",
       "8.CCCCC#",
       "8#######"})},
    {"simple raised", WIDGET_Effect_Simple.pfDrawUpRect, picture({
       "........", ".333333.", ".333333.", ".333333.", ".333333.", "........"})},
    {"simple sunken", WIDGET_Effect_Simple.pfDrawDownRect, picture({
       "........", ".333333.", ".333333.", ".333333.", ".333333.", "........"})},
    {"none", WIDGET_Effect_None.pfDrawUpRect, picture({
       "33333333", "33333333", "33333333", "33333333", "33333333", "33333333"})},
  };
  for (const Case &c : cases) {
    WM_InvalidateWindow(hParent);
    EXPECT_EQ(drawn([&] { c.pfDraw(&r); }), c.expect) << c.name;
  }
}

TEST_F(WidgetBaseTest, SunkenFrameLeavesItsLastColourRaisedFrameKeepsTheCallers) {
  const GUI_RECT r = {10, 10, 17, 15};
  drawn([&] {
    GUI_SetColorIndex(9);
    WIDGET_Effect_3D.pfDrawUpRect(&r);
    EXPECT_EQ(GUI_GetColorIndex(), 9);
    WIDGET_Effect_Simple.pfDrawDownRect(&r);
    EXPECT_EQ(GUI_GetColorIndex(), 9);
    WIDGET_Effect_3D.pfDrawDownRect(&r);
    EXPECT_EQ(GUI_GetColorIndex(), GUI_Color2Index(0xC0C0C0));
  });
}

// The frames around the active window and what lies inside them, for each effect as default.
TEST_F(WidgetBaseTest, InsideRectangleShrinksByTheDefaultEffectsSize) {
  struct Case {
    void (*pfSelect)();
    int size;
  } cases[] = {{WIDGET_SetDefaultEffect_None, 0}, {WIDGET_SetDefaultEffect_Simple, 1}, {WIDGET_SetDefaultEffect_3D, 2}};
  for (const Case &c : cases) {
    c.pfSelect();
    WM_HWIN h = makeBare(5, 5, 30, 20, hParent, WIDGET_STATE_ENABLED);
    GUI_RECT r = {};
    WM_MESSAGE Msg = {};
    Msg.MsgId = WM_GET_INSIDE_RECT;
    Msg.Data.p = &r;
    WM_SendMessage(h, &Msg);
    EXPECT_EQ(toRect(r), (Rect{c.size, c.size, 29 - c.size, 19 - c.size}));
    WM_SelectWindow(h);
    bare(h)->pEffect->pfGetRect(&r);
    EXPECT_EQ(toRect(r), (Rect{c.size, c.size, 29 - c.size, 19 - c.size}));
    WM_DeleteWindow(h);
  }
}

TEST_F(WidgetBaseTest, StateOperationsInvalidateOnlyOnAChange) {
  WM_HWIN h = makeBare(5, 5, 30, 20, hParent, WIDGET_STATE_FOCUS);
  auto invalidAfter = [&](const std::function<void()> &op) {
    WM_Exec();
    op();
    return (WM_H2P(h)->Status & WM_SF_INVALID) != 0;
  };
  EXPECT_FALSE(invalidAfter([&] { WIDGET_OrState(h, WIDGET_STATE_FOCUS); }));
  EXPECT_TRUE(invalidAfter([&] { WIDGET_OrState(h, WIDGET_STATE_FOCUS | WIDGET_STATE_USER2); }));
  EXPECT_FALSE(invalidAfter([&] { WIDGET_AndState(h, WIDGET_STATE_USER1); }));
  EXPECT_TRUE(invalidAfter([&] { WIDGET_AndState(h, WIDGET_STATE_USER2); }));
  EXPECT_TRUE(invalidAfter([&] { WIDGET_Enable(h); }));
  EXPECT_FALSE(invalidAfter([&] { WM_EnableWindow(h); }));
  EXPECT_TRUE(invalidAfter([&] { WM_DisableWindow(h); }));
  EXPECT_EQ(bare(h)->State, WIDGET_STATE_FOCUS);
  EXPECT_FALSE(invalidAfter([&] { WIDGET_SetState(h, WIDGET_STATE_FOCUS); }));
  EXPECT_TRUE(invalidAfter([&] { WIDGET_SetState(h, 0); }));
  WIDGET_SetState(0, 5);   // handle 0, and a window too small to be a widget: nothing happens
  WM_HWIN plain = WM_CreateWindowAsChild(0, 0, 5, 5, hParent, 0, nullptr, 0);
  WIDGET_OrState(plain, WIDGET_STATE_FOCUS);
  EXPECT_EQ(WIDGET_HandleActive(plain, nullptr), 1);
}

TEST_F(WidgetBaseTest, QueriesAreAnsweredFromTheRecord) {
  WM_HWIN h = makeBare(5, 5, 30, 20, hParent, WIDGET_STATE_ENABLED);
  auto ask = [&](int MsgId) {
    WM_MESSAGE Msg = {};
    Msg.MsgId = MsgId;
    Msg.Data.v = 77;
    WM_SendMessage(h, &Msg);
    return Msg.Data.v;
  };
  EXPECT_EQ(WM_GetId(h), 0x123);
  EXPECT_EQ(ask(WM_GET_ACCEPT_FOCUS), 0);
  EXPECT_EQ(ask(WM_GET_HAS_FOCUS), 0);
  WIDGET_OrState(h, WIDGET_STATE_FOCUSSABLE | WIDGET_STATE_FOCUS);
  EXPECT_EQ(ask(WM_GET_ACCEPT_FOCUS), 1);
  EXPECT_EQ(ask(WM_GET_HAS_FOCUS), WIDGET_STATE_FOCUS);
  WM_MESSAGE Other = {};
  Other.MsgId = WM_USER;
  EXPECT_EQ(WIDGET_HandleActive(h, &Other), 1);   // not the base's: left to the widget
}

// The parent's default handling clears Data.v of the notice; in a record of its own that does not
// reach the focus offer, which the widget accepts.
TEST_F(WidgetBaseTest, FocusIsAcceptedAndTheParentToldInARecordOfItsOwn) {
  WM_HWIN a = makeBare(5, 5, 30, 20, hParent, 0);
  WM_HWIN b = makeBare(5, 40, 30, 20, hParent, 0);
  EXPECT_EQ(WM_SetFocus(a), 1);
  EXPECT_EQ(bare(a)->State & WIDGET_STATE_FOCUS, WIDGET_STATE_FOCUS);
  EXPECT_EQ(WM_SetFocus(b), 1);
  EXPECT_EQ(bare(a)->State & WIDGET_STATE_FOCUS, 0);
  EXPECT_EQ(bare(b)->State & WIDGET_STATE_FOCUS, WIDGET_STATE_FOCUS);
  EXPECT_EQ(notices, (std::vector<Notice>{gotFocus(a), {WM_NOTIFY_CHILD_HAS_FOCUS, a, 0}, gotFocus(b)}));
}

TEST_F(WidgetBaseTest, DefaultEffectAppliesToWidgetsCreatedAfterwards) {
  WM_HWIN before = makeBare(5, 5, 30, 20, hParent, 0);
  WIDGET_SetDefaultEffect_Simple();
  WM_HWIN after = makeBare(5, 40, 30, 20, hParent, 0);
  WIDGET_SetDefaultEffect(nullptr);   // no table: the default stays
  WM_HWIN later = makeBare(50, 40, 30, 20, hParent, 0);
  EXPECT_EQ(bare(before)->pEffect, &WIDGET_Effect_3D);
  EXPECT_EQ(bare(after)->pEffect, &WIDGET_Effect_Simple);
  EXPECT_EQ(bare(later)->pEffect, &WIDGET_Effect_Simple);
}

// A vertical widget 20 wide and 100 high: its x axis runs down the window, its y axis from the
// right edge to the left.
TEST_F(WidgetBaseTest, VerticalWidgetsDrawRotated) {
  WM_HWIN h = makeBare(100, 0, 20, 100, hParent, WIDGET_STATE_VERTICAL);
  WIDGET *p = bare(h);
  EXPECT_EQ(WIDGET__GetXSize(p), 100);
  EXPECT_EQ(WIDGET__GetYSize(p), 20);
  EXPECT_EQ(WIDGET__GetWindowSizeX(h), 100);
  EXPECT_EQ(WIDGET__GetWindowSizeX(hParent), 160);
  WM_Exec();
  WM_SelectWindow(h);
  GUI_RECT r;
  WIDGET__GetClientRect(p, &r);
  EXPECT_EQ(toRect(r), (Rect{0, 0, 99, 19}));
  GUI_SetColorIndex(9);
  WIDGET__FillRectEx(p, nullptr);   // the whole client area, rotated back onto the window
  for (int y = 0; y < 100; y++) ASSERT_EQ(region(100, y, 20, 1), std::string(20, '9')) << y;
  GUI_SetColorIndex(15);
  const GUI_RECT part = {10, 2, 29, 5};   // 20 along the widget, 4 across, 2 from its top
  WIDGET__FillRectEx(p, &part);
  EXPECT_EQ(region(100 + 13, 9, 6, 22), picture({
    "999999", "9####9", "9####9", "9####9", "9####9", "9####9", "9####9", "9####9", "9####9", "9####9",
    "9####9", "9####9", "9####9", "9####9", "9####9", "9####9", "9####9", "9####9", "9####9", "9####9",
    "9####9", "999999"}));   // columns 19 - 5 .. 19 - 2, rows 10 .. 29
  GUI_SetColorIndex(0);
  WIDGET__DrawVLine(p, 50, 0, 3);   // at widget x 50: a row of the window, from its right edge
  EXPECT_EQ(region(100, 50, 20, 1), "9999999999999999....");
}
