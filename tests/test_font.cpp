// Font types and glyph rendering: what a character draws, where the cursor goes, the rows below
// the glyph, and the metric queries.
#include "OrvaneTest.h"

#include "SimBus.h"

#include <vector>

namespace {

// The picture a 1-bpp glyph leaves on a screen of Under: set bits in Set, the rest untouched.
std::string glyphPicture(std::initializer_list<const U8 *> layers, int w, int h, int bpl, char set, char under) {
  std::string s;
  for (int y = 0; y < h; y++) {
    if (y) s += '\n';
    for (int x = 0; x < w; x++) {
      bool on = false;
      for (const U8 *p : layers) on |= (p[y * bpl + x / 8] >> (7 - x % 8)) & 1;
      s += on ? set : under;
    }
  }
  return s;
}

std::string solid(int w, int h, char c) {
  std::string s;
  for (int y = 0; y < h; y++) s += (y ? "\n" : "") + std::string((size_t)w, c);
  return s;
}

const U8 *monoGlyph(const GUI_FONT &f, int index) {
  const GUI_FONT_MONO *m = f.p.pMono;
  return m->pData + index * f.YSize * m->BytesPerLine;
}

int dispChar(const GUI_FONT &f, U16 c, int x, int y) {
  GUI_SetFont(&f);
  GUI_GotoXY(x, y);
  f.pfDispChar(c);
  return GUI_Context.DispPosX - x;
}

class FontTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    GUI_SetBkColorIndex(3);
    GUI_SetColorIndex(15);
    fill(5);
  }
  // The screen under the text, so that untouched pixels can be told from background ones.
  static void fill(int index) {
    int prev = GUI_GetColorIndex();
    GUI_SetColorIndex(index);
    LCD_FillRect(0, 0, 319, 239);
    GUI_SetColorIndex(prev);
  }
};

TEST_F(FontTest, MonospacedCodesDrawTheirGlyphsAndOverlays) {
  const GUI_FONT_MONO *m = GUI_Font6x8.p.pMono;
  struct Case {
    U16 code;
    int base, overlay;   // glyph indices the code stands for, -1 for none
  } cases[] = {
      {65, 33, -1},     // 'A', stored directly
      {200, 113, 121},  // E with grave: a base glyph with the accent laid over it
      {224, 65, 96},    // a with grave: the ordinary 'a' under the accent
      {199, 35, 125},   // C with cedilla
      {144, 157, -1},
      {150, -1, -1},    // inside the translation range, no glyph
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.code);
    fill(5);
    EXPECT_EQ(dispChar(GUI_Font6x8, c.code, 40, 30), 6);
    std::string expect = c.base < 0 ? solid(6, 8, '5')
                         : c.overlay < 0
                             ? glyphPicture({monoGlyph(GUI_Font6x8, c.base)}, 6, 8, 1, '#', '5')
                             : glyphPicture({monoGlyph(GUI_Font6x8, c.base), monoGlyph(GUI_Font6x8, c.overlay)}, 6,
                                            8, 1, '#', '5');
    EXPECT_EQ(region(40, 30, 6, 8), expect);
    EXPECT_EQ(region(39, 29, 8, 1), "55555555");   // nothing outside the cell
    EXPECT_EQ(region(39, 38, 8, 1), "55555555");
    EXPECT_EQ(GUI_IsInFont(&GUI_Font6x8, c.code), 1);
  }
  EXPECT_EQ(m->pTrans->FirstChar, 144);
  EXPECT_EQ(m->pTrans->LastChar, 255);
}

TEST_F(FontTest, MembershipAndAdvanceOfCodesWithoutGlyph) {
  struct Case {
    const GUI_FONT *font;
    U16 code;
    U8 inFont;
    int dist;
  } cases[] = {
      {&GUI_Font6x8, 126, 1, 6},  {&GUI_Font6x8, 127, 0, 6},  {&GUI_Font6x8, 143, 0, 6},
      {&GUI_Font6x8, 150, 1, 6},  {&GUI_Font6x8, 256, 0, 6},  {&GUI_Font8x16, 127, 1, 8},
      {&GUI_Font8x16x3x3, 31, 0, 24}, {&GUI_Font16_ASCII, 200, 0, 0}, {&GUI_Font16_1, 200, 1, -1},
      {&GUI_Font16_ASCII, 31, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.code);
    GUI_SetFont(c.font);
    EXPECT_EQ(GUI_IsInFont(NULL, c.code), c.inFont);
    if (c.dist >= 0) {
      EXPECT_EQ(GUI_GetCharDistX(c.code), c.dist);
    }
  }
  // A code a proportional font lacks draws nothing and leaves the cursor where it was.
  for (const GUI_FONT *f : {&GUI_Font8_ASCII, &GUI_Font16_ASCII}) {
    EXPECT_EQ(dispChar(*f, 200, 50, 50), 0);
    EXPECT_EQ(GUI_GetCharDistX(200), 0);
    EXPECT_EQ(region(50, 50, 16, 16), solid(16, 16, '5'));
  }
}

TEST_F(FontTest, ProportionalGlyphUsesItsOwnWidthAndAdvance) {
  ASSERT_EQ(GUI_Font16_1.p.pProp->First, 160);
  const GUI_FONT_PROP *ascii = GUIPROP_FindChar(GUI_Font16_1.p.pProp, 'W');
  ASSERT_NE(ascii, nullptr);
  EXPECT_EQ(ascii->First, 32);
  const GUI_CHARINFO &w = ascii->paCharInfo['W' - 32];
  EXPECT_EQ(dispChar(GUI_Font16_1, 'W', 100, 100), w.XDist);
  EXPECT_EQ(region(100, 100, w.XSize, 16), glyphPicture({w.pData}, w.XSize, 16, w.BytesPerLine, '#', '5'));
  EXPECT_EQ(region(100 + w.XSize, 100, 1, 16), solid(1, 16, '5'));
}

TEST_F(FontTest, RowsBelowTheGlyphTakeTheBackgroundUnlessTransparent) {
  struct Case {
    int textMode;
    char gap;   // what the rows y+8..y+9, x..x+6 show afterwards
  } cases[] = {{GUI_TM_NORMAL, '3'}, {GUI_TM_TRANS, '5'}, {GUI_TM_REV, '#'}, {GUI_TM_XOR, 'A'}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.textMode);
    fill(5);
    GUI_SetTextMode(c.textMode);
    EXPECT_EQ(dispChar(GUI_Font6x9, ' ', 40, 30), 6);
    std::string row(7, c.gap);
    EXPECT_EQ(region(40, 38, 7, 2), row + "\n" + row);
    EXPECT_EQ(region(47, 38, 1, 2), "5\n5");
    EXPECT_EQ(region(40, 40, 7, 1), "5555555");
  }
  GUI_SetTextMode(GUI_TM_NORMAL);
  fill(5);
  dispChar(GUI_Font6x8, ' ', 40, 30);   // YDist equal to YSize: no extra rows
  EXPECT_EQ(region(40, 38, 7, 1), "5555555");
}

// Magnified bitmaps are filled block by block, so clear bits take the background here; the
// accent overlay must therefore be drawn transparently or it would erase its base.
TEST_F(FontTest, MagnifiedFontScalesEveryPixelAndKeepsTheBaseUnderAnAccent) {
  struct Case {
    U16 code;
    int base, overlay;
  } cases[] = {{'A', 'A' - 32, -1}, {200, 113, 121}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.code);
    fill(5);
    const U8 *g0 = monoGlyph(GUI_Font8x16x2x2, c.base);
    const U8 *g1 = c.overlay < 0 ? g0 : monoGlyph(GUI_Font8x16x2x2, c.overlay);
    EXPECT_EQ(dispChar(GUI_Font8x16x2x2, c.code, 10, 10), 16);
    for (int y = 0; y < 32; y++) {
      for (int x = 0; x < 16; x++) {
        bool on = ((g0[y / 2] | g1[y / 2]) >> (7 - x / 2)) & 1;
        ASSERT_EQ(LCD_L0_GetPixelIndex(10 + x, 10 + y), on ? 15u : 3u) << x << "," << y;
      }
    }
  }
}

// A proportional font whose line distance exceeds its glyphs fills the rows between with the
// background (no built-in font does; this one is made for the test).
TEST_F(FontTest, ProportionalRowsBelowTheGlyphTakeTheBackground) {
  static const U8 glyph[2] = {0xC0, 0xC0};
  static const GUI_CHARINFO info[1] = {{3, 4, 1, glyph}};
  static const GUI_FONT_PROP prop = {'o', 'o', info, NULL};
  static const GUI_FONT font = {GUI_FONTTYPE_PROP, 2, 4, 1, 1, {&prop}, 0};
  struct Case {
    int textMode;
    const char *expect;
  } cases[] = {
      {GUI_TM_NORMAL, "##55555\n##55555\n33335\n33335\n33335\n55555"},
      {GUI_TM_TRANS, "##55555\n##55555\n55555\n55555\n55555\n55555"},
      {GUI_TM_XOR, "AA55555\nAA55555\nAAAA5\nAAAA5\nAAAA5\n55555"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.textMode);
    fill(5);
    GUI_SetTextMode(c.textMode);
    EXPECT_EQ(dispChar(font, 'o', 20, 20), 4);
    std::string got = region(20, 20, 7, 2) + "\n" + region(20, 22, 5, 4);
    EXPECT_EQ(got, c.expect);
    GUI_SetTextMode(GUI_TM_NORMAL);
  }
}

TEST_F(FontTest, Gb2312CodesFindTheirCellOrNothing) {
  const U8 *table = (const U8 *)sim_host_ptr(GUI_HZK16_ADDR, GUI_HZK16_BYTES);
  ASSERT_NE(table, nullptr);
  struct Case {
    U16 code;
    long offset;   // byte offset of the glyph in the table, -1 for none
  } cases[] = {
      {0xA1A1, 0},
      {0xA1A2, 32},
      {0xA2A1, 94 * 32},
      {0xB0A1, 45120},        // "啊": row 16, column 1
      {0xFEFE, 8835 * 32},    // the last cell
      {0xB0A0, -1},           // low bytes outside A1..FE name no cell
      {0xB0FF, -1},
      {0xB041, -1},
      {0xFEFF, -1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.code);
    fill(5);
    EXPECT_EQ(dispChar(GUI_Font_HZK16, c.code, 100, 60), 16);
    EXPECT_EQ(region(100, 60, 16, 16),
              c.offset < 0 ? solid(16, 16, '5') : glyphPicture({table + c.offset}, 16, 16, 2, '#', '5'));
  }
  EXPECT_NE(glyphPicture({table + 45120}, 16, 16, 2, '#', '5'), solid(16, 16, '5'));
}

// The device sees each glyph as one 1-bpp bitmap of the glyph's size, never pixel by pixel.
struct BitmapSpy {
  struct Call {
    int x0, y0, xsize, ysize, bpp;
  };
  static inline std::vector<Call> calls;
  static inline int pixels;
  static void DrawBitmap(int x0, int y0, int xsize, int ysize, int bpp, int bpl, const U8 *p, int diff,
                         const LCD_PIXELINDEX *pTrans) {
    calls.push_back({x0, y0, xsize, ysize, bpp});
    LCD_L0_APIList.pfDrawBitmap(x0, y0, xsize, ysize, bpp, bpl, p, diff, pTrans);
  }
  static void SetPixel(int x, int y, int i) {
    pixels++;
    LCD_L0_APIList.pfSetPixelIndex(x, y, i);
  }
  tLCDDEV_APIList device = LCD_L0_APIList;
  const tLCDDEV_APIList *prev;
  BitmapSpy() {
    calls.clear();
    pixels = 0;
    device.pfDrawBitmap = DrawBitmap;
    device.pfSetPixelIndex = SetPixel;
    prev = GUI_Context.pDeviceAPI;
    GUI_Context.pDeviceAPI = &device;
  }
  ~BitmapSpy() { GUI_Context.pDeviceAPI = prev; }
};

TEST_F(FontTest, GlyphsReachTheDeviceAsOneBitmap) {
  struct Case {
    const GUI_FONT *font;
    U16 code;
    int calls;   // two for a base glyph with an accent over it
  } cases[] = {{&GUI_Font8x16, 'A', 1}, {&GUI_Font8x16, 200, 2}, {&GUI_Font16B_ASCII, 'W', 1},
               {&GUI_Font_HZK16, 0xB0A1, 1}, {&GUI_Font32_ASCII, '@', 1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.code);
    BitmapSpy spy;
    const int advance = dispChar(*c.font, c.code, 30, 40);
    ASSERT_EQ((int)spy.calls.size(), c.calls);
    EXPECT_EQ(spy.pixels, 0);
    for (const BitmapSpy::Call &call : spy.calls) {
      EXPECT_EQ(call.bpp, 1);
      EXPECT_EQ(call.x0, 30);
      EXPECT_EQ(call.y0, 40);
      EXPECT_EQ(call.xsize, advance);   // every glyph of these fonts is as wide as its advance
      EXPECT_EQ(call.ysize, c.font->YSize);
    }
  }
}

TEST_F(FontTest, MetricQueries) {
  EXPECT_EQ(GUI_GetFontSizeYOf(NULL), 8);
  EXPECT_EQ(GUI_GetFontSizeYOf(&GUI_Font8x16x2x2), 32);
  EXPECT_EQ(GUI_GetYDistOfFont(&GUI_Font8x16x2x2), 64);
  EXPECT_EQ(GUI_GetYSizeOfFont(&GUI_Font8x16x3x3), 48);
  EXPECT_EQ(GUI_GetYDistOfFont(&GUI_Font8x18), 18);
  EXPECT_EQ(GUI_GetFont(), &GUI_Font6x8);
  EXPECT_EQ(GUI_SetFont(&GUI_Font8x16x1x2), &GUI_Font6x8);
  EXPECT_EQ(GUI_SetFont(NULL), &GUI_Font8x16x1x2);
  EXPECT_EQ(GUI_GetFont(), &GUI_Font8x16x1x2);
  EXPECT_EQ(GUI_GetFontDistY(), 64);
  EXPECT_EQ(GUI_GetFontSizeY(), 32);
  EXPECT_EQ(GUI__GetFontSizeY(), 32);
  GUI_FONTINFO fi;
  GUI_GetFontInfo(NULL, &fi);
  EXPECT_EQ(fi.Flags, GUI_FONTINFO_FLAG_MONO);
  GUI_GetFontInfo(&GUI_Font16_ASCII, &fi);
  EXPECT_EQ(fi.Flags, GUI_FONTINFO_FLAG_PROP);
}

}  // namespace
