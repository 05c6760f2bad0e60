// The anti-aliasing engine: while a shape draws in sub-pixels, its horizontal lines are counted
// into one screen row of coverage; each finished row goes out as runs of fully covered pixels and
// single pixels mixed by coverage. Also the mixing of one pixel and the factor and hi-res state.
#include "GUIAA_Intern.h"

#include <limits.h>
#include <string.h>

namespace {

// Markers outside every coordinate a pass can meet: no row accumulated, no column touched.
constexpr int kNoRow = INT_MIN;
constexpr int kNoColumnLeft = INT_MAX, kNoColumnRight = INT_MIN;

U8 abAABuffer[GUI_AA_LINEBUFFER_SIZE];   // sub-pixels covered, per screen column of the row
int AA_x0, AA_x1;                        // screen columns of the first and last cell
int AA_y = kNoRow;                       // the screen row being accumulated
int AA_x0_InUse = kNoColumnLeft, AA_x1_InUse = kNoColumnRight;   // touched since the last flush
GUI_RECT ClipRect_HL;                    // the clip rectangle in sub-pixels
tLCD_HL_APIList DrawAPICopy;             // the pair shapes draw through during a pass
const tLCD_HL_APIList *pLCD_HLPrev;      // the pair of normal drawing
GUI_RECT *pClipRect_HLPrev;              // the shapes' clip rectangle of normal drawing
int AA_F = 1;                            // the factor of the pass

// The row out, left to right: fully covered stretches as the normal pair draws them (no pixel is
// read back), partly covered pixels mixed at intensity 0..15 rounded from the coverage. The cells
// are emptied on the way.
void _FlushLine() {
  if (AA_y != kNoRow && AA_x0_InUse <= AA_x1_InUse) {
    const int IMax = AA_F * AA_F;
    U8 *p = &abAABuffer[AA_x0_InUse - AA_x0];
    for (int x = AA_x0_InUse; x <= AA_x1_InUse; x++, p++) {
      const int c = *p;
      if (c == 0) continue;
      *p = 0;
      if (c >= IMax) {
        int xEnd = x;
        while (xEnd < AA_x1_InUse && p[1] >= IMax) {
          xEnd++;
          *++p = 0;
        }
        if (xEnd == x) {
          pLCD_HLPrev->pfDrawPixel(x, AA_y);
        } else {
          pLCD_HLPrev->pfDrawHLine(x, AA_y, xEnd);
        }
        x = xEnd;
      } else {
        LCD_SetPixelAA(x, AA_y, (U8)((15 * c + IMax / 2) / IMax));
      }
    }
  }
  AA_y = kNoRow;
  AA_x0_InUse = kNoColumnLeft;
  AA_x1_InUse = kNoColumnRight;
}

// A sub-pixel line x0..x1 on sub-row y: its sub-pixels are added to the cells they fall in.
void _AddHLine(int x0, int y, int x1) {
  if (x1 < x0) return;
  const int F = AA_F;
  const int Row = gui_aa::ToPixel(y, F);
  if (Row != AA_y) {
    _FlushLine();
    AA_y = Row;
  }
  int c0 = gui_aa::ToPixel(x0, F), c1 = gui_aa::ToPixel(x1, F);
  if (c0 < AA_x0) {
    c0 = AA_x0;
    x0 = AA_x0 * F;
  }
  if (c1 > AA_x1) {
    c1 = AA_x1;
    x1 = (AA_x1 + 1) * F - 1;
  }
  if (x1 < x0) return;
  if (c0 < AA_x0_InUse) AA_x0_InUse = c0;
  if (c1 > AA_x1_InUse) AA_x1_InUse = c1;
  U8 *p = &abAABuffer[c0 - AA_x0];
  if (c0 == c1) {
    *p = (U8)(*p + x1 - x0 + 1);
    return;
  }
  *p = (U8)(*p + (c0 + 1) * F - x0);
  for (int c = c0 + 1; c < c1; c++) {
    p++;
    *p = (U8)(*p + F);
  }
  p++;
  *p = (U8)(*p + x1 + 1 - c1 * F);
}

void _AddPixel(int x, int y) { _AddHLine(x, y, x); }

bool _IsActive() { return GUI_Context.pLCD_HL == &DrawAPICopy; }

void _SetClipRect_HL() {
  const GUI_RECT &c = GUI_Context.ClipRect;
  const int F = gui_aa::Factor();
  auto Hold = [](int v) { return (I16)(v < -32768 ? -32768 : v > 32767 ? 32767 : v); };
  ClipRect_HL.x0 = Hold(c.x0 * F);
  ClipRect_HL.y0 = Hold(c.y0 * F);
  ClipRect_HL.x1 = Hold((c.x1 + 1) * F - 1);
  ClipRect_HL.y1 = Hold((c.y1 + 1) * F - 1);
}

bool _IsInClipRect(int x, int y) {
  const GUI_RECT &r = GUI_Context.ClipRect;
  return x >= r.x0 && x <= r.x1 && y >= r.y0 && y <= r.y1;
}

// The foreground mixed over a background index, as an index of the selected device. Shapes and
// text mix the same few pairs again and again (over the background, over edges drawn before):
// 32 remembered mixtures, found by intensity and background, answer most of them, for one
// foreground index and one pair of colour conversions. Slot i + 15 * Bk (mod 32) keeps the 14
// mixtures over two neighbouring backgrounds apart, and with the background it names the
// intensity.
struct {
  unsigned (*pfColor2Index)(LCD_COLOR);
  LCD_COLOR (*pfIndex2Color)(int);
  unsigned Fg;
  U32 Valid;   // bit k: slot k holds a mixture
  U8 aBk[32], aIndex[32];
} _Mix;

// A mixture not remembered: computed and kept in slot k.
__attribute__((noinline)) unsigned _MixAndKeep(unsigned k, unsigned BkIndex, U8 Intens) {
  const tLCDDEV_APIList *pDev = GUI_Context.pDeviceAPI;
  const unsigned Fg = GUI_Context.LCD.aColorIndex8[1];
  if (Fg != _Mix.Fg || pDev->pfColor2Index != _Mix.pfColor2Index || pDev->pfIndex2Color != _Mix.pfIndex2Color) {
    _Mix.Fg = Fg;
    _Mix.pfColor2Index = pDev->pfColor2Index;
    _Mix.pfIndex2Color = pDev->pfIndex2Color;
    _Mix.Valid = 0;
  }
  const unsigned Index =
      pDev->pfColor2Index(LCD_AA_MixColors(pDev->pfIndex2Color((int)Fg), pDev->pfIndex2Color((int)BkIndex), Intens));
  _Mix.Valid |= 1u << k;
  _Mix.aBk[k] = (U8)BkIndex;
  _Mix.aIndex[k] = (U8)Index;
  return Index;
}

inline unsigned _MixedIndex(unsigned BkIndex, U8 Intens) {
  const tLCDDEV_APIList *pDev = GUI_Context.pDeviceAPI;
  const unsigned k = (Intens + 15 * BkIndex) & 31;
  if ((_Mix.Valid >> k & 1) && _Mix.aBk[k] == BkIndex &&
      GUI_Context.LCD.aColorIndex8[1] == _Mix.Fg && pDev->pfColor2Index == _Mix.pfColor2Index &&
      pDev->pfIndex2Color == _Mix.pfIndex2Color) {
    return _Mix.aIndex[k];
  }
  return _MixAndKeep(k, BkIndex, Intens);
}

}  // namespace

extern "C" {

/* Factor and hi-res mode */

void GUI_AA_SetFactor(int Factor) {
  GUI_Context.AA_Factor = (U8)(Factor < 1 ? 1 : Factor > 15 ? 15 : Factor);
  _SetClipRect_HL();
}

int GUI_AA_GetFactor(void) { return GUI_Context.AA_Factor; }
void GUI_AA_EnableHiRes(void) { GUI_Context.AA_HiResEnable = 1; }
void GUI_AA_DisableHiRes(void) { GUI_Context.AA_HiResEnable = 0; }

I16 GUI_AA_HiRes2Pixel(int HiRes) {
  if (GUI_Context.AA_Factor == 0) return (I16)HiRes;
  return (I16)gui_aa::ToPixel(HiRes, gui_aa::Factor());
}

/* A pass */

int GUI_AA_Init(int x0, int x1) {
  int r = 0;
  // Columns far beyond any device are held where their sub-pixels still fit an int.
  const int kFar = 1 << 26;
  x0 = x0 < -kFar ? -kFar : x0 > kFar ? kFar : x0;
  x1 = x1 < -kFar ? -kFar : x1 > kFar ? kFar : x1;
  // The line buffer starts at column 0, or further left where the clip rectangle does (a
  // memory device at negative coordinates).
  const int Left = GUI_Context.ClipRect.x0 < 0 ? GUI_Context.ClipRect.x0 : 0;
  if (x0 < Left) x0 = Left;
  if ((long long)x1 - x0 > GUI_AA_LINEBUFFER_SIZE - 1) x1 = x0 + GUI_AA_LINEBUFFER_SIZE - 1;
  if (x1 < x0) {
    x1 = x0;
    r = 1;
  }
  if (_IsActive()) {
    _FlushLine();   // passes do not nest: a new one ends the old one's row
  } else {
    pLCD_HLPrev = GUI_Context.pLCD_HL;
    pClipRect_HLPrev = GUI_Context.pClipRect_HL;
    DrawAPICopy = *pLCD_HLPrev;
    DrawAPICopy.pfDrawHLine = _AddHLine;
    // Shapes address sub-pixels through the pixel primitive too: those count as well.
    DrawAPICopy.pfDrawPixel = _AddPixel;
    GUI_Context.pLCD_HL = &DrawAPICopy;
  }
  AA_F = gui_aa::Factor();
  AA_x0 = x0;
  AA_x1 = x1;
  memset(abAABuffer, 0, sizeof abAABuffer);
  AA_y = kNoRow;
  AA_x0_InUse = kNoColumnLeft;
  AA_x1_InUse = kNoColumnRight;
  _SetClipRect_HL();
  GUI_Context.pClipRect_HL = &ClipRect_HL;
  return r;
}

int GUI_AA_Init_HiRes(int x0, int x1) {
  const int F = gui_aa::Factor();
  return GUI_AA_Init(gui_aa::ToPixel(x0, F), gui_aa::ToPixel(x1, F));
}

void GUI_AA_Exit(void) {
  if (!_IsActive()) return;
  _FlushLine();
  GUI_Context.pLCD_HL = pLCD_HLPrev;
  // Back to what was in force: the context's clip rectangle, or none while a measuring device
  // takes every coordinate.
  GUI_Context.pClipRect_HL = pClipRect_HLPrev;
}

/* Mixing */

LCD_COLOR LCD_AA_MixColors(LCD_COLOR Color, LCD_COLOR BkColor, U8 Intens) {
  const U32 i = Intens > 15 ? 15 : Intens;
  static const U32 aMask[3] = {0xFF, 0xFF00, 0xFF0000};
  U32 r = 0;
  // Each channel in place, truncated: (i * fg + (15 - i) * bg) / 15.
  for (U32 Mask : aMask) {
    r |= ((i * (Color & Mask) + (15 - i) * (BkColor & Mask)) / 15) & Mask;
  }
  return r;
}

// The pixel lies in the clip rectangle and so on the device: it is read back from the device
// directly.
void LCD_SetPixelAA(int x, int y, U8 Intens) {
  if (Intens == 0 || !_IsInClipRect(x, y)) return;
  const tLCDDEV_APIList *pDev = GUI_Context.pDeviceAPI;
  unsigned Index = GUI_Context.LCD.aColorIndex8[1];
  if (Intens < 15) Index = _MixedIndex(pDev->pfGetPixelIndex(x, y), Intens);
  pDev->pfSetPixelIndex(x, y, (int)Index);
}

void LCD_SetPixelAA_NoTrans(int x, int y, U8 Intens) {
  if (!_IsInClipRect(x, y)) return;
  unsigned Index = GUI_Context.LCD.aColorIndex8[Intens ? 1 : 0];
  if (Intens && Intens < 15) Index = _MixedIndex(GUI_Context.LCD.aColorIndex8[0], Intens);
  GUI_Context.pDeviceAPI->pfSetPixelIndex(x, y, (int)Index);
}

}  // extern "C"
