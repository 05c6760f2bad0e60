// Anti-aliasing: the mixing formula, coverage counted per sub-pixel, full runs drawn without
// reading back, the shapes against their plain forms, and the three anti-aliased font types.
#include "Gfx2dTest.h"
#include "MEMDEV.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

using namespace gfx;

namespace {

class AntiAliasTest : public Gfx2dTest {
 protected:
  void SetUp() override {
    Gfx2dTest::SetUp();
    GUI_AA_SetFactor(3);
    GUI_AA_DisableHiRes();
    GUI_SetColor(GUI_WHITE);   // white on black: a mixed pixel's grey index is its intensity
    GUI_SetBkColor(GUI_BLACK);
    GUI_Clear();
  }
  void TearDown() override {
    GUI_AA_SetFactor(3);
    GUI_AA_DisableHiRes();
  }
};

// The bounding box of the lit pixels of a screen, as "x0..x1 y0..y1".
std::string litBox(const Screen &s) {
  int x0 = kW, x1 = -1, y0 = kH, y1 = -1;
  for (int y = 0; y < kH; y++)
    for (int x = 0; x < kW; x++)
      if (lit(s, x, y)) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  return std::to_string(x0) + ".." + std::to_string(x1) + " " + std::to_string(y0) + ".." + std::to_string(y1);
}

// A device table that counts read-backs and runs on their way to the display.
struct ReadBackCounter {
  static inline int reads, hlines, pixels;
  static unsigned GetPixel(int x, int y) { reads++; return LCD_L0_APIList.pfGetPixelIndex(x, y); }
  static void DrawHLine(int x0, int y, int x1) { hlines++; LCD_L0_APIList.pfDrawHLine(x0, y, x1); }
  static void SetPixel(int x, int y, int i) { pixels++; LCD_L0_APIList.pfSetPixelIndex(x, y, i); }
  tLCDDEV_APIList Device = LCD_L0_APIList;
  ReadBackCounter() {
    reads = hlines = pixels = 0;
    Device.pfGetPixelIndex = GetPixel;
    Device.pfDrawHLine = DrawHLine;
    Device.pfSetPixelIndex = SetPixel;
    GUI_Context.pDeviceAPI = &Device;
  }
  ~ReadBackCounter() { GUI_Context.pDeviceAPI = &LCD_L0_APIList; }
};

// Sub-pixel runs sent through the pair the engine put in place.
void subRun(int x0, int y, int x1) { GUI_Context.pLCD_HL->pfDrawHLine(x0, y, x1); }

}  // namespace

TEST_F(AntiAliasTest, MixingIsPerChannelAndTruncated) {
  struct Case {
    LCD_COLOR Fg, Bk;
    U8 Intens;
    LCD_COLOR Expect;
  } Cases[] = {
      {0xFFFFFF, 0x000000, 7, 0x777777},  {0xFFFFFF, 0x000000, 15, 0xFFFFFF}, {0xFFFFFF, 0x000000, 0, 0x000000},
      {0x0000FF, 0xFF0000, 5, 0xAA0055},  // each channel on its own: 5 * 255 / 15 = 85, 10 * 255 / 15 = 170
      {0x102030, 0x000000, 1, 0x010203},  // (1 * 0x10) / 15 = 1, 0x20 -> 2, 0x30 -> 3: truncated
      {0x123456, 0x654321, 20, 0x123456}, // above 15 counts as 15
  };
  for (const Case &c : Cases) EXPECT_EQ(LCD_AA_MixColors(c.Fg, c.Bk, c.Intens), c.Expect) << c.Intens;
}

TEST_F(AntiAliasTest, CoverageBecomesIntensityRoundedOverTheFactorSquared) {
  // Factor 3: pixel 12 covered by 4 of its 9 sub-pixels, pixel 14 by 5, pixel 16 by all 9.
  GUI_AA_Init(10, 20);
  subRun(36, 30, 37);   // sub-row 30: 2 of pixel 12
  subRun(36, 31, 36);
  subRun(36, 32, 36);
  subRun(42, 30, 43);   // pixel 14: 2 + 2 + 1
  subRun(42, 31, 43);
  subRun(44, 32, 44);
  subRun(48, 30, 50);   // pixel 16: all
  subRun(48, 31, 50);
  subRun(48, 32, 50);
  GUI_AA_Exit();
  EXPECT_EQ(region(11, 10, 7, 1), ".7.8.#.");   // (15 * 4 + 4) / 9 = 7, (15 * 5 + 4) / 9 = 8
  EXPECT_EQ(region(11, 9, 7, 1), ".......");
  EXPECT_EQ(region(11, 11, 7, 1), ".......");
  EXPECT_EQ(GUI_Context.pLCD_HL, &LCD_HL_APIList);   // normal drawing is back
  EXPECT_EQ(GUI_Context.pClipRect_HL, &GUI_Context.ClipRect);
}

TEST_F(AntiAliasTest, FullRunsGoOutAsRunsWithoutReadingBack) {
  {
    ReadBackCounter Calls;
    GUI_AA_Init(0, 100);
    for (int y = 60; y < 63; y++) subRun(15, y, 44);   // pixels 5..14 of row 20, fully covered
    GUI_AA_Exit();
    EXPECT_EQ(Calls.reads, 0);
    EXPECT_EQ(Calls.hlines, 1);
    EXPECT_EQ(Calls.pixels, 0);
  }
  EXPECT_EQ(region(4, 20, 12, 1), ".##########.");
  // A filled circle: only the edge pixels are read back; each of them ends up mixed.
  GUI_Clear();
  ReadBackCounter Calls;
  GUI_AA_FillCircle(160, 120, 60);
  Screen s = snapshot();
  int Mixed = 0;
  for (U8 v : s) Mixed += v > 0 && v < 15;
  EXPECT_EQ(Calls.reads, Mixed);   // white on black: intensity i gives grey i, never 0 or 15
  EXPECT_LE(Calls.reads, Calls.pixels);
  EXPECT_GT(Calls.hlines, 100);
}

TEST_F(AntiAliasTest, InitHoldsTheBufferToTheScreenWidth) {
  EXPECT_EQ(GUI_AA_Init(-5, 400), 0);
  for (int y = 0; y < 3; y++) subRun(-100, y, 2000);
  GUI_AA_Exit();
  EXPECT_EQ(litBox(snapshot()), "0..319 0..0");
  GUI_Clear();
  EXPECT_EQ(GUI_AA_Init(10, 5), 1);
  for (int y = 0; y < 3; y++) subRun(0, y, 100);
  GUI_AA_Exit();
  EXPECT_EQ(litBox(snapshot()), "10..10 0..0");
}

TEST_F(AntiAliasTest, FactorIsHeldToOneToFifteen) {
  GUI_AA_SetFactor(0);
  EXPECT_EQ(GUI_AA_GetFactor(), 1);
  GUI_AA_SetFactor(16);
  EXPECT_EQ(GUI_AA_GetFactor(), 15);
  GUI_AA_FillCircle(100, 100, 10);   // 15 x 15 sub-pixels fill a cell to 225 without overflow
  EXPECT_EQ(region(100, 100, 1, 1), "#");
  GUI_AA_SetFactor(4);
  EXPECT_EQ(GUI_AA_HiRes2Pixel(-1), -1);   // sub-pixels -4..-1 are pixel -1
  EXPECT_EQ(GUI_AA_HiRes2Pixel(7), 1);
}

TEST_F(AntiAliasTest, HiResCircleCoversItsSubPixelBox) {
  GUI_AA_SetFactor(4);
  GUI_AA_EnableHiRes();
  GUI_AA_FillCircle(40, 40, 20);
  Screen s = snapshot();
  EXPECT_EQ(litBox(s), "5..15 5..15");
  EXPECT_EQ(region(10, 10, 1, 1), "#");
  // Every row is counted once: the centre row is as full as its neighbours.
  EXPECT_EQ(region(7, 9, 7, 3), picture({"#######", "#######", "#######"}));
}

TEST_F(AntiAliasTest, AtFactorOneTheShapesAreThePlainOnes) {
  GUI_AA_SetFactor(1);
  GUI_POINT Star[5] = {{0, -50}, {30, 40}, {-45, -15}, {45, -15}, {-30, 40}};
  const GUI_POINT Copy[5] = {{0, -50}, {30, 40}, {-45, -15}, {45, -15}, {-30, 40}};
  EXPECT_EQ(diff(drawn([&] { GUI_AA_FillPolygon(Star, 5, 160, 120); }),
                 drawn([&] { GUI_FillPolygon(Copy, 5, 160, 120); })), "");
  EXPECT_EQ(std::memcmp(Star, Copy, sizeof Star), 0);   // the caller's points are back
  EXPECT_EQ(diff(drawn([] { GUI_AA_DrawLine(10, 20, 300, 150); }), drawn([] { GUI_DrawLine(10, 20, 300, 150); })),
            "");
  GUI_SetPenSize(7);
  GUI_SetPenShape(GUI_PS_FLAT);
  EXPECT_EQ(diff(drawn([] { GUI_AA_DrawArc(160, 120, 80, 80, 20, 290); }),
                 drawn([] { GUI_DrawArc(160, 120, 80, 80, 20, 290); })), "");
}

TEST_F(AntiAliasTest, HiResCoordinatesAreSubPixels) {
  // The same shapes in sub-pixels give the same pictures, window origin included.
  GUI_SetPenSize(3);
  GUI_POINT Tri[3] = {{0, 0}, {50, 10}, {12, 40}}, TriHi[3] = {{0, 0}, {150, 30}, {36, 120}};
  auto Shapes = [](bool HiRes, GUI_POINT *p) {
    int k = HiRes ? 3 : 1;
    GUI_AA_DrawLine(10 * k, 10 * k, 200 * k, 77 * k);
    GUI_AA_FillCircle(250 * k, 60 * k, 25 * k);
    GUI_AA_FillPolygon(p, 3, 40 * k, 150 * k);
  };
  Screen Plain = drawn([&] { Shapes(false, Tri); });
  GUI_AA_EnableHiRes();
  EXPECT_EQ(diff(drawn([&] { Shapes(true, TriHi); }), Plain), "");
}

TEST_F(AntiAliasTest, HiResShapesMoveWithTheirWindowByWholePixels) {
  // The window origin is scaled to sub-pixels: a shape in a window at (30, 40) is the shape on
  // the desktop 30 and 40 pixels further on, cut to the window.
  GUI_AA_EnableHiRes();
  GUI_POINT Tri[3] = {{0, 0}, {90, 21}, {30, 75}};
  Screen Desktop = drawn([&] {
    GUI_AA_FillCircle(3 * 60, 3 * 70, 3 * 20);
    GUI_AA_FillPolygon(Tri, 3, 3 * 110, 3 * 50);
    GUI_AA_DrawLine(3 * 35, 3 * 45, 3 * 200, 3 * 150);
  });
  const WM_HWIN hWin = WM_CreateWindow(30, 40, 250, 180, WM_CF_SHOW, NULL, 0);
  ASSERT_NE(hWin, 0);
  GUI_Clear();   // the desktop around the window; drawn() clears the window itself
  WM_SelectWindow(hWin);
  Screen InWindow = drawn([&] {
    GUI_AA_FillCircle(3 * 30, 3 * 30, 3 * 20);
    GUI_AA_FillPolygon(Tri, 3, 3 * 80, 3 * 10);
    GUI_AA_DrawLine(3 * 5, 3 * 5, 3 * 170, 3 * 110);
  });
  WM_SelectWindow(WM_HBKWIN);
  WM_DeleteWindow(hWin);
  EXPECT_EQ(diff(InWindow, Desktop), "");
  EXPECT_GT(count(Desktop), 2000);
}

TEST_F(AntiAliasTest, RoundPensEndInCirclesFlatOnesDoNot) {
  GUI_SetPenSize(8);
  GUI_SetPenShape(GUI_PS_FLAT);
  Screen Flat = drawn([] { GUI_AA_DrawLine(50, 50, 100, 50); });
  GUI_SetPenShape(GUI_PS_ROUND);
  Screen Round = drawn([] { GUI_AA_DrawLine(50, 50, 100, 50); });
  EXPECT_EQ(GUI_GetPenShape(), GUI_PS_ROUND);
  EXPECT_EQ(GUI_GetPenSize(), 8);
  EXPECT_FALSE(lit(Flat, 47, 50));
  EXPECT_FALSE(lit(Flat, 103, 50));
  EXPECT_TRUE(lit(Round, 47, 50));   // radius 4 around each end
  EXPECT_TRUE(lit(Round, 103, 50));
  EXPECT_EQ(litBox(Round), "46..104 46..54");
}

TEST_F(AntiAliasTest, WidePensKeepTheirWidthAtAnyFactor) {
  // Pen 86 at factor 3 is 258 sub-pixels wide: more than 8 bits hold.
  GUI_SetPenSize(86);
  GUI_SetPenShape(GUI_PS_FLAT);
  GUI_AA_DrawLine(60, 120, 260, 120);
  Screen s = snapshot();
  int Rows = 0;
  for (int y = 0; y < kH; y++) Rows += lit(s, 160, y);
  EXPECT_GE(Rows, 86);
  EXPECT_LE(Rows, 87);
  EXPECT_EQ(region(160, 120, 1, 1), "#");
}

TEST_F(AntiAliasTest, ArgumentsAnywhereInTheIntRangeAreSafe) {
  // Under the sanitizers any overflow fails; on the display what is drawn stays on the display.
  const int aV[] = {INT_MIN, -(1 << 30), -70000, -1, 0, 1, 160, 70000, 1 << 30, INT_MAX};
  GUI_POINT Tri[3] = {{-32768, 0}, {32767, 100}, {0, -32768}};
  for (int F : {1, 3, 15}) {
    GUI_AA_SetFactor(F);
    for (bool HiRes : {false, true}) {
      if (HiRes) GUI_AA_EnableHiRes(); else GUI_AA_DisableHiRes();
      for (int a : aV) {
        for (int b : aV) {
          GUI_SetPenSize(255);
          GUI_AA_DrawLine(a, b, b, a);
          GUI_SetPenSize(2);
          GUI_AA_DrawLine(a, 100, 100, b);
          GUI_AA_DrawArc(a, b, b, b, 0, 360);
          GUI_AA_FillCircle(a, 120, b);
          GUI_AA_FillPolygon(Tri, 3, a, b);
          GUI_AA_DrawPolyOutline(Tri, 3, b, a, 50);
          GUI_AA_Init(a, b);
          GUI_AA_Exit();
        }
      }
    }
  }
  // Spikes whose miters reach far beyond the int range.
  const GUI_POINT Spikes[5] = {{0, 0}, {259, 1}, {0, 3}, {0, -1}, {-1, -6169}};
  GUI_AA_SetFactor(2);
  GUI_AA_DisableHiRes();
  for (int Thickness : {-60, 60, 32767}) GUI_AA_DrawPolyOutline(Spikes, 5, Thickness, 100, 100);
  EXPECT_EQ(Tri[0].x, -32768);   // points that do not fit scaled are left as they were
  EXPECT_EQ(GUI_Context.pLCD_HL, &LCD_HL_APIList);
}

TEST_F(AntiAliasTest, PolyOutlineIsARingAndRefusesMoreThanTenPoints) {
  const GUI_POINT Square[4] = {{-20, -20}, {20, -20}, {20, 20}, {-20, 20}};
  GUI_AA_DrawPolyOutline(Square, 4, 3, 160, 120);
  EXPECT_EQ(region(160, 120, 1, 1), ".");    // the inside is painted back in the background
  EXPECT_EQ(region(160, 98, 1, 1), "#");     // the band 3 pixels beyond the edge
  EXPECT_EQ(region(160, 94, 1, 1), ".");
  EXPECT_EQ(GUI_Context.DrawMode, LCD_DRAWMODE_NORMAL);
  GUI_POINT Many[11];
  for (int i = 0; i < 11; i++) {
    Many[i].x = (I16)(40 * GUI_cos(i * 4096 / 11) / 1024);
    Many[i].y = (I16)(40 * GUI_sin(i * 4096 / 11) / 1024);
  }
  EXPECT_EQ(count(drawn([&] { GUI_AA_DrawPolyOutline(Many, 11, 2, 160, 120); })), 0);
  EXPECT_GT(count(drawn([&] { GUI_AA_DrawPolyOutline(Many, 10, 2, 160, 120); })), 0);
}

TEST_F(AntiAliasTest, EdgesMixWithWhatIsOnTheScreen) {
  GUI_SetBkColor(0x555555);   // grey 5
  GUI_Clear();
  GUI_SetColor(GUI_WHITE);
  GUI_AA_Init(0, 50);
  for (int y = 0; y < 3; y++) subRun(30, y, 33);   // pixel 10 full, pixel 11 one third
  GUI_AA_Exit();
  // (5 * 255 + 10 * 85) / 15 = 141 -> grey 8
  EXPECT_EQ(region(9, 0, 4, 1), "5#85");
}

TEST_F(AntiAliasTest, IntoAMemoryDeviceAtNegativeCoordinates) {
  // Sub-pixels left of and above 0 fall in pixels -1, -2, ...: the device's picture is the
  // display's picture of the same shapes 100 pixels further right and down.
  GUI_SetPenSize(3);
  auto Shapes = [](int o) {
    GUI_AA_FillCircle(o - 20, o - 20, 15);
    GUI_AA_DrawLine(o - 45, o + 10, o + 40, o - 5);
    GUI_AA_DrawArc(o, o, 30, 30, 0, 200);
    GUI_POINT Tri[3] = {{0, 0}, {25, 8}, {6, 30}};
    GUI_AA_FillPolygon(Tri, 3, o - 40, o + 12);
  };
  Shapes(100);
  GUI_MEMDEV_Handle hMem = GUI_MEMDEV_CreateEx(-50, -50, 100, 100, GUI_MEMDEV_NOTRANS);
  ASSERT_NE(hMem, 0);
  GUI_MEMDEV_Select(hMem);
  GUI_Clear();
  Shapes(0);
  std::vector<unsigned> Device;
  for (int y = -50; y < 50; y++)
    for (int x = -50; x < 50; x++) Device.push_back(LCD_GetPixelIndex(x, y));
  GUI_MEMDEV_Select(0);
  GUI_MEMDEV_Delete(hMem);
  int Wrong = 0, Lit = 0;
  for (int y = -50; y < 50; y++)
    for (int x = -50; x < 50; x++) {
      const unsigned v = Device[(size_t)((y + 50) * 100 + x + 50)];
      Wrong += v != LCD_L0_GetPixelIndex(x + 100, y + 100);
      Lit += v != 0;
    }
  EXPECT_EQ(Wrong, 0);
  EXPECT_GT(Lit, 500);
}

TEST_F(AntiAliasTest, MeasuringDevicesMeasureTheCoveredPixels) {
  const GUI_MEASDEV_Handle h = GUI_MEASDEV_Create();
  GUI_MEASDEV_Select(h);
  GUI_AA_FillCircle(-100, 50, 10);   // nothing clips: left of the screen too
  GUI_RECT r;
  GUI_MEASDEV_GetRect(h, &r);
  EXPECT_EQ(GUI_Context.pClipRect_HL, nullptr);   // the pass gave back what it found
  GUI_MEASDEV_Delete(h);
  EXPECT_EQ(std::vector<int>({r.x0, r.y0, r.x1, r.y1}), std::vector<int>({-110, 40, -90, 60}));
}

/* Fonts */

namespace {

// One glyph per type, code 'A', 3 pixels wide and 1 row high (2 sub-rows at double resolution).
const U8 acAA2[] = {0xE4};               // values 3, 2, 1, (0)
const U8 acAA4[] = {0xF0, 0x80};         // 15, 0, 8
const U8 acPropAA[] = {0xF8, 0xC0};      // pixel 0: all four, pixel 1: two, pixel 2: one
const GUI_CHARINFO CharAA2 = {4, 4, 1, acAA2};
const GUI_CHARINFO CharAA4 = {3, 3, 2, acAA4};
const GUI_CHARINFO CharPropAA = {6, 7, 1, acPropAA};
const GUI_FONT_PROP PropAA2 = {'A', 'A', &CharAA2, NULL};
const GUI_FONT_PROP PropAA4 = {'A', 'A', &CharAA4, NULL};
const GUI_FONT_PROP PropPropAA = {'A', 'A', &CharPropAA, NULL};
const GUI_FONT_PROP PropSJIS = {0x82A0, 0x82A0, &CharAA4, NULL};
const GUI_FONT FontAA2 = {GUI_FONTTYPE_PROP_AA2, 1, 1, 1, 1, {&PropAA2}, 1};
const GUI_FONT FontAA4 = {GUI_FONTTYPE_PROP_AA4, 1, 1, 1, 1, {&PropAA4}, 1};
const GUI_FONT FontPropAA = {GUI_FONTTYPE_PROPAA, 1, 1, 1, 1, {&PropPropAA}, 1};
const GUI_FONT FontAA4SJIS = {GUI_FONTTYPE_PROP_AA4_SJIS, 1, 1, 1, 1, {&PropSJIS}, 1};

}  // namespace

TEST_F(AntiAliasTest, FontTypesReportTheirFlagsAndAdvances) {
  struct Case {
    const GUI_FONT *pFont;
    U16 Flags;
    int Dist;
  } Cases[] = {{&FontPropAA, 5, 4}, {&FontAA2, 9, 4}, {&FontAA4, 17, 3}};
  for (const Case &c : Cases) {
    GUI_FONTINFO fi;
    GUI_GetFontInfo(c.pFont, &fi);
    EXPECT_EQ(fi.Flags, c.Flags);
    GUI_SetFont(c.pFont);
    EXPECT_EQ(GUI_GetCharDistX('A'), c.Dist);
    EXPECT_EQ(GUI_GetCharDistX('B'), 0);
    EXPECT_EQ(GUI_IsInFont(c.pFont, 'A'), 1);
    EXPECT_EQ(GUI_IsInFont(c.pFont, 'B'), 0);
    GUI_DispStringAt("B", 10, 10);   // not in the font: nothing, the cursor stays
    EXPECT_EQ(GUI_GetDispPosX(), 10);
    GUI_DispStringAt("A", 10, 10);
    EXPECT_EQ(GUI_GetDispPosX(), 10 + c.Dist);
  }
}

TEST_F(AntiAliasTest, FontsInNormalAndTransparentMode) {
  struct Case {
    const GUI_FONT *pFont;
    int Mode;
    const char *Expect;   // over grey 3, white text on black: 4 pixels from the cell's start
  } Cases[] = {
      {&FontAA2, GUI_TM_NORMAL, "#A5."},     // values 3, 2, 1, 0 through the palette, background painted
      {&FontAA2, GUI_TM_TRANS, "#B73"},      // 15, 10, 5 over grey 3; value 0 leaves the pixel
      {&FontAA4, GUI_TM_NORMAL, "#.83"},     // 15, 0 (the background), 8; width 3
      {&FontAA4, GUI_TM_TRANS, "#393"},      // 0 leaves grey 3; (8 * 255 + 7 * 51) / 15 = 159 -> 9
      {&FontPropAA, GUI_TM_NORMAL, "#843"},  // four sub-pixels: foreground; two: 8; one: 4
      {&FontPropAA, GUI_TM_TRANS, "#963"},   // 8 and 4 over grey 3: 159 -> 9, 105 -> 6
  };
  for (const Case &c : Cases) {
    GUI_SetBkColor(0x333333);
    GUI_Clear();
    GUI_SetBkColor(GUI_BLACK);
    GUI_SetFont(c.pFont);
    GUI_SetTextMode(c.Mode);
    GUI_DispStringAt("A", 20, 30);
    EXPECT_EQ(region(20, 30, 4, 1), c.Expect) << c.pFont->YSize << " mode " << c.Mode;
  }
  GUI_SetTextMode(GUI_TM_NORMAL);
}

TEST_F(AntiAliasTest, TwoBitPaletteFollowsTheColours) {
  GUI_SetFont(&FontAA2);
  GUI_DispStringAt("A", 0, 0);
  GUI_SetColor(0x999999);   // grey 9: the mixtures 3 and 6
  GUI_DispStringAt("A", 10, 0);
  GUI_SetColor(GUI_WHITE);
  GUI_DispStringAt("A", 20, 0);
  EXPECT_EQ(region(0, 0, 4, 1) + region(10, 0, 4, 1) + region(20, 0, 4, 1), "#A5.963.#A5.");
}

TEST_F(AntiAliasTest, ShiftJisVariantDecodesDoubleBytes) {
  GUI_SetFont(&FontAA4SJIS);
  GUI_DispStringAt("\x82\xa0", 40, 40);
  EXPECT_EQ(region(40, 40, 3, 1), "#.8");
  EXPECT_EQ(GUI_GetDispPosX(), 43);
}
