// The converter's output drawn by the library: packed rows through LCD_DrawBitmap, run-length
// streams through the decoders, and the demonstration pictures as the demo shows them.
#include "OrvaneTest.h"
#include "Encode.h"
#include "Pictures.h"
#include "Png.h"
#include "Quantize.h"

#include <random>
#include <vector>

namespace {

// A seeded picture of runs and noise, odd-sized so that runs cross row ends, and a palette of
// distinct colours so that every value lands on a known device index.
struct TestPicture {
  int width = 37, height = 23;
  std::vector<uint8_t> pixels;
  std::vector<LCD_COLOR> colors;
};

TestPicture testPicture(int bitsPerPixel) {
  TestPicture t;
  std::mt19937 rng(unsigned(bitsPerPixel) * 7919u);
  const int values = 1 << bitsPerPixel;
  while (t.pixels.size() < size_t(t.width) * t.height) {
    const uint8_t v = uint8_t(rng() % values);
    size_t len = rng() % 3 == 0 ? 1 + rng() % 90 : 1 + rng() % 3;
    len = std::min(len, size_t(t.width) * t.height - t.pixels.size());
    t.pixels.insert(t.pixels.end(), len, v);
  }
  // Neighbouring values get different greys (7 is prime to 16), so a mixed-up value shows.
  for (int i = 0; i < values; i++) t.colors.push_back(LCD_Index2Color(values <= 16 ? i * 15 / (values - 1) : i * 7 % 16));
  return t;
}

// Pixels of the panel at (x0, y0) that differ from what the picture's palette says.
int wrongPixels(const TestPicture &t, int x0, int y0) {
  int wrong = 0;
  for (int y = 0; y < t.height; y++)
    for (int x = 0; x < t.width; x++)
      wrong += LCD_L0_GetPixelIndex(x0 + x, y0 + y) != LCD_Color2Index(t.colors[t.pixels[size_t(y) * t.width + x]]);
  return wrong;
}

class ConverterOutput : public GuiTest {};

TEST_F(ConverterOutput, PackedRowsDrawAsTheirPixels) {
  for (int bpp : {1, 2, 4, 8}) {
    SCOPED_TRACE("bpp " + std::to_string(bpp));
    const TestPicture t = testPicture(bpp);
    const std::vector<uint8_t> data = imgconv::packRows(t.pixels, t.width, t.height, bpp);
    const LCD_LOGPALETTE pal = {int(t.colors.size()), 0, t.colors.data()};
    GUI_Clear();
    LCD_DrawBitmap(3, 5, t.width, t.height, 1, 1, bpp, imgconv::bytesPerLine(t.width, bpp), data.data(), &pal);
    EXPECT_EQ(wrongPixels(t, 3, 5), 0);
  }
}

TEST_F(ConverterOutput, RunLengthStreamsDrawAsTheirPixels) {
  struct Case { int bpp; tfDrawSpecialBitmap *draw; std::vector<uint8_t> (*encode)(const std::vector<uint8_t> &); };
  const Case cases[] = {{4, GUI_DRAW_RLE4, imgconv::encodeRle4}, {8, GUI_DRAW_RLE8, imgconv::encodeRle8}};
  for (const Case &c : cases) {
    SCOPED_TRACE("bpp " + std::to_string(c.bpp));
    const TestPicture t = testPicture(c.bpp);
    const std::vector<uint8_t> stream = c.encode(t.pixels);
    const GUI_LOGPALETTE pal = {int(t.colors.size()), 0, t.colors.data()};
    const GUI_BITMAP bm = {U16(t.width), U16(t.height), U16(imgconv::bytesPerLine(t.width, c.bpp)), U16(c.bpp),
                           stream.data(), &pal, c.draw};
    GUI_Clear();
    GUI_DrawBitmap(&bm, 11, 7);
    EXPECT_EQ(wrongPixels(t, 11, 7), 0);
  }
}

class Pictures : public GuiTest {};

TEST_F(Pictures, EveryPictureDrawsAsItsPng) {
  struct Case { const GUI_BITMAP *bitmap; const char *png; int x, y, width, height; };
  const Case cases[] = {
      {&bmNebrinLogo, "NebrinLogo.png", 0, 0, 320, 240},
      {&bmPictureA, "PictureA.png", 0, 0, 101, 80},     {&bmPictureB, "PictureB.png", 219, 0, 101, 80},
      {&bmPictureC, "PictureC.png", 0, 160, 101, 80},   {&bmPictureD, "PictureD.png", 219, 160, 101, 80},
      {&bmPictureE, "PictureE.png", 110, 80, 101, 80},
      {&bmPicture1, "Picture1.png", 0, 0, 320, 240},    {&bmPicture2, "Picture2.png", 0, 0, 320, 240},
      {&bmPicture3, "Picture3.png", 0, 0, 320, 240},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.png);
    const GUI_BITMAP &b = *c.bitmap;
    EXPECT_EQ(b.XSize, c.width);
    EXPECT_EQ(b.YSize, c.height);
    EXPECT_EQ(b.BitsPerPixel, 8);
    ASSERT_NE(b.pPal, nullptr);
    EXPECT_EQ(b.pPal->NumEntries, 256);
    EXPECT_EQ(b.pPal->HasTrans, 0);

    imgconv::Image png;
    std::string error;
    ASSERT_TRUE(imgconv::readPng(std::string(ORVANE_IMG_DIR) + "/" + c.png, png, error)) << error;
    ASSERT_EQ(png.width, c.width);
    ASSERT_EQ(png.height, c.height);
    const imgconv::Indexed q = imgconv::quantize(png, imgconv::QuantizeOptions{});

    GUI_Clear();
    GUI_DrawBitmap(&b, c.x, c.y);
    int wrong = 0;
    for (int y = 0; y < c.height; y++)
      for (int x = 0; x < c.width; x++) {
        const unsigned want = LCD_Color2Index(q.palette[q.pixels[size_t(y) * c.width + x]]);
        wrong += LCD_L0_GetPixelIndex(c.x + x, c.y + y) != want;
      }
    EXPECT_EQ(wrong, 0);
  }
}

}  // namespace
