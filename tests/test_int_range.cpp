// Public calls with arguments at the ends of the int range. Each must be defined (the sanitizer
// build checks every step), end, and draw what its arguments describe once cut to the width
// they are kept in: coordinates stored as 16-bit values wrap, sums that leave the int range are
// held at its ends, where nothing can be seen. Each case is compared, in normal and in XOR
// mode, with a call whose arguments describe the same picture within range.
#include "Gfx2dTest.h"
#include "Pictures.h"

#include <climits>

using namespace gfx;

namespace {

class IntRangeTest : public Gfx2dTest {};

struct Case {
  const char *What;
  std::function<void()> Call, Same;
  bool AlsoXor = true;   // false where the call draws some pixels twice, which XOR cancels
};

void expectSamePictures(const std::vector<Case> &Cases) {
  for (const Case &c : Cases) {
    for (bool Xor : {false, c.AlsoXor}) {
      Screen Expect = drawn(c.Same, Xor);
      EXPECT_EQ(diff(drawn(c.Call, Xor), Expect), "") << c.What << (Xor ? " in XOR mode" : "");
    }
  }
}

void nothing() {}

const GUI_POINT kFarTriangle[] = {{-32768, -32768}, {32767, -32768}, {0, 32767}};
const GUI_POINT kRow[] = {{0, 5}, {10, 5}};

TEST_F(IntRangeTest, ShapesLinesAndTextDrawWhatTheirCutArgumentsDescribe) {
  static const I16 aLow[] = {-32768, -32768, -32768, -32768}, aHigh[] = {32767, 32767, 32767, 32767},
                   aZero[] = {0, 0, 0, 0};
  const GUI_RECT Focus = {10, 10, 300, 200};
  std::vector<Case> Cases = {
      // Circles and ellipses: around the screen, far beyond it, or with an edge across it.
      {"circle of radius INT_MAX", [] { GUI_DrawCircle(160, 120, INT_MAX); }, nothing},
      {"circle of radius INT_MIN", [] { GUI_DrawCircle(160, 120, INT_MIN); }, nothing},
      {"disc of radius INT_MAX", [] { GUI_FillCircle(160, 120, INT_MAX); }, [] { GUI_FillRect(0, 0, 319, 239); }},
      {"disc of radius INT_MIN", [] { GUI_FillCircle(160, 120, INT_MIN); }, nothing},
      {"ellipse of radii INT_MAX", [] { GUI_DrawEllipse(160, 120, INT_MAX, INT_MAX); }, nothing},
      {"ellipse of radii INT_MIN", [] { GUI_DrawEllipse(160, 120, INT_MIN, INT_MIN); }, nothing},
      {"filled ellipse of radii INT_MAX", [] { GUI_FillEllipse(160, 120, INT_MAX, INT_MAX); },
       [] { GUI_FillRect(0, 0, 319, 239); }},
      {"filled ellipse of radii INT_MIN", [] { GUI_FillEllipse(160, 120, INT_MIN, INT_MIN); }, nothing},
      // A radius of almost 2^31 whose left end lies at x 100: the edge is a straight column.
      {"circle reaching in from the right", [] { GUI_DrawCircle(INT_MAX - 1000, 120, INT_MAX - 1100); },
       [] { GUI_DrawVLine(100, 0, 239); }},
      {"disc reaching in from the right", [] { GUI_FillCircle(INT_MAX - 1000, 120, INT_MAX - 1100); },
       [] { GUI_FillRect(100, 0, 319, 239); }},
      // Its rows are joined by lines of two pixels each, so every pixel is drawn twice.
      {"ellipse reaching in from the right",
       [] { GUI_DrawEllipse(INT_MAX - 1000, 120, INT_MAX - 1100, INT_MAX - 1100); },
       [] { GUI_DrawVLine(100, 0, 239); }, false},
      {"filled ellipse reaching in from the right",
       [] { GUI_FillEllipse(INT_MAX - 1000, 120, INT_MAX - 1100, INT_MAX - 1100); },
       [] { GUI_FillRect(100, 0, 319, 239); }},
      {"disc reaching down from above", [] { GUI_FillCircle(120, INT_MIN + 1000, INT_MAX - 900); },
       [] { GUI_FillRect(0, 0, 319, 99); }},
      {"arc of radius INT_MAX", [] { GUI_DrawArc(160, 120, INT_MAX, INT_MAX, 0, 360); }, nothing},
      {"pie of radius INT_MAX", [] { GUI_DrawPie(160, 120, INT_MAX, 0, 360); }, [] { GUI_FillRect(0, 0, 319, 239); }},
      {"pie quarter of radius INT_MAX", [] { GUI_DrawPie(160, 120, INT_MAX, 0, 90); },
       [] { GUI_FillRect(160, 0, 319, 120); }},
      // Lines: ends far beyond 16 bits keep their direction; sums beyond int are held.
      {"line across the whole int range", [] { GUI_DrawLine(INT_MIN, INT_MIN, INT_MAX, INT_MAX); },
       [] { GUI_DrawLine(0, 0, 300, 300); }},
      {"horizontal line across the int range", [] { GUI_DrawLine(INT_MIN, 50, INT_MAX, 50); },
       [] { GUI_DrawHLine(50, 0, 319); }},
      {"wide line across the int range",
       [] {
         GUI_SetPenSize(5);
         GUI_DrawLine(INT_MIN, 50, INT_MAX, 50);
         GUI_SetPenSize(1);
       },
       [] { GUI_FillRect(0, 48, 319, 52); }},
      {"relative line of INT_MAX steps",
       [] {
         GUI_MoveTo(100, 100);
         GUI_DrawLineRel(INT_MAX, INT_MAX);
       },
       [] { GUI_DrawLine(100, 100, 400, 400); }},
      {"relative line of INT_MIN steps",
       [] {
         GUI_MoveTo(100, 100);
         GUI_DrawLineRel(INT_MIN, 0);
       },
       [] { GUI_DrawLine(100, 100, -10, 100); }},
      {"horizontal run across the int range", [] { GUI_DrawHLine(5, INT_MIN, INT_MAX); },
       [] { GUI_DrawHLine(5, 0, 319); }},
      {"vertical run across the int range", [] { GUI_DrawVLine(5, INT_MIN, INT_MAX); },
       [] { GUI_DrawVLine(5, 0, 239); }},
      {"pixel at the ends", [] { GUI_DrawPixel(INT_MAX, INT_MIN); }, nothing},
      {"rectangle outline around the int range", [] { GUI_DrawRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX); }, nothing},
      {"rectangle over the int range", [] { GUI_FillRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX); },
       [] { GUI_FillRect(0, 0, 319, 239); }},
      {"inverted rectangle over the int range", [] { GUI_InvertRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX); },
       [] { GUI_InvertRect(0, 0, 319, 239); }},
      // Point lists moved by offsets at the ends of int: every point lies beyond the screen.
      {"polyline moved by INT_MAX", [] { GUI_DrawPolyLine(kFarTriangle, 3, INT_MAX, INT_MAX); }, nothing},
      {"polyline moved by 2^16", [] { GUI_DrawPolyLine(kRow, 2, 65536, 0); }, nothing},
      {"polyline moved by INT_MIN", [] { GUI_DrawPolyLine(kFarTriangle, 3, INT_MIN, INT_MIN); }, nothing},
      {"polygon outline moved by INT_MAX, INT_MIN", [] { GUI_DrawPolygon(kFarTriangle, 3, INT_MAX, INT_MIN); },
       nothing},
      {"filled polygon moved by INT_MIN, INT_MAX", [] { GUI_FillPolygon(kFarTriangle, 3, INT_MIN, INT_MAX); },
       nothing},
      {"graph of -32768 at INT_MIN", [] { GUI_DrawGraph(aLow, 4, 0, INT_MIN); }, nothing},
      {"graph of 32767 at INT_MAX", [] { GUI_DrawGraph(aHigh, 4, INT_MAX, INT_MAX); }, nothing},
      {"graph starting at INT_MIN", [] { GUI_DrawGraph(aZero, 4, INT_MIN, 100); }, nothing},
      // The focus rectangle is shrunk within 16 bits: INT_MIN is 0 there, INT_MAX is -1.
      {"focus rectangle at distance INT_MIN", [&] { GUI_DrawFocusRect(&Focus, INT_MIN); },
       [&] { GUI_DrawFocusRect(&Focus, 0); }},
      {"focus rectangle at distance INT_MAX", [&] { GUI_DrawFocusRect(&Focus, INT_MAX); },
       [&] { GUI_DrawFocusRect(&Focus, -1); }},
      // Bitmaps reach from their corner: beyond the int range they show nowhere.
      {"picture at INT_MAX, INT_MAX", [] { GUI_DrawBitmap(&bmPictureA, INT_MAX, INT_MAX); }, nothing},
      {"picture at INT_MIN, INT_MIN", [] { GUI_DrawBitmap(&bmPictureA, INT_MIN, INT_MIN); }, nothing},
      // A magnified bitmap wider than the coordinates reach is refused as a whole.
      {"picture magnified by INT_MAX", [] { GUI_DrawBitmapMag(&bmPictureA, INT_MIN, INT_MIN, INT_MAX, INT_MAX); },
       nothing},
      // Text: the position is kept in 16 bits, counts below zero draw nothing.
      {"string at INT_MAX, INT_MAX", [] { GUI_DispStringAt("abc", INT_MAX, INT_MAX); },
       [] { GUI_DispStringAt("abc", -1, -1); }},
      {"string of length INT_MIN",
       [] {
         GUI_GotoXY(10, 10);
         GUI_DispStringLen("abc", INT_MIN);
         GUI_DispChar('x');
       },
       [] { GUI_DispStringAt("x", 10, 10); }},
      {"INT_MIN characters",
       [] {
         GUI_GotoXY(10, 10);
         GUI_DispChars('a', INT_MIN);
         GUI_DispChar('x');
       },
       [] { GUI_DispStringAt("x", 10, 10); }},
      {"float of width INT_MIN",
       [] {
         GUI_GotoXY(10, 10);
         GUI_DispFloat(-2147483648.0f, INT_MIN);
       },
       [] {
         GUI_GotoXY(10, 10);
         GUI_DispFloat(-2147483648.0f, 0);
       }},
      // Widths and decimals beyond what the number buffers hold all draw alike.
      {"fixed float of width and decimals INT_MAX",
       [] {
         GUI_GotoXY(10, 10);
         GUI_DispFloatFix(-1.5f, INT_MAX, INT_MAX);
       },
       [] {
         GUI_GotoXY(10, 10);
         GUI_DispFloatFix(-1.5f, 1000, 100);
       }},
      {"signed fixed float of width and decimals INT_MIN",
       [] {
         GUI_GotoXY(10, 10);
         GUI_DispSFloatFix(1.5f, INT_MIN, INT_MIN);
       },
       [] {
         GUI_GotoXY(10, 10);
         GUI_DispSFloatFix(1.5f, -1000, -100);
       }},
      {"shortest floats with INT_MAX and INT_MIN decimals",
       [] {
         GUI_GotoXY(10, 10);
         GUI_DispFloatMin(2.5f, INT_MAX);
         GUI_DispSFloatMin(-2.5f, INT_MIN);
       },
       [] {
         GUI_GotoXY(10, 10);
         GUI_DispFloatMin(2.5f, 100);
         GUI_DispSFloatMin(-2.5f, -100);
       }},
      {"float of width INT_MAX",
       [] {
         GUI_GotoXY(10, 10);
         GUI_DispFloat(-1.5f, INT_MAX);
       },
       [] {
         GUI_GotoXY(10, 10);
         GUI_DispFloat(-1.5f, 1000);
       }},
  };
  expectSamePictures(Cases);
}

TEST_F(IntRangeTest, LongRunsOfCharactersDrawAndEndAsEachCharacterInTurnWould) {
  // Runs from 2^18 characters on are shortened by whole periods of the 16-bit text position:
  // a run just beyond that, drawn character by character, must give the same picture and the
  // same position, in both modes, for a character and for the line break.
  const int Cnt = 1 + 4 * 65536 + 12345;
  GUI_SetLBorder(7);
  // Odd steps, so that the positions come back only after 2^16 characters: a letter of odd
  // width and a font of odd line distance. In XOR mode one period more or less shows when a
  // row of the letter has an odd number of pixels.
  GUI_SetFont(&GUI_Font13_ASCII);
  ASSERT_EQ(GUI_GetFontDistY() % 2, 1);
  auto OddRow = [](U16 c) {
    Screen s = drawn([c] { GUI_DispCharAt(c, 0, 0); });
    for (int y = 0; y < GUI_GetFontSizeY(); y++) {
      int n = 0;
      for (int x = 0; x < GUI_GetCharDistX(c); x++) n += lit(s, x, y);
      if (n % 2) return true;
    }
    return false;
  };
  U16 Odd = 'a';
  while (GUI_GetCharDistX(Odd) % 2 == 0 || !OddRow(Odd)) Odd++;
  for (U16 c : {Odd, (U16)'\n'}) {
    for (bool Xor : {false, true}) {
      int x[2], y[2];
      Screen s[2];
      for (int OneByOne = 0; OneByOne < 2; OneByOne++) {
        s[OneByOne] = drawn([&] {
          GUI_SetTextMode(Xor ? GUI_TM_XOR : GUI_TM_NORMAL);   // text follows its own mode
          GUI_GotoXY(3, 100);
          if (OneByOne) {
            for (int i = 0; i < Cnt; i++) GUI_DispChar(c);
          } else {
            GUI_DispChars(c, Cnt);
          }
          GUI_DispChar('x');   // shows where the run ended
          x[OneByOne] = GUI_GetDispPosX();
          y[OneByOne] = GUI_GetDispPosY();
          GUI_SetTextMode(GUI_TM_NORMAL);
        });
      }
      EXPECT_EQ(diff(s[0], s[1]), "") << "character " << c << (Xor ? " in XOR mode" : "");
      EXPECT_TRUE(x[0] == x[1] && y[0] == y[1]) << x[0] << "," << y[0] << " against " << x[1] << "," << y[1];
    }
  }
  // INT_MAX characters end at once where the full sum, kept in 16 bits, puts them.
  GUI_SetFont(&GUI_Font6x8);
  GUI_GotoXY(3, 100);
  GUI_DispStringLen("abc", INT_MAX);
  EXPECT_EQ(GUI_GetDispPosX(), (I16)(3 + 6LL * INT_MAX));
  EXPECT_EQ(GUI_GetDispPosY(), 100);
}

TEST_F(IntRangeTest, CoordinatesInAWindowAtTheEndsOfTheRangeStayInsideIt) {
  // The window's origin is added to every coordinate: sums beyond int are held, so a shape
  // reaching past the ends of the range still covers the window and a point there shows nowhere.
  WM_HWIN hWin = WM_CreateWindow(10, 20, 300, 200, WM_CF_SHOW, nullptr, 0);
  ASSERT_NE(hWin, 0);
  WM_SelectWindow(hWin);
  static const I16 aZero[] = {0, 0, 0, 0};
  std::vector<Case> Cases = {
      {"rectangle", [] { GUI_FillRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX); }, [] { GUI_FillRect(0, 0, 299, 199); }},
      {"pixel", [] { GUI_DrawPixel(INT_MAX, INT_MAX); }, nothing},
      {"horizontal run", [] { GUI_DrawHLine(5, INT_MIN, INT_MAX); }, [] { GUI_DrawHLine(5, 0, 299); }},
      {"vertical run", [] { GUI_DrawVLine(5, INT_MIN, INT_MAX); }, [] { GUI_DrawVLine(5, 0, 199); }},
      {"disc", [] { GUI_FillCircle(INT_MAX, INT_MAX, INT_MAX); }, nothing},
      {"filled ellipse", [] { GUI_FillEllipse(0, 0, INT_MAX, INT_MAX); }, [] { GUI_FillRect(0, 0, 299, 199); }},
      {"graph", [] { GUI_DrawGraph(aZero, 4, INT_MAX, INT_MAX); }, nothing},
      {"polygon", [] { GUI_FillPolygon(kFarTriangle, 3, INT_MAX, INT_MAX); }, nothing},
      {"picture", [] { GUI_DrawBitmap(&bmPictureA, INT_MAX, INT_MAX); }, nothing},
      {"string", [] { GUI_DispStringAt("abc", INT_MAX, INT_MAX); }, [] { GUI_DispStringAt("abc", -1, -1); }},
  };
  expectSamePictures(Cases);
  WM_SelectWindow(WM_HBKWIN);
  WM_DeleteWindow(hWin);
}

TEST_F(IntRangeTest, PenPositionsAnglesAndPolygonsKeepTheirDocumentedWidth) {
  // Moves add in full and keep the low 16 bits, like every stored coordinate.
  GUI_MoveTo(100, 100);
  GUI_MoveRel(INT_MAX, INT_MIN);
  EXPECT_EQ(GUI_Context.DrawPosX, 99);    // 100 + 2^31 - 1
  EXPECT_EQ(GUI_Context.DrawPosY, 100);   // 100 - 2^31
  GUI_DrawLineRel(INT_MIN, INT_MAX);
  EXPECT_EQ(GUI_Context.DrawPosX, 99);
  EXPECT_EQ(GUI_Context.DrawPosY, 99);
  // A turn is 4096 units: only the angle within it counts.
  for (int a : {INT_MAX, INT_MIN, INT_MAX - 1024, INT_MIN + 3000}) {
    EXPECT_EQ(GUI_cos(a), GUI_cos(a & 0xFFF)) << a;
    EXPECT_EQ(GUI_sin(a), GUI_sin(a & 0xFFF)) << a;
  }
  EXPECT_EQ(GUI_cos(INT_MIN), 1024);
  // The square's corners move by Len on both axes; 2^31 and 65536 + 2 are 0 and 2 in 16 bits.
  const GUI_POINT aSquare[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  GUI_POINT aOut[4], aTwo[4];
  GUI_EnlargePolygon(aTwo, aSquare, 4, 2);
  for (int Len : {INT_MIN, INT_MAX, 65536 + 2}) {
    GUI_EnlargePolygon(aOut, aSquare, 4, Len);
    const GUI_POINT *pExpect = Len == 65536 + 2 ? aTwo : aSquare;
    for (int i = 0; i < 4; i++) {
      EXPECT_EQ(aOut[i].x, pExpect[i].x) << "Len " << Len << " corner " << i;
      EXPECT_EQ(aOut[i].y, pExpect[i].y) << "Len " << Len << " corner " << i;
    }
  }
  // A corner that almost turns back has a miter far longer than 16 bits: it is cut, not undefined.
  const GUI_POINT aSpike[] = {{0, 0}, {32767, 1}, {0, 2}};
  GUI_EnlargePolygon(aOut, aSpike, 3, INT_MIN);
  GUI_MagnifyPolygon(aOut, aSquare, 4, INT_MIN);
  for (const GUI_POINT &p : aOut) EXPECT_TRUE(p.x == 0 && p.y == 0);   // multiples of 2^16
}

TEST_F(IntRangeTest, WindowRectanglesKeepTheLow16BitsOfOriginPlusSize) {
  WM_HWIN hWin = WM_CreateWindow(INT_MAX - 10, INT_MAX - 10, 100, 100, 0, nullptr, 0);
  ASSERT_NE(hWin, 0);
  GUI_RECT r = WM_H2P(hWin)->Rect;   // 2^31 - 11 is -11, 2^31 + 88 is 88
  EXPECT_TRUE(r.x0 == -11 && r.y0 == -11 && r.x1 == 88 && r.y1 == 88) << r.x0 << "," << r.y0 << " " << r.x1 << "," << r.y1;
  WM_HWIN hParent = WM_CreateWindow(100, 50, 200, 100, 0, nullptr, 0);
  WM_HWIN hChild = WM_CreateWindowAsChild(INT_MAX, INT_MAX, INT_MAX, INT_MAX, hParent, 0, nullptr, 0);
  ASSERT_NE(hChild, 0);
  r = WM_H2P(hChild)->Rect;   // 2^31 + 99 and 2^32 + 97 in x, 2^31 + 49 and 2^32 + 47 in y
  EXPECT_TRUE(r.x0 == 99 && r.y0 == 49 && r.x1 == 97 && r.y1 == 47) << r.x0 << "," << r.y0 << " " << r.x1 << "," << r.y1;
  WM_HWIN hLow = WM_CreateWindowAsChild(INT_MIN, INT_MIN, INT_MIN, INT_MIN, hParent, 0, nullptr, 0);
  ASSERT_NE(hLow, 0);
  r = WM_H2P(hLow)->Rect;   // -2^31 + 100 and -2^32 + 99 in x
  EXPECT_TRUE(r.x0 == 100 && r.y0 == 50 && r.x1 == 99 && r.y1 == 49) << r.x0 << "," << r.y0 << " " << r.x1 << "," << r.y1;
  WM_DeleteWindow(hParent);
  WM_DeleteWindow(hWin);
}

}  // namespace
