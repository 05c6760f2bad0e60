// The frame-buffer driver: pixel packing, off-panel accesses, bitmap lines in every mode, the
// controller's register sequence and the panel power bit.
#include "OrvaneTest.h"

#include "44b.h"
#include "Chip.h"

#include <vector>

using DriverTest = GuiTest;

namespace {

U32 word(int Index) { return frameBuffer16[Index]; }

}  // namespace

TEST_F(DriverTest, InitClearsTheWholeBuffer) {
  LCD_L0_FillRect(0, 0, 319, 239);
  LCD_L0_Init();
  for (int i = 0; i < 240 * 40; i++) ASSERT_EQ(word(i), 0u) << i;
}

TEST_F(DriverTest, PixelsArePackedLeftmostInTheTopNibble) {
  LCD_L0_SetPixelIndex(0, 0, 0xF);
  EXPECT_EQ(word(0), 0xF0000000u);
  LCD_L0_SetPixelIndex(7, 0, 0x3);
  EXPECT_EQ(word(0), 0xF0000003u);
  LCD_L0_SetPixelIndex(8, 1, 1);
  EXPECT_EQ(word(41), 0x10000000u);
  LCD_L0_SetPixelIndex(5, 0, 0x1A);   // only the low 4 bits are stored
  EXPECT_EQ(word(0), 0xF0000A03u);
  EXPECT_EQ(LCD_L0_GetPixelIndex(5, 0), 0xAu);
}

TEST_F(DriverTest, OffPanelAccessesChangeAndReadNothing) {
  LCD_L0_SetPixelIndex(320, 0, 5);
  LCD_L0_SetPixelIndex(0, 240, 5);
  LCD_L0_SetPixelIndex(-1, 0, 5);
  LCD_L0_XorPixel(-1, -1);
  LCD_L0_XorPixel(320, 239);
  for (int i = 0; i < 240 * 40; i++) ASSERT_EQ(word(i), 0u) << i;
  GUI_SetColorIndex(7);
  LCD_L0_FillRect(0, 0, 319, 239);
  EXPECT_EQ(LCD_L0_GetPixelIndex(320, 0), 0u);
  EXPECT_EQ(LCD_L0_GetPixelIndex(0, -1), 0u);
}

TEST_F(DriverTest, XorPixelInvertsTheIndex) {
  LCD_L0_XorPixel(3, 3);
  EXPECT_EQ(LCD_L0_GetPixelIndex(3, 3), 15u);
  LCD_L0_SetPixelIndex(4, 3, 6);
  LCD_L0_XorPixel(4, 3);
  EXPECT_EQ(LCD_L0_GetPixelIndex(4, 3), 9u);
  LCD_L0_XorPixel(4, 3);
  EXPECT_EQ(LCD_L0_GetPixelIndex(4, 3), 6u);
}

TEST_F(DriverTest, FillRectClearsOrInvertsTheBuffer) {
  GUI_SetColorIndex(0);
  LCD_L0_SetPixelIndex(100, 100, 9);
  LCD_L0_FillRect(0, 0, 319, 239);
  for (int i = 0; i < 240 * 40; i++) ASSERT_EQ(word(i), 0u) << i;
  GUI_SetDrawMode(LCD_DRAWMODE_XOR);
  LCD_L0_FillRect(0, 0, 319, 239);
  for (int i = 0; i < 240 * 40; i++) ASSERT_EQ(word(i), 0xFFFFFFFFu) << i;
}

// Each driver path: the word-wide one behind LCD_L0_APIList and the pixel one behind the reference table.
class DriverPathTest : public GuiTest, public ::testing::WithParamInterface<const tLCDDEV_APIList *> {
 protected:
  const tLCDDEV_APIList &Dev() const { return *GetParam(); }
};

TEST_P(DriverPathTest, OneBitLinesPaintOnlyTheirSetBits) {
  GUI_SetColorIndex(7);
  Dev().pfFillRect(0, 0, 15, 0);
  static const U8 Line[] = {0xA0, 0xFF};
  const LCD_PIXELINDEX Trans[] = {0, 15};
  Dev().pfDrawBitmap(0, 0, 8, 1, 1, 2, Line, 0, Trans);
  EXPECT_EQ(region(0, 0, 8, 1), "#7#77777");
  GUI_SetDrawMode(LCD_DRAWMODE_XOR);
  Dev().pfDrawBitmap(0, 0, 16, 1, 1, 2, Line, 0, Trans);   // set bits invert: 15 becomes 0, 7 becomes 8
  EXPECT_EQ(region(0, 0, 16, 1), ".7.7777788888888");
}

TEST_P(DriverPathTest, DeeperLinesSkipZeroOnlyInTransMode) {
  GUI_SetColorIndex(7);
  Dev().pfFillRect(0, 0, 15, 0);
  static const U8 Line[] = {0x0F, 0x30};
  LCD_PIXELINDEX Identity[16];
  for (int i = 0; i < 16; i++) Identity[i] = (LCD_PIXELINDEX)i;
  GUI_SetDrawMode(LCD_DRAWMODE_TRANS);
  Dev().pfDrawBitmap(4, 0, 3, 1, 4, 2, Line, 1, Identity);
  EXPECT_EQ(region(4, 0, 5, 1), "7#377");
  GUI_SetDrawMode(0);
  Dev().pfDrawBitmap(4, 0, 3, 1, 4, 2, Line, 1, Identity);
  EXPECT_EQ(region(4, 0, 5, 1), "7#3.7");
}

TEST_P(DriverPathTest, TwoAndEightBitLinesTranslateEveryValue) {
  static const U8 Two[] = {0x1B, 0xE4};         // 0 1 2 3 | 3 2 1 0
  static const U8 Eight[] = {0, 1, 2, 3, 200};
  LCD_PIXELINDEX Trans[256] = {1, 4, 9, 15};
  Trans[200] = 12;
  Dev().pfDrawBitmap(0, 0, 6, 1, 2, 2, Two, 1, Trans);
  EXPECT_EQ(region(0, 0, 8, 1), ".49##94.");
  Dev().pfDrawBitmap(0, 1, 5, 1, 8, 5, Eight, 0, Trans);
  EXPECT_EQ(region(0, 1, 6, 1), "149#C.");
  Dev().pfDrawBitmap(0, 2, 5, 1, 8, 5, Eight, 0, NULL);   // values are indices: their low 4 bits
  EXPECT_EQ(region(0, 2, 6, 1), ".1238.");
}

TEST_P(DriverPathTest, EightBitPalettesShowTheLowFourBitsOfAnEntry) {
  // Entries wider than an index: the high bits of one pixel's entry must not reach its
  // neighbours, in the whole word at x = 0 as in the partial one after it.
  static const U8 Values[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  LCD_PIXELINDEX Wide[256];
  for (int v = 0; v < 256; v++) Wide[v] = (LCD_PIXELINDEX)(0xF0 | v);
  Dev().pfDrawBitmap(0, 0, 10, 1, 8, 10, Values, 0, Wide);
  EXPECT_EQ(region(0, 0, 11, 1), "123456789A.");
}

TEST_P(DriverPathTest, LinesNeverReadPastTheirData) {
  // The line's last pixel sits in the last byte of an exactly sized buffer: ASan would report
  // any read beyond it.
  std::vector<U8> One(1, 0x01), Two(1, 0x03), Four(1, 0x0F);
  const LCD_PIXELINDEX Trans[16] = {0, 15, 15, 15, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 15};
  Dev().pfDrawBitmap(0, 0, 1, 1, 1, 1, One.data(), 7, Trans);
  Dev().pfDrawBitmap(0, 1, 1, 1, 2, 1, Two.data(), 3, Trans);
  Dev().pfDrawBitmap(0, 2, 1, 1, 4, 1, Four.data(), 1, Trans);
  EXPECT_EQ(region(7, 0, 1, 1), "#");
  EXPECT_EQ(region(3, 1, 1, 1), "#");
  EXPECT_EQ(region(1, 2, 1, 1), "#");
}

INSTANTIATE_TEST_SUITE_P(Paths, DriverPathTest, ::testing::Values(&LCD_L0_APIList, &LCD_L0_RefAPIList),
                         [](const auto &info) { return info.param == &LCD_L0_APIList ? "Fast" : "Reference"; });

namespace {

// Records every write to the LCD controller's registers, in order. Taking them as write-only
// makes a repeated value count as a write too; the driver never reads them.
class LcdRegisterLog : public sim::Peripheral {
 public:
  std::vector<std::pair<uint32_t, uint32_t>> writes;
  bool claims(uint32_t a) const override { return a >= 0x01f00000 && a < 0x01f00048; }
  bool isWriteOnly(uint32_t) const override { return true; }
  void onWrite(uint32_t a, uint32_t v) override { writes.emplace_back(a, v); }
};

}  // namespace

TEST_F(DriverTest, ControllerIsProgrammedInTheDocumentedOrder) {
  LcdRegisterLog log;
  sim::Chip &chip = sim::Chip::get();
  chip.attach(&log);
  LCD_L0_ReInit();
  chip.commit();
  chip.detach(&log);
  const U32 fb = BUS_ADDR(frameBuffer16);
  const std::vector<std::pair<uint32_t, uint32_t>> expect = {
      {0x01f00044, 0x12210},     {0x01f00020, 0xA5A5},    {0x01f00024, 0xBA5DA65},
      {0x01f00028, 0xA5A5F},     {0x01f0002c, 0xD6B},     {0x01f00030, 0xEB7B5ED},
      {0x01f00034, 0x7DBE},      {0x01f00038, 0x7EBDF},   {0x01f0003c, 0x7FDFBFE},
      {0x01f00000, 0xAF20},      {0x01f00004, 0x1413CEF}, {0x01f00008, 0x10000000 | fb >> 1},
      {0x01f0000c, 0x1A00000 | (((fb + 38400) >> 1) & 0x1FFFFF)},
      {0x01f00010, 80},          {0x01f00000, 0xAF21},
  };
  EXPECT_EQ(log.writes, expect);
  EXPECT_GE(fb, 0x0C000000u);
  EXPECT_LT(fb + 38400, 0x0C7FF000u);
  EXPECT_EQ(fb & 3, 0u);
}

TEST_F(DriverTest, PanelPowerIsPortCBit8LowMeansOn) {
  EXPECT_EQ(rPDATC & 0x100, 0u);
  rPDATC = 0xFFFF;
  LCD_L0_On();
  EXPECT_EQ(rPDATC, 0xFEFFu);   // the touch lines and LEDs keep their levels
  LCD_L0_Off();
  EXPECT_EQ(rPDATC, 0xFFFFu);
}
