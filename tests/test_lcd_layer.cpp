// The clipped device layer: clipping of every primitive, bitmap clipping with the Diff rule,
// magnification, capability queries and the rectangle helpers.
#include "OrvaneTest.h"

#include <vector>

namespace {

// A device that records the bitmap calls it receives and forwards everything else to the display.
struct BitmapCall {
  int x0, y0, xsize, ysize, Bpp, BytesPerLine, Diff;
  const U8 *pData;
};
// File scope because the device table holds plain function pointers, so the spy has no object to
// write into. SetUp empties the list so that each test of the fixture counts from zero.
std::vector<BitmapCall> bitmapCalls;

void _SpyDrawBitmap(int x0, int y0, int xsize, int ysize, int Bpp, int BytesPerLine, const U8 *pData, int Diff,
                    const LCD_PIXELINDEX *) {
  // All seven numbers are ints, so the order here must match the fields of BitmapCall; a swap
  // would still compile. The data pointer is stored and never followed.
  bitmapCalls.push_back({x0, y0, xsize, ysize, Bpp, BytesPerLine, Diff, pData});
}

// The result is a copy of the display's table with one entry replaced. The caller must keep it
// alive for as long as GUI_Context.pDeviceAPI points to it.
tLCDDEV_APIList SpyDevice() {
  tLCDDEV_APIList Device = LCD_L0_APIList;
  Device.pfDrawBitmap = _SpyDrawBitmap;
  return Device;
}

class LcdLayerTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    bitmapCalls.clear();
  }
};

}  // namespace

TEST_F(LcdLayerTest, LinesAndFillsAreClippedToTheClipRectangle) {
  LCD_DrawHLine(-10, 5, 400);
  EXPECT_EQ(region(0, 5, 320, 1), std::string(320, '#'));
  // The right end lies left of the start, which means an empty line: the ends are not swapped.
  LCD_DrawHLine(10, 6, 9);
  EXPECT_EQ(region(0, 6, 320, 1), std::string(320, '.'));
  GUI_Clear();

  // Both corners belong to the rectangle: columns 2 to 5 and rows 2 to 4, a block of 4 by 3
  // pixels.
  LCD_RECT Clip = {2, 2, 5, 4};
  LCD_SetClipRectEx(&Clip);
  LCD_FillRect(0, 0, 4095, 4095);
  LCD_DrawVLine(3, -100, 100);
  // Column 6 is the first one right of the clip and column 1 in the next call the last one left of
  // it, so neither pixel may appear.
  LCD_DrawPixel(6, 3);
  LCD_SetPixelIndex(1, 3, 7);
  LCD_SetClipRectMax();
  GUI_SetColorIndex(9);
  LCD_DrawVLine(7, 0, 6);
  EXPECT_EQ(region(0, 0, 8, 7), picture({
      ".......9",
      ".......9",
      "..####.9",
      "..####.9",
      "..####.9",
      ".......9",
      ".......9"}));
}

TEST_F(LcdLayerTest, ClipRectangleOutsideTheDisplaySuppressesOutput) {
  LCD_RECT Outside = {400, 10, 500, 20};
  // The return value 0 reports an empty intersection with the display. The empty clip still takes
  // effect, so the two drawing calls below leave nothing.
  EXPECT_EQ(LCD_SetClipRectEx(&Outside), 0);
  LCD_FillRect(0, 0, 4095, 4095);
  LCD_DrawPixel(0, 0);
  LCD_SetClipRectMax();
  EXPECT_EQ(region(0, 0, 320, 240).find_first_not_of(".\n"), std::string::npos);
  LCD_RECT Inside = {0, 0, 400, 10};
  EXPECT_EQ(LCD_SetClipRectEx(&Inside), 1);
  // The stored clip is the intersection with the display: the right edge 400 is cut to the last
  // column, 319.
  EXPECT_EQ(GUI_Context.ClipRect.x1, 319);
}

TEST_F(LcdLayerTest, XorPixelTwiceRestores) {
  GUI_SetColorIndex(6);
  LCD_DrawPixel(10, 10);
  GUI_SetDrawMode(LCD_DRAWMODE_XOR);
  LCD_DrawPixel(10, 10);
  // XOR inverts all four bits of the pixel, 6 ^ 15 = 9, and does not mix in the current colour
  // index, which would give 6 ^ 6 = 0.
  EXPECT_EQ(LCD_GetPixelIndex(10, 10), 9u);
  LCD_DrawPixel(10, 10);
  EXPECT_EQ(LCD_GetPixelIndex(10, 10), 6u);
}

TEST_F(LcdLayerTest, ReadingOutsideTheDeviceGivesZero) {
  // The whole screen gets a non-zero index first, so a zero read below can't be the background.
  GUI_SetColorIndex(4);
  LCD_FillRect(0, 0, 319, 239);
  EXPECT_EQ(LCD_GetPixelIndex(-1, 0), 0u);
  EXPECT_EQ(LCD_GetPixelIndex(0, 240), 0u);
  // Index 4 of 16 greys is 4 * 0x11 = 0x44 in each channel.
  EXPECT_EQ(LCD_GetPixelColor(319, 239), 0x444444u);
  LCD_RECT Clip = {0, 0, 0, 0};
  LCD_SetClipRectEx(&Clip);
  EXPECT_EQ(LCD_GetPixelIndex(100, 100), 4u);   // the device rectangle counts, not the clip
}

TEST_F(LcdLayerTest, BitmapClippedLeftKeepsTheSourceByteAligned) {
  static const U8 Data[3 * 4] = {};
  tLCDDEV_APIList Spy = SpyDevice();
  GUI_Context.pDeviceAPI = &Spy;
  // The bitmap is cut at x = 0 by whole source bytes, and the pixels left over go into Diff. For 2
  // bits per pixel at x0 = -6, the 6 hidden pixels are one byte (4 pixels) plus 2: the pointer
  // moves by 1, x0 becomes -6 + 4 = -2, Diff is 2 and xsize is 20 - 6 = 14. In each case x0 + Diff
  // is 0, the first visible column.
  struct Case {
    int x0, Bpp, BytesPerLine;
    BitmapCall Expect;
    int DataOffset;
  } Cases[] = {
      {-13, 1, 3, {-5, 0, 7, 2, 1, 3, 5, nullptr}, 1},   // width 20: one byte skipped, 5 pixels more
      {-3, 8, 20, {0, 0, 17, 2, 8, 20, 0, nullptr}, 3},
      {-5, 4, 10, {-1, 0, 15, 2, 4, 10, 1, nullptr}, 2},
      {-6, 2, 5, {-2, 0, 14, 2, 2, 5, 2, nullptr}, 1},
  };
  for (const Case &c : Cases) {
    bitmapCalls.clear();
    LCD_DrawBitmap(c.x0, 0, 20, 2, 1, 1, c.Bpp, c.BytesPerLine, Data, NULL);
    ASSERT_EQ(bitmapCalls.size(), 1u);
    const BitmapCall &b = bitmapCalls[0];
    // Four values are compared; the other fields of Expect only fill the structure, and the
    // pointer is checked through DataOffset.
    EXPECT_EQ(b.x0, c.Expect.x0) << c.Bpp;
    EXPECT_EQ(b.xsize, c.Expect.xsize) << c.Bpp;
    EXPECT_EQ(b.Diff, c.Expect.Diff) << c.Bpp;
    EXPECT_EQ(b.pData, Data + c.DataOffset) << c.Bpp;
  }
  // Spy is a local, so the context must let go of it before the test ends.
  GUI_SelectLCD();
}

TEST_F(LcdLayerTest, BitmapClippedAtTopBottomAndRight) {
  static const U8 Data[10 * 2] = {};
  tLCDDEV_APIList Spy = SpyDevice();
  GUI_Context.pDeviceAPI = &Spy;
  LCD_RECT Clip = {0, 5, 12, 7};
  LCD_SetClipRectEx(&Clip);
  // The bitmap spans columns 4 to 19 and rows 3 to 12. The clip leaves columns 4 to 12, which are
  // 9, and rows 5 to 7, which are 3.
  LCD_DrawBitmap(4, 3, 16, 10, 1, 1, 1, 2, Data, NULL);
  ASSERT_EQ(bitmapCalls.size(), 1u);
  EXPECT_EQ(bitmapCalls[0].y0, 5);
  EXPECT_EQ(bitmapCalls[0].ysize, 3);
  EXPECT_EQ(bitmapCalls[0].xsize, 9);
  EXPECT_EQ(bitmapCalls[0].pData, Data + 4);   // two rows of two bytes skipped
  bitmapCalls.clear();
  LCD_DrawBitmap(13, 3, 16, 10, 1, 1, 1, 2, Data, NULL);   // entirely right of the clip
  LCD_DrawBitmap(4, 8, 16, 10, 1, 1, 1, 2, Data, NULL);    // entirely below
  EXPECT_TRUE(bitmapCalls.empty());
  GUI_SelectLCD();
}

TEST_F(LcdLayerTest, PalettesOfMoreThan256EntriesDrawNothing) {
  static const LCD_COLOR Colors[257] = {0xFFFFFF};
  const LCD_LOGPALETTE Pal = {257, 0, Colors};
  static const U8 Data[] = {0xFF};
  LCD_DrawBitmap(0, 0, 8, 1, 1, 1, 1, 1, Data, &Pal);
  EXPECT_EQ(region(0, 0, 8, 1), "........");
  EXPECT_EQ(LCD_GetpPalConvTable(&Pal), nullptr);
}

TEST_F(LcdLayerTest, PaletteTranslatesThroughTheDevice) {
  static const LCD_COLOR Colors[] = {0x000000, 0x808080, 0x333333, 0xFFFFFF};
  const LCD_LOGPALETTE Pal = {4, 0, Colors};
  static const U8 Data[] = {0x1B};   // values 0, 1, 2, 3
  LCD_DrawBitmap(0, 0, 4, 1, 1, 1, 2, 1, Data, &Pal);
  // The first pixel sits in the top bits of the byte. 0x80 / 0x11 is about 7.5 and comes out as
  // index 8, 0x33 is exactly index 3, and white is 15, shown as '#'.
  EXPECT_EQ(region(0, 0, 4, 1), ".83#");
}

TEST_F(LcdLayerTest, MagnifiedBitmapsDrawBlocks) {
  static const U8 Data[] = {0xA0, 0x40};   // 1 bit: #.#. / .#..
  GUI_SetBkColorIndex(2);
  // Doubled in x only: 3 source pixels become 6 columns, with clear bits painted in background
  // index 2. Column 6 stays untouched.
  LCD_DrawBitmap(0, 0, 3, 2, 2, 1, 1, 1, Data, NULL);
  EXPECT_EQ(region(0, 0, 7, 2), picture({
      "##22##.",
      "22##22."}));
  // The background index must be 0 again before the clear, or the screen would fill with 2 and the
  // dots expected below would fail.
  GUI_SetBkColorIndex(0);
  GUI_Clear();
  GUI_SetDrawMode(LCD_DRAWMODE_TRANS);
  LCD_DrawBitmap(0, 0, 3, 2, 2, 2, 1, 1, Data, NULL);
  EXPECT_EQ(region(0, 0, 6, 4), picture({
      "##..##",
      "##..##",
      "..##..",
      "..##.."}));
}

TEST_F(LcdLayerTest, MagnifiedBitmapsClipPerBlock) {
  static const U8 Data[] = {0x12, 0x34};   // 4 bits per pixel: indices 1 2 / 3 4
  // The clip cuts through the first 3 by 3 block, which covers columns and rows 0 to 2: only
  // columns 1 and 2 of its last row remain.
  LCD_RECT Clip = {1, 2, 319, 239};
  LCD_SetClipRectEx(&Clip);
  LCD_DrawBitmap(0, 0, 2, 2, 3, 3, 4, 1, Data, NULL);
  LCD_SetClipRectMax();
  EXPECT_EQ(region(0, 0, 7, 6), picture({
      ".......",
      ".......",
      ".11222.",
      ".33444.",
      ".33444.",
      ".33444."}));
}

TEST_F(LcdLayerTest, CapabilityQueriesDescribeTheDisplay) {
  EXPECT_EQ(LCD_GetDevCap(LCD_DEVCAP_NUMCOLORS), 16);
  EXPECT_EQ(LCD_GetDevCap(LCD_DEVCAP_XSIZE), 320);
  EXPECT_EQ(LCD_GetDevCap(LCD_DEVCAP_YSIZE), 240);
  EXPECT_EQ(LCD_GetDevCap(LCD_DEVCAP_BITSPERPIXEL), 4);
  // The low part of the query selects a palette entry: 5 gives 5 * 0x11 = 0x55 per channel. The
  // next query asks for entry 16, one past the last, and gets 0.
  EXPECT_EQ(LCD_GetDevCap(0x1005), 0x555555);
  EXPECT_EQ(LCD_GetDevCap(0x1010), 0);
  EXPECT_EQ(LCD_GetDevCap(LCD_DEVCAP_NUMPAGES), 0);
  EXPECT_EQ(LCD_GetFixedPalette(), 4);
  EXPECT_EQ(LCD_GetNumDisplays(), 1);
  EXPECT_EQ(LCD_GetXSize_1(), 0);
}

TEST(RectHelpers, IntersectMergeMoveReduce) {
  GUI_RECT a = {0, 0, 10, 10}, b = {10, 10, 20, 20}, c = {11, 0, 20, 10};
  EXPECT_EQ(GUI_RectsIntersect(&a, &b), 1);   // touching corners overlap
  EXPECT_EQ(GUI_RectsIntersect(&a, &c), 0);
  GUI_RECT r;
  EXPECT_EQ(GUI__IntersectRects(&r, &a, &b), 1);
  EXPECT_EQ(r.x0, 10);
  EXPECT_EQ(r.x1, 10);
  EXPECT_EQ(GUI__IntersectRects(&r, &a, &c), 0);
  GUI_MergeRect(&a, &a, &b);
  EXPECT_EQ(a.x0, 0);
  EXPECT_EQ(a.y1, 20);
  GUI_RECT d = {1, 2, 3, 4};
  // With both sources null the destination keeps its value; with one null, as in the next merge,
  // it becomes a copy of the other.
  GUI_MergeRect(&d, NULL, NULL);
  EXPECT_EQ(d.x1, 3);
  GUI_MergeRect(&d, NULL, &c);
  EXPECT_EQ(d.x0, 11);
  // A null destination must simply be tolerated, so no expectation follows.
  GUI_MergeRect(NULL, &a, &b);
  GUI_MoveRect(&d, -11, 5);
  EXPECT_EQ(d.x0, 0);
  EXPECT_EQ(d.y0, 5);
  GUI_MoveRect(NULL, 1, 1);
  GUI__ReduceRect(&r, &b, 2);
  EXPECT_EQ(r.x0, 12);
  EXPECT_EQ(r.x1, 18);
  GUI_RECT Wide = {32000, 0, 32767, 0};
  GUI_MoveRect(&Wide, 1000, 0);   // stored as 16 bits: the sum wraps
  // 33767 - 65536 = -31769 is what remains in 16 bits.
  EXPECT_EQ(Wide.x1, (I16)(32767 + 1000));
}
