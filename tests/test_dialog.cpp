// Dialogs from resource tables run modally on the simulated board: the pen on the panel goes
// through the touch controller and the sampling interrupt, the board keys through the execution
// step, and a script of such events, timed in virtual time, plays while GUI_ExecDialogBox
// blocks. Also the layout and focus of a created dialog, nested modal runs, the message box,
// and the heap back where it was after every dialog.
#include "Board.h"
#include "Chip.h"
#include "GUITouch.h"
#include "WidgetTest.h"
#include "44blib.h"
#include "runner/RadioSampleDialog.h"
#include "Dialog_Intern.h"

#include <cstdint>
#include <functional>

using namespace widgettest;

namespace {

// Events at times in milliseconds from the start of the script, played by the board's time hook.
struct Script {
  struct Step {
    uint64_t atMs;
    std::function<void()> action;
  };
  std::vector<Step> steps;
  size_t next = 0;
  uint64_t startNs = 0;
  static void hook(uint64_t nowNs, void *ctx) {
    Script &s = *static_cast<Script *>(ctx);
    while (s.next < s.steps.size() && nowNs >= s.startNs + s.steps[s.next].atMs * 1'000'000ull) {
      s.steps[s.next++].action();
    }
  }
  void start() {
    next = 0;
    startNs = sim::nowNs();
    sim::setTimeHook(hook, this);
  }
  ~Script() { sim::setTimeHook(nullptr, nullptr); }
};

constexpr int kTimedOut = -1000;

// A tap: the pen held over a few samples (80 ms apart) and lifted. The touch filter passes on
// changed readings only, so the pen wobbles by a pixel as a finger does: the press is reported
// from the second sample on, the release at the last position.
void tap(Script &s, uint64_t atMs, int x, int y) {
  s.steps.push_back({atMs, [=] { sim::setPen(x, y); }});
  s.steps.push_back({atMs + 100, [=] { sim::setPen(x + 1, y); }});
  s.steps.push_back({atMs + 200, [=] { sim::setPen(x, y); }});
  s.steps.push_back({atMs + 300, [] { sim::penUp(); }});
}

void boardKey(Script &s, uint64_t atMs, int key) {
  s.steps.push_back({atMs, [=] { sim::setKey(key, true); }});
  s.steps.push_back({atMs + 150, [=] { sim::setKey(key, false); }});
}

// The topmost dialog window: the last child of the desktop (0 when there is none).
WM_HWIN topDialog() {
  const std::vector<WM_HWIN> v = children(WM_HBKWIN);
  return v.empty() ? 0 : v.back();
}

// Ends whatever dialog still runs long after the script, so that a failure cannot hang the run.
void deadline(Script &s, uint64_t atMs) {
  s.steps.push_back({atMs, [] {
                       ADD_FAILURE() << "the dialog did not end";
                       GUI_EndDialog(topDialog(), kTimedOut);
                     }});
}

// The callback of the sample dialogs: Enter and OK end with 0, Escape and Cancel with 1.
std::vector<int> initDialogs;
std::function<void(WM_MESSAGE *)> onOk;   // replaces ending with 0 when set

void _cbSample(WM_MESSAGE *pMsg) {
  const WM_HWIN hWin = pMsg->hWin;
  switch (pMsg->MsgId) {
  case WM_INIT_DIALOG:
    initDialogs.push_back(hWin);
    break;
  case WM_KEY: {
    const WM_KEY_INFO *pKey = (const WM_KEY_INFO *)pMsg->Data.p;
    if (pKey->Key == GUI_KEY_ENTER) GUI_EndDialog(hWin, 0);
    if (pKey->Key == GUI_KEY_ESCAPE) GUI_EndDialog(hWin, 1);
    break;
  }
  case WM_NOTIFY_PARENT:
    if (pMsg->Data.v == WM_NOTIFICATION_RELEASED) {
      const int Id = WM_GetId(pMsg->hWinSrc);
      if (Id == GUI_ID_OK && onOk) onOk(pMsg);
      else if (Id == GUI_ID_OK) GUI_EndDialog(hWin, 0);
      if (Id == GUI_ID_CANCEL) GUI_EndDialog(hWin, 1);
    }
    break;
  default:
    WM_DefaultProc(pMsg);
  }
}

class DialogTest : public WidgetTest {
 protected:
  void SetUp() override {
    sim::Chip::get().powerUp();
    for (int k = 1; k <= 4; k++) sim::setKey(k, false);
    sim::penUp();
    sim::setSerialSink(0, [](char, void *) {}, nullptr);   // the sampling heartbeat
    Board_Reset();
    Port_Init();
    Uart_Init(0, 115200);
    Timer3_TouchExe_Init();
    WidgetTest::SetUp();
    WM_DeleteWindow(hParent);   // dialogs sit on the desktop
    WM_Exec();
    initDialogs.clear();
    onOk = nullptr;
  }
  void TearDown() override {
    onOk = nullptr;
    sim::setTimeHook(nullptr, nullptr);
    sim::penUp();
    for (int k = 1; k <= 4; k++) sim::setKey(k, false);
    sim::Chip::get().powerUp();   // no sampling interrupt for the tests after this one
    GUI_TOUCH_StoreState(-1, -1);
    lift(0, 0);
    WidgetTest::TearDown();
    sim::setSerialSink(0, nullptr, nullptr);
  }
  int runRadioDialog(Script &s) {
    s.start();
    return GUI_ExecDialogBox(aRadioSampleDialog, kRadioSampleRows, _cbSample, 0, 0, 0);
  }
};

}  // namespace

// Tapping OK or Cancel, pressing the board's Enter key, or Escape arriving as a key message: the
// dialog returns the value its callback gave GUI_EndDialog, and leaves nothing behind.
TEST_F(DialogTest, TheSampleDialogRunsModallyWithThePenAndTheKeys) {
  struct Case {
    const char *name;
    std::function<void(Script &)> play;
    int result;
  };
  const Case cases[] = {
      {"tap OK", [](Script &s) { tap(s, 300, 220, 45); }, 0},
      {"tap Cancel", [](Script &s) { tap(s, 300, 220, 75); }, 1},
      {"board key 4 (Enter)", [](Script &s) { boardKey(s, 300, 4); }, 0},
      {"Escape", [](Script &s) { s.steps.push_back({300, [] { GUI_StoreKeyMsg(GUI_KEY_ESCAPE, 1); }}); }, 1},
      {"tap beside the buttons, then Cancel",
       [](Script &s) {
         tap(s, 300, 150, 100);   // the client area, no widget
         tap(s, 1200, 220, 75);
       },
       1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Script s;
    c.play(s);
    deadline(s, 20000);
    EXPECT_EQ(runRadioDialog(s), c.result);
    EXPECT_EQ(initDialogs.size(), 1u);
    initDialogs.clear();
    EXPECT_EQ(WM__NumWindows, 1);
    EXPECT_EQ(GUI_GetUsedMem(), usedMem);
  }
}

// Board key 3 is Tab: the focus moves from the radio group (the first child that takes it; the
// texts refuse) to OK and Cancel, stays on Cancel once, and then starts over at the first child.
// The title bar shows the active colour all the while. Dragging the title moves the dialog.
TEST_F(DialogTest, TabMovesTheFocusInTableOrderAndTheTitleDrags) {
  std::vector<int> focusIds;
  std::vector<unsigned> barPixels;
  auto note = [&] {
    focusIds.push_back(WM_GetId(WM__hWinFocus));
    barPixels.push_back(LCD_L0_GetPixelIndex(250, 18));   // right of the title text
  };
  Script s;
  s.steps.push_back({200, note});
  for (int i = 0; i < 4; i++) {
    boardKey(s, 300 + 400 * (uint64_t)i, 3);
    s.steps.push_back({600 + 400 * (uint64_t)i, note});
  }
  // Each reported state is the sample before a changed one: grabbed at (100, 15), the frame
  // follows to (101, 15) and then to (130, 45), moved by (30, 30) in all.
  s.steps.push_back({2200, [] { sim::setPen(100, 15); }});   // the title bar
  s.steps.push_back({2400, [] { sim::setPen(101, 15); }});
  s.steps.push_back({2600, [] { sim::setPen(130, 45); }});
  s.steps.push_back({2800, [] { sim::setPen(131, 45); }});
  s.steps.push_back({3000, [] { sim::penUp(); }});
  s.steps.push_back({3400, [&] { EXPECT_EQ(toRect(WM_H2P(topDialog())->Rect), (Rect{40, 40, 299, 139})); }});
  s.steps.push_back({3500, [] { GUI_StoreKeyMsg(GUI_KEY_ESCAPE, 1); }});
  deadline(s, 20000);
  EXPECT_EQ(runRadioDialog(s), 1);
  EXPECT_EQ(focusIds, (std::vector<int>{GUI_ID_RADIO0, GUI_ID_OK, GUI_ID_CANCEL, GUI_ID_CANCEL, GUI_ID_RADIO0}));
  const unsigned active = (unsigned)GUI_Color2Index(FRAMEWIN_BARCOLOR_ACTIVE_DEFAULT);
  EXPECT_EQ(barPixels, std::vector<unsigned>(5, active));
}

// A created dialog: widgets in table order inside the client window, the focus on the first
// that takes it, WM_INIT_DIALOG to the callback with the outer window; items found by their
// identifiers. A table of one row gives an empty dialog whose client keeps the focus.
TEST_F(DialogTest, CreationBuildsTheTableShowsItAndFocusesTheFirstTaker) {
  WM_HWIN h = GUI_CreateDialogBox(aRadioSampleDialog, kRadioSampleRows, _cbSample, 0, 0, 0);
  ASSERT_NE(h, 0);
  const WM_HWIN hClient = WM_GetClientWindow(h);
  EXPECT_EQ(initDialogs, std::vector<int>{h});
  EXPECT_EQ(children(hClient).size(), (size_t)kRadioSampleRows - 1);
  for (WM_HWIN c : children(hClient)) EXPECT_TRUE(WM_H2P(c)->Status & WM_SF_ISVIS);
  EXPECT_TRUE(WM_H2P(h)->Status & WM_SF_ISVIS);
  const WM_HWIN hOk = WM_GetDialogItem(h, GUI_ID_OK);
  EXPECT_EQ(children(hClient)[5], hOk);
  EXPECT_EQ(toRect(WM_H2P(hOk)->Rect), (Rect{193, 36, 252, 55}));
  EXPECT_EQ(WM__hWinFocus, WM_GetDialogItem(h, GUI_ID_RADIO0));
  EXPECT_EQ(WM_GetDialogItem(h, GUI_ID_EDIT0), 0);
  GUI_EndDialog(h, 5);   // not modal: simply deleted
  EXPECT_FALSE(WM_IsWindow(h));

  initDialogs.clear();
  h = GUI_CreateDialogBox(aRadioSampleDialog, 1, _cbSample, 0, 0, 0);
  EXPECT_EQ(initDialogs, std::vector<int>{h});
  EXPECT_EQ(WM__hWinFocus, WM_GetClientWindow(h));
  WM_DeleteWindow(h);
  EXPECT_EQ(GUI_CreateDialogBox(aRadioSampleDialog, 0, _cbSample, 0, 0, 0), 0);
  EXPECT_EQ(GUI_CreateDialogBox(nullptr, 3, _cbSample, 0, 0, 0), 0);
}

// A message box opened from the dialog's callback runs its own loop and returns its own result;
// ending it leaves the dialog running, which then ends with its own value.
TEST_F(DialogTest, NestedModalRunsEachReturnTheirOwnResult) {
  std::vector<int> inner;
  onOk = [&](WM_MESSAGE *) { inner.push_back(GUI_MessageBox("Sure?", "Note", 0)); };
  Script s;
  tap(s, 300, 220, 45);          // OK: opens the message box
  s.steps.push_back({1200, [] { GUI_StoreKeyMsg(GUI_KEY_ENTER, 1); }});    // closes the box
  tap(s, 2000, 220, 45);         // OK again: a second box
  s.steps.push_back({2900, [] { GUI_StoreKeyMsg(GUI_KEY_ESCAPE, 1); }});   // closes the box
  tap(s, 3600, 220, 75);         // Cancel ends the dialog: 1
  deadline(s, 20000);
  EXPECT_EQ(runRadioDialog(s), 1);
  EXPECT_EQ(inner, (std::vector<int>{0, 0}));
}

// With no room for the outer window the run returns 0 at once instead of waiting for an end.
TEST_F(DialogTest, ADialogThatCannotBeCreatedReturnsAtOnce) {
  const GUI_HMEM hFill = GUI_ALLOC_Alloc(GUI_ALLOC_GetMaxSize());
  ASSERT_NE(hFill, 0);
  Script s;
  deadline(s, 5000);
  EXPECT_EQ(runRadioDialog(s), 0);
  EXPECT_EQ(WM__NumWindows, 1);
  GUI_ALLOC_Free(hFill);
}

// "abc" in the 13-pixel text font with caption "Note": the box is 58 + 2b wide (its text needs
// less), th + caption size + 2b + 33 high, centred on the display; OK, Enter and Escape close it
// and it returns 0 each time.
TEST_F(DialogTest, MessageBoxIsCentredAndClosesWithOkEnterOrEscape) {
  const int b = FRAMEWIN_GetDefaultBorderSize();
  const int W = 58 + 2 * b, H = 13 + 12 + 2 * b + 33;
  const Rect box = {(320 - W) / 2, (240 - H) / 2, (320 - W) / 2 + W - 1, (240 - H) / 2 + H - 1};
  const int okX = box.x0 + b + (W - 50 - 2 * b) / 2 + 25, okY = box.y0 + b + 12 + 1 + 13 + 8 + 10;
  struct Case {
    const char *name;
    std::function<void(Script &)> play;
  };
  const Case cases[] = {
      {"tap OK", [&](Script &s) { tap(s, 300, okX, okY); }},
      {"board key 4 (Enter)", [](Script &s) { boardKey(s, 300, 4); }},
      {"Escape", [](Script &s) { s.steps.push_back({300, [] { GUI_StoreKeyMsg(GUI_KEY_ESCAPE, 1); }}); }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Script s;
    s.steps.push_back({100, [&] {
                         const WM_HWIN h = topDialog();
                         EXPECT_EQ(toRect(WM_H2P(h)->Rect), box);
                         EXPECT_EQ(WM_GetBkColor(WM_GetClientWindow(h)), (GUI_COLOR)GUI_WHITE);
                         EXPECT_NE(WM_GetDialogItem(h, GUI_ID_OK), 0);
                       }});
    c.play(s);
    deadline(s, 20000);
    s.start();
    EXPECT_EQ(GUI_MessageBox("abc", "Note", 0), 0);
    EXPECT_EQ(WM__NumWindows, 1);
    EXPECT_EQ(GUI_GetUsedMem(), usedMem);
  }
  EXPECT_EQ(GUI_GetFont(), &GUI_Font6x8);   // the font from before

  // The same box made without running it, as the benchmark scene shows it: Enter closes it.
  const WM_HWIN h = GUI__CreateMessageBox("abc", "Note", 0);
  EXPECT_EQ(toRect(WM_H2P(h)->Rect), box);
  EXPECT_EQ(GUI_GetFont(), &GUI_Font6x8);
  EXPECT_EQ(WM__hWinFocus, WM_GetDialogItem(h, GUI_ID_OK));
  WM_OnKey(GUI_KEY_ENTER, 0);
  EXPECT_TRUE(WM_IsWindow(h)) << "the release of an Enter pressed before the box opened";
  WM_OnKey(GUI_KEY_ENTER, 1);
  EXPECT_FALSE(WM_IsWindow(h));
}
