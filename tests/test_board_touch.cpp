// The ADS7843 model read through the bit-banged transfer the touch driver uses on port C.
#include "BoardTest.h"

#include "Peripherals.h"

namespace {

// Port C pins of the touch controller; the clock is inverted on its way to the controller.
constexpr U32 kCs = 1 << 5, kDin = 1 << 6, kDout = 1 << 7, kClk = 1 << 9;

void setBit(U32 bit, bool on) { rPDATC = on ? (rPDATC | bit) : (rPDATC & ~bit); }
void clockHigh() { setBit(kClk, false); }
void clockLow() { setBit(kClk, true); }

void writeCommand(U8 cmd) {
  setBit(kCs, true);
  setBit(kDin, false);
  clockLow();
  setBit(kCs, false);
  for (int i = 7; i >= 0; i--) {
    setBit(kDin, (cmd >> i) & 1);
    Board_Spin(25);
    clockHigh();
    Board_Spin(25);
    clockLow();
  }
}

int readResult() {
  setBit(kDin, false);
  clockHigh();
  int Value = 0;
  for (int i = 0; i < 12; i++) {
    Board_Spin(25);
    clockLow();
    Board_Spin(5);
    Value = Value << 1 | ((rPDATC & kDout) ? 1 : 0);
    Board_Spin(25);
    clockHigh();
  }
  for (int i = 0; i < 4; i++) {
    Board_Spin(25);
    clockHigh();
    Board_Spin(25);
    clockLow();
  }
  setBit(kCs, true);
  return Value;
}

int measure(U8 cmd) {
  writeCommand(cmd);
  Board_Spin(5);
  return readResult();
}

}  // namespace

TEST_F(BoardTest, TouchControllerReadingsComeBackThroughTheTransfer) {
  Port_Init();
  struct Case {
    int adx, ady;
  };
  const Case Cases[] = {{0, 4095}, {4095, 0}, {1, 2048}, {0xA5A, 0x5A5}, {270, 3680}, {3800, 250}};
  for (const Case &c : Cases) {
    sim::board().touch.setRaw(c.adx, c.ady);
    EXPECT_EQ(rPDATC & 0x10, 0u) << "pen down pulls C4 low";
    EXPECT_EQ(measure(0x90), c.adx);
    Led_Display(5);   // clears C9 between transfers: a clock edge while the chip is not selected
    EXPECT_EQ(measure(0xD0), c.ady);
    EXPECT_EQ(measure(0x90), c.adx) << "a second reading in a row";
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
  EXPECT_EQ(measure(0x90), Ads7843::rawX(160));
  EXPECT_EQ(measure(0xD0), Ads7843::rawY(120));
}
