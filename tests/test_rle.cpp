// Run-length compressed bitmaps: the format's examples, draw modes and palettes, random
// pictures through an independent encoder, band-by-band drawing, and streams that can never
// complete their bitmap.
#include "OrvaneTest.h"

#include <random>
#include <vector>

namespace {

using RleTest = GuiTest;

void FillScreen(int Index) {
  GUI_SetBkColorIndex(Index);
  GUI_Clear();
}

struct ExampleCase {
  const char *Name;
  tfDrawSpecialBitmap *pfDraw;
  int XSize, YSize;
  std::vector<U8> Stream;
  int DrawMode;
  const char *Expect;   // region at (10, 10), screen filled with 3 beforehand
};

TEST_F(RleTest, Examples) {
  const ExampleCase Cases[] = {
      {"RLE8 run then literals", LCD_DrawBitmap_RLE8, 5, 1, {3, 5, 0, 2, 7, 9}, 0, "55579"},
      {"RLE4 literal nibbles", LCD_DrawBitmap_RLE4, 3, 1, {0, 3, 0x12, 0x30}, 0, "123"},
      {"RLE4 run wraps", LCD_DrawBitmap_RLE4, 2, 2, {4, 1}, 0, "11\n11"},
      {"RLE8 run wraps", LCD_DrawBitmap_RLE8, 3, 2, {4, 6, 0, 2, 8, 9}, 0, "666\n689"},
      {"RLE8 literals wrap", LCD_DrawBitmap_RLE8, 2, 2, {0, 3, 1, 2, 4, 1, 5}, 0, "12\n45"},
      {"RLE8 trans run of 0", LCD_DrawBitmap_RLE8, 4, 1, {2, 0, 2, 7}, LCD_DRAWMODE_TRANS, "3377"},
      {"RLE4 trans run of 0", LCD_DrawBitmap_RLE4, 4, 1, {1, 0, 3, 5}, LCD_DRAWMODE_TRANS, "3555"},
      {"RLE8 trans literal 0", LCD_DrawBitmap_RLE8, 3, 1, {0, 3, 4, 0, 4}, LCD_DRAWMODE_TRANS, "434"},
      {"RLE4 trans literal 0", LCD_DrawBitmap_RLE4, 3, 1, {0, 3, 0x40, 0x40}, LCD_DRAWMODE_TRANS, "434"},
      {"RLE8 normal draws 0", LCD_DrawBitmap_RLE8, 3, 1, {3, 0}, 0, "..."},
      // Under REV RLE4 sets its run colour through the REV-aware setter, RLE8 directly.
      {"RLE8 run under REV", LCD_DrawBitmap_RLE8, 2, 1, {2, 9}, LCD_DRAWMODE_REV, "99"},
      {"RLE4 run under REV", LCD_DrawBitmap_RLE4, 2, 1, {2, 9}, LCD_DRAWMODE_REV, "11"},
      {"RLE8 XOR run", LCD_DrawBitmap_RLE8, 2, 1, {2, 9}, LCD_DRAWMODE_XOR, "CC"},
  };
  for (const ExampleCase &c : Cases) {
    FillScreen(3);
    GUI_SetColorIndex(10);
    GUI_SetBkColorIndex(1);
    GUI_SetDrawMode(c.DrawMode);
    c.pfDraw(10, 10, c.XSize, c.YSize, c.Stream.data(), NULL, 1, 1);
    GUI_SetDrawMode(0);
    EXPECT_EQ(region(10, 10, c.XSize, c.YSize), c.Expect) << c.Name;
    EXPECT_EQ(region(9, 9, c.XSize + 2, 1), std::string((size_t)c.XSize + 2, '3')) << c.Name;
    EXPECT_EQ(region(9, 10 + c.YSize, c.XSize + 2, 1), std::string((size_t)c.XSize + 2, '3')) << c.Name;
    EXPECT_EQ(GUI_GetColorIndex(), 10) << c.Name << ": colour indices restored";
    EXPECT_EQ(GUI_GetBkColorIndex(), 1) << c.Name;
  }
}

// Random pictures, encoded here with runs and literal groups that cross row ends.
std::vector<U8> Encode(const std::vector<U8> &Pixels, bool Is4, std::mt19937 &Rng) {
  std::vector<U8> s;
  size_t i = 0;
  while (i < Pixels.size()) {
    size_t Run = 1;
    while (i + Run < Pixels.size() && Run < 255 && Pixels[i + Run] == Pixels[i]) Run++;
    if (Run >= 2 || Rng() % 3 == 0) {
      s.push_back((U8)Run);
      s.push_back(Pixels[i]);
      i += Run;
      continue;
    }
    size_t n = 1 + Rng() % 20;
    if (n > Pixels.size() - i) n = Pixels.size() - i;
    s.push_back(0);
    s.push_back((U8)n);
    for (size_t k = 0; k < n; k++) {
      if (!Is4) {
        s.push_back(Pixels[i + k]);
      } else if (k % 2 == 0) {
        s.push_back((U8)(Pixels[i + k] << 4));
      } else {
        s.back() |= Pixels[i + k];
      }
    }
    i += n;
  }
  return s;
}

struct Picture {
  int XSize, YSize;
  std::vector<U8> Pixels;
  std::vector<U8> Stream;
};

Picture RandomPicture(unsigned Seed, bool Is4) {
  std::mt19937 Rng(Seed);
  Picture p;
  p.XSize = 1 + (int)(Rng() % 60);
  p.YSize = 1 + (int)(Rng() % 50);
  p.Pixels.resize((size_t)(p.XSize * p.YSize));
  U8 v = 0;
  for (U8 &px : p.Pixels) {
    if (Rng() % 4 == 0) v = (U8)(Rng() % 16);   // runs of a few pixels, some long
    px = v;
  }
  p.Stream = Encode(p.Pixels, Is4, Rng);
  return p;
}

// The expected picture: pixel (c, r) of the source as an xMag x yMag block.
std::string Expected(const Picture &p, int xMag, int yMag) {
  std::string s;
  for (int y = 0; y < p.YSize * yMag; y++) {
    if (y) s += '\n';
    for (int x = 0; x < p.XSize * xMag; x++) {
      const unsigned i = p.Pixels[(size_t)(y / yMag * p.XSize + x / xMag)];
      s += i == 0 ? '.' : i == 15 ? '#' : "0123456789ABCDEF"[i];
    }
  }
  return s;
}

TEST_F(RleTest, RandomPicturesDecodeToTheirPixels) {
  struct Case { bool Is4; int xMag, yMag; };
  const Case Cases[] = {{false, 1, 1}, {true, 1, 1}, {false, 2, 3}, {true, 3, 1}, {false, 1, 2}};
  for (const Case &c : Cases) {
    for (unsigned Seed = 1; Seed <= 25; Seed++) {
      const Picture p = RandomPicture(Seed, c.Is4);
      FillScreen(0);
      (c.Is4 ? LCD_DrawBitmap_RLE4 : LCD_DrawBitmap_RLE8)(7, 5, p.XSize, p.YSize, p.Stream.data(), NULL,
                                                          c.xMag, c.yMag);
      ASSERT_EQ(region(7, 5, p.XSize * c.xMag, p.YSize * c.yMag), Expected(p, c.xMag, c.yMag))
          << (c.Is4 ? "RLE4" : "RLE8") << " seed " << Seed << " mag " << c.xMag << "x" << c.yMag;
    }
  }
}

// The window manager paints a bitmap band by band, top to bottom; the RLE8 decoder resumes
// from its cache for each band, and the result must be that of one full draw.
TEST_F(RleTest, BandByBandEqualsOneDraw) {
  const int Bands[][4] = {{1, 1, 1, 1}, {3, 7, 11, 50}, {16, 16, 16, 16}, {5, 1, 40, 2}};
  for (unsigned Seed = 1; Seed <= 10; Seed++) {
    const Picture p = RandomPicture(Seed * 7, false);
    for (const int *Heights : Bands) {
      const int y0 = 20;
      FillScreen(0);
      LCD_DrawBitmap_RLE8(30, y0, p.XSize, p.YSize, p.Stream.data(), NULL, 1, 1);
      const std::string Full = region(30, y0, p.XSize, p.YSize);
      ASSERT_EQ(Full, Expected(p, 1, 1));
      FillScreen(0);
      int y = 0;
      for (int b = 0; y < y0 + p.YSize; b = (b + 1) % 4) {
        LCD_RECT Band = {0, (I16)y, 319, (I16)(y + Heights[b] - 1)};
        LCD_SetClipRectEx(&Band);
        LCD_DrawBitmap_RLE8(30, y0, p.XSize, p.YSize, p.Stream.data(), NULL, 1, 1);
        y += Heights[b];
      }
      LCD_SetClipRectMax();
      ASSERT_EQ(region(30, y0, p.XSize, p.YSize), Full) << "seed " << Seed;
    }
  }
}

// Another stream at another address in between replaces the cache: nothing of the first is used.
TEST_F(RleTest, CacheBelongsToOneStream) {
  const std::vector<U8> a = {8, 4, 8, 5, 8, 6};   // 8 x 3: rows 4, 5, 6
  const std::vector<U8> b = {16, 9};              // 8 x 2
  LCD_RECT Top = {0, 0, 319, 10};
  LCD_SetClipRectEx(&Top);
  LCD_DrawBitmap_RLE8(0, 10, 8, 3, a.data(), NULL, 1, 1);
  LCD_DrawBitmap_RLE8(0, 11, 8, 2, b.data(), NULL, 1, 1);
  LCD_SetClipRectMax();
  LCD_DrawBitmap_RLE8(0, 11, 8, 2, b.data(), NULL, 1, 1);
  EXPECT_EQ(region(0, 10, 8, 3), picture({"44444444", "99999999", "99999999"}));
}

TEST_F(RleTest, PaletteTranslatesRunsAndLiterals) {
  const LCD_COLOR Colors[] = {0x000000, 0x777777, 0xAAAAAA, 0xFFFFFF};
  const LCD_LOGPALETTE Pal = {4, 0, Colors};
  const std::vector<U8> s8 = {2, 1, 0, 2, 2, 3};
  const std::vector<U8> s4 = {2, 1, 0, 2, 0x23};
  LCD_DrawBitmap_RLE8(0, 0, 4, 1, s8.data(), &Pal, 1, 1);
  LCD_DrawBitmap_RLE4(0, 1, 4, 1, s4.data(), &Pal, 1, 1);
  EXPECT_EQ(region(0, 0, 4, 2), picture({"77A#", "77A#"}));
  const LCD_LOGPALETTE TooBig = {257, 0, Colors};   // more than 256 entries: nothing drawn
  LCD_DrawBitmap_RLE8(0, 2, 4, 1, s8.data(), &TooBig, 1, 1);
  LCD_DrawBitmap_RLE4(0, 3, 4, 1, s4.data(), &TooBig, 1, 1);
  EXPECT_EQ(region(0, 2, 4, 2), picture({"....", "...."}));
}

// Streams whose commands can never complete the bitmap end, drawing what came before.
TEST_F(RleTest, StreamsThatNeverCompleteEnd) {
  struct Case { tfDrawSpecialBitmap *pfDraw; int XSize, YSize; std::vector<U8> Stream; const char *Expect; };
  const Case Cases[] = {
      // An empty literal group advances nothing; a stream of them would be read without end.
      {LCD_DrawBitmap_RLE8, 4, 1, {2, 6, 0, 0, 2, 7}, "66.."},
      {LCD_DrawBitmap_RLE4, 4, 1, {1, 6, 0, 0, 3, 7}, "6..."},
      {LCD_DrawBitmap_RLE8, 0, 3, {5, 6}, "...."},               // no pixel per row
      {LCD_DrawBitmap_RLE4, 0, 3, {5, 6}, "...."},
      {LCD_DrawBitmap_RLE8, 4, 0, {5, 6}, "...."},
  };
  for (const Case &c : Cases) {
    FillScreen(0);
    c.pfDraw(0, 0, c.XSize, c.YSize, c.Stream.data(), NULL, 1, 1);
    EXPECT_EQ(region(0, 0, 4, 1), c.Expect);
  }
}

}  // namespace
