// The demonstration pictures as the demo shows them: each one's PNG, reduced as imgconv does,
// must reach the panel pixel for pixel through the compiled source and the RLE8 decoder.
#include "OrvaneTest.h"

#if ORVANE_HAVE_PICTURES
#include "Pictures.h"
#include "Png.h"
#include "Quantize.h"

namespace {

// Draws each compiled bitmap and compares the panel's pixel indices with a fresh quantization of
// its PNG. Header checks come first, then the PNG is read and reduced, and finally the drawn
// rectangle is compared.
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
    // A failed ASSERT leaves the whole test, so later pictures go unchecked; here it guards the
    // dereferences below.
    ASSERT_NE(b.pPal, nullptr);
    EXPECT_EQ(b.pPal->NumEntries, 256);
    EXPECT_EQ(b.pPal->HasTrans, 0);

    imgconv::Image png;
    std::string error;
    ASSERT_TRUE(imgconv::readPng(std::string(ORVANE_IMG_DIR) + "/" + c.png, png, error)) << error;
    // The loops index q.pixels by the table's width and height, so the PNG must match them first.
    ASSERT_EQ(png.width, c.width);
    ASSERT_EQ(png.height, c.height);
    const imgconv::Indexed q = imgconv::quantize(png, imgconv::QuantizeOptions{});

    // Keeps pixels of the previous picture from passing for this one's.
    GUI_Clear();
    GUI_DrawBitmap(&b, c.x, c.y);
    int wrong = 0;
    for (int y = 0; y < c.height; y++)
      for (int x = 0; x < c.width; x++) {
        // Going through the palette colour makes the check independent of how the bitmap numbers
        // its own entries.
        const unsigned want = LCD_Color2Index(q.palette[q.pixels[size_t(y) * c.width + x]]);
        // Counting gives one failure per picture instead of up to 76800.
        wrong += LCD_L0_GetPixelIndex(c.x + x, c.y + y) != want;
      }
    EXPECT_EQ(wrong, 0);
  }
}

}  // namespace
#endif
