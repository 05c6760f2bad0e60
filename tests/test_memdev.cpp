// Memory devices: creation and its sizes, what transparent and opaque devices copy, a scene of
// every primitive and text drawn through devices and through banding of any band height pixel
// for pixel as drawn directly, the band counts, measuring and automatic devices, usage bitmaps
// and their owners, the half-size copies, and windows painted through banding. Every test ends
// with the heap as it found it (WmTest).
#include "WmTest.h"

#include <random>
#include <vector>

using namespace wmtest;

namespace {

using MemdevTest = WmTest;

using Frame = std::vector<U32>;

Frame frame() { return Frame(frameBuffer16, frameBuffer16 + LCD_XSIZE / 8 * LCD_YSIZE); }

// Pixels where two frames differ, for the message of a failed comparison.
std::string diff(const Frame &a, const Frame &b) {
  std::string s;
  int n = 0;
  for (int y = 0; y < LCD_YSIZE; y++)
    for (int x = 0; x < LCD_XSIZE; x++) {
      const U32 Shift = 28 - 4 * (x % 8);
      const unsigned pa = (a[y * 40 + x / 8] >> Shift) & 15, pb = (b[y * 40 + x / 8] >> Shift) & 15;
      if (pa != pb && n++ < 8) s += " (" + std::to_string(x) + "," + std::to_string(y) + "): " +
                                    std::to_string(pa) + " vs " + std::to_string(pb);
    }
  return std::to_string(n) + " pixels differ" + s;
}

void fillScreen(int Index) {
  GUI_SetBkColorIndex(Index);
  GUI_Clear();
  GUI_SetBkColorIndex(0);
}

// Leaves a largest free gap of Bytes in the heap, or up to one block unit more where blocks
// cannot end there; the filler block is returned for freeing.
GUI_HMEM leaveGap(int Bytes) {
  const int Unit = 1 << GUI_BLOCK_ALIGN;
  const GUI_HMEM h = GUI_ALLOC_Alloc((GUI_ALLOC_GetMaxSize() - Bytes) / Unit * Unit);
  EXPECT_GE(GUI_ALLOC_GetMaxSize(), Bytes);
  EXPECT_LT(GUI_ALLOC_GetMaxSize(), Bytes + Unit);
  return h;
}

/* The scene: every kind of primitive, bitmaps of each depth plain and compressed, text. Rules where a memory device and
   the display differ by design are kept out of it: 1-bit data in normal mode (a device paints the
   clear bits, the display leaves them) is drawn only over its own background colour, and 2- and
   4-bit bitmaps are not drawn in XOR mode (a device inverts, the display paints). */

const U8 kBits1[] = {0xF0, 0x0F, 0xAA, 0x55, 0x81, 0x7E, 0xC3, 0x3C};   // 16 x 4
const U8 kBits2[] = {0x1B, 0xE4, 0x6C, 0x93, 0xFF, 0x00};                // 12 x 2 (3 bytes a row)
const U8 kBits4[] = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF, 0xFE, 0xDC};   // 10 x 2
const LCD_COLOR kGreys[] = {0x000000, 0x555555, 0xAAAAAA, 0xFFFFFF};
const LCD_COLOR kBlackOnSix[] = {0x666666, 0x000000};   // 1 bit: clear bits in the scene's grey 6
const LCD_COLOR kClearWhite[] = {0x000000, 0xFFFFFF};
const GUI_LOGPALETTE kPal2 = {4, 0, kGreys};
const GUI_LOGPALETTE kPal2Trans = {4, 1, kGreys};
const GUI_LOGPALETTE kPal1 = {2, 0, kBlackOnSix};
const GUI_LOGPALETTE kPal1Trans = {2, 1, kClearWhite};
const GUI_BITMAP kBitmap1 = {16, 4, 2, 1, kBits1, &kPal1, NULL};
const GUI_BITMAP kBitmap1Trans = {16, 4, 2, 1, kBits1, &kPal1Trans, NULL};
const GUI_BITMAP kBitmap2 = {12, 2, 3, 2, kBits2, &kPal2, NULL};
const GUI_BITMAP kBitmap2Trans = {12, 2, 3, 2, kBits2, &kPal2Trans, NULL};
const GUI_BITMAP kBitmap4 = {10, 2, 5, 4, kBits4, NULL, NULL};

// 20 x 3 run-length compressed, 8 bpp: a literal group and a run, a run, a run.
const U8 kRle8[] = {0, 4, 1, 2, 3, 4, 16, 12, 20, 9, 20, 5};
const GUI_BITMAP kBitmapRle8 = {20, 3, 0, 8, kRle8, NULL, GUI_DRAW_RLE8};

U8 gBits8[40 * 30];
const GUI_BITMAP kBitmap8 = {40, 30, 40, 8, gBits8, NULL, NULL};

void drawScene(void *) {
  for (int i = 0; i < (int)sizeof gBits8; i++) gBits8[i] = (U8)((i * 7 + i / 40) % 16);
  GUI_SetBkColorIndex(6);
  GUI_Clear();
  // Drawn first, while everything under them is the background: text in normal mode and a 1-bit
  // bitmap whose value 0 is that background.
  GUI_SetFont(&GUI_Font13B_ASCII);
  GUI_SetColorIndex(15);
  GUI_DispStringAt("Normal text, later drawn over", 140, 150);
  GUI_DrawBitmap(&kBitmap1, 170, 100);
  // Fills, frames, pixels
  GUI_SetColorIndex(9);
  GUI_FillRect(10, 10, 100, 60);
  GUI_SetColorIndex(15);
  GUI_DrawRect(5, 5, 120, 70);
  GUI_DrawPixel(3, 3);
  GUI_DrawPoint(318, 238);
  GUI_DrawHLine(75, 0, 319);
  GUI_DrawVLine(130, 0, 239);
  // Lines: thin, wide, dashed, running off the screen
  GUI_SetColorIndex(1);
  GUI_DrawLine(-50, -20, 400, 260);
  GUI_SetPenSize(5);
  GUI_DrawLine(20, 200, 300, 90);
  GUI_SetPenSize(1);
  GUI_SetLineStyle(GUI_LS_DASHDOT);
  GUI_DrawLine(0, 120, 319, 130);
  GUI_SetLineStyle(GUI_LS_SOLID);
  // Circles, ellipses, arcs, pies
  GUI_SetColorIndex(12);
  GUI_FillCircle(-10, 200, 40);
  GUI_DrawCircle(160, 120, 50);
  GUI_SetColorIndex(3);
  GUI_FillEllipse(250, 40, 60, 25);
  GUI_DrawEllipse(250, 180, 40, 70);
  GUI_SetPenSize(3);
  GUI_DrawArc(200, 150, 30, 30, 20, 250);
  GUI_SetPenSize(1);
  GUI_DrawPie(90, 180, 35, 45, 160);
  // Polygons and a graph
  static const GUI_POINT kStar[] = {{0, -30}, {8, -8}, {30, 0}, {8, 8}, {0, 30}, {-8, 8}, {-30, 0}, {-8, -8}};
  GUI_SetColorIndex(10);
  GUI_FillPolygon(kStar, 8, 60, 130);
  GUI_SetColorIndex(14);
  GUI_DrawPolygon(kStar, 8, 290, 110);
  static const I16 kGraph[] = {0, 4, 9, 3, -6, -12, 2, 7, 15, 1, -3, 8, 0, -9, 5, 11};
  GUI_DrawGraph(kGraph, 16, 140, 215);
  // Bitmaps of every depth, plain, transparent and magnified
  GUI_DrawBitmap(&kBitmap8, 290, 220);   // partly off the screen
  GUI_DrawBitmap(&kBitmap4, 150, 20);
  GUI_DrawBitmap(&kBitmap2, 150, 30);
  GUI_DrawBitmap(&kBitmap2Trans, 15, 15);   // over the filled rectangle, value 0 skipped
  GUI_DrawBitmap(&kBitmap1Trans, 30, 30);
  GUI_DrawBitmapMag(&kBitmap4, 200, 60, 3, 2);
  GUI_DrawBitmap(&kBitmapRle8, 305, 60);   // compressed, partly off the screen
  // Text: transparent over the shapes, XOR across everything
  GUI_SetFont(&GUI_Font8x16);
  GUI_SetColorIndex(0);
  GUI_SetTextMode(GUI_TM_TRANS);
  GUI_DispStringAt("Transparent text over shapes", 4, 40);
  GUI_SetTextMode(GUI_TM_XOR);
  GUI_SetFont(&GUI_Font16B_ASCII);
  GUI_DispStringAt("XOR text across the screen", 40, 95);
  GUI_SetTextMode(GUI_TM_NORMAL);
  // XOR shapes
  GUI_SetDrawMode(GUI_DRAWMODE_XOR);
  GUI_FillRect(90, 50, 140, 90);
  GUI_DrawLine(0, 239, 319, 0);
  GUI_FillCircle(160, 120, 20);
  GUI_SetDrawMode(GUI_DRAWMODE_NORMAL);
  GUI_InvertRect(100, 200, 180, 235);
}

Frame directScene() {
  fillScreen(0);
  GUI_SetDefault();
  drawScene(nullptr);
  return frame();
}

}  // namespace

/* Creation */

TEST_F(MemdevTest, CreationSizesRowsAndFailures) {
  // Width 5: rows of 6 bytes; its usage bitmap has rows of 2 bytes.
  GUI_MEMDEV_Handle h = GUI_MEMDEV_Create(0, 0, 5, 3);
  ASSERT_NE(h, 0);
  const GUI_MEMDEV *p = GUI_MEMDEV_h2p(h);
  EXPECT_EQ(p->BytesPerLine, 6);
  EXPECT_EQ(p->NumColors, 16);
  ASSERT_NE(p->hUsage, 0);
  EXPECT_EQ(((GUI_USAGE_BM *)GUI_USAGE_h2p(p->hUsage))->Private.BytesPerLine, 2);
  for (int i = 0; i < 6 * 3; i++) EXPECT_EQ(((const U8 *)(p + 1))[i], 0) << "new pixels are 0";
  GUI_MEMDEV_Delete(h);

  // No width: nothing to divide the heap by.
  EXPECT_EQ(GUI_MEMDEV_CreateEx(0, 0, 0, -50, 0), 0);
  EXPECT_EQ(GUI_MEMDEV_CreateEx(0, 0, -3, 10, GUI_MEMDEV_NOTRANS), 0);
  EXPECT_EQ(GUI_MEMDEV_Create(0, 0, 10, 0), 0);   // as many lines as fit, at most 0

  // As many lines as fit in a largest gap of 2832 bytes (whole allocation units on the board
  // and on the PC): three quarters of it with a usage bitmap, (2124 - R) / 100 lines; all of it
  // without, (2832 - R) / 100; at most 50.
  const GUI_HMEM hFill = leaveGap(2832);
  ASSERT_EQ(GUI_ALLOC_GetMaxSize(), 2832);
  const int R = (int)sizeof(GUI_MEMDEV);
  struct Case { int ysize, Flags, Lines; };
  for (const Case &c : {Case{-50, 0, (2124 - R) / 100}, Case{-50, GUI_MEMDEV_NOTRANS, (2832 - R) / 100},
                        Case{-5, 0, 5}, Case{-5, GUI_MEMDEV_NOTRANS, 5}}) {
    SCOPED_TRACE(c.ysize);
    h = GUI_MEMDEV_CreateEx(0, 0, 100, c.ysize, c.Flags);
    EXPECT_EQ(GUI_MEMDEV_GetYSize(h), c.Lines);
    GUI_MEMDEV_Delete(h);
  }
  // Too big for the heap: nothing stays allocated (the usage bitmap made first is freed).
  const int Used = GUI_GetUsedMem();
  EXPECT_EQ(GUI_MEMDEV_Create(0, 0, 100, 40), 0);
  EXPECT_EQ(GUI_GetUsedMem(), Used);
  GUI_ALLOC_Free(hFill);
}

/* Copies */

TEST_F(MemdevTest, TransparentDevicesCopyWhatWasDrawnOpaqueOnesEverything) {
  for (int Flags : {GUI_MEMDEV_HASTRANS, GUI_MEMDEV_NOTRANS}) {
    SCOPED_TRACE(Flags);
    fillScreen(5);
    const GUI_MEMDEV_Handle h = GUI_MEMDEV_CreateEx(2, 1, 8, 4, Flags);
    GUI_MEMDEV_Select(h);
    GUI_SetColorIndex(15);
    GUI_DrawHLine(2, 3, 7);
    GUI_DrawPixel(9, 4);
    EXPECT_EQ(region(0, 0, 12, 6), picture({"555555555555", "555555555555", "555555555555",
                                            "555555555555", "555555555555", "555555555555"}))
        << "nothing reaches the display while the device is selected";
    GUI_MEMDEV_Select(0);
    GUI_MEMDEV_CopyToLCD(h);
    if (Flags == GUI_MEMDEV_HASTRANS) {
      EXPECT_EQ(region(0, 0, 12, 6), picture({"555555555555", "555555555555", "555#####5555",
                                              "555555555555", "555555555#55", "555555555555"}));
      // Cleared usage: the pixels keep their values but none is copied.
      fillScreen(5);
      GUI_MEMDEV_Clear(h);
      GUI_MEMDEV_CopyToLCD(h);
      EXPECT_EQ(region(0, 0, 12, 6), picture({"555555555555", "555555555555", "555555555555",
                                              "555555555555", "555555555555", "555555555555"}));
    } else {
      EXPECT_EQ(region(0, 0, 12, 6), picture({"555555555555", "55........55", "55.#####..55",
                                              "55........55", "55.......#55", "555555555555"}));
    }
    // Somewhere else, and only the visible part of a device partly off the screen.
    GUI_MEMDEV_CopyToLCDAt(h, -4, 8);
    EXPECT_EQ(region(0, 8, 6, 4), Flags == GUI_MEMDEV_HASTRANS ? picture({"555555", "555555", "555555", "555555"})
                                                                 : picture({"....55", "##..55", "....55", "...#55"}));
    GUI_MEMDEV_Delete(h);
  }
}

TEST_F(MemdevTest, DrawModesOnTheDeviceAndItsOwnRectangle) {
  const GUI_MEMDEV_Handle h = GUI_MEMDEV_CreateEx(0, 0, 6, 2, GUI_MEMDEV_NOTRANS);
  GUI_MEMDEV_Select(h);
  LCD_RECT r;
  GUI_Context.pDeviceAPI->pfGetRect(&r);
  EXPECT_EQ(toRect(r), (Rect{0, 0, 5, 1}));
  GUI_SetColorIndex(3);
  GUI_FillRect(0, 0, 5, 1);
  GUI_SetDrawMode(GUI_DRAWMODE_XOR);
  GUI_DrawHLine(0, 0, 2);   // 3 becomes 12 on 16 colours
  GUI_DrawPixel(5, 1);
  GUI_DrawVLine(4, 0, 1);
  GUI_SetDrawMode(GUI_DRAWMODE_NORMAL);
  EXPECT_EQ(*GUI_MEMDEV_XY2PTR(0, 0), 12);
  EXPECT_EQ(GUI_MEMDEV_XY2PTR(6, 0), nullptr) << "outside the device";
  GUI_MEMDEV_CopyToLCD(h);   // through the display; the device stays selected
  EXPECT_EQ(GUI_Context.hDevData, h);
  GUI_MEMDEV_Delete(h);      // deleting the selected device selects the display
  EXPECT_EQ(GUI_Context.hDevData, 0);
  EXPECT_EQ(GUI_Context.pDeviceAPI, &LCD_L0_APIList);
  EXPECT_EQ(region(0, 0, 6, 2), picture({"CCC3C3", "3333CC"}));
}

TEST_F(MemdevTest, CopyFromTheDisplayAndCompare) {
  fillScreen(7);
  GUI_SetColorIndex(2);
  GUI_FillRect(0, 0, 3, 3);
  // Ten columns of this device lie left of the screen: they stay 0 and unmarked.
  const GUI_MEMDEV_Handle h = GUI_MEMDEV_Create(-10, 0, 16, 4);
  GUI_MEMDEV_CopyFromLCD(h);
  const GUI_MEMDEV *p = GUI_MEMDEV_h2p(h);
  GUI_USAGE *u = GUI_USAGE_h2p(p->hUsage);
  int xOff = 0;
  EXPECT_EQ(GUI_USAGE_GetNextDirty(u, &xOff, 2), 6);
  EXPECT_EQ(xOff, 10);
  const U8 *pRow = (const U8 *)(p + 1) + 2 * p->BytesPerLine;
  EXPECT_EQ(std::vector<int>(pRow, pRow + 16), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 2, 2, 7, 7}));
  int x = -1, y = -1, Exp = -1, Act = -1;
  EXPECT_EQ(GUI_MEMDEV_CompareWithLCD(h, &x, &y, &Exp, &Act), 0);
  LCD_L0_SetPixelIndex(4, 1, 9);
  EXPECT_EQ(GUI_MEMDEV_CompareWithLCD(h, &x, &y, &Exp, &Act), 1);
  EXPECT_EQ((std::vector<int>{x, y, Exp, Act}), (std::vector<int>{4, 1, 7, 9}));
  EXPECT_EQ(GUI_MEMDEV_CompareWithLCD(0, &x, &y, &Exp, &Act), 1) << "no device selected";
  GUI_MEMDEV_Delete(h);
}

/* Every primitive through devices and banding, pixel for pixel */

TEST_F(MemdevTest, SceneThroughOneDeviceMatchesDirectDrawing) {
  const Frame Direct = directScene();
  // A device of 100 x 100 (the heap holds no whole screen), at three places.
  for (int Flags : {GUI_MEMDEV_HASTRANS, GUI_MEMDEV_NOTRANS}) {
    for (const GUI_POINT &At : {GUI_POINT{0, 0}, GUI_POINT{110, 70}, GUI_POINT{250, 180}}) {
      SCOPED_TRACE(testing::Message() << "flags " << Flags << " at " << At.x << "," << At.y);
      fillScreen(0);
      GUI_SetDefault();
      const GUI_MEMDEV_Handle h = GUI_MEMDEV_CreateEx(At.x, At.y, 100, 100, Flags);
      ASSERT_NE(h, 0);
      GUI_MEMDEV_Select(h);
      drawScene(nullptr);
      GUI_MEMDEV_CopyToLCD(h);
      GUI_MEMDEV_Delete(h);
      int Wrong = 0;
      for (int y = 0; y < LCD_YSIZE; y++)
        for (int x = 0; x < LCD_XSIZE; x++) {
          const bool In = x >= At.x && x < At.x + 100 && y >= At.y && y < At.y + 100;
          const unsigned Want = In ? (Direct[y * 40 + x / 8] >> (28 - 4 * (x % 8))) & 15 : 0;
          if (LCD_L0_GetPixelIndex(x, y) != Want) Wrong++;
        }
      EXPECT_EQ(Wrong, 0);
    }
  }
}

TEST_F(MemdevTest, SceneInBandsOfAnyHeightMatchesDirectDrawing) {
  const Frame Direct = directScene();
  std::mt19937 Rng(1);
  std::vector<int> Heights = {0, 1, 6, 7, 40};
  for (int i = 0; i < 4; i++) Heights.push_back(2 + (int)(Rng() % 30));
  for (int Lines : Heights) {
    for (int Flags : {GUI_MEMDEV_HASTRANS, GUI_MEMDEV_NOTRANS}) {
      SCOPED_TRACE(testing::Message() << Lines << " lines, flags " << Flags);
      fillScreen(0);
      GUI_SetDefault();
      const int r = GUI_MEMDEV_Draw(nullptr, drawScene, nullptr, Lines, Flags);
      // 40 lines of 320 pixels exceed the 12,500-byte heap: the scene is drawn directly.
      EXPECT_EQ(r, Lines * LCD_XSIZE > GUI_ALLOC_SIZE ? 1 : 0);
      const Frame f = frame();
      EXPECT_TRUE(f == Direct) << diff(f, Direct);
      EXPECT_EQ(GUI_Context.pDeviceAPI, &LCD_L0_APIList);
    }
  }
}

TEST_F(MemdevTest, BandingFallsBackToTheDisplayWhenTheHeapIsFull) {
  const Frame Direct = directScene();
  fillScreen(0);
  GUI_SetDefault();
  const GUI_HMEM hFill = leaveGap(320);   // not one line with its record
  EXPECT_EQ(GUI_MEMDEV_Draw(nullptr, drawScene, nullptr, 0, 0), 1);
  const Frame f = frame();
  EXPECT_TRUE(f == Direct) << diff(f, Direct);

  // Drawn directly, an area stays the area the bands would have drawn, inside a user clip
  // rectangle of the caller's that is given back afterwards.
  fillScreen(0);
  GUI_SetDefault();
  GUI_RECT Area = {20, 30, 319, 129};   // too wide for one line in the gap
  const GUI_RECT User = {0, 0, 179, 239};
  WM_SetUserClipRect(&User);
  EXPECT_EQ(GUI_MEMDEV_Draw(&Area, drawScene, nullptr, 0, 0), 1);
  EXPECT_EQ(GUI_Context.WM__pUserClipRect, &User);
  WM_SetUserClipRect(nullptr);
  int Wrong = 0;
  for (int y = 0; y < LCD_YSIZE; y++)
    for (int x = 0; x < LCD_XSIZE; x++) {
      const bool In = x >= Area.x0 && x <= 179 && y >= Area.y0 && y <= Area.y1;
      const unsigned Want = In ? (Direct[y * 40 + x / 8] >> (28 - 4 * (x % 8))) & 15 : 0;
      if (LCD_L0_GetPixelIndex(x, y) != Want) Wrong++;
    }
  EXPECT_EQ(Wrong, 0);
  GUI_ALLOC_Free(hFill);
}

/* Band counts */

namespace {

struct BandLog {
  std::vector<Rect> Bands;   // the selected device's rectangle at each call
};

void logBand(void *p) {
  LCD_RECT r;
  GUI_Context.pDeviceAPI->pfGetRect(&r);
  ((BandLog *)p)->Bands.push_back(toRect(r));
}

}  // namespace

TEST_F(MemdevTest, BandCounts) {
  {
    // 2,000 bytes free, opaque: (2000 - R) / 320 = 6 lines a band, 40 bands.
    const GUI_HMEM hFill = leaveGap(2000);
    BandLog Log;
    EXPECT_EQ(GUI_MEMDEV_Draw(nullptr, logBand, &Log, 0, GUI_MEMDEV_NOTRANS), 0);
    ASSERT_EQ(Log.Bands.size(), 40u);
    for (int i = 0; i < 40; i++) EXPECT_EQ(Log.Bands[i], (Rect{0, 6 * i, 319, 6 * i + 5}));
    GUI_ALLOC_Free(hFill);
  }
  {
    // 100 lines asked for on a 150-line area: bands of 100 and 50.
    GUI_RECT r = {10, 20, 29, 169};
    BandLog Log;
    EXPECT_EQ(GUI_MEMDEV_Draw(&r, logBand, &Log, 100, 0), 0);
    EXPECT_EQ(Log.Bands, (std::vector<Rect>{{10, 20, 29, 119}, {10, 120, 29, 169}}));
  }
  {
    // Left of the screen: nothing to draw.
    GUI_RECT r = {-50, 0, -1, 100};
    BandLog Log;
    EXPECT_EQ(GUI_MEMDEV_Draw(&r, logBand, &Log, 0, 0), 0);
    EXPECT_TRUE(Log.Bands.empty());
  }
}

/* Measuring devices */

TEST_F(MemdevTest, MeasuringCollectsTheBoundsOfWhatWouldBeDrawn) {
  fillScreen(4);
  const Frame Before = frame();
  const GUI_MEASDEV_Handle h = GUI_MEASDEV_Create();
  GUI_RECT r;
  GUI_MEASDEV_GetRect(h, &r);
  EXPECT_EQ(toRect(r), (Rect{4095, 4095, -4095, -4095})) << "empty when new";
  GUI_MEASDEV_Select(h);
  GUI_DrawHLine(5, 10, 20);
  GUI_MEASDEV_GetRect(h, &r);
  EXPECT_EQ(toRect(r), (Rect{10, 5, 20, 5}));
  GUI_DrawHLine(3, 0, 5);
  GUI_MEASDEV_GetRect(h, &r);
  EXPECT_EQ(toRect(r), (Rect{0, 3, 20, 5}));
  // Nothing clips: a circle, a bitmap and a line reaching far off the screen.
  GUI_MEASDEV_ClearRect(h);
  GUI_MEASDEV_GetRect(h, &r);
  EXPECT_EQ(toRect(r), (Rect{4095, 4095, -4095, -4095})) << "empty when cleared";
  GUI_FillCircle(-100, 50, 10);
  GUI_DrawBitmap(&kBitmap4, 400, 300);
  GUI_MEASDEV_GetRect(h, &r);
  EXPECT_EQ(toRect(r), (Rect{-110, 40, 409, 301}));
  GUI_DrawLine(-300, 10, 500, 20);
  GUI_MEASDEV_GetRect(h, &r);
  EXPECT_EQ(toRect(r), (Rect{-300, 10, 500, 301}));
  GUI_MEASDEV_Delete(h);   // deselects it
  EXPECT_EQ(GUI_Context.pDeviceAPI, &LCD_L0_APIList);
  EXPECT_EQ(GUI_Context.pClipRect_HL, &GUI_Context.ClipRect);
  EXPECT_TRUE(frame() == Before) << "a measuring device draws nothing";
}

// A device made while another memory or measuring device is selected converts colours with the
// display's conversions, not with the selected device's forwarding ones.
TEST_F(MemdevTest, DevicesMadeUnderOtherDevicesConvertLikeTheDisplay) {
  const GUI_MEASDEV_Handle hMeas = GUI_MEASDEV_Create();
  GUI_MEASDEV_Select(hMeas);
  const GUI_MEMDEV_Handle hOuter = GUI_MEMDEV_Create(0, 0, 4, 4);
  const GUI_MEASDEV_Handle hMeas2 = GUI_MEASDEV_Create();
  GUI_MEMDEV_Select(hOuter);
  const GUI_MEMDEV_Handle hInner = GUI_MEMDEV_Create(0, 0, 4, 4);
  for (GUI_HMEM h : {hOuter, hInner}) {
    EXPECT_EQ(GUI_MEMDEV_h2p(h)->pfColor2Index, LCD_L0_APIList.pfColor2Index);
    EXPECT_EQ(GUI_MEMDEV_h2p(h)->pfIndex2Color, LCD_L0_APIList.pfIndex2Color);
  }
  EXPECT_EQ(((GUI_MEASDEV *)GUI_ALLOC_h2p(hMeas2))->pfColor2Index, LCD_L0_APIList.pfColor2Index);
  GUI_MEMDEV_Select(hInner);
  GUI_SetColor(GUI_WHITE);
  EXPECT_EQ(GUI_GetColorIndex(), 15);
  EXPECT_EQ(GUI_GetColor(), (GUI_COLOR)GUI_WHITE);
  GUI_MEASDEV_Select(hMeas2);
  GUI_SetColor(0x555555);
  EXPECT_EQ(GUI_GetColorIndex(), 5);
  GUI_MEMDEV_Delete(hInner);
  GUI_MEMDEV_Delete(hOuter);
  GUI_MEASDEV_Delete(hMeas2);
  GUI_MEASDEV_Delete(hMeas);
}

/* Automatic devices */

namespace {

struct Moving {
  GUI_AUTODEV_INFO Info;
  int x;         // left edge of the moving square
  int Calls;
};

// Fixed parts: a grey field with a frame. Moving part: an 11 x 11 square at (x, 10).
void drawMoving(void *p) {
  Moving *m = (Moving *)p;
  m->Calls++;
  if (m->Info.DrawFixed) {
    GUI_SetBkColorIndex(3);
    GUI_ClearRect(0, 0, 99, 49);
    GUI_SetColorIndex(15);
    GUI_DrawRect(0, 0, 99, 49);
  }
  GUI_SetColorIndex(12);
  GUI_FillRect(m->x, 10, m->x + 10, 20);
}

}  // namespace

TEST_F(MemdevTest, AutoDeviceRedrawsOnlyWhatMoved) {
  fillScreen(0);
  GUI_AUTODEV Auto;
  EXPECT_EQ(GUI_MEMDEV_CreateAuto(&Auto), 0);
  Moving m = {{0}, 10, 0};
  EXPECT_EQ(GUI_MEMDEV_DrawAuto(&Auto, &m.Info, drawMoving, &m), 0);
  EXPECT_EQ(toRect(Auto.rView), (Rect{0, 0, 99, 49}));
  EXPECT_EQ(toRect(Auto.rPrev), (Rect{10, 10, 20, 20}));
  EXPECT_EQ(Auto.FirstCall, 0);
  EXPECT_EQ(m.Info.DrawFixed, 0);
  EXPECT_EQ(region(8, 9, 15, 3), picture({"333333333333333", "33CCCCCCCCCCC33", "33CCCCCCCCCCC33"}));
  // Mark the screen outside the area the move touches: it must stay marked.
  LCD_SetColorIndex(7);
  LCD_FillRect(0, 0, 99, 9);
  LCD_FillRect(0, 21, 99, 49);
  LCD_FillRect(41, 10, 99, 20);
  const Frame Before = frame();
  m.x = 30;
  EXPECT_EQ(GUI_MEMDEV_DrawAuto(&Auto, &m.Info, drawMoving, &m), 0);
  EXPECT_EQ(toRect(Auto.rView), (Rect{10, 10, 40, 20}));
  EXPECT_EQ(toRect(Auto.rPrev), (Rect{30, 10, 40, 20}));
  int Wrong = 0;
  const Frame After = frame();
  for (int y = 0; y < 50; y++)
    for (int x = 0; x < 100; x++) {
      const bool Redrawn = x >= 10 && x <= 40 && y >= 10 && y <= 20;
      const unsigned Want = !Redrawn ? (Before[y * 40 + x / 8] >> (28 - 4 * (x % 8))) & 15 : x >= 30 ? 12u : 3u;
      if (LCD_L0_GetPixelIndex(x, y) != Want) Wrong++;
    }
  EXPECT_EQ(Wrong, 0) << "only the old and new place of the square are redrawn";
  GUI_MEMDEV_DeleteAuto(&Auto);
}

/* Usage bitmaps */

TEST_F(MemdevTest, DirtyRunsEndAtTheRowEnd) {
  for (int Width : {16, 20, 32, 33}) {
    SCOPED_TRACE(Width);
    const GUI_USAGE_Handle h = GUI_USAGE_BM_Create(0, 0, Width, 3, 0);
    GUI_USAGE *u = GUI_USAGE_h2p(h);
    EXPECT_EQ(u->UseCnt, 1);
    for (int y = 0; y < 3; y++) GUI_USAGE_AddHLine(u, -5, y, Width + 10);   // clipped to the bitmap
    for (int y = 0; y < 3; y++) {
      int x = 0;
      EXPECT_EQ(GUI_USAGE_GetNextDirty(u, &x, y), Width) << "row " << y;
      EXPECT_EQ(x, 0);
      x = Width;
      EXPECT_EQ(GUI_USAGE_GetNextDirty(u, &x, y), 0);
    }
    GUI_USAGE_Clear(u);
    GUI_USAGE_AddPixel(u, Width - 1, 2);
    GUI_USAGE_AddHLine(u, 3, 2, 9);
    int x = 0;
    EXPECT_EQ(GUI_USAGE_GetNextDirty(u, &x, 2), 9);
    EXPECT_EQ(x, 3);
    x += 9;
    EXPECT_EQ(GUI_USAGE_GetNextDirty(u, &x, 2), 1);
    EXPECT_EQ(x, Width - 1);
    GUI_USAGE_DecUseCnt(h);
  }
}

TEST_F(MemdevTest, SelectingAUsageBitmapKeepsItsOwnersCounted) {
  const GUI_MEMDEV_Handle hA = GUI_MEMDEV_Create(0, 0, 8, 2);
  const GUI_MEMDEV_Handle hB = GUI_MEMDEV_Create(0, 0, 8, 2);
  const GUI_USAGE_Handle hOwn = GUI_MEMDEV_h2p(hA)->hUsage;
  const GUI_USAGE_Handle hShared = GUI_MEMDEV_h2p(hB)->hUsage;
  GUI_MEMDEV_Select(hA);
  GUI_USAGE_Select(hShared);   // A lets go of its own bitmap, which is freed
  EXPECT_EQ(aBlock[hOwn].Size, 0);
  EXPECT_EQ(GUI_MEMDEV_h2p(hA)->hUsage, hShared);
  EXPECT_EQ(GUI_USAGE_h2p(hShared)->UseCnt, 2);
  GUI_USAGE_Select(hShared);   // again: no change
  EXPECT_EQ(GUI_USAGE_h2p(hShared)->UseCnt, 2);
  GUI_SetColorIndex(9);
  GUI_DrawHLine(1, 2, 4);
  GUI_MEMDEV_Select(0);
  GUI_MEMDEV_Delete(hA);
  EXPECT_EQ(GUI_USAGE_h2p(hShared)->UseCnt, 1);
  int x = 0;
  EXPECT_EQ(GUI_USAGE_GetNextDirty(GUI_USAGE_h2p(hShared), &x, 1), 3) << "marks of A in the shared bitmap";
  GUI_MEMDEV_Delete(hB);       // the last owner frees it (the fixture checks the heap)
}

/* Half-size copies */

TEST_F(MemdevTest, HalfSizeCopies) {
  // A black and white checkerboard of 10 x 10 becomes 5 x 5 of the grey nearest 0x808080.
  fillScreen(1);
  const GUI_MEMDEV_Handle h = GUI_MEMDEV_CreateEx(0, 0, 10, 10, GUI_MEMDEV_NOTRANS);
  GUI_MEMDEV_Select(h);
  for (int y = 0; y < 10; y++)
    for (int x = 0; x < 10; x++) LCD_SetPixelIndex(x, y, (x + y) % 2 ? 15 : 0);
  GUI_MEMDEV_Select(0);
  GUI_MEMDEV_CopyToLCDAA(h);
  const char Grey = "0123456789ABCDEF"[LCD_Color2Index(0x808080)];
  const std::string Row = std::string(5, Grey) + "1";
  EXPECT_EQ(region(0, 0, 6, 6), picture({Row.c_str(), Row.c_str(), Row.c_str(), Row.c_str(), Row.c_str(), "111111"}));

  // Back from the display at double size: read from the display even while another device is
  // selected, each pixel into a 2 x 2 block.
  LCD_L0_SetPixelIndex(1, 0, 9);
  const GUI_MEMDEV_Handle hOther = GUI_MEMDEV_CreateEx(0, 0, 4, 4, GUI_MEMDEV_NOTRANS);
  GUI_MEMDEV_Select(hOther);
  GUI_MEMDEV_CopyFromLCDAA(h);
  const GUI_MEMDEV *p = GUI_MEMDEV_h2p(h);
  const U8 *pPixels = (const U8 *)(p + 1);
  const int g = LCD_Color2Index(0x808080);
  EXPECT_EQ(std::vector<int>(pPixels, pPixels + 6), (std::vector<int>{g, g, 9, 9, g, g}));
  EXPECT_EQ(std::vector<int>(pPixels + p->BytesPerLine, pPixels + p->BytesPerLine + 6),
            (std::vector<int>{g, g, 9, 9, g, g}));
  GUI_MEMDEV_Select(0);
  GUI_MEMDEV_Delete(hOther);
  GUI_MEMDEV_Delete(h);
}

/* Windows painted through banding */

namespace {

// Paints the scene in window coordinates; notes whether the screen changed while it drew
// (through banding it must not: flicker-free) and whether it began with other attributes than
// the paint's defaults.
int gPaints;
bool gScreenChangedDuringPaint;
bool gStartedOffDefaults;

void _cbScene(WM_MESSAGE *pMsg) {
  if (pMsg->MsgId == WM_PAINT) {
    gPaints++;
    gStartedOffDefaults |= GUI_Context.pAFont != &GUI_Font6x8 || GUI_GetColorIndex() != 15 ||
                           GUI_GetBkColorIndex() != 0 || GUI_Context.DrawMode != 0 || GUI_Context.PenSize != 1;
    const Frame Before = frame();
    drawScene(nullptr);
    gScreenChangedDuringPaint |= frame() != Before;
    // Left behind for the next band, which must start from the defaults all the same.
    GUI_SetFont(&GUI_Font8x16);
    GUI_SetColorIndex(2);
    GUI_SetBkColorIndex(4);
    GUI_SetDrawMode(GUI_DRAWMODE_XOR);
    GUI_SetPenSize(3);
    return;
  }
  WM_DefaultProc(pMsg);
}

}  // namespace

TEST_F(MemdevTest, WindowsWithMemdevPaintTheSamePictureFlickerFree) {
  // The same window with a child, painted directly and through banding: the same screen.
  Frame Screens[2];
  for (int i = 0; i < 2; i++) {
    fillScreen(0);
    gPaints = 0;
    gScreenChangedDuringPaint = false;
    gStartedOffDefaults = false;
    const WM_HWIN hWin =
        WM_CreateWindow(20, 10, 280, 200, WM_CF_SHOW | (i ? WM_CF_MEMDEV : 0), _cbScene, 0);
    const WM_HWIN hChild = makeWin(100, 50, 40, 30, hWin, WM_CF_SHOW, 11);
    WM_Exec();
    Screens[i] = frame();
    EXPECT_EQ(gPaints > 1, i == 1) << "several bands through the heap";
    EXPECT_EQ(gScreenChangedDuringPaint, i == 0) << "drawn directly, the picture builds up on the screen";
    EXPECT_FALSE(gStartedOffDefaults) << "every band starts from the attributes the paint began with";
    EXPECT_EQ(LCD_L0_GetPixelIndex(125, 65), 11u) << "the child is not painted over";
    WM_DeleteWindow(hChild);
    WM_DeleteWindow(hWin);
  }
  EXPECT_TRUE(Screens[0] == Screens[1]) << diff(Screens[0], Screens[1]);

  // A heap too full for a device: painted directly, the same picture.
  fillScreen(0);
  const GUI_HMEM hFill = leaveGap(400);
  const WM_HWIN hWin = WM_CreateWindow(20, 10, 280, 200, WM_CF_SHOW | WM_CF_MEMDEV, _cbScene, 0);
  const WM_HWIN hChild = makeWin(100, 50, 40, 30, hWin, WM_CF_SHOW, 11);
  gPaints = 0;
  WM_Exec();
  EXPECT_EQ(gPaints, 1);
  const Frame f = frame();
  EXPECT_TRUE(f == Screens[0]) << diff(f, Screens[0]);
  WM_DeleteWindow(hChild);
  WM_DeleteWindow(hWin);
  GUI_ALLOC_Free(hFill);
}
