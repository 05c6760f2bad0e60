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

// 1-bit rows whose first pixel's byte lies on a frame-buffer word (the source skips as many
// pixels as the word holds before them, and the row ends within the word): the rows of
// monospaced glyphs, whole or clipped, which the fast path draws a byte a row, four rows a turn.
TEST_F(DriverEquivalenceTest, OneBitRowsOnOneWordMatchTheReference) {
  std::mt19937 Rng(7);
  std::vector<Op> Ops;
  for (int Mode : {0, LCD_DRAWMODE_XOR, LCD_DRAWMODE_TRANS}) {
    for (int k = 0; k < 8; k++) {
      for (int w = 1; k + w <= 8; w++) {
        for (int h : {1, 2, 3, 4, 5, 7, 16}) {
          Op o{};
          o.Kind = 3;
          o.Bpp = 1;
          o.Diff = k;
          o.x0 = 8 * (int)(Rng() % 40);   // the first pixel at x0 + k
          o.y0 = (int)(Rng() % (241 - h));
          o.x1 = o.x0 + w - 1;   // the replay draws x1 - x0 + 1 pixels from x0 + Diff
          o.y1 = o.y0 + h - 1;
          o.Mode = Mode;
          o.Index = (int)(Rng() % 16);
          o.Data.resize((size_t)h);   // a byte a row
          for (U8 &b : o.Data) b = (U8)Rng();
          Ops.push_back(std::move(o));
        }
      }
    }
  }
  LCD_L0_Init();
  Replay(LCD_L0_RefAPIList, Ops);
  const std::vector<U32> Reference = Snapshot();
  LCD_L0_Init();
  Replay(LCD_L0_APIList, Ops);
  EXPECT_EQ(Snapshot(), Reference);
}

// Text on the display goes from the clipped layer to the driver's 1-bit rows directly; through
// the reference table it takes the device table. Both give the same pixels, for glyphs at every
// position in a word and clipped at either side.
TEST_F(DriverEquivalenceTest, TextMatchesTheReference) {
  struct Case {
    const GUI_FONT *pFont;
    int Mode;
  } Cases[] = {{&GUI_Font8x16, GUI_TM_NORMAL},      {&GUI_Font8x16, GUI_TM_XOR},
               {&GUI_Font8x16, GUI_TM_TRANS},       {&GUI_Font16B_ASCII, GUI_TM_NORMAL},
               {&GUI_Font16B_ASCII, GUI_TM_XOR},    {&GUI_Font6x8, GUI_TM_REV}};
  for (const Case &c : Cases) {
    std::vector<U32> Shots[2];
    for (int Path = 0; Path < 2; Path++) {
      LCD_L0_Init();
      GUI_Context.pDeviceAPI = Path ? &LCD_L0_APIList : &LCD_L0_RefAPIList;
      const LCD_RECT Clip = {13, 5, 300, 200};
      LCD_SetClipRectEx(&Clip);
      GUI_SetFont(c.pFont);
      GUI_SetTextMode(c.Mode);
      GUI_SetColor(GUI_WHITE);
      for (int i = 0; i < 10; i++) {
        GUI_DispStringAt("The quick brown fox jumps over the lazy dog", 3 * i - 8, i * 20);
      }
      Shots[Path] = Snapshot();
    }
    GUI_Context.pDeviceAPI = &LCD_L0_APIList;
    LCD_SetClipRectMax();
    GUI_SetTextMode(GUI_TM_NORMAL);
    EXPECT_EQ(Shots[1], Shots[0]) << c.pFont->YSize << " px font, text mode " << c.Mode;
  }
}
