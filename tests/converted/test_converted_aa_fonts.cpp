// Fonts written by the converter in the three anti-aliased types (DejaVu Sans at 12 pixels in a
// 16-row cell), linked into this program and drawn: every pixel of a string is what the types'
// rules make of the glyph data, in normal and in transparent text mode.
#include "OrvaneTest.h"

#include <vector>

extern "C" const GUI_FONT GUI_FontSampleAA2, GUI_FontSampleAA4, GUI_FontSampleAA;

namespace {

enum class Kind { Bits2, Bits4, DoubleRes };

struct Sample {
  const GUI_FONT *pFont;
  Kind Type;
  U16 Flags;
};

const Sample kSamples[] = {{&GUI_FontSampleAA2, Kind::Bits2, 9},
                           {&GUI_FontSampleAA4, Kind::Bits4, 17},
                           {&GUI_FontSampleAA, Kind::DoubleRes, 5}};

constexpr int kW = LCD_XSIZE, kH = LCD_YSIZE;
using Screen = std::vector<unsigned>;

Screen snapshot() {
  Screen s(kW * kH);
  for (int y = 0; y < kH; y++)
    for (int x = 0; x < kW; x++) s[y * kW + x] = LCD_L0_GetPixelIndex(x, y);
  return s;
}

unsigned bits(const U8 *pRow, int x, int Bits) {
  return (pRow[x * Bits / 8] >> (8 - Bits - x * Bits % 8)) & ((1u << Bits) - 1);
}

// What drawing Text at (x, y) makes of the screen s, by the rules of each type: intensities of
// 0..15 mixed with the screen (transparent) or with the background colour (normal).
Screen expected(Screen s, const Sample &f, const char *Text, int x, int y, bool Trans) {
  const LCD_COLOR Fg = GUI_GetColor(), Bk = GUI_GetBkColor();
  auto put = [&](int px, int py, int Intens, bool Untouched) {
    if (Untouched || px < 0 || py < 0 || px >= kW || py >= kH) return;
    unsigned &v = s[py * kW + px];
    const LCD_COLOR Under = Trans ? GUI_Index2Color((int)v) : Bk;
    v = (unsigned)GUI_Color2Index(LCD_AA_MixColors(Fg, Under, (U8)Intens));
  };
  for (const char *p = Text; *p; p++) {
    const GUI_FONT_PROP *pProp = GUIPROP_FindChar(f.pFont->p.pProp, (U16)*p);
    const GUI_CHARINFO &c = pProp->paCharInfo[*p - pProp->First];
    for (int row = 0; row < f.pFont->YSize; row++) {
      if (f.Type == Kind::DoubleRes) {
        const U8 *r0 = c.pData + 2 * row * c.BytesPerLine, *r1 = r0 + c.BytesPerLine;
        for (int col = 0; col < (c.XSize + 1) / 2; col++) {
          const unsigned n = bits(r0, 2 * col, 1) + bits(r0, 2 * col + 1, 1) + bits(r1, 2 * col, 1) +
                             bits(r1, 2 * col + 1, 1);
          put(x + col, y + row, n == 4 ? 15 : (int)n * 4, n == 0);   // no sub-pixel: nothing drawn
        }
      } else {
        const int Bits = f.Type == Kind::Bits2 ? 2 : 4;
        const U8 *r = c.pData + row * c.BytesPerLine;
        for (int col = 0; col < c.XSize; col++) {
          const unsigned v = bits(r, col, Bits);
          const int Intens = Bits == 2 ? (int)v * 5 : (int)v;
          put(x + col, y + row, Intens, Trans && v == 0);
        }
      }
    }
    x += f.Type == Kind::DoubleRes ? (c.XDist + 1) / 2 : c.XDist;
  }
  return s;
}

class ConvertedAAFontTest : public GuiTest {};

}  // namespace

TEST_F(ConvertedAAFontTest, StringsDrawByTheMixingRules) {
  const char *Text = "Ag%&W";
  for (const Sample &f : kSamples) {
    GUI_FONTINFO fi;
    GUI_GetFontInfo(f.pFont, &fi);
    EXPECT_EQ(fi.Flags, f.Flags);
    for (bool Trans : {false, true}) {
      GUI_SetBkColor(0x666666);   // the screen under the text: grey 6
      GUI_Clear();
      GUI_SetBkColor(0x222222);   // the text's background: grey 2, the text grey 13
      GUI_SetColor(0xDDDDDD);
      GUI_SetFont(f.pFont);
      GUI_SetTextMode(Trans ? GUI_TM_TRANS : GUI_TM_NORMAL);
      const Screen Before = snapshot();
      const int x = kW + 4 - GUI_GetStringDistX(Text);   // the last glyph cut at the right edge
      GUI_DispStringAt(Text, x, 100);
      const Screen Want = expected(Before, f, Text, x, 100, Trans);
      const Screen Got = snapshot();
      int Wrong = 0, Inked = 0;
      for (int i = 0; i < kW * kH; i++) {
        Wrong += Got[i] != Want[i];
        Inked += Got[i] != Before[i];
      }
      EXPECT_EQ(Wrong, 0) << "font flags " << f.Flags << (Trans ? " transparent" : " normal");
      EXPECT_GT(Inked, 100);
      // Mixed pixels are there: neither the screen, the background nor the text colour.
      int Mixed = 0;
      for (int i = 0; i < kW * kH; i++) Mixed += Got[i] != 6 && Got[i] != 2 && Got[i] != 13;
      EXPECT_GT(Mixed, 10);
    }
  }
  GUI_SetTextMode(GUI_TM_NORMAL);
}
