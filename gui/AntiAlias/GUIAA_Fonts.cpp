// The anti-aliased proportional font types: glyphs at twice the resolution in 1 bit per
// sub-pixel, at 2 bits and at 4 bits per pixel, found by the proportional range walk and drawn
// through the anti-aliased pixels (and, for 2 bits in normal mode, as one palette bitmap).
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

// Any text mode bit (TRANS, XOR, REV) mixes with what is on the screen; the normal mode with the
// background colour, which then fills the pixels without ink too.
typedef void tfSetPixelAA(int x, int y, U8 Intens);
tfSetPixelAA *_PixelFunction() { return GUI_Context.TextMode ? LCD_SetPixelAA : LCD_SetPixelAA_NoTrans; }

// A glyph of n-bit values, most significant bits leftmost, each value turned into an intensity by
// the table; a row ending inside a byte takes that byte's top values.
template <int Bits>
void _DrawIntensities(const GUI_CHARINFO *pInfo, int YSize, const U8 *aIntens, tfSetPixelAA *pfSetPixel) {
  const int x0 = GUI_Context.DispPosX, y0 = GUI_Context.DispPosY;
  constexpr unsigned kMask = (1u << Bits) - 1;
  const U8 *pRow = pInfo->pData;
  for (int y = 0; y < YSize; y++, pRow += pInfo->BytesPerLine) {
    for (int x = 0; x < pInfo->XSize; x++) {
      const unsigned Shift = 8 - Bits - (unsigned)(x * Bits % 8);
      pfSetPixel(x0 + x, y0 + y, aIntens[(pRow[x * Bits / 8] >> Shift) & kMask]);
    }
  }
}

const U8 _aConvTable[4] = {0, 5, 10, 15};
const U8 _aIdentity[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

// The 2-bit type's palette for normal mode: background, two mixtures and foreground, rebuilt
// when the colours it was made for change.
struct {
  LCD_COLOR aColor[4];
  GUI_LOGPALETTE Palette;
  GUI_BITMAP Bitmap;
  int OldColorIndex = -1, OldBkColorIndex = -1;
} _AA2;

void _DrawAA2Normal(const GUI_CHARINFO *pInfo, int YSize) {
  const int Fg = GUI_Context.LCD.aColorIndex8[1], Bk = GUI_Context.LCD.aColorIndex8[0];
  if (Fg != _AA2.OldColorIndex || Bk != _AA2.OldBkColorIndex) {
    const LCD_COLOR Color = LCD_Index2Color(Fg), BkColor = LCD_Index2Color(Bk);
    _AA2.aColor[0] = BkColor;
    _AA2.aColor[1] = LCD_AA_MixColors(Color, BkColor, 5);
    _AA2.aColor[2] = LCD_AA_MixColors(Color, BkColor, 10);
    _AA2.aColor[3] = Color;
    _AA2.Palette.NumEntries = 4;
    _AA2.Palette.HasTrans = 0;
    _AA2.Palette.pPalEntries = _AA2.aColor;
    LCD_GetpPalConvTableUncached(&_AA2.Palette);
    _AA2.OldColorIndex = Fg;
    _AA2.OldBkColorIndex = Bk;
  }
  _AA2.Bitmap.XSize = pInfo->XSize;
  _AA2.Bitmap.YSize = (U16)YSize;
  _AA2.Bitmap.BytesPerLine = pInfo->BytesPerLine;
  _AA2.Bitmap.BitsPerPixel = 2;
  _AA2.Bitmap.pData = pInfo->pData;
  _AA2.Bitmap.pPal = &_AA2.Palette;
  _AA2.Bitmap.pfDraw = NULL;
  GL_DrawBitmap(&_AA2.Bitmap, GUI_Context.DispPosX, GUI_Context.DispPosY);
}

// Display pixel x of a double-resolution row pair: the two sub-pixel bits of byte x / 4 that
// these masks select, in each of the two rows.
const U8 Bit2Mask0[4] = {0x80, 0x20, 0x08, 0x02};
const U8 Bit2Mask1[4] = {0x40, 0x10, 0x04, 0x01};

void _DrawPropAA(const GUI_CHARINFO *pInfo, int YSize) {
  static const U8 aIntens[4] = {0, 4, 8, 12};
  const int x0 = GUI_Context.DispPosX, y0 = GUI_Context.DispPosY;
  const int XSize = (pInfo->XSize + 1) / 2;
  const int BytesPerLine = pInfo->BytesPerLine;
  tfSetPixelAA *pfSetPixel = _PixelFunction();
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
      if (GUI_Context.TextMode) {
        _DrawIntensities<2>(pInfo, pFont->YSize, _aConvTable, LCD_SetPixelAA);
      } else {
        _DrawAA2Normal(pInfo, pFont->YSize);
      }
      break;
    case AAType::Bits4:
      _DrawIntensities<4>(pInfo, pFont->YSize, _aIdentity, _PixelFunction());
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
