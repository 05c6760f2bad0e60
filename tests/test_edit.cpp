// The edit field: text editing by keys, the numeric modes' digit editing, touch placement, the
// limits of the buffer and of the numbers, and the modal entry functions fed by key messages.
#include "EDIT_Intern.h"
#include "WidgetTest.h"
#include "Board.h"

#include <climits>
#include <cstring>
#include <string>
#include <vector>

using namespace widgettest;

namespace {

constexpr int kW = 80, kH = 20;   // the field, at (10, 10) in the parent

std::string textOf(EDIT_Handle h) {
  char buf[64];
  EDIT_GetText(h, buf, sizeof buf);
  return buf;
}

const EDIT_Obj &obj(EDIT_Handle h) { return *EDIT__H2P(h); }

// Keys as a string: letters and digits stand for themselves, the rest by these codes.
void type(EDIT_Handle h, const char *Keys) {
  for (const char *p = Keys; *p; p++) {
    switch (*p) {
    case '<': EDIT_AddKey(h, GUI_KEY_LEFT); break;
    case '>': EDIT_AddKey(h, GUI_KEY_RIGHT); break;
    case '^': EDIT_AddKey(h, GUI_KEY_UP); break;
    case 'v': EDIT_AddKey(h, GUI_KEY_DOWN); break;
    case '#': EDIT_AddKey(h, GUI_KEY_BACKSPACE); break;
    case '~': EDIT_AddKey(h, GUI_KEY_DELETE); break;
    case '|': EDIT_AddKey(h, GUI_KEY_INSERT); break;
    default: EDIT_AddKey(h, (U8)*p); break;
    }
  }
}

int valueChanges(EDIT_Handle h) {
  int n = 0;
  for (const Notice &x : notices) n += x == valueChanged(h);
  return n;
}

class EditTest : public WidgetTest {
 protected:
  EDIT_Handle make(int MaxLen) { return EDIT_CreateAsChild(10, 10, kW, kH, hParent, GUI_ID_EDIT0, 0, MaxLen); }
};

/* Text mode */

TEST_F(EditTest, TextKeys) {
  struct Case {
    int MaxLen;
    const char *Start, *Keys, *Text;
    int Cursor, Changes;
  };
  const Case cases[] = {
      {5, "", "abcdef", "abcde", 4, 5},          // the sixth key finds the buffer full
      {8, "abc", "<<|X", "aXc", 2, 1},           // overwrite after one Insert
      {8, "abc", "<<<#", "abc", 0, 0},           // Backspace at 0
      {8, "abc", "~", "abc", 3, 0},              // Delete at the end
      {8, "abc", "<<<<", "abc", 0, 0},           // Left at 0
      {8, "abc", "<#", "ac", 1, 1},
      {8, "abc", "<<~", "ac", 1, 1},
      {8, "abc", "<<Z", "aZbc", 2, 1},           // insert in the middle
      {8, "ab", "^", "ab\x01", 2, 1},            // Up at the end lengthens the text
      {8, "ab", "<v", "aa", 1, 1},
      {8, "a ", "v", "a ", 2, 0},                // past the text: the terminator is not above 32
      {4, "abc", "d>>", "abcd", 3, 1},           // the cursor stops at MaxLen - 1
      {4, "abcd", "|x", "abcx", 3, 1},           // overwrite of the last place keeps the cursor
      {8, "ab", "\x0d\x1b\x17\x18", "ab", 2, 0},  // Enter, Escape, Home, End
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.Start) + " + " + c.Keys);
    const EDIT_Handle h = make(c.MaxLen);
    EDIT_SetText(h, c.Start);
    notices.clear();
    type(h, c.Keys);
    EXPECT_EQ(textOf(h), c.Text);
    EXPECT_EQ(obj(h).CursorPos, c.Cursor);
    EXPECT_EQ(valueChanges(h), c.Changes);
    EDIT_Delete(h);
  }
}

TEST_F(EditTest, SetAndGetText) {
  const EDIT_Handle h = make(5);
  EDIT_SetText(h, "hello");
  EXPECT_EQ(obj(h).CursorPos, 4);   // not 5: the buffer's last place
  char buf[8];
  EDIT_GetText(h, buf, 3);
  EXPECT_STREQ(buf, "he");
  EDIT_SetText(h, "toolongtext");
  EXPECT_EQ(textOf(h), "toolo");
  EDIT_SetText(h, nullptr);
  EXPECT_EQ(textOf(h), "");
  EXPECT_EQ(obj(h).CursorPos, 0);
  EXPECT_TRUE(notices.empty());
  // Handle 0 and a window of another type: nothing happens
  EDIT_SetText(0, "x");
  EDIT_AddKey(hParent, 'x');
  EXPECT_EQ(EDIT_GetValue(0), 0);
  EDIT_Delete(h);
}

// An older, longer text leaves nothing behind for Up or an overwrite at the end to bring back.
TEST_F(EditTest, NoOlderTextComesBack) {
  const EDIT_Handle h = make(8);
  EDIT_SetText(h, "abcdefg");
  EDIT_SetText(h, "ab");
  type(h, "^");
  EXPECT_EQ(textOf(h), "ab\x01");
  EDIT_SetText(h, "abcdefg");
  EDIT_SetText(h, "ab");
  type(h, "|x");
  EXPECT_EQ(textOf(h), "abx");
  const char *s = EDIT__GetBuffer(&obj(h));
  for (int i = 3; i <= 8; i++) EXPECT_EQ(s[i], 0) << i;
  EDIT_Delete(h);
}

TEST_F(EditTest, SetMaxLenStartsEmptyWithTheCursorAtZero) {
  const EDIT_Handle h = make(8);
  EDIT_SetText(h, "abcdefg");
  EDIT_SetMaxLen(h, 3);
  EXPECT_EQ(obj(h).MaxLen, 3);
  EXPECT_EQ(obj(h).CursorPos, 0);
  EXPECT_EQ(textOf(h), "");
  type(h, "|wxyz");
  EXPECT_EQ(textOf(h), "wxz");
  EXPECT_EQ(obj(h).CursorPos, 2);
  // Impossible lengths keep the buffer
  EDIT_SetMaxLen(h, 0);
  EDIT_SetMaxLen(h, -4);
  EDIT_SetMaxLen(h, 100000);
  EXPECT_EQ(obj(h).MaxLen, 3);
  EXPECT_EQ(textOf(h), "wxz");
  EDIT_Delete(h);
}

TEST_F(EditTest, CreationAndDeletionKeepTheHeap) {
  const int Used = GUI_GetUsedMem();
  const EDIT_Handle h = EDIT_Create(0, 0, 50, 20, 7, 0, 0);
  ASSERT_NE(h, 0);
  EXPECT_EQ(obj(h).MaxLen, 8);
  EXPECT_TRUE(WM_H2P(h)->Status & WM_SF_ISVIS);   // always created visible
  EXPECT_EQ(WM_GetId(h), 7);
  EXPECT_EQ(obj(h).Align, GUI_TA_RIGHT | GUI_TA_VCENTER);
  EXPECT_EQ(obj(h).pFont, &GUI_Font13_1);
  EDIT_Delete(h);
  EXPECT_EQ(GUI_GetUsedMem(), Used);
  EXPECT_EQ(EDIT_Create(0, 0, 50, 20, 7, 20000, 0), 0);   // no room for the buffer
  EXPECT_EQ(GUI_GetUsedMem(), Used);
}

/* Paint and touch */

// Default alignment: the text ends Border + 2 pixels left of the right edge; the focused
// cursor at the end is XSizeCursor (1) wide, right of the text.
TEST_F(EditTest, PaintPlacesTextAndCursor) {
  WIDGET_SetDefaultEffect_None();
  const EDIT_Handle h = make(8);
  EDIT_SetText(h, "l");
  WM_Exec();
  GUI_SetFont(&GUI_Font13_1);
  const int wl = GUI_GetCharDistX('l');
  const int xEnd = 10 + kW - 3;   // first column after the text
  auto darkIn = [&](int x0, int x1) {
    int n = 0;
    for (int y = 10; y < 10 + kH; y++)
      for (int x = x0; x < x1; x++) n += LCD_GetPixelIndex(x, y) == 0;
    return n;
  };
  EXPECT_GT(darkIn(xEnd - wl, xEnd), 0);
  EXPECT_EQ(darkIn(xEnd, 10 + kW), 0);
  EXPECT_EQ(darkIn(10, xEnd - wl), 0);
  WM_SetFocus(h);
  WM_Exec();
  const int yCursor = 10 + (kH - GUI_GetFontDistY() + 1) / 2;
  const int yLast = yCursor + GUI_GetFontDistY() - 1;
  for (int y : {yCursor, yLast}) {
    EXPECT_EQ(LCD_GetPixelIndex(xEnd, y), 0);
    EXPECT_EQ(LCD_GetPixelIndex(xEnd + 1, y), 15);
  }
  EXPECT_EQ(LCD_GetPixelIndex(xEnd, yCursor - 1), 15);
  EXPECT_EQ(LCD_GetPixelIndex(xEnd, yLast + 1), 15);
  // In overwrite mode the cursor over a character is that character's width, inverting it
  auto darkCell = [&] {
    int n = 0;
    for (int y = yCursor; y <= yLast; y++)
      for (int x = xEnd - wl; x < xEnd; x++) n += LCD_GetPixelIndex(x, y) == 0;
    return n;
  };
  const int Ink = darkCell();
  EDIT_AddKey(h, GUI_KEY_INSERT);
  EDIT_AddKey(h, GUI_KEY_LEFT);
  WM_Exec();
  EXPECT_EQ(darkCell(), wl * GUI_GetFontDistY() - Ink);
  EXPECT_EQ(LCD_GetPixelIndex(xEnd, yCursor), 15);
  // Disabled: the grey background
  WIDGET_Disable(h);
  WM_Exec();
  EXPECT_EQ(LCD_GetPixelIndex(12, 12), LCD_Color2Index(EDIT_BKCOLOR0_DEFAULT));
  EDIT_Delete(h);
}

TEST_F(EditTest, TouchPlacesTheCursorAndTakesTheFocus) {
  const EDIT_Handle h = make(5);
  EDIT_SetTextAlign(h, GUI_TA_LEFT | GUI_TA_VCENTER);
  EDIT_SetText(h, "ab");
  GUI_SetFont(&GUI_Font13_1);
  const int x0 = 10 + 3;   // the text's left end on the screen
  struct Case { int x, Cursor; };
  for (const Case c : {Case{11, 0}, Case{x0 + 1, 0}, Case{x0 + GUI_GetCharDistX('a'), 1}, Case{x0 + 60, 2}}) {
    SCOPED_TRACE(c.x);
    press(c.x, 15);
    lift(c.x, 15);
    EXPECT_EQ(obj(h).CursorPos, c.Cursor);
  }
  EXPECT_EQ(WM__hWinFocus, h);
  EXPECT_EQ(valueChanges(h), 0);   // a touch sends no notification
  // Right of the text in a full field: the last place, not past it
  EDIT_SetText(h, "abcde");
  press(85, 15);
  lift(85, 15);
  EXPECT_EQ(obj(h).CursorPos, 4);
  type(h, "|Z");
  EXPECT_EQ(textOf(h), "abcdZ");
  EXPECT_EQ(EDIT__GetBuffer(&obj(h))[5], 0);
  // Disabled: the touch changes nothing
  WIDGET_Disable(h);
  press(x0 + 1, 15);
  lift(x0 + 1, 15);
  EXPECT_EQ(obj(h).CursorPos, 4);
  EDIT_Delete(h);
}

// Keys come through the window manager while the field has the focus; Tab and releases go on
// to the parent, and a disabled field passes everything on.
TEST_F(EditTest, KeyMessages) {
  const EDIT_Handle h = make(8);
  WM_SetFocus(h);
  GUI_SendKeyMsg('a', 1);
  EXPECT_EQ(GUI_GetKey(), 0);     // the press is the field's
  GUI_SendKeyMsg('a', 0);
  EXPECT_EQ(GUI_GetKey(), 'a');   // the release reached the desktop
  EXPECT_EQ(textOf(h), "a");
  GUI_SendKeyMsg(GUI_KEY_TAB, 1);
  EXPECT_EQ(textOf(h), "a");
  WIDGET_Disable(h);
  GUI_SendKeyMsg('b', 1);
  EXPECT_EQ(textOf(h), "a");
  EDIT_Delete(h);
}

// A callback the application puts in front of the field's own, passing every message on: the
// field still paints, places its cursor, takes keys and changes its value.
WM_CALLBACK *_cbEditOwn;
void _cbFront(WM_MESSAGE *pMsg) { _cbEditOwn(pMsg); }

TEST_F(EditTest, AFieldWithACallbackInFrontStillWorks) {
  const EDIT_Handle h = make(4);
  EDIT_SetDecMode(h, 1234, 0, 9999, 0, GUI_EDIT_NORMAL);
  _cbEditOwn = WM_SetCallback(h, _cbFront);
  press(85, 15);   // right of the text: the last digit
  lift(85, 15);
  EXPECT_EQ(WM__hWinFocus, h);
  GUI_SendKeyMsg('7', 1);
  GUI_SendKeyMsg(GUI_KEY_LEFT, 1);
  GUI_SendKeyMsg(GUI_KEY_UP, 1);
  WM_Exec();
  const EDIT_Obj &o = *(const EDIT_Obj *)(const void *)WM_H2P(h);
  EXPECT_EQ(o.CurrentValue, 1247u);
  EXPECT_EQ(o.CursorPos, 2);
  EXPECT_EQ(valueChanges(h), 2);
  EXPECT_EQ(LCD_GetPixelIndex(12, 12), 15);   // painted: the white face inside the frame
  WM_DeleteWindow(h);
}

/* Numeric modes */

struct ModeCase {
  const char *Name;
  int MaxLen;
  void (*Set)(EDIT_Handle);
  const char *Keys;
  const char *Text;
  int Cursor;
  I32 Value;
  int Changes;
};

const ModeCase kModeCases[] = {
    {"decimal clamped at Max, once", 4, [](EDIT_Handle h) { EDIT_SetDecMode(h, 9234, 0, 9999, 0, GUI_EDIT_NORMAL); },
     "^^", "9999", 0, 9999, 1},
    {"decimal shown", 4, [](EDIT_Handle h) { EDIT_SetDecMode(h, 9234, 0, 9999, 0, GUI_EDIT_NORMAL); }, "", "9234",
     0, 9234, 0},
    {"signed: Right skips the point", 5,
     [](EDIT_Handle h) { EDIT_SetDecMode(h, 123, -999, 999, 1, GUI_EDIT_SIGNED); }, ">>>>", "+12.3", 4, 123, 0},
    {"signed: Right, Right, Right", 5,
     [](EDIT_Handle h) { EDIT_SetDecMode(h, 123, -999, 999, 1, GUI_EDIT_SIGNED); }, ">>>", "+12.3", 4, 123, 0},
    {"signed: Left skips the point", 5,
     [](EDIT_Handle h) { EDIT_SetDecMode(h, 123, -999, 999, 1, GUI_EDIT_SIGNED); }, ">>><", "+12.3", 2, 123, 0},
    {"signed: Up on the sign", 5, [](EDIT_Handle h) { EDIT_SetDecMode(h, 123, -999, 999, 1, GUI_EDIT_SIGNED); },
     "^", "-12.3", 0, -123, 1},
    {"signed: '-' at 0", 5, [](EDIT_Handle h) { EDIT_SetDecMode(h, 123, -999, 999, 1, GUI_EDIT_SIGNED); }, "-",
     "-12.3", 1, -123, 1},
    {"signed: '+' on a positive value", 5,
     [](EDIT_Handle h) { EDIT_SetDecMode(h, 123, -999, 999, 1, GUI_EDIT_SIGNED); }, "+", "+12.3", 1, 123, 0},
    {"signed: digits, the point skipped", 5,
     [](EDIT_Handle h) { EDIT_SetDecMode(h, 123, -999, 999, 1, GUI_EDIT_SIGNED); }, ">987", "+98.7", 4, 987, 3},
    {"signed: digit on the sign", 5, [](EDIT_Handle h) { EDIT_SetDecMode(h, 123, -999, 999, 1, GUI_EDIT_SIGNED); },
     "5", "+12.3", 0, 123, 0},
    {"signed: Down below Min", 5, [](EDIT_Handle h) { EDIT_SetDecMode(h, -950, -999, 999, 1, GUI_EDIT_SIGNED); },
     ">v", "-99.9", 1, -999, 1},
    {"unsigned with decimals", 6, [](EDIT_Handle h) { EDIT_SetDecMode(h, 1234, 0, 99999, 2, GUI_EDIT_NORMAL); },
     ">>^", "013.34", 2, 1334, 1},
    {"negative unsigned", 6, [](EDIT_Handle h) { EDIT_SetDecMode(h, -1234, -9999, 9999, 2, GUI_EDIT_NORMAL); },
     "", "-12.34", 0, -1234, 0},
    {"float", 6, [](EDIT_Handle h) { EDIT_SetFloatMode(h, 1.25f, 0, 10, 2, GUI_EDIT_NORMAL); }, ">>>9", "001.95",
     5, 195, 1},
    {"hex: Down on the last digit, then 'a' on the first", 4,
     [](EDIT_Handle h) { EDIT_SetHexMode(h, 0x10, 0, 0xFFFF); }, ">>>v<<<a", "A00F", 1, 0xA00F, 2},
    {"hex: digits and Up", 4, [](EDIT_Handle h) { EDIT_SetHexMode(h, 0, 0, 0xFFFF); }, "1F2e^", "1F2F", 3, 0x1F2F,
     5},
    {"hex: keys outside the mode", 4, [](EDIT_Handle h) { EDIT_SetHexMode(h, 0, 0, 0xFFFF); }, "gz-", "0000", 0, 0,
     0},
    {"binary: Up twice on the first", 8, [](EDIT_Handle h) { EDIT_SetBinMode(h, 0, 0, 255); }, "^", "10000000", 0,
     0x80, 1},
    {"binary: toggled back", 8, [](EDIT_Handle h) { EDIT_SetBinMode(h, 0, 0, 255); }, "^^", "00000000", 0, 0, 2},
    {"binary: typed", 8, [](EDIT_Handle h) { EDIT_SetBinMode(h, 0, 0, 255); }, "1012>>>>>1", "10100001", 7, 0xA1,
     3},
};

TEST_F(EditTest, NumericModes) {
  for (const ModeCase &c : kModeCases) {
    SCOPED_TRACE(c.Name);
    const EDIT_Handle h = make(c.MaxLen);
    c.Set(h);
    notices.clear();
    type(h, c.Keys);
    EXPECT_EQ(textOf(h), c.Text);
    EXPECT_EQ(obj(h).CursorPos, c.Cursor);
    EXPECT_EQ(EDIT_GetValue(h), c.Value);
    EXPECT_EQ(valueChanges(h), c.Changes);
    EXPECT_EQ(obj(h).EditMode, GUI_EDIT_MODE_OVERWRITE);
    EDIT_Delete(h);
  }
}

TEST_F(EditTest, ModeSetUp) {
  const EDIT_Handle h = make(6);
  EDIT_SetFloatMode(h, 1.25f, 0, 10, 2, GUI_EDIT_NORMAL);
  EXPECT_EQ(EDIT_GetValue(h), 125);
  EXPECT_EQ(obj(h).Min, 0);
  EXPECT_EQ(obj(h).Max, 1000);
  EXPECT_EQ(obj(h).NumDecs, 2);
  // Hexadecimal and binary fields take at most 8 and 32 digits
  EDIT_SetMaxLen(h, 12);
  EDIT_SetHexMode(h, 0x12345678, 0, 0x7FFFFFFF);
  EXPECT_EQ(obj(h).MaxLen, 8);
  EXPECT_EQ(textOf(h), "12345678");
  EDIT_SetMaxLen(h, 40);
  EDIT_SetBinMode(h, 5, 0, 7);
  EXPECT_EQ(obj(h).MaxLen, 32);
  // A value set from outside is clamped and shown; the same value again says nothing
  EDIT_SetDecMode(h, 0, -50, 50, 0, GUI_EDIT_SIGNED);
  notices.clear();
  EDIT_SetValue(h, 70);
  EXPECT_EQ(EDIT_GetValue(h), 50);
  EXPECT_EQ(valueChanges(h), 1);
  EDIT_SetValue(h, 50);
  EXPECT_EQ(valueChanges(h), 1);
  // With the creation bounds every value is 0
  const EDIT_Handle h2 = make(4);
  EDIT_SetValue(h2, 7);
  EXPECT_EQ(EDIT_GetValue(h2), 0);
  EDIT_Delete(h2);
  EDIT_Delete(h);
}

// A touch on the decimal point puts the cursor on the digit beside it, as the arrows do.
TEST_F(EditTest, TouchSkipsTheDecimalPoint) {
  const EDIT_Handle h = make(6);
  EDIT_SetTextAlign(h, GUI_TA_LEFT | GUI_TA_VCENTER);
  EDIT_SetDecMode(h, 1234, 0, 99999, 2, GUI_EDIT_NORMAL);   // 012.34
  GUI_SetFont(&GUI_Font13_1);
  const int xPoint = 10 + 3 + GUI_GetCharDistX('0') * 3 + GUI_GetCharDistX('.') / 2;
  press(xPoint, 15);
  lift(xPoint, 15);
  EXPECT_EQ(obj(h).CursorPos, 4);
  type(h, "9");
  EXPECT_EQ(EDIT_GetValue(h), 1294);
  // Right of the text: the last digit, never past it
  press(85, 15);
  lift(85, 15);
  EXPECT_EQ(obj(h).CursorPos, 5);
  EDIT_Delete(h);
}

// Fields wider than 32-bit values, and shifts beyond the power table, saturate instead of
// overflowing (the sanitizer build checks the arithmetic and the table reads).
TEST_F(EditTest, NumbersBeyondThirtyTwoBits) {
  const EDIT_Handle h = make(14);
  EDIT_SetDecMode(h, 0, INT_MIN, INT_MAX, 0, GUI_EDIT_NORMAL);
  type(h, "^");
  EXPECT_EQ(EDIT_GetValue(h), INT_MAX);
  type(h, "v");
  EXPECT_EQ(EDIT_GetValue(h), INT_MIN);
  EDIT_SetDecMode(h, 0, INT_MIN, INT_MAX, 0, GUI_EDIT_NORMAL);
  type(h, "9");
  EXPECT_EQ(EDIT_GetValue(h), INT_MAX);
  EXPECT_EQ(textOf(h), "00002147483647");
  EDIT_SetDecMode(h, INT_MIN, INT_MIN, INT_MAX, 0, GUI_EDIT_SIGNED);
  type(h, "^");   // Up on the sign: the negation saturates
  EXPECT_EQ(EDIT_GetValue(h), INT_MAX);
  EDIT_SetFloatMode(h, 2.5f, -10, 10, 12, GUI_EDIT_SIGNED);
  EXPECT_EQ(obj(h).NumDecs, 9);
  EXPECT_EQ(EDIT_GetValue(h), INT_MAX);   // 2.5e9 does not fit
  EDIT_SetFloatMode(h, 1e30f, -1e30f, 1e30f, -3, GUI_EDIT_NORMAL);
  EXPECT_EQ(obj(h).NumDecs, 0);
  EXPECT_EQ(EDIT_GetValue(h), INT_MAX);
  EDIT_SetDecMode(h, 5, 0, 9, 200, GUI_EDIT_NORMAL);
  EXPECT_EQ(obj(h).NumDecs, 9);
  EDIT_Delete(h);
}

// A parent that deletes the field when told of a change: nothing of the field is read after.
TEST_F(EditTest, ParentDeletesTheFieldInItsReply) {
  for (void (*Set)(EDIT_Handle) : {+[](EDIT_Handle) {},
                                   +[](EDIT_Handle h) { EDIT_SetDecMode(h, 1, 0, 99, 0, GUI_EDIT_NORMAL); },
                                   +[](EDIT_Handle h) { EDIT_SetHexMode(h, 1, 0, 0xFF); },
                                   +[](EDIT_Handle h) { EDIT_SetBinMode(h, 1, 0, 3); }}) {
    const EDIT_Handle h = make(2);
    Set(h);
    onNotice = [](const WM_MESSAGE *pMsg) {
      if (pMsg->MsgId == WM_NOTIFY_PARENT) WM_DeleteWindow(pMsg->hWinSrc);
    };
    EDIT_AddKey(h, '1');
    EXPECT_FALSE(WM_IsWindow(h));
    onNotice = nullptr;
  }
}

/* Modal entry */

// The key script: presses and releases put into the key message 200 ms of virtual time apart,
// as the board's key poll would, so that GUI_WaitKey reads the one-key buffer between them.
struct KeyMsg { int Key, PressedCnt; };
std::vector<KeyMsg> script;
size_t scriptAt;
uint64_t scriptStart;
constexpr uint64_t kKeyGapNs = 200'000'000;

void _scriptHook(uint64_t now, void *) {
  if (scriptAt < script.size() && now >= scriptStart + (scriptAt + 1) * kKeyGapNs) {
    GUI_StoreKeyMsg(script[scriptAt].Key, script[scriptAt].PressedCnt);
    scriptAt++;
  }
}

std::vector<KeyMsg> taps(std::initializer_list<int> Keys) {
  std::vector<KeyMsg> v;
  for (int k : Keys) {
    v.push_back({k, 1});
    v.push_back({k, 0});
  }
  return v;
}

class ModalEditTest : public WidgetTest {
 protected:
  void run(std::vector<KeyMsg> Keys) {
    script = std::move(Keys);
    scriptAt = 0;
    scriptStart = sim::nowNs();
    sim::setTimeHook(_scriptHook, nullptr);
    GUI_GotoXY(20, 30);
    UsedMem = GUI_GetUsedMem();
  }
  void TearDown() override {
    sim::setTimeHook(nullptr, nullptr);
    EXPECT_EQ(scriptAt, script.size()) << "every key was used";
    WidgetTest::TearDown();
  }
  int UsedMem = 0;
};

TEST_F(ModalEditTest, DecimalEnterGivesTheEditedValue) {
  run(taps({GUI_KEY_RIGHT, GUI_KEY_UP, GUI_KEY_ENTER}));
  EXPECT_EQ(GUI_EditDec(123, 0, 999, 3, 0, 0, GUI_EDIT_NORMAL), 133);
  EXPECT_EQ(GUI_GetFont(), &GUI_Font6x8);   // the caller's font again
}

TEST_F(ModalEditTest, DecimalEscapeGivesTheOldValue) {
  run(taps({GUI_KEY_UP, GUI_KEY_ESCAPE}));
  EXPECT_EQ(GUI_EditDec(123, 0, 999, 3, 0, 0, GUI_EDIT_NORMAL), 123);
}

TEST_F(ModalEditTest, HexAndBinary) {
  run(taps({'b', 'e', GUI_KEY_ENTER}));
  EXPECT_EQ(GUI_EditHex(0x12, 0, 0xFF, 2, 40), 0xBEu);
  run(taps({GUI_KEY_UP, GUI_KEY_ENTER}));
  EXPECT_EQ(GUI_EditBin(1, 0, 3, 2, 0), 3u);
}

TEST_F(ModalEditTest, StringEnterWritesAtMostLenMinusOne) {
  char buf[8] = "abcde";
  std::vector<KeyMsg> keys = taps({GUI_KEY_INSERT});
  for (int i = 0; i < 5; i++) {
    for (const KeyMsg &k : taps({GUI_KEY_LEFT})) keys.push_back(k);
  }
  for (const KeyMsg &k : taps({'v', 'w', 'x', 'y', 'z', GUI_KEY_ENTER})) keys.push_back(k);
  run(keys);
  GUI_EditString(buf, 5, 0);
  EXPECT_STREQ(buf, "vwxy");
}

TEST_F(ModalEditTest, StringEscapeLeavesTheText) {
  char buf[8] = "abc";
  run(taps({'z', GUI_KEY_ESCAPE}));
  GUI_EditString(buf, 5, 0);
  EXPECT_STREQ(buf, "abc");
}

// Without the focus the keys reach the field from the loop; Escape keeps what was edited.
TEST_F(ModalEditTest, FloatGivesTheEditedValueEvenOnEscape) {
  run({{GUI_KEY_UP, 1}, {GUI_KEY_UP, 0}, {GUI_KEY_ESCAPE, 1}});   // no focus: presses reach the key buffer
  EXPECT_FLOAT_EQ(GUI_EditFloat(1.25f, 0, 9, 4, 0, 2, GUI_EDIT_NORMAL), 2.25f);
  EXPECT_EQ(GUI_GetUsedMem(), UsedMem);
}

}  // namespace
