// Plain bitmaps through the public functions: palettes and transparency, draw modes kept or
// replaced, magnification under a narrowed clip rectangle, and streamed bitmaps with their
// header checks.
#include "OrvaneTest.h"

#include <cstring>
#include <vector>

namespace {

using BitmapTest = GuiTest;

void FillScreen(int Index) {
  GUI_SetBkColorIndex(Index);
  GUI_Clear();
}

// 4 x 2, 1 bit per pixel: rows 1010 and 0110.
const U8 kOneBit[] = {0xA0, 0x60};
const GUI_BITMAP kOneBitBitmap = {4, 2, 1, 1, kOneBit, NULL, NULL};

TEST_F(BitmapTest, OneBitWithoutPaletteOnTheDisplayPaintsOnlySetBits) {
  FillScreen(5);
  GUI_SetColorIndex(15);
  GUI_SetBkColorIndex(0);
  GUI_DrawBitmap(&kOneBitBitmap, 10, 20);
  EXPECT_EQ(region(9, 19, 6, 4), picture({"555555", "5#5#55", "55##55", "555555"}));
}

// 2 bits per pixel, values 0 1 2 3 / 3 2 1 0, through a grey palette.
const U8 kTwoBit[] = {0x1B, 0xE4};
const LCD_COLOR kGreys[] = {0x111111, 0x777777, 0xAAAAAA, 0xEEEEEE};
const GUI_LOGPALETTE kPal = {4, 0, kGreys};
const GUI_LOGPALETTE kPalTrans = {4, 1, kGreys};

TEST_F(BitmapTest, PaletteAndTransparencyUnderEachDrawMode) {
  struct Case { const GUI_LOGPALETTE *pPal; int Mode; const char *Expect; };
  const Case Cases[] = {
      {&kPal, 0, "17AE\nEA71"},
      {&kPalTrans, 0, "57AE\nEA75"},                          // value 0 leaves the pixel
      {&kPal, LCD_DRAWMODE_TRANS, "17AE\nEA71"},              // no HasTrans: TRANS is cleared
      {&kPalTrans, LCD_DRAWMODE_REV, "57AE\nEA75"},
      {NULL, 0, ".123\n321."},                                // device indices
  };
  for (const Case &c : Cases) {
    FillScreen(5);
    GUI_SetDrawMode(c.Mode);
    const GUI_BITMAP b = {4, 2, 1, 2, kTwoBit, c.pPal, NULL};
    GUI_DrawBitmap(&b, 0, 0);
    EXPECT_EQ(GUI_SetDrawMode(0), c.Mode) << "draw mode restored";
    EXPECT_EQ(region(0, 0, 4, 2), c.Expect);
  }
}

TEST_F(BitmapTest, MagnifiedCoversItsBlocksAlsoInALowerBand) {
  // 10 x 4 bitmap at 4 bpp: pixel (c, r) has value (c + r) % 16.
  U8 Data[5 * 4];
  for (int r = 0; r < 4; r++)
    for (int c = 0; c < 10; c += 2) Data[r * 5 + c / 2] = (U8)(((c + r) % 16) << 4 | ((c + 1 + r) % 16));
  const GUI_BITMAP b = {10, 4, 5, 4, Data, NULL, NULL};
  std::string Expect;
  for (int y = 0; y < 12; y++) {
    if (y) Expect += '\n';
    for (int x = 0; x < 20; x++) {
      const int v = (x / 2 + y / 3) % 16;
      Expect += v == 0 ? '.' : v == 15 ? '#' : "0123456789ABCDEF"[v];
    }
  }
  const int BandTops[] = {40, 47, 51};   // the whole, from the middle of a block, the last row
  for (int Top : BandTops) {
    for (int Explicit = 0; Explicit < 2; Explicit++) {
      FillScreen(0);
      LCD_RECT Band = {0, (I16)Top, 319, 239};
      WM_SetUserClipRect(&Band);
      if (Explicit) {
        GUI_DrawBitmapExp(30, 40, 10, 4, 2, 3, 4, 5, Data, NULL);
      } else {
        GUI_DrawBitmapMag(&b, 30, 40, 2, 3);
      }
      WM_SetUserClipRect(nullptr);
      const std::string Got = region(30, 40, 20, 12);
      for (int y = 0; y < 12; y++) {
        const std::string Row = Got.substr((size_t)y * 21, 20);
        const std::string Want = y + 40 >= Top ? Expect.substr((size_t)y * 21, 20) : std::string(20, '.');
        EXPECT_EQ(Row, Want) << "band from " << Top << ", row " << y << (Explicit ? " (Exp)" : " (Mag)");
      }
      EXPECT_EQ(region(30, 52, 21, 1), std::string(21, '.')) << "nothing below";
      EXPECT_EQ(region(50, 40, 1, 3), picture({".", ".", "."})) << "nothing to the right";
    }
  }
}

TEST_F(BitmapTest, MagnifiedIgnoresXorAndRev) {
  const int Modes[] = {LCD_DRAWMODE_XOR, LCD_DRAWMODE_REV, LCD_DRAWMODE_XOR | LCD_DRAWMODE_REV};
  for (int Mode : Modes) {
    FillScreen(5);
    GUI_SetColorIndex(9);
    GUI_SetBkColorIndex(2);
    GUI_SetDrawMode(Mode);
    GUI_DrawBitmapMag(&kOneBitBitmap, 0, 0, 2, 1);
    EXPECT_EQ(GUI_SetDrawMode(0), Mode);
    // Normal mode, the pair as set before REV: blocks of the foreground 9 and background 2,
    // none inverted.
    EXPECT_EQ(region(0, 0, 8, 2), picture({"99229922", "22999922"})) << "mode " << Mode;
  }
}

TEST_F(BitmapTest, NothingForDegenerateArguments) {
  FillScreen(5);
  GUI_DrawBitmap(NULL, 0, 0);
  GUI_DrawBitmapMag(&kOneBitBitmap, 0, 0, 0, 1);
  GUI_DrawBitmapMag(&kOneBitBitmap, 0, 0, 1, -2);
  GUI_DrawBitmapMag(&kOneBitBitmap, 0, 0, 100000, 1);   // wider than the coordinates reach
  GUI_DrawBitmapExp(0, 0, 4, 2, 1, 1, 1, 1, NULL, NULL);
  GUI_DrawBitmapExp(0, 0, -4, 2, 1, 1, 1, 1, kOneBit, NULL);
  EXPECT_EQ(region(0, 0, 8, 2), picture({"55555555", "55555555"}));
}

// A stream: header, palette, rows; built in a word-aligned buffer.
std::vector<U32> Stream(U16 XSize, U16 YSize, U16 BytesPerLine, U16 Bpp, std::vector<LCD_COLOR> Colors,
                        U16 HasTrans, std::vector<U8> Rows) {
  const GUI_BITMAP_STREAM h = {0x424D, 1, XSize, YSize, BytesPerLine, Bpp, (U16)Colors.size(), HasTrans};
  std::vector<U8> Bytes(sizeof h);
  std::memcpy(Bytes.data(), &h, sizeof h);
  for (LCD_COLOR c : Colors) {
    for (int i = 0; i < 4; i++) Bytes.push_back((U8)(c >> (8 * i)));
  }
  Bytes.insert(Bytes.end(), Rows.begin(), Rows.end());
  std::vector<U32> Words((Bytes.size() + 3) / 4);
  std::memcpy(Words.data(), Bytes.data(), Bytes.size());
  return Words;
}

TEST_F(BitmapTest, StreamedBitmaps) {
  struct Case {
    const char *Name;
    std::vector<U32> s;
    const char *Expect;
  };
  const std::vector<LCD_COLOR> Greys = {0x000000, 0x444444, 0x999999, 0xFFFFFF};
  const Case Cases[] = {
      {"4 bpp device indices", Stream(3, 2, 2, 4, {}, 0, {0x12, 0x30, 0x45, 0x60}), "123\n456"},
      {"2 bpp palette", Stream(4, 1, 1, 2, Greys, 0, {0x1B}), ".49#"},
      {"2 bpp palette, HasTrans", Stream(4, 1, 1, 2, Greys, 1, {0x1B}), "549#"},
      {"8 bpp, rows padded", Stream(2, 2, 4, 8, {}, 0, {7, 8, 0, 0, 9, 10, 0, 0}), "78\n9A"},
      {"depth 3", Stream(2, 1, 1, 3, {}, 0, {0xFF}), "55\n55"},
      {"depth 16", Stream(2, 1, 4, 16, {}, 0, {1, 2, 3, 4}), "55\n55"},
      {"257 colours", Stream(1, 1, 1, 8, std::vector<LCD_COLOR>(257, 0xFFFFFF), 0, {1}), "55\n55"},
      {"rows too short", Stream(9, 1, 1, 1, {}, 0, {0xFF}), "55\n55"},
  };
  for (const Case &c : Cases) {
    FillScreen(5);
    GUI_DrawStreamedBitmap(c.s.data(), 0, 0);
    const char *Nl = std::strchr(c.Expect, '\n');
    const int w = (int)(Nl ? Nl - c.Expect : std::strlen(c.Expect));
    const int h = Nl ? 2 : 1;
    EXPECT_EQ(region(0, 0, w, h), c.Expect) << c.Name;
  }
}

// A stream without colours after a bitmap with a palette: pixels are device indices, not the
// other palette's conversions.
TEST_F(BitmapTest, StreamWithoutColoursUsesDeviceIndices) {
  const LCD_COLOR White[256] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
  const GUI_LOGPALETTE Pal = {4, 0, White};
  const U8 Px[] = {0x1B};
  const GUI_BITMAP b = {4, 1, 1, 2, Px, &Pal, NULL};
  GUI_DrawBitmap(&b, 0, 0);
  ASSERT_EQ(region(0, 0, 4, 1), "####");
  const std::vector<U32> s = Stream(4, 1, 1, 2, {}, 0, {0x1B});
  GUI_DrawStreamedBitmap(s.data(), 0, 1);
  EXPECT_EQ(region(0, 1, 4, 1), ".123");
}

}  // namespace
