// The monospaced font type: glyphs found by arithmetic, codes beyond the direct range through a
// translation list whose entries may lay an accent glyph over a base glyph.
#include "GUI_TextDecode.h"
#include "GUI_X.h"

#include <stdint.h>

namespace {

// The glyph table kept in board flash (GB2312) is named by its bus address, which the port
// turns into something the library can read (on the simulated board, the chip's flash). Only
// that table itself: a program may be loaded low (valgrind puts executables at 0x108000), so no
// range of addresses can tell a bus address apart.
const U8 *_GlyphData(const U8 *pBase, U32 Offset, U32 NumBytes) {
  if ((uintptr_t)pBase == GUI_HZK16_ADDR) {
    return (const U8 *)GUI_X_GetFlashData(GUI_HZK16_ADDR + Offset, NumBytes);
  }
  return pBase + Offset;
}

void _DrawGlyph(const GUI_FONT *pFont, const GUI_FONT_MONO *pMono, const U8 *pArray, int Index, int x,
                int y) {
  const U32 GlyphBytes = (U32)pMono->BytesPerLine * pFont->YSize;
  const U8 *p = _GlyphData(pArray, (U32)Index * GlyphBytes, GlyphBytes);
  if (p) {
    LCD__DrawGlyph(pFont, x, y, pMono->XSize, pMono->BytesPerLine, p);
  }
}

}  // namespace

extern "C" {

void GUIMONO_DispChar(U16 c) {
  const GUI_FONT *pFont = GUI_Context.pAFont;
  const GUI_FONT_MONO *pMono = pFont->p.pMono;
  const int x = GUI_Context.DispPosX;
  const int y = GUI_Context.DispPosY;
  const U8 *pArray;
  int c0 = -1;
  int c1 = -1;
  if (c >= pMono->FirstChar && c <= pMono->LastChar) {
    pArray = pMono->pData;
    if (c >= 0xA1A1) {
      // GB2312: row and column from the two bytes. A low byte outside A1..FE names no cell of the
      // 94 x 94 table (text is outside input), so such a code draws nothing.
      const unsigned Low = c & 0xFFu;
      if (Low >= 0xA1 && Low <= 0xFE) {
        const unsigned d = (unsigned)c - 0xA0A0u;
        c0 = (int)((d >> 8) * 94u + (d & 0xFFu)) - 95;
      }
    } else {
      c0 = c - pMono->FirstChar;
    }
  } else {
    pArray = pMono->pTransData;
    const GUI_FONT_TRANSINFO *pTrans = pMono->pTrans;
    if (pTrans && c >= pTrans->FirstChar && c <= pTrans->LastChar) {
      const GUI_FONT_TRANSLIST *pEntry = &pTrans->pList[c - pTrans->FirstChar];
      c0 = pEntry->c0;
      c1 = pEntry->c1;
    }
  }
  if (c0 != -1) {
    const gui_text::DrawModeSwitch Mode(GUI_Context.TextMode);
    _DrawGlyph(pFont, pMono, pArray, c0, x, y);
    if (c1 != -1) {
      Mode.Set(GUI_Context.TextMode | LCD_DRAWMODE_TRANS);
      _DrawGlyph(pFont, pMono, pArray, c1, x, y);
    }
    // Rows between the glyph and the next line take the background, unless text is transparent.
    if (pFont->YDist > pFont->YSize && GUI_Context.TextMode != LCD_DRAWMODE_TRANS) {
      Mode.Set(GUI_Context.TextMode ^ LCD_DRAWMODE_REV);
      LCD_FillRect(x, y + pFont->YSize * pFont->YMag, x + pMono->XSize, y + pFont->YDist * pFont->YMag);
    }
  }
  GUI_Context.DispPosX = (I16)(x + pMono->XDist);
}

int GUIMONO_GetCharDistX(U16 c) {
  (void)c;
  return GUI_Context.pAFont->p.pMono->XDist;
}

void GUIMONO_GetFontInfo(const GUI_FONT *pFont, GUI_FONTINFO *pfi) {
  (void)pFont;
  pfi->Flags = GUI_FONTINFO_FLAG_MONO;
}

U8 GUIMONO_IsInFont(const GUI_FONT *pFont, U16 c) {
  const GUI_FONT_MONO *pMono = pFont->p.pMono;
  if (c >= pMono->FirstChar && c <= pMono->LastChar) {
    return 1;
  }
  const GUI_FONT_TRANSINFO *pTrans = pMono->pTrans;
  return pTrans && c >= pTrans->FirstChar && c <= pTrans->LastChar;
}

}
