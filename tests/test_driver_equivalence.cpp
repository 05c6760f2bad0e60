// The word-wide driver paths produce exactly the frame buffer of the pixel-by-pixel reference,
// for seeded random lines, fills and bitmaps in every draw mode.
#include "OrvaneTest.h"

#include <random>
#include <vector>

namespace {

constexpr int kWords = 240 * 40;

struct Op {
  int Kind, x0, y0, x1, y1, Mode, Index, Bpp, Diff;
  std::vector<U8> Data;
};

std::vector<Op> RandomOps(unsigned Seed, int Count) {
  std::mt19937 Rng(Seed);
  auto Pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(Rng); };
  const int Modes[] = {0, LCD_DRAWMODE_XOR, LCD_DRAWMODE_TRANS, LCD_DRAWMODE_XOR | LCD_DRAWMODE_TRANS};
  const int Depths[] = {1, 2, 4, 8};
  std::vector<Op> Ops;
  for (int i = 0; i < Count; i++) {
    Op o{};
    o.Kind = Pick(0, 3);
    o.x0 = Pick(-8, 327);
    o.y0 = Pick(-4, 243);
    o.x1 = o.x0 + Pick(0, 120);
    o.y1 = o.y0 + Pick(0, 40);
    o.Mode = Modes[Pick(0, 3)];
    o.Index = Pick(0, 15);
    o.Bpp = Depths[Pick(0, 3)];
    o.Diff = Pick(0, 8 / o.Bpp - 1);
    o.Data.resize((size_t)(((o.x1 - o.x0 + 1 + o.Diff) * o.Bpp + 7) / 8 * (o.y1 - o.y0 + 1)));
    for (U8 &b : o.Data) b = (U8)Pick(0, 255);
    Ops.push_back(std::move(o));
  }
  return Ops;
}

// Draws through the device table as the clipped layer would hand the calls on.
void Replay(const tLCDDEV_APIList &Dev, const std::vector<Op> &Ops) {
  LCD_PIXELINDEX Trans[256];
  for (int i = 0; i < 256; i++) Trans[i] = (LCD_PIXELINDEX)((i * 7 + 3) & 15);
  for (const Op &o : Ops) {
    GUI_Context.DrawMode = (U8)o.Mode;
    GUI_Context.LCD.aColorIndex8[1] = (U8)o.Index;
    const int w = o.x1 - o.x0 + 1, h = o.y1 - o.y0 + 1;
    switch (o.Kind) {
      case 0: Dev.pfDrawHLine(o.x0, o.y0, o.x1); break;
      case 1: Dev.pfDrawVLine(o.x0, o.y0, o.y1); break;
      case 2: Dev.pfFillRect(o.x0, o.y0, o.x1, o.y1); break;
      default: {
        const int BytesPerLine = ((w + o.Diff) * o.Bpp + 7) / 8;
        Dev.pfDrawBitmap(o.x0, o.y0, w, h, o.Bpp, BytesPerLine, o.Data.data(), o.Diff,
                         (o.Index & 1) ? Trans : (o.Bpp == 1 ? Trans : NULL));
      }
    }
  }
  GUI_Context.DrawMode = 0;
}

std::vector<U32> Snapshot() { return std::vector<U32>(frameBuffer16, frameBuffer16 + kWords); }

}  // namespace

using DriverEquivalenceTest = GuiTest;

TEST_F(DriverEquivalenceTest, FastPathsMatchTheReference) {
  for (unsigned Seed = 1; Seed <= 40; Seed++) {
    const std::vector<Op> Ops = RandomOps(Seed, 60);
    LCD_L0_Init();
    Replay(LCD_L0_RefAPIList, Ops);
    const std::vector<U32> Reference = Snapshot();
    LCD_L0_Init();
    Replay(LCD_L0_APIList, Ops);
    const std::vector<U32> Fast = Snapshot();
    for (int i = 0; i < kWords; i++) {
      ASSERT_EQ(Fast[(size_t)i], Reference[(size_t)i]) << "seed " << Seed << ", word " << i;
    }
  }
}

TEST_F(DriverEquivalenceTest, FullScreenFillsMatchTheReference) {
  for (int Mode : {0, LCD_DRAWMODE_XOR}) {
    LCD_L0_Init();
    GUI_Context.DrawMode = (U8)Mode;
    GUI_Context.LCD.aColorIndex8[1] = 6;
    LCD_L0_RefAPIList.pfFillRect(0, 10, 319, 20);
    const std::vector<U32> Reference = Snapshot();
    LCD_L0_Init();
    LCD_L0_APIList.pfFillRect(0, 10, 319, 20);
    EXPECT_EQ(Snapshot(), Reference) << "mode " << Mode;
    GUI_Context.DrawMode = 0;
  }
}
