// The window tree: creation order and deletion, stale handles, the default handling of messages,
// creation flags and activation, and creation with a full heap.
#include "WmTest.h"

using namespace wmtest;

TEST_F(WmTest, CreationOrdersTheListsAndDeletionRemovesChildrenFirst) {
  WM_HWIN p = makeWin(100, 50, 200, 100, 0, WM_CF_SHOW, 1);
  WM_HWIN c1 = makeWin(10, 20, 0, 0, p, WM_CF_SHOW, 2);
  EXPECT_EQ(toRect(WM_H2P(c1)->Rect), (Rect{110, 70, 309, 169}));   // size 0 takes the parent's
  WM_HWIN s = makeWin(0, 0, 10, 10, p, WM_CF_SHOW | WM_CF_STAYONTOP | WM_CF_HASTRANS | WM_CF_MEMDEV, 3);
  EXPECT_EQ(statusAtCreate & (WM_SF_STAYONTOP | WM_SF_HASTRANS | WM_SF_MEMDEV), 0);
  EXPECT_EQ(WM_H2P(s)->Status & (WM_SF_STAYONTOP | WM_SF_HASTRANS | WM_SF_MEMDEV),
            WM_SF_STAYONTOP | WM_SF_HASTRANS | WM_SF_MEMDEV);
  WM_HWIN c2 = makeWin(0, 0, 10, 10, p, WM_CF_SHOW, 4);
  WM_HWIN g = makeWin(0, 0, 5, 5, c2, WM_CF_SHOW, 5);
  WM_HWIN s2 = makeWin(0, 0, 10, 10, p, WM_CF_SHOW | WM_CF_STAYONTOP, 6);
  EXPECT_EQ(children(p), (std::vector<WM_HWIN>{c1, c2, s, s2}));
  EXPECT_EQ(linList(), (std::vector<WM_HWIN>{WM__FirstWin, s2, g, c2, s, c1, p}));
  EXPECT_EQ(WM__NumWindows, 7);
  WM_Exec();
  events.clear();

  WM_DeleteWindow(p);
  std::vector<Event> deletes;
  for (const Event &e : events)
    if (e.MsgId == WM_DELETE) deletes.push_back(e);
  EXPECT_EQ(deletes, (std::vector<Event>{{c1, WM_DELETE, {}}, {g, WM_DELETE, {}}, {c2, WM_DELETE, {}},
                                         {s, WM_DELETE, {}}, {s2, WM_DELETE, {}}, {p, WM_DELETE, {}}}));
  for (WM_HWIN h : {p, c1, s, c2, g, s2}) EXPECT_FALSE(WM_IsWindow(h)) << h;
  EXPECT_EQ(linList(), (std::vector<WM_HWIN>{WM__FirstWin}));
  // The uncovered area is left to the desktop to repaint.
  const WM_Obj *pDesk = WM_H2P(WM__FirstWin);
  EXPECT_TRUE(pDesk->Status & WM_SF_INVALID);
  EXPECT_EQ(toRect(pDesk->InvalidRect), (Rect{100, 50, 309, 169}));   // c1 reached beyond p
  EXPECT_EQ(GUI_GetUsedMem(), usedMem);
  EXPECT_EQ(GUI_ALLOC_GetNumFreeBytes(), freeBytes);

  WM_DeleteWindow(WM_HBKWIN);   // the desktop lives for the whole run
  EXPECT_TRUE(WM_IsWindow(WM_HBKWIN));
  EXPECT_EQ(WM__NumWindows, 1);
}

// After deletion the handle may name a block of another kind; nothing may read or write it as a
// window. The block here is filled with 0xFF, so a window record read from it would have every
// status bit set and a wild callback.
TEST_F(WmTest, StaleHandlesReachNothing) {
  WM_HWIN h = makeWin(10, 10, 30, 30, 0, WM_CF_SHOW, 1);
  WM_Exec();
  WM_DeleteWindow(h);
  WM_Exec();
  events.clear();
  GUI_HMEM other = GUI_ALLOC_Alloc((int)sizeof(WM_Obj) + 16);
  ASSERT_EQ(other, h);
  const int size = (int)sizeof(WM_Obj) + 16;
  memset(GUI_ALLOC_h2p(other), 0xFF, (size_t)size);
  U16 invalid = WM__NumInvalidWindows;
  WM_MESSAGE msg = {};
  msg.MsgId = WM_USER;
  GUI_RECT r = {0, 0, 5, 5};
  const std::function<void()> ops[] = {
      [&] { WM_SendMessage(h, &msg); },
      [&] { WM__SendMessage(h, &msg); },
      [&] { WM__SendMessageNoPara(h, WM_USER); },
      [&] { WM_SendToParent(h, &msg); },
      [&] { WM_InvalidateWindow(h); },
      [&] { WM_InvalidateRect(h, &r); },
      [&] { WM_ValidateWindow(h); },
      [&] { WM_ValidateRect(h, &r); },
      [&] { WM_Paint(h); },
      [&] { WM_ShowWindow(h); },
      [&] { WM_HideWindow(h); },
      [&] { WM_SetHasTrans(h); },
      [&] { WM_ClrHasTrans(h); },
      [&] { WM_EnableMemdev(h); },
      [&] { WM_DisableMemdev(h); },
      [&] { WM_MoveWindow(h, 1, 1); },
      [&] { WM_MoveTo(h, 0, 0); },
      [&] { WM_ResizeWindow(h, 1, 1); },
      [&] { WM_SetSize(h, 1, 1); },
      [&] { WM_BringToTop(h); },
      [&] { WM_BringToBottom(h); },
      [&] { EXPECT_EQ(WM_GetParent(h), 0); EXPECT_EQ(WM_GetNextSibling(h), 0); },
      [&] { EXPECT_EQ(WM_GetWindowSizeX(h), 0); EXPECT_EQ(WM_GetDialogItem(h, 0), 0); },
      [&] { EXPECT_EQ(WM_SetCallback(h, _cbFill), nullptr); },
      [&] { WM_DeleteWindow(h); },
      [&] { WM_SelectWindow(h); EXPECT_EQ(WM_GetActiveWindow(), 0); },
      [&] { EXPECT_EQ(WM_CreateWindowAsChild(0, 0, 5, 5, h, WM_CF_SHOW, _cbFill, 0), 0); },
  };
  for (size_t i = 0; i < sizeof ops / sizeof ops[0]; i++) {
    ops[i]();
    const U8 *p = (const U8 *)GUI_ALLOC_h2p(other);
    EXPECT_TRUE(std::all_of(p, p + size, [](U8 b) { return b == 0xFF; })) << "operation " << i;
    EXPECT_TRUE(events.empty()) << "operation " << i;
    EXPECT_EQ(WM__NumInvalidWindows, invalid) << "operation " << i;
    EXPECT_EQ(WM__NumWindows, 1);
  }
  WM_SelectWindow(0);
  EXPECT_EQ(WM_GetActiveWindow(), WM__FirstWin);
  GUI_ALLOC_Free(other);
}

// A callback that deletes its own window while it is being deleted, or a child that deletes its
// parent from its own deletion message, must not start the deletion over.
TEST_F(WmTest, DeletionFromInsideADeletionIsIgnored) {
  static int deletes;
  deletes = 0;
  auto cbSelf = [](WM_MESSAGE *pMsg) {
    if (pMsg->MsgId == WM_DELETE) {
      deletes++;
      WM_DeleteWindow(pMsg->hWin);
    }
  };
  auto cbParent = [](WM_MESSAGE *pMsg) {
    if (pMsg->MsgId == WM_DELETE) {
      deletes++;
      WM_DeleteWindow(WM_H2P(pMsg->hWin)->hParent);
    }
  };
  WM_HWIN self = WM_CreateWindow(0, 0, 10, 10, WM_CF_SHOW, cbSelf, 0);
  WM_DeleteWindow(self);
  EXPECT_EQ(deletes, 1);
  EXPECT_FALSE(WM_IsWindow(self));

  deletes = 0;
  WM_HWIN p = WM_CreateWindow(0, 0, 10, 10, WM_CF_SHOW, cbSelf, 0);
  WM_HWIN c1 = WM_CreateWindowAsChild(0, 0, 5, 5, p, WM_CF_SHOW, cbParent, 0);
  WM_HWIN c2 = WM_CreateWindowAsChild(5, 5, 5, 5, p, WM_CF_SHOW, cbParent, 0);
  WM_DeleteWindow(c1);   // c1 deletes p, which deletes c2 (whose own attempt is ignored)
  EXPECT_EQ(deletes, 3);
  for (WM_HWIN h : {p, c1, c2}) EXPECT_FALSE(WM_IsWindow(h)) << h;
}

// The default handling answers the queries from the window record; a key climbs to the parent
// with the child as its source; a window without callback still answers through
// WM__SendMessage; a broadcast reaches every window in list order.
TEST_F(WmTest, DefaultHandlingAnswersQueriesAndPassesKeysUp) {
  WM_HWIN p = makeWin(100, 50, 60, 40, 0, WM_CF_SHOW, 1);
  WM_HWIN c = WM_CreateWindowAsChild(5, 6, 20, 10, p, WM_CF_SHOW, nullptr, 0);
  GUI_RECT r = {};
  GUI_POINT pt = {};
  struct Case {
    int MsgId;
    void *p;
    int v;       // answer in Data.v
    Rect rect;   // what *Data.p holds afterwards, for the rectangle queries
  };
  const Case cases[] = {
      {WM_GETCLIENTRECT, &r, 0, {0, 0, 19, 9}},
      {WM_GETCLIENTRECT_ABS, &r, 0, {105, 56, 124, 65}},
      {WM_GETORG, &pt, 0, {}},
      {WM_GET_CLIENT_WINDOW, nullptr, c, {}},
      {WM_GET_ID, nullptr, 0, {}},
      {WM_SET_FOCUS, nullptr, 0, {}},   // refused
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.MsgId);
    WM_MESSAGE msg = {};
    msg.MsgId = k.MsgId;
    if (k.p) msg.Data.p = k.p;
    else msg.Data.v = 77;
    WM__SendMessage(c, &msg);
    EXPECT_EQ(msg.hWin, c);
    EXPECT_EQ(msg.Data.v, k.v);
    if (k.p == &r) {
      EXPECT_EQ(toRect(r), k.rect);
    }
  }
  EXPECT_EQ(pt.x, 105);
  EXPECT_EQ(pt.y, 56);
  WM_MESSAGE bk = {};
  bk.MsgId = WM_GET_BKCOLOR;
  WM__SendMessage(c, &bk);
  EXPECT_EQ(bk.Data.Color, (GUI_COLOR)GUI_INVALID_COLOR);

  WM_MESSAGE plain = {};
  plain.MsgId = WM_GETCLIENTRECT;
  plain.Data.p = &r;
  r = {1, 2, 3, 4};
  WM_SendMessage(c, &plain);   // no callback, no default handling
  EXPECT_EQ(toRect(r), (Rect{1, 2, 3, 4}));

  events.clear();
  WM_KEY_INFO key = {'a', 1};
  WM_MESSAGE km = {};
  km.MsgId = WM_KEY;
  km.Data.p = &key;
  WM__SendMessage(c, &km);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].hWin, p);
  EXPECT_EQ(events[0].MsgId, WM_KEY);
  EXPECT_EQ(km.hWinSrc, p);   // p passed it on to the desktop in turn

  WM_HWIN q = makeWin(0, 0, 5, 5, 0, WM_CF_SHOW, 2);
  events.clear();
  WM_MESSAGE user = {};
  user.MsgId = WM_USER;
  EXPECT_EQ(WM_BroadcastMessage(&user), 0);
  EXPECT_EQ(events, (std::vector<Event>{{q, WM_USER, {}}, {p, WM_USER, {}}}));
}

// With the heap full, creation returns 0 and changes nothing: no window, no message beyond the
// parent's size query.
TEST_F(WmTest, CreationFailsCleanlyWhenTheHeapIsFull) {
  WM_HWIN p = makeWin(0, 0, 50, 50, 0, WM_CF_SHOW, 1);
  WM_Exec();
  std::vector<GUI_HMEM> fillers;
  const int unit = 1 << GUI_BLOCK_ALIGN;
  while (GUI_ALLOC_GetNumFreeBytes() - unit >= unit) {
    GUI_HMEM f = GUI_ALLOC_Alloc(std::min(1000, (GUI_ALLOC_GetNumFreeBytes() - unit) & ~(unit - 1)));
    ASSERT_NE(f, 0);
    fillers.push_back(f);
  }
  events.clear();
  U16 windows = WM__NumWindows;
  std::vector<WM_HWIN> list = linList();
  EXPECT_EQ(makeWin(0, 0, 10, 10, p, WM_CF_SHOW, 2), 0);
  EXPECT_EQ(WM__NumWindows, windows);
  EXPECT_EQ(linList(), list);
  EXPECT_TRUE(children(p).empty());
  EXPECT_EQ(events, (std::vector<Event>{{p, WM_GETCLIENTRECT_ABS, {}}}));
  EXPECT_EQ(WM__NumInvalidWindows, 0);
  for (GUI_HMEM f : fillers) GUI_ALLOC_Free(f);
}

// Flags set with WM_SetCreateFlags join every creation's style; WM_CF_ACTIVATE makes the new
// window the active one (already during WM_CREATE), any other creation leaves the active window
// alone. The sibling helpers walk the bottom-to-top list of one parent.
TEST_F(WmTest, CreateFlagsActivationAndSiblings) {
  static WM_HWIN activeAtCreate;
  auto cbCreate = [](WM_MESSAGE *pMsg) {
    if (pMsg->MsgId == WM_CREATE) activeAtCreate = WM_GetActiveWindow();
  };
  WM_HWIN p = makeWin(0, 0, 100, 100, 0, WM_CF_SHOW, 1);
  WM_SelectWindow(p);
  struct Case {
    const char *name;
    U16 createFlags, style;
    bool active, visible, memdev;
  };
  const Case cases[] = {
      {"plain", 0, WM_CF_SHOW, false, true, false},
      {"activate", 0, WM_CF_SHOW | WM_CF_ACTIVATE, true, true, false},
      {"activate from the create flags", WM_CF_ACTIVATE, WM_CF_HIDE, true, false, false},
      {"show and memdev from the create flags", WM_CF_SHOW | WM_CF_MEMDEV, WM_CF_HIDE, false, true, true},
  };
  std::vector<WM_HWIN> made;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    WM_SelectWindow(p);
    EXPECT_EQ(WM_SetCreateFlags(c.createFlags), 0);
    activeAtCreate = 0;
    WM_HWIN h = WM_CreateWindowAsChild(1, 1, 5, 5, p, c.style, cbCreate, 0);
    EXPECT_EQ(WM_SetCreateFlags(0), c.createFlags);
    ASSERT_NE(h, 0);
    made.push_back(h);
    EXPECT_EQ(WM_GetActiveWindow(), c.active ? h : p);
    EXPECT_EQ(activeAtCreate, c.active ? h : p);
    EXPECT_EQ((WM_H2P(h)->Status & WM_SF_ISVIS) != 0, c.visible);
    EXPECT_EQ((WM_H2P(h)->Status & WM_SF_MEMDEV) != 0, c.memdev);
  }
  EXPECT_EQ(children(p), made);
  for (size_t i = 0; i < made.size(); i++) {
    EXPECT_EQ(WM__GetFirstSibling(made[i]), made[0]);
    EXPECT_EQ(WM__GetLastSibling(made[i]), made.back());
    EXPECT_EQ(WM__GetPrevSibling(made[i]), i ? made[i - 1] : 0);
  }
  EXPECT_EQ(WM__GetFirstSibling(WM__FirstWin), 0);   // the desktop has no parent
  EXPECT_EQ(WM_SetCallback(made[0], _cbFill), (WM_CALLBACK *)cbCreate);
  EXPECT_EQ(WM_SetCallback(made[0], nullptr), &_cbFill);
}
