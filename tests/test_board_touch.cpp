// The ADS7843 model read through the touch driver's bit-banged transfer on port C.
#include "BoardTest.h"

#include "GUITouch.h"
#include "Peripherals.h"

TEST_F(BoardTest, TouchControllerReadingsComeBackThroughTheTransfer) {
  Port_Init();
  struct Case {
    int adx, ady;
  };
  const Case Cases[] = {{0, 4095}, {4095, 0}, {1, 2048}, {0xA5A, 0x5A5}, {270, 3680}, {3800, 250}};
  for (const Case &c : Cases) {
    sim::board().touch.setRaw(c.adx, c.ady);
    EXPECT_EQ(rPDATC & 0x10, 0u) << "pen down pulls C4 low";
    EXPECT_EQ(Read_X(), c.adx);
    Led_Display(5);   // clears C9 between transfers: a clock edge while the chip is not selected
    EXPECT_EQ(Read_Y(), c.ady);
    EXPECT_EQ(Read_X(), c.adx) << "a second reading in a row";
  }
  sim::penUp();
  EXPECT_EQ(rPDATC & 0x10, 0x10u);
}

// The fixed panel map, and that converting back as the touch driver does gives the pixel.
TEST_F(BoardTest, PenPixelsMapLinearlyOntoTheReadingsRange) {
  using sim::Ads7843;
  EXPECT_EQ(Ads7843::rawX(0), 270);
  EXPECT_EQ(Ads7843::rawX(319), 3800);
  EXPECT_EQ(Ads7843::rawY(0), 3680);
  EXPECT_EQ(Ads7843::rawY(239), 250);
  for (int x = 0; x < 320; x++) {
    ASSERT_EQ((Ads7843::rawX(x) - 270) * 319 / (3800 - 270), x);
  }
  for (int y = 0; y < 240; y++) {
    ASSERT_EQ((Ads7843::rawY(y) - 3680) * 239 / (250 - 3680), y);
  }
  Port_Init();
  sim::setPen(160, 120);
  EXPECT_EQ(Read_X(), Ads7843::rawX(160));
  EXPECT_EQ(Read_Y(), Ads7843::rawY(120));
}
