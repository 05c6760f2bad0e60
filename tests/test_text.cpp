// String output and layout: decoding of the default and Shift-JIS encodings, line breaks and
// alignment at the cursor, text in a rectangle, extents, and characters in (overlapped) windows.
// A fake font records where the layout puts each character and fills its cell.
#include "OrvaneTest.h"
#include "TextFakeFont.h"

#include <string>
#include <vector>

namespace {

using textfake::Drawn;
using textfake::kYDist;
using textfake::kYSize;

class TextTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    GUI_SetFont(&textfake::Font);
    GUI_SetColorIndex(15);
    GUI_SetBkColorIndex(0);
    // GUI_Init leaves the text state of an earlier test in place (on the board it starts zeroed).
    GUI_SetTextAlign(GUI_TA_LEFT | GUI_TA_TOP);
    GUI_SetTextMode(GUI_TM_NORMAL);
    GUI_SetLBorder(0);
    GUI_GotoXY(0, 0);
    textfake::Log().clear();
  }
  static const std::vector<Drawn> &Log() { return textfake::Log(); }
};

// A copy of the bytes on the heap with nothing after them (no terminator unless given), so that
// the sanitizer build sees any read beyond what the call may touch.
std::vector<char> Exact(const std::string &Bytes) { return std::vector<char>(Bytes.begin(), Bytes.end()); }

TEST_F(TextTest, DefaultEncodingDecodesEscapesAndPairs) {
  struct Case {
    std::string Bytes;
    const char *Codes;
  };
  const Case Cases[] = {
      {"AB", "AB"},
      {"\x1a\x30\x42\xe2", "<3042>"},              // an escaped 16-bit code
      {"\x1a\xe0\x41\xe2", "A"},                   // a code below 256 inside an escape
      {"\x1a\xe1\x30\xe2", "<3000>"},              // a code with a zero low byte
      {"\x1a\x30\x42\x30\x43\xe2Z", "<3042><3043>Z"},
      {"\xb0\xa1", "<B0A1>"},                      // GB2312 outside an escape
      {"A\xe2" "B", "AB"},                         // an end mark outside an escape is no character
      {"\x1a\x30\x42\xe0\x41", "<3042>A"},         // the string ends inside the escape
      {"\x1a\x30", ""},                            // ... after the first byte of a pair
      {"A\xb0", "A"},                              // ends after a lead byte
  };
  for (const Case &c : Cases) {
    std::vector<char> s = Exact(c.Bytes + '\0');
    textfake::Log().clear();
    GUI_DispStringAt(s.data(), 0, 0);
    EXPECT_EQ(textfake::Text(), c.Codes) << c.Bytes;
    int Sum = 0;
    for (const Drawn &d : Log()) Sum += textfake::Width(d.c);
    EXPECT_EQ(GUI_GetStringDistX(s.data()), Sum) << c.Bytes;
    EXPECT_EQ(GUI_GetDispPosX(), Sum) << c.Bytes;
  }
}

// Line length and width never look beyond Len, even where a pair or an escape would run over it.
TEST_F(TextTest, LineLengthStopsAtLineEndsTerminatorAndLen) {
  struct Case {
    std::string Bytes;
    int MaxLen;
    int LineLen;
    int Width;
  };
  const Case Cases[] = {
      {std::string("AB\nC", 5), 0x7FFF, 2, 12},
      {std::string("AB\rC", 5), 0x7FFF, 2, 12},
      {std::string("\x1a\x0a\x41\xe2\nX", 7), 0x7FFF, 4, 12},   // 0x0A inside an escape is a first byte
      {std::string("\xb0\xa1\n", 4), 0x7FFF, 2, 12},
      {"abc", 2, 2, 12},
      {std::string("\x1a\x30\0", 3), 5, 2, 0},                 // the pair is cut by the terminator
      {"\x1a\x30\x42", 2, 2, 0},                               // ... or by Len
      {"\xb0\xa1", 1, 1, 0},
      {"\xb0", 1, 1, 0},
  };
  for (const Case &c : Cases) {
    std::vector<char> s = Exact(c.Bytes);
    EXPECT_EQ(GUI__GetLineLen(s.data(), c.MaxLen), c.LineLen) << c.Bytes;
    EXPECT_EQ(GUI_GetLineDistX(s.data(), c.LineLen), c.Width) << c.Bytes;
    textfake::Log().clear();
    GUI_GotoXY(0, 0);
    GL_DispLine(s.data(), c.LineLen, nullptr);
    EXPECT_EQ(GUI_GetDispPosX(), c.Width) << c.Bytes;
  }
  EXPECT_EQ(GUI__GetLineLen(nullptr, 5), 0);
  EXPECT_EQ(GUI_GetLineDistX(nullptr, 5), 0);

  // The end of a line: 1 at the terminator; else 0, stepping over a '\n' only.
  struct EolCase {
    const char *s;
    int Result, Step;
  };
  for (const EolCase &c : {EolCase{"", 1, 0}, {"\nA", 0, 1}, {"\rA", 0, 0}, {"A", 0, 0}}) {
    const char *p = c.s;
    EXPECT_EQ(GUI__HandleEOLine(&p), c.Result) << c.s;
    EXPECT_EQ(p - c.s, c.Step) << c.s;
  }
}

// Seeded random strings of the bytes that matter to the decoder, each in a buffer that ends at
// its terminator: every line draws exactly the characters its measurement counted, and nothing
// beyond the terminator is read (the sanitizer build checks).
TEST_F(TextTest, RandomStringsMeasureAsTheyDraw) {
  const U8 Alphabet[] = {0x1A, 0xE0, 0xE1, 0xE2, 0xB0, 0xA1, 0xFE, 'A', 'i', 'W', '\n', '\r', 0x30};
  U32 State = 12345;
  auto Rand = [&State] {
    State = State * 1103515245u + 12345u;
    return (int)((State >> 16) & 0x7FFF);
  };
  for (int n = 0; n < 400; n++) {
    std::string Bytes;
    for (int Len = Rand() % 12; Len > 0; Len--) Bytes += (char)Alphabet[Rand() % sizeof Alphabet];
    std::vector<char> s = Exact(Bytes + '\0');
    int Measured = 0;
    int Lines = 0;
    for (const char *p = s.data();; Lines++) {
      const int LineLen = GUI__GetLineLen(p, 0x7FFF);
      ASSERT_LE(p + LineLen, s.data() + Bytes.size());
      Measured += GUI_GetLineDistX(p, LineLen);
      p += LineLen;
      if (*p == 0) break;
      p++;   // the '\n' or '\r' that ended the line
    }
    textfake::Log().clear();
    GUI_DispStringAt(s.data(), 0, 0);
    int DrawnWidth = 0;
    for (const Drawn &d : Log()) DrawnWidth += textfake::Width(d.c);
    EXPECT_EQ(DrawnWidth, Measured) << ::testing::PrintToString(Bytes);
    GUI_RECT r;
    GUI_GotoXY(0, 0);
    GUI_GetTextExtend(&r, s.data(), (int)Bytes.size());
    EXPECT_LE(r.y1 + 1, (Lines + 1) * kYSize) << n;
  }
}

TEST_F(TextTest, TwoByteCodesConvertBothWays) {
  struct Case {
    U16 Code;
    U8 b0, b1;
  };
  for (const Case &c : {Case{0, 0, 0}, {1, 0xE0, 1}, {0x41, 0xE0, 0x41}, {0xFF, 0xE0, 0xFF}, {0x100, 0xE1, 1},
                        {0x3000, 0xE1, 0x30}, {0x3042, 0x30, 0x42}, {0xB0A1, 0xB0, 0xA1}, {0xFFFF, 0xFF, 0xFF}}) {
    U8 Out[2] = {0x55, 0x55};
    EXPECT_EQ(GUI_UC2DB(c.Code, Out), 2);
    EXPECT_EQ(Out[0], c.b0) << c.Code;
    EXPECT_EQ(Out[1], c.b1) << c.Code;
    EXPECT_EQ(GUI_DB2UC(Out[0], Out[1]), c.Code) << c.Code;
  }
  EXPECT_EQ(GUI_DB2UC(0, 0x41), 0);
}

TEST_F(TextTest, LineBreaksAndHorizontalAlignment) {
  struct Case {
    const char *What;
    int Align, LBorder, x, y;
    const char *s;
    std::vector<Drawn> Expect;
    int xEnd, yEnd;
  };
  const Case Cases[] = {
      {"left: a break returns to the border", GUI_TA_LEFT, 0, 10, 20, "AB\nC",
       {{'A', 10, 20}, {'B', 16, 20}, {'C', 0, 20 + kYDist}}, 6, 20 + kYDist},
      {"right: both lines end before x", GUI_TA_RIGHT, 0, 100, 20, "AB\nCD",
       {{'A', 88, 20}, {'B', 94, 20}, {'C', 88, 20 + kYDist}, {'D', 94, 20 + kYDist}}, 100, 20 + kYDist},
      {"centre: each line around x", GUI_TA_CENTER, 0, 100, 0, "AB\nCiW",
       {{'A', 94, 0}, {'B', 100, 0}, {'C', 91, kYDist}, {'i', 97, kYDist}, {'W', 100, kYDist}}, 109, kYDist},
      {"carriage return goes back on the same line", GUI_TA_LEFT, 30, 30, 5, "A\rB",
       {{'A', 30, 5}, {'B', 30, 5}}, 36, 5},
      {"right aligned carriage return goes back to x", GUI_TA_RIGHT, 0, 50, 5, "AB\rC",
       {{'A', 38, 5}, {'B', 44, 5}, {'C', 44, 5}}, 50, 5},
      {"empty lines", GUI_TA_LEFT, 3, 3, 0, "\n\nA", {{'A', 3, 2 * kYDist}}, 9, 2 * kYDist},
  };
  for (const Case &c : Cases) {
    textfake::Log().clear();
    GUI_SetTextAlign(c.Align | GUI_TA_TOP);
    GUI_SetLBorder(c.LBorder);
    GUI_DispStringAt(c.s, c.x, c.y);
    EXPECT_EQ(Log(), c.Expect) << c.What;
    EXPECT_EQ(GUI_GetDispPosX(), c.xEnd) << c.What;
    EXPECT_EQ(GUI_GetDispPosY(), c.yEnd) << c.What;
    EXPECT_EQ(GUI_GetTextAlign() & GUI_TA_HORIZONTAL, GUI_TA_LEFT) << c.What;
  }
}

TEST_F(TextTest, VerticalAlignmentShiftsTheLineAndRestoresTheCursor) {
  struct Case {
    int Align, yDrawn;
  };
  for (const Case &c : {Case{GUI_TA_TOP, 50}, {GUI_TA_BOTTOM, 50 - (kYSize - 1)}, {GUI_TA_BASELINE, 50 - kYSize / 2},
                        {GUI_TA_VCENTER, 50 - kYSize / 2}}) {
    textfake::Log().clear();
    GUI_SetTextAlign(c.Align | GUI_TA_RIGHT);
    GUI_DispStringAt("A", 40, 50);
    ASSERT_EQ(Log().size(), 1u);
    EXPECT_EQ(Log()[0], (Drawn{'A', 34, c.yDrawn})) << c.Align;
    EXPECT_EQ(GUI_GetDispPosY(), 50);
    EXPECT_EQ(GUI_GetTextAlign(), c.Align) << "the vertical bits stay";
  }
  // Centring keeps the vertical bits and gives the previous alignment back.
  GUI_SetTextAlign(GUI_TA_RIGHT | GUI_TA_BOTTOM);
  textfake::Log().clear();
  GUI_DispStringHCenterAt("AB", 100, 50);
  EXPECT_EQ(Log(), (std::vector<Drawn>{{'A', 94, 50 - (kYSize - 1)}, {'B', 100, 50 - (kYSize - 1)}}));
  EXPECT_EQ(GUI_GetTextAlign(), GUI_TA_RIGHT | GUI_TA_BOTTOM);
  GUI_GotoXY(60, 0);
  GUI_SetTextAlign(GUI_TA_LEFT);
  textfake::Log().clear();
  GUI_DispStringHCenter("iW");
  EXPECT_EQ(Log(), (std::vector<Drawn>{{'i', 54, 0}, {'W', 57, 0}}));
  EXPECT_EQ(GUI_GetTextAlign(), GUI_TA_LEFT);
}

TEST_F(TextTest, StringInRectangleAlignsAndClips) {
  GUI_RECT r = {10, 50, 109, 99};
  GUI_DispStringInRect("AB\nC", &r, GUI_TA_BOTTOM | GUI_TA_RIGHT);
  // Two lines of height 10 end at y1 = 99: the first starts at 80, the second a line distance
  // lower, and its rows below y1 are clipped away.
  EXPECT_EQ(Log(), (std::vector<Drawn>{{'A', 98, 80}, {'B', 104, 80}, {'C', 104, 80 + kYDist}}));
  for (int y : {80, 89, 92, 99}) {
    EXPECT_EQ(LCD_L0_GetPixelIndex(109, y), 15u) << y;
    EXPECT_EQ(LCD_L0_GetPixelIndex(110, y), 0u) << y;
  }
  EXPECT_EQ(LCD_L0_GetPixelIndex(104, 100), 0u);
  EXPECT_EQ(GUI_Context.WM__pUserClipRect, nullptr);

  struct Case {
    const char *s;
    int Align;
    std::vector<Drawn> Expect;
  };
  const GUI_RECT r2 = {0, 0, 99, 49};
  const Case Cases[] = {
      {"AB", GUI_TA_HCENTER | GUI_TA_VCENTER, {{'A', 44, 20}, {'B', 50, 20}}},
      {"AB\nC", GUI_TA_LEFT | GUI_TA_TOP, {{'A', 0, 0}, {'B', 6, 0}, {'C', 0, kYDist}}},
      {"A\nC", GUI_TA_BASELINE, {{'A', 0, 30}, {'C', 0, 30 + kYDist}}},
      // A carriage return ends a line here; "\r\n" is one line end.
      {"A\rB\r\nC", GUI_TA_TOP, {{'A', 0, 0}, {'B', 0, kYDist}, {'C', 0, 2 * kYDist}}},
  };
  for (const Case &c : Cases) {
    textfake::Log().clear();
    GUI_RECT rc = r2;
    GUI_DispStringInRect(c.s, &rc, c.Align);
    EXPECT_EQ(Log(), c.Expect) << c.s;
  }
  // Without a rectangle the window's client rectangle is the layout rectangle.
  const WM_HWIN hWin = WM_CreateWindow(20, 30, 100, 50, WM_CF_SHOW, nullptr, 0);
  ASSERT_NE(hWin, 0);
  WM_SelectWindow(hWin);
  textfake::Log().clear();
  GUI_DispStringInRect("W", nullptr, GUI_TA_RIGHT | GUI_TA_VCENTER);
  EXPECT_EQ(Log(), (std::vector<Drawn>{{'W', 20 + 100 - 9, 30 + (50 - kYSize) / 2}}));
  WM_DeleteWindow(hWin);
  WM_SelectWindow(WM_GetDesktopWindow());
  textfake::Log().clear();
  GUI_DispStringInRect(nullptr, &r, 0);
  EXPECT_TRUE(Log().empty());
}

TEST_F(TextTest, TextExtent) {
  struct Case {
    std::string s;
    int Len, Width, Lines;
  };
  const Case Cases[] = {
      {"ab\n\ncd", 6, 12, 2},
      {"aW\ni", 4, 15, 2},
      {"ab\n\ncdef", 6, 12, 2},   // only Len bytes count, the newlines among them
      {"abc", 2, 12, 1},
      {"", 0, 0, 0},
      {"abc", 0, 0, 0},
  };
  for (const Case &c : Cases) {
    GUI_GotoXY(7, 9);
    GUI_RECT r;
    GUI_GetTextExtend(&r, c.s.c_str(), c.Len);
    EXPECT_EQ(r.x0, 7);
    EXPECT_EQ(r.y0, 9);
    EXPECT_EQ(r.x1, 7 + c.Width - 1) << c.s;
    EXPECT_EQ(r.y1, 9 + c.Lines * kYSize - 1) << c.s;
  }
}

TEST_F(TextTest, StringWithLengthPadsWithSpaces) {
  struct Case {
    const char *s;
    int Len;
    const char *Shown;
  };
  for (const Case &c : {Case{"abc", 5, "abc  "}, {"abcdef", 3, "abc"}, {"", 2, "  "}, {"abc", 0, ""},
                        {"abc", -3, ""}}) {
    textfake::Log().clear();
    GUI_GotoXY(0, 0);
    GUI_DispStringLen(c.s, c.Len);
    EXPECT_EQ(textfake::Text(), c.Shown) << c.s << " " << c.Len;
  }
}

TEST_F(TextTest, ClearToEndOfLine) {
  GUI_SetBkColorIndex(5);
  GUI_Clear();
  GUI_SetBkColorIndex(0);
  GUI_SetTextAlign(GUI_TA_BOTTOM);
  GUI_DispStringAtCEOL("A", 0, 20);   // the line's top is 20 - 9
  const int yTop = 20 - (kYSize - 1);
  EXPECT_EQ(region(4, yTop - 1, 4, 1), "5555");
  for (int y = yTop; y < yTop + kYDist; y++) {
    EXPECT_EQ(region(5, y, 2, 1), y < yTop + kYSize ? "#." : "5.") << y;
    EXPECT_EQ(LCD_L0_GetPixelIndex(319, y), 0u) << y;
  }
  EXPECT_EQ(region(4, yTop + kYDist, 4, 1), "5555");
}

// The cursor moves by the character's distance also where no part of its cell is visible, and
// a line break through GUI_DispChar happens once, in window coordinates.
TEST_F(TextTest, CharactersInWindows) {
  GUI_DispCharAt('W', 5000, 0);   // beyond the desktop window
  EXPECT_EQ(GUI_GetDispPosX(), 5009);
  EXPECT_TRUE(Log().empty());

  const WM_HWIN hWin = WM_CreateWindow(50, 40, 100, 60, WM_CF_SHOW, nullptr, 0);
  ASSERT_NE(hWin, 0);
  WM_SelectWindow(hWin);
  GUI_SetLBorder(2);
  GUI_DispCharAt('A', 120, 0);   // beyond the window's right edge: clipped, still advances
  EXPECT_EQ(GUI_GetDispPosX(), 126);
  GUI_DispChar('\n');
  EXPECT_EQ(GUI_GetDispPosX(), 2);
  EXPECT_EQ(GUI_GetDispPosY(), kYDist);
  GUI_DispChars('i', 0);
  GUI_DispChars('i', -1);
  GUI_DispChars('i', 2);
  GUI_DispStringAt("B\nC", 10, 30);
  EXPECT_EQ(Log(), (std::vector<Drawn>{{'i', 52, 40 + kYDist}, {'i', 55, 40 + kYDist}, {'B', 60, 70},
                                       {'C', 52, 70 + kYDist}}));
  EXPECT_EQ(GUI_GetDispPosX(), 8);
  EXPECT_EQ(GUI_GetDispPosY(), 30 + kYDist);

  // A window on top splits the cell of a 'W' at screen x 50..58 into two visible parts: each is
  // drawn from the cell's corner, so together they show the whole cell except under the cover.
  const WM_HWIN hCover = WM_CreateWindow(53, 0, 3, 240, WM_CF_SHOW, nullptr, 0);
  ASSERT_NE(hCover, 0);
  WM_SelectWindow(hWin);
  GUI_Clear();
  textfake::Log().clear();
  GUI_DispCharAt('W', 0, 0);
  ASSERT_GE(Log().size(), 2u);
  for (const Drawn &d : Log()) EXPECT_EQ(d, (Drawn{'W', 50, 40}));
  EXPECT_EQ(region(49, 40, 11, 1), ".###...###.");
  EXPECT_EQ(region(49, 49, 11, 2), ".###...###.\n...........");
  EXPECT_EQ(GUI_GetDispPosX(), 9);
  EXPECT_EQ(GUI_GetDispPosY(), 0);

  WM_DeleteWindow(hCover);
  WM_DeleteWindow(hWin);
  WM_SelectWindow(WM_GetDesktopWindow());
}

TEST_F(TextTest, HighLevelClipRectangleSkipsWholeLines) {
  GUI_RECT Clip = {0, 100, 319, 110};
  GUI_Context.pClipRect_HL = &Clip;
  GUI_DispStringAt("A\nB\nC", 0, 88);   // lines at 88, 100 and 112
  GUI_Context.pClipRect_HL = &GUI_Context.ClipRect;
  EXPECT_EQ(textfake::Text(), "B");
}

TEST_F(TextTest, SixteenBitStrings) {
  const U16 s[] = {0x3042, 'A', '\n', 'B', 0};
  GUI_SetTextAlign(GUI_TA_RIGHT);
  GUI_DispString_UC(s);
  EXPECT_EQ(GUI_GetDispPosX(), 0);
  GUI_GotoXY(100, 10);
  GUI_SetTextAlign(GUI_TA_RIGHT);
  textfake::Log().clear();
  GUI_DispString_UC(s);
  EXPECT_EQ(Log(), (std::vector<Drawn>{{0x3042, 82, 10}, {'A', 94, 10}, {'B', 94, 10 + kYDist}}));
  EXPECT_EQ(GUI_GetDispPosX(), 100);
  EXPECT_EQ(GUI_GetDispPosY(), 10 + kYDist);
  EXPECT_EQ(GUI_GetTextAlign(), GUI_TA_LEFT);
  GUI_DispString_UC(nullptr);
  EXPECT_EQ(GUI_GetDispPosX(), 100);
}

// A font that selects Shift-JIS: bytes of 0x80 and more open a pair, only '\n' ends a line.
TEST_F(TextTest, ShiftJisEncoding) {
  GUI_FONT Sjis = textfake::Font;
  Sjis.pafEncode = &GUI_ENC_APIList_SJIS;
  GUI_SetFont(&Sjis);
  struct Case {
    std::string Bytes;
    const char *Codes;
    int LineLen;
  };
  const Case Cases[] = {
      {"\x82\xa0" "A", "<82A0>A", 3},
      {"\x80\x41" "B\nC", "<8041>BC", 3},
      {"A\x82", "A", 2},
      {"A\rB", "AB", 3},   // '\r' is a character that draws nothing here
  };
  for (const Case &c : Cases) {
    std::vector<char> s = Exact(c.Bytes + '\0');
    EXPECT_EQ(GUI__GetLineLen(s.data(), 0x7FFF), c.LineLen) << c.Bytes;
    textfake::Log().clear();
    GUI_DispStringAt(s.data(), 0, 0);
    EXPECT_EQ(textfake::Text(), c.Codes) << c.Bytes;
  }
  EXPECT_EQ(GUI_GetLineDistX("\x82\xa0" "A", 3), 12 + 6);
  EXPECT_EQ(GUI_GetLineDistX("\x82\xa0" "A", 1), 0);
}

}  // namespace

namespace {

// Draws a reference picture through the font types alone, then clears the screen again.
std::string GlyphsByFontTypes(const std::vector<std::pair<const GUI_FONT *, U16>> &Glyphs, int w, int h) {
  GUI_Clear();
  int x = 0;
  for (const auto &g : Glyphs) {
    GUI_SetFont(g.first);
    GUI_GotoXY(x, 0);
    g.first->pfDispChar(g.second);
    x += g.first->pfGetCharDistX(g.second);
  }
  std::string s = region(0, 0, w, h);
  GUI_Clear();
  return s;
}

// In the GB2312 font single-byte characters come from GUI_Font16_ASCII, for drawing and
// measuring alike, in strings and through GUI_DispChar.
TEST_F(GuiTest, Hzk16TakesSingleBytesFromTheAsciiFont) {
  GUI_SetColorIndex(15);
  GUI_SetBkColorIndex(0);
  GUI_SetTextMode(GUI_TM_NORMAL);
  GUI_SetTextAlign(GUI_TA_LEFT);
  GUI_SetFont(&GUI_Font16_ASCII);   // a font type measures in the current font
  const int dA = GUI_GetCharDistX('A');
  const int db = GUI_GetCharDistX('b');
  const std::string Expect =
      GlyphsByFontTypes({{&GUI_Font16_ASCII, 'A'}, {&GUI_Font_HZK16, 0xB0A1}, {&GUI_Font16_ASCII, 'b'}}, 48, 16);
  bool ASet = false;   // the A has set pixels, so a missing A would show
  for (size_t Row = 0; Row < 16; Row++) ASet |= Expect.substr(Row * 49, (size_t)dA).find('#') != std::string::npos;
  ASSERT_TRUE(ASet);

  GUI_SetFont(&GUI_Font_HZK16);
  const char *s = "A\xb0\xa1" "b";   // A, the GB2312 character 0xB0A1 (an), b
  GUI_DispStringAt(s, 0, 0);
  EXPECT_EQ(region(0, 0, 48, 16), Expect);
  const int Width = dA + 16 + db;
  EXPECT_EQ(GUI_GetDispPosX(), Width);
  EXPECT_EQ(GUI_GetStringDistX(s), Width);
  EXPECT_EQ(GUI_GetFont(), &GUI_Font_HZK16);

  GUI_Clear();
  GUI_GotoXY(0, 0);
  GUI_DispChar('A');
  GUI_DispChar(0xB0A1);
  GUI_DispChar('b');
  EXPECT_EQ(region(0, 0, 48, 16), Expect);
  EXPECT_EQ(GUI_GetDispPosX(), Width);
  EXPECT_EQ(GUI_GetFont(), &GUI_Font_HZK16);
}

}  // namespace
