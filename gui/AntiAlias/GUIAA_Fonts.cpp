// The anti-aliased proportional font types: glyphs at twice the resolution in 1 bit per
// sub-pixel, at 2 bits and at 4 bits per pixel, found by the proportional range walk and drawn
// through the anti-aliased pixels (2 and 4 bits in normal mode as one palette bitmap a glyph).
#include "GUI_Protected.h"

namespace {

const GUI_CHARINFO *_FindCharInfo(const GUI_FONT *pFont, U16 c) {
  const GUI_FONT_PROP *pProp = GUIPROP_FindChar(pFont->p.pProp, c);
  return pProp ? &pProp->paCharInfo[c - pProp->First] : NULL;
}

int _CharDistX(U16 c) {
  const GUI_CHARINFO *pInfo = _FindCharInfo(GUI_Context.pAFont, c);
  return pInfo ? pInfo->XDist : 0;
}

// A glyph of n-bit values, most significant bits leftmost, each value turned into an intensity by
// the table and mixed into the screen; a row ending inside a byte takes that byte's top values.
template <int Bits>
void _DrawIntensities(const GUI_CHARINFO *pInfo, int YSize, const U8 *aIntens) {
  const int x0 = GUI_Context.DispPosX, y0 = GUI_Context.DispPosY;
  constexpr unsigned kMask = (1u << Bits) - 1;
  const U8 *pRow = pInfo->pData;
  for (int y = 0; y < YSize; y++, pRow += pInfo->BytesPerLine) {
    for (int x = 0; x < pInfo->XSize; x++) {
      const unsigned Shift = 8 - Bits - (unsigned)(x * Bits % 8);
      LCD_SetPixelAA(x0 + x, y0 + y, aIntens[(pRow[x * Bits / 8] >> Shift) & kMask]);
    }
  }
}

const U8 _aConvTable[4] = {0, 5, 10, 15};
const U8 _aIdentity[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

// Normal mode of the 2- and 4-bit types: every pixel is the foreground mixed with the background
// colour, so a glyph is a palette bitmap whose entries are those mixtures (entry 0 the
// background, the last the foreground) and the driver writes it row by row. The palette is
// rebuilt only when the colours or the depth it was made for change.
struct {
  LCD_COLOR aColor[16];
  GUI_LOGPALETTE Palette;
  GUI_BITMAP Bitmap;
  int OldColorIndex = -1, OldBkColorIndex = -1, OldBits = 0;
} _Glyph;

void _DrawPaletteGlyph(const GUI_CHARINFO *pInfo, int YSize, int Bits, const U8 *aIntens) {
  const int Fg = GUI_Context.LCD.aColorIndex8[1], Bk = GUI_Context.LCD.aColorIndex8[0];
  if (Fg != _Glyph.OldColorIndex || Bk != _Glyph.OldBkColorIndex || Bits != _Glyph.OldBits) {
    const LCD_COLOR Color = LCD_Index2Color(Fg), BkColor = LCD_Index2Color(Bk);
    const int n = 1 << Bits;
    for (int i = 0; i < n; i++) _Glyph.aColor[i] = LCD_AA_MixColors(Color, BkColor, aIntens[i]);
    _Glyph.Palette.NumEntries = n;
    _Glyph.Palette.HasTrans = 0;
    _Glyph.Palette.pPalEntries = _Glyph.aColor;
    _Glyph.OldColorIndex = Fg;
    _Glyph.OldBkColorIndex = Bk;
    _Glyph.OldBits = Bits;
  }
  _Glyph.Bitmap.XSize = pInfo->XSize;
  _Glyph.Bitmap.YSize = (U16)YSize;
  _Glyph.Bitmap.BytesPerLine = pInfo->BytesPerLine;
  _Glyph.Bitmap.BitsPerPixel = (U16)Bits;
  _Glyph.Bitmap.pData = pInfo->pData;
  _Glyph.Bitmap.pPal = &_Glyph.Palette;
  _Glyph.Bitmap.pfDraw = NULL;
  GL_DrawBitmap(&_Glyph.Bitmap, GUI_Context.DispPosX, GUI_Context.DispPosY);
}

// Any text mode bit (TRANS, XOR, REV) mixes with what is on the screen; the normal mode with the
// background colour, which then fills the pixels without ink too.
template <int Bits>
void _DrawValues(const GUI_CHARINFO *pInfo, int YSize, const U8 *aIntens) {
  if (GUI_Context.TextMode) {
    _DrawIntensities<Bits>(pInfo, YSize, aIntens);
  } else {
    _DrawPaletteGlyph(pInfo, YSize, Bits, aIntens);
  }
}

// Display pixel x of a double-resolution row pair: the two sub-pixel bits of byte x / 4 that
// these masks select, in each of the two rows.
const U8 Bit2Mask0[4] = {0x80, 0x20, 0x08, 0x02};
const U8 Bit2Mask1[4] = {0x40, 0x10, 0x04, 0x01};

// Four sub-pixels set draw the foreground, none draws nothing (in either mode), one to three
// are mixed as the other types mix.
void _DrawPropAA(const GUI_CHARINFO *pInfo, int YSize) {
  static const U8 aIntens[4] = {0, 4, 8, 12};
  const int x0 = GUI_Context.DispPosX, y0 = GUI_Context.DispPosY;
  const int XSize = (pInfo->XSize + 1) / 2;
  const int BytesPerLine = pInfo->BytesPerLine;
  void (*pfSetPixel)(int x, int y, U8 Intens) = GUI_Context.TextMode ? LCD_SetPixelAA : LCD_SetPixelAA_NoTrans;
  const U8 *pRow = pInfo->pData;
  for (int y = 0; y < YSize; y++, pRow += 2 * BytesPerLine) {
    for (int x = 0; x < XSize; x++) {
      const U8 b0 = pRow[x / 4], b1 = pRow[BytesPerLine + x / 4];
      const U8 m0 = Bit2Mask0[x % 4], m1 = Bit2Mask1[x % 4];
      const int Count = !!(b0 & m0) + !!(b0 & m1) + !!(b1 & m0) + !!(b1 & m1);
      if (Count == 4) {
        GUI_Context.pLCD_HL->pfDrawPixel(x0 + x, y0 + y);
      } else if (Count) {
        pfSetPixel(x0 + x, y0 + y, aIntens[Count]);
      }
    }
  }
}

// One character of any of the three types: found, drawn with the draw mode set to the text mode,
// the cursor advanced by the displayed distance.
enum class AAType { DoubleRes, Bits2, Bits4 };

template <AAType Type>
void _DispChar(U16 c) {
  const GUI_FONT *pFont = GUI_Context.pAFont;
  const GUI_CHARINFO *pInfo = _FindCharInfo(pFont, c);
  if (!pInfo) return;
  const LCD_DRAWMODE PrevMode = LCD_SetDrawMode(GUI_Context.TextMode);
  switch (Type) {
    case AAType::DoubleRes:
      _DrawPropAA(pInfo, pFont->YSize);
      break;
    case AAType::Bits2:
      _DrawValues<2>(pInfo, pFont->YSize, _aConvTable);
      break;
    case AAType::Bits4:
      _DrawValues<4>(pInfo, pFont->YSize, _aIdentity);
      break;
  }
  LCD_SetDrawMode(PrevMode);
  const int Dist = Type == AAType::DoubleRes ? (pInfo->XDist + 1) / 2 : pInfo->XDist;
  GUI_Context.DispPosX = (I16)(GUI_Context.DispPosX + Dist);
}

}  // namespace

extern "C" {

// Each type: its drawing, the advance it displays, its flags and the range walk's answer.
void GUIPROPAA_DispChar(U16 c) { _DispChar<AAType::DoubleRes>(c); }
int GUIPROPAA_GetCharDistX(U16 c) { return (_CharDistX(c) + 1) / 2; }
void GUIPROPAA_GetFontInfo(const GUI_FONT *, GUI_FONTINFO *pfi) { pfi->Flags = GUI_FONTINFO_FLAG_PROP | GUI_FONTINFO_FLAG_AA; }
U8 GUIPROPAA_IsInFont(const GUI_FONT *pFont, U16 c) { return GUIPROP_IsInFont(pFont, c); }

void GUIPROP_AA2_DispChar(U16 c) { _DispChar<AAType::Bits2>(c); }
int GUIPROP_AA2_GetCharDistX(U16 c) { return _CharDistX(c); }
void GUIPROP_AA2_GetFontInfo(const GUI_FONT *, GUI_FONTINFO *pfi) { pfi->Flags = GUI_FONTINFO_FLAG_PROP | GUI_FONTINFO_FLAG_AA2; }
U8 GUIPROP_AA2_IsInFont(const GUI_FONT *pFont, U16 c) { return GUIPROP_IsInFont(pFont, c); }

void GUIPROP_AA4_DispChar(U16 c) { _DispChar<AAType::Bits4>(c); }
int GUIPROP_AA4_GetCharDistX(U16 c) { return _CharDistX(c); }
void GUIPROP_AA4_GetFontInfo(const GUI_FONT *, GUI_FONTINFO *pfi) { pfi->Flags = GUI_FONTINFO_FLAG_PROP | GUI_FONTINFO_FLAG_AA4; }
U8 GUIPROP_AA4_IsInFont(const GUI_FONT *pFont, U16 c) { return GUIPROP_IsInFont(pFont, c); }

}  // extern "C"
