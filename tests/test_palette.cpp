// Colour conversion in every palette mode.
#include "OrvaneTest.h"

#include <string>

namespace {

// Checks colour conversion in both directions. One test sweeps the table of fixed modes, going
// from index to colour, back to an index and to colour again. Another pins single results per
// mode, and the last covers conversion through a caller-supplied list of colours.
struct Mode {
  const char *Name;
  unsigned (*pfColor2Index)(LCD_COLOR);
  LCD_COLOR (*pfIndex2Color)(int);
  int NumIndices;
};

// The argument is both stringized and pasted, so MODE(M565, 65536) yields the name "M565" and the
// LCD_..._M565 pair. The sweep relies on that name to recognise 8666.
#define MODE(m, n) Mode{#m, LCD_Color2Index_##m, LCD_Index2Color_##m, n}
const Mode kModes[] = {
    MODE(1, 2),       MODE(2, 4),       MODE(4, 16),      MODE(111, 8),     MODE(M111, 8),
    MODE(222, 64),    MODE(M222, 64),   MODE(233, 256),   MODE(M233, 256),  MODE(323, 256),
    MODE(M323, 256),  MODE(332, 256),   MODE(M332, 256),  MODE(444, 4096),  MODE(555, 32768),
    MODE(M555, 32768), MODE(565, 65536), MODE(M565, 65536), MODE(8666, 256),
};
#undef MODE

}  // namespace

// Every colour a mode can show converts back to its own index, so showing is idempotent.
TEST(Palette, ShownColoursMapBackToTheirIndex) {
  for (const Mode &m : kModes) {
    for (int i = 0; i < m.NumIndices; i++) {
      LCD_COLOR c = m.pfIndex2Color(i);
      // Skips 108 to 119 and 136 to 147; the grey run 120 to 135 is still checked.
      if (std::string(m.Name) == "8666" && i >= 108 && i < 148 && (i < 120 || i > 135)) {
        continue;   // unused indices between the cube and the grey run show black
      }
      // Compares colours, not indices, so an index sharing its colour with another passes if the
      // one chosen shows the same colour.
      ASSERT_EQ(m.pfIndex2Color((int)m.pfColor2Index(c)), c) << "mode " << m.Name << " index " << i;
    }
  }
}

TEST(Palette, ModeExamples) {
  struct Case {
    unsigned (*pf)(LCD_COLOR);
    LCD_COLOR Color;
    unsigned Index;
  } Cases[] = {
      {LCD_Color2Index_4, 0x808080, 8},       {LCD_Color2Index_4, 0x0000FF, 5},
      {LCD_Color2Index_4, 0xFFFFFF, 15},      {LCD_Color2Index_1, 0x7F7F7F, 0},
      {LCD_Color2Index_1, 0x808080, 1},       {LCD_Color2Index_2, 0x555555, 1},
      {LCD_Color2Index_111, 0x80007F, 4},     {LCD_Color2Index_M111, 0x0000FF, 4},
      {LCD_Color2Index_222, 0x0000FF, 3},     {LCD_Color2Index_233, 0xFF0000, 0xC0},
      {LCD_Color2Index_323, 0x00FF00, 0x18},  {LCD_Color2Index_332, 0x0000FF, 0x03},
      {LCD_Color2Index_444, 0x102030, 0x123}, {LCD_Color2Index_555, 0xFF0000, 0x7C00},
      {LCD_Color2Index_M555, 0xFF0000, 0x1F}, {LCD_Color2Index_565, 0x00FF00, 0x07E0},
      {LCD_Color2Index_M565, 0x0000FF, 0xF800}, {LCD_Color2Index_8666, 0x808080, 128},
      {LCD_Color2Index_8666, 0xFF0000, 220},
  };
  for (const Case &c : Cases) {
    EXPECT_EQ(c.pf(c.Color), c.Index) << std::hex << c.Color;
  }
  // 0x808080 converts to 8 above, yet 8 shows 0x888888 (8 x 0x11), so an arbitrary colour need not
  // survive the round trip.
  EXPECT_EQ(LCD_Index2Color_4(8), 0x888888u);
  EXPECT_EQ(LCD_Index2Color_8666(110), 0x000000u);
  EXPECT_EQ(LCD_Index2Color_8666(130), 0xAAAAAAu);
  EXPECT_EQ(LCD_Index2Color_8666(220), 0xFF0000u);
  EXPECT_EQ(LCD_Index2Color_555(0x1F), 0xF8u);          // n << 3
  EXPECT_EQ(LCD_Index2Color_M555(0x1F), 0xFF0000u);     // n x 255 / 31
  EXPECT_EQ(LCD_Index2Color_M565(0xFFFF), 0xF8FCFFu);   // red n x 255/31, green n << 2, blue n << 3
  EXPECT_EQ(LCD_Index2Color_233(0xFF), 0xFFFFFFu);
}

TEST(Palette, PhysicalPaletteFindsExactThenNearest) {
  // Entries 1 and 3 are equal to expose the tie rule. Entries 2 and 4 are close neighbours:
  // 0x7F7F7E is one step from entry 4 in one channel, but differs from entry 2 in all three.
  static const LCD_COLOR Entries[] = {0x000000, 0x0000FF, 0x808080, 0x0000FF, 0x7F7F7F};
  const LCD_PHYSPALETTE Pal = {5, Entries};
  EXPECT_EQ(LCD_Color2Index_0(0x0000FF, &Pal), 1u);   // the first exact match
  EXPECT_EQ(LCD_Color2Index_0(0x0000F0, &Pal), 1u);   // nearest; the equal later one does not replace it
  EXPECT_EQ(LCD_Color2Index_0(0x7F7F7E, &Pal), 4u);
  EXPECT_EQ(LCD_Index2Color_0(2, &Pal), 0x808080u);
  // With five entries the valid indices are 0 to 4; both sides of that range must give 0.
  EXPECT_EQ(LCD_Index2Color_0(5, &Pal), 0u);
  EXPECT_EQ(LCD_Index2Color_0(-1, &Pal), 0u);
}
