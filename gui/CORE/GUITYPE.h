/* GUITYPE.h: the library's shared record types: rectangles, colours, handles, bitmaps and fonts. */
#ifndef GUITYPE_H
#define GUITYPE_H

#include "LCD.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Defines the records that describe bitmaps and fonts, and gives the LCD layer's types their
   library names. A GUI_FONT joins a set of functions to the glyph data they read. Monospaced data
   yields a glyph by arithmetic or through a translation list, proportional data through a chain of
   code ranges. */
typedef LCD_COLOR      GUI_COLOR;
typedef LCD_RECT       GUI_RECT;
typedef LCD_LOGPALETTE GUI_LOGPALETTE;
typedef LCD_DRAWMODE   GUI_DRAWMODE;

/* Heap handles; every run-time object is named by one */
typedef I16     GUI_HMEM;
typedef I16     WM_HWIN;
/* Entry 0 of the heap's block table is its anchor and is never handed out, so 0 can stand for a
   failed allocation. */
#define GUI_HMEM_NULL 0

/* Bitmaps */
typedef void tfDrawSpecialBitmap(int x0, int y0, int xsize, int ysize, const U8 *pPixel,
                                 const LCD_LOGPALETTE *pLogPal, int xMag, int yMag);

typedef struct {
  U16 XSize;
  U16 YSize;
  U16 BytesPerLine;
  U16 BitsPerPixel;
  const U8 *pData;
  const GUI_LOGPALETTE *pPal;
  tfDrawSpecialBitmap *pfDraw;   /* null for plain pixel data */
} GUI_BITMAP;

/* Fonts */
struct GUI_FONT_struct;
typedef struct GUI_FONT_struct GUI_FONT;

typedef struct {
  U16 Flags;
} GUI_FONTINFO;

#define GUI_FONTINFO_FLAG_PROP (1 << 0)
#define GUI_FONTINFO_FLAG_MONO (1 << 1)
#define GUI_FONTINFO_FLAG_AA   (1 << 2)
#define GUI_FONTINFO_FLAG_AA2  (1 << 3)
#define GUI_FONTINFO_FLAG_AA4  (1 << 4)

typedef void GUI_DISPCHAR(U16 c);
typedef int  GUI_GETCHARDISTX(U16 c);
typedef void GUI_GETFONTINFO(const GUI_FONT *pFont, GUI_FONTINFO *pfi);
typedef U8   GUI_ISINFONT(const GUI_FONT *pFont, U16 c);

typedef struct {
  int  (*pfGetLineDistX)(const char *s, int Len);
  int  (*pfGetLineLen)(const char *s, int MaxLen);
  void (*pfDispLine)(const char *s, int Len);
} tGUI_ENC_APIList;

typedef struct {
  I16 c0;   /* base glyph, -1 for none */
  I16 c1;   /* glyph laid transparently over it, -1 for none */
} GUI_FONT_TRANSLIST;

typedef struct {
  U16 FirstChar;
  U16 LastChar;
  /* Indexed by code minus FirstChar, so it needs LastChar - FirstChar + 1 entries: codes 0x80 to
     0x8F take 16. */
  const GUI_FONT_TRANSLIST *pList;
} GUI_FONT_TRANSINFO;

typedef struct {
  const U8 *pData;
  const U8 *pTransData;
  const GUI_FONT_TRANSINFO *pTrans;
  U16 FirstChar;
  U16 LastChar;
  U8 XSize;
  U8 XDist;
  /* Multiplied by the font's YSize this gives the bytes per glyph: 2 bytes and 16 rows make 32, so
     glyph 3 starts at byte 96. */
  U8 BytesPerLine;
} GUI_FONT_MONO;

typedef struct {
  U8 XSize;
  U8 XDist;
  U8 BytesPerLine;
  const U8 *pData;
} GUI_CHARINFO;

typedef struct GUI_FONT_PROP_struct {
  U16 First;
  U16 Last;
  const GUI_CHARINFO *paCharInfo;
  const struct GUI_FONT_PROP_struct *pNext;
} GUI_FONT_PROP;

struct GUI_FONT_struct {
  GUI_DISPCHAR     *pfDispChar;
  GUI_GETCHARDISTX *pfGetCharDistX;
  GUI_GETFONTINFO  *pfGetFontInfo;
  GUI_ISINFONT     *pfIsInFont;
  const tGUI_ENC_APIList *pafEncode;
  U8 YSize;
  U8 YDist;
  U8 XMag;
  U8 YMag;
  /* The font's functions decide which member is valid: the GUIMONO ones read pMono and the GUIPROP
     ones pProp, without a check. */
  union {
    const void          *pFontData;
    const GUI_FONT_MONO *pMono;
    const GUI_FONT_PROP *pProp;
  } p;
  U8 Baseline;
};

#ifdef __cplusplus
}
#endif

#endif
