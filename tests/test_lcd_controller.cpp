// The simulated LCD controller scans what the registers describe: the driver's picture with its
// pixel packing, black while video or the panel is off; and the picture as a PNG file.
#include "OrvaneTest.h"

#include "44b.h"
#include "Chip.h"
#include "LcdController.h"
#include "SIM.h"

#if ORVANE_SIM_PNG
#include <png.h>
#endif

#include <cstdio>
#include <filesystem>

using LcdControllerTest = GuiTest;

namespace {

void DrawGreyRamp() {
  for (int x = 0; x < 320; x++) {
    GUI_SetColorIndex(x % 16);
    LCD_DrawVLine(x, 0, 239);
  }
  GUI_SetColorIndex(15);
  LCD_DrawPixel(1, 5);
}

}  // namespace

TEST_F(LcdControllerTest, ScansTheFrameBufferAsGreyLevels) {
  DrawGreyRamp();
  const sim::PanelImage Image = sim::scanPanel(sim::Chip::get());
  for (int y = 0; y < 240; y += 7) {
    for (int x = 0; x < 320; x++) {
      ASSERT_EQ(Image.at(x, y), LCD_L0_GetPixelIndex(x, y) * 17) << x << "," << y;
    }
  }
  EXPECT_EQ(Image.at(1, 5), 255);
  EXPECT_EQ(Image.at(0, 0), 0);
  EXPECT_EQ(Image.at(15, 200), 255);
}

TEST_F(LcdControllerTest, BlackWhileVideoOrPanelIsOff) {
  DrawGreyRamp();
  auto IsBlack = [](const sim::PanelImage &Image) {
    for (uint8_t g : Image.grey) {
      if (g) return false;
    }
    return true;
  };
  LCD_L0_Off();
  EXPECT_TRUE(IsBlack(sim::scanPanel(sim::Chip::get())));
  LCD_L0_On();
  EXPECT_FALSE(IsBlack(sim::scanPanel(sim::Chip::get())));
  rLCDCON1 = rLCDCON1 & ~1u;   // ENVID off
  EXPECT_TRUE(IsBlack(sim::scanPanel(sim::Chip::get())));
  rLCDCON1 = rLCDCON1 | 1u;
  EXPECT_FALSE(IsBlack(sim::scanPanel(sim::Chip::get())));
}

TEST_F(LcdControllerTest, FollowsTheBaseAddressAndModeRegisters) {
  DrawGreyRamp();
  const U32 Saved = rLCDSADDR1;
  // One line further on: the panel shows the buffer shifted up by a line.
  rLCDSADDR1 = Saved + 80;
  LCD_L0_SetPixelIndex(9, 1, 15);
  EXPECT_EQ(sim::scanPanel(sim::Chip::get()).at(9, 0), 255);
  // Four grey levels: two bits per pixel, so the first word holds 16 pixels.
  rLCDSADDR1 = (Saved & ~(3u << 27)) | (1u << 27);
  LCD_L0_SetPixelIndex(0, 0, 0x4);   // top two bits 01
  EXPECT_EQ(sim::scanPanel(sim::Chip::get()).at(0, 0), 85);
  rLCDSADDR1 = Saved;
}

TEST_F(LcdControllerTest, ByteSwapAndMonochromeTakeTheWordApartAsTheirBitsSay) {
  const U32 Saved1 = rLCDSADDR1, Saved2 = rLCDSADDR2;
  // The driver's little-endian words hold pixels 0 and 1 in byte 3 and pixels 6 and 7 in
  // byte 0; BSWP reverses the bytes, so the panel shows the two pairs exchanged.
  LCD_L0_SetPixelIndex(1, 0, 5);
  LCD_L0_SetPixelIndex(6, 0, 15);
  rLCDSADDR2 = Saved2 | (1u << 29);
  sim::PanelImage Image = sim::scanPanel(sim::Chip::get());
  EXPECT_EQ(Image.at(0, 0), 255);
  EXPECT_EQ(Image.at(1, 0), 0);
  EXPECT_EQ(Image.at(6, 0), 0);
  EXPECT_EQ(Image.at(7, 0), 5 * 17);
  rLCDSADDR2 = Saved2;
  // Monochrome: one bit per pixel, so index 9 (1001) at pixel 0 lights panel pixels 0 and 3.
  LCD_L0_SetPixelIndex(0, 0, 9);
  rLCDSADDR1 = Saved1 & ~(3u << 27);
  Image = sim::scanPanel(sim::Chip::get());
  EXPECT_EQ(Image.at(0, 0), 255);
  EXPECT_EQ(Image.at(1, 0), 0);
  EXPECT_EQ(Image.at(2, 0), 0);
  EXPECT_EQ(Image.at(3, 0), 255);
  EXPECT_EQ(Image.at(4, 0), 0);   // pixel 1's index 5 = 0101
  EXPECT_EQ(Image.at(5, 0), 255);
  rLCDSADDR1 = Saved1;
}

#if ORVANE_SIM_PNG
TEST_F(LcdControllerTest, WritesThePictureAsPng) {
  DrawGreyRamp();
  // In this build's own work folder: other builds run the same test at the same time.
  const std::filesystem::path Dir = std::filesystem::path(ORVANE_TEST_WORK_DIR) / "lcd_controller";
  std::filesystem::create_directories(Dir);
  const std::string Path = (Dir / "panel.png").string();
  const sim::PanelImage Image = sim::scanPanel(sim::Chip::get());
  ASSERT_TRUE(sim::writePng(Path, Image));

  png_image Read{};
  Read.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&Read, Path.c_str()));
  EXPECT_EQ(Read.width, 320u);
  EXPECT_EQ(Read.height, 240u);
  Read.format = PNG_FORMAT_GRAY;
  std::vector<uint8_t> Pixels(PNG_IMAGE_SIZE(Read));
  ASSERT_TRUE(png_image_finish_read(&Read, nullptr, Pixels.data(), 0, nullptr));
  EXPECT_TRUE(std::equal(Pixels.begin(), Pixels.end(), Image.grey.begin()));
  std::remove(Path.c_str());
  EXPECT_FALSE(sim::writePng("/nonexistent-dir/x.png", Image));
}
#else
TEST_F(LcdControllerTest, WithoutLibpngNoPictureIsWritten) {
  EXPECT_FALSE(sim::writePng(std::string(ORVANE_TEST_WORK_DIR) + "/panel.png", sim::scanPanel(sim::Chip::get())));
  EXPECT_EQ(SIM_SaveScreenPNG(ORVANE_TEST_WORK_DIR "/panel.png"), 1);
}
#endif
