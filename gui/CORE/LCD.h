/* LCD.h: device-level types, the device function table and the clipped LCD_ layer. */
#ifndef LCD_H
#define LCD_H

#include "LCDConf.h"

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Basic integer types, shared with the board headers; whichever comes first defines them */
#ifndef ORVANE_INT_TYPES
#define ORVANE_INT_TYPES
typedef unsigned char  U8;
typedef signed char    I8;
typedef unsigned short U16;
typedef signed short   I16;
typedef unsigned int   U32;
typedef signed int     I32;
#endif

/* Colours and indices: a colour reads 0x00BBGGRR, red in the low byte */
typedef U32 LCD_COLOR;
typedef U8  LCD_PIXELINDEX;

typedef union {
  U8  aColorIndex8[2];   /* [0] background, [1] foreground (exchanged while REV is on) */
  U16 aColorIndex16[2];
} LCD_COLORINDEX_UNION;

typedef struct {
  I16 x0, y0, x1, y1;    /* both corners inclusive */
} LCD_RECT;

typedef struct {
  int NumEntries;
  U8 HasTrans;
  const LCD_COLOR *pPalEntries;
} LCD_LOGPALETTE;

typedef struct {
  int NumEntries;
  const LCD_COLOR *pPalEntries;
} LCD_PHYSPALETTE;

typedef struct {
  I16 x, y;
} GUI_POINT;

/* Draw modes; the bits may be combined */
typedef int LCD_DRAWMODE;
#define LCD_DRAWMODE_NORMAL 0
#define LCD_DRAWMODE_XOR    (1 << 0)
#define LCD_DRAWMODE_TRANS  (1 << 1)
#define LCD_DRAWMODE_REV    (1 << 2)

/* Initialisation errors */
#define LCD_ERR_CONTROLLER_NOT_FOUND 0x11
#define LCD_ERR_MEMORY               0x12

/* Device capabilities for LCD_GetDevCap */
#define LCD_DEVCAP_NUMCOLORS    0x0
#define LCD_DEVCAP_XSIZE        0x1
#define LCD_DEVCAP_YSIZE        0x2
#define LCD_DEVCAP_VXSIZE       0x3
#define LCD_DEVCAP_VYSIZE       0x4
#define LCD_DEVCAP_XORG         0x5
#define LCD_DEVCAP_YORG         0x6
#define LCD_DEVCAP_CONTROLLER   0x7
#define LCD_DEVCAP_BITSPERPIXEL 0x8
#define LCD_DEVCAP_NUMPAGES     0x10
#define LCD_DEVCAP_COLOR        0x1000

/* The device function table; every output of the library flows through one of these */
typedef struct tLCDDEV_APIList_struct {
  unsigned  (*pfColor2Index)  (LCD_COLOR Color);
  void      (*pfDrawBitmap)   (int x0, int y0, int xsize, int ysize, int BitsPerPixel, int BytesPerLine,
                               const U8 *pData, int Diff, const LCD_PIXELINDEX *pTrans);
  void      (*pfDrawHLine)    (int x0, int y, int x1);
  void      (*pfDrawVLine)    (int x, int y0, int y1);
  void      (*pfFillRect)     (int x0, int y0, int x1, int y1);
  unsigned  (*pfGetPixelIndex)(int x, int y);
  void      (*pfGetRect)      (LCD_RECT *pRect);
  LCD_COLOR (*pfIndex2Color)  (int Index);
  void      (*pfSetPixelIndex)(int x, int y, int Index);
  void      (*pfXorPixel)     (int x, int y);
  void      (*pfFillPolygon)  (const GUI_POINT *pPoints, int NumPoints, int x0, int y0);
  void      (*pfFillPolygonAA)(const GUI_POINT *pPoints, int NumPoints, int x0, int y0);
} tLCDDEV_APIList;

/* The exchangeable pair that shapes draw through */
typedef struct {
  void (*pfDrawHLine)(int x0, int y, int x1);
  void (*pfDrawPixel)(int x, int y);
} tLCD_HL_APIList;

extern const tLCD_HL_APIList LCD_HL_APIList;

/* Start-up */
int  LCD_Init(void);

/* Clipping */
void LCD_SetClipRectMax(void);
int  LCD_SetClipRectEx(const LCD_RECT *pRect);

/* Clipped primitives, device coordinates */
void      LCD_DrawPixel(int x, int y);
void      LCD_DrawHLine(int x0, int y, int x1);
void      LCD_DrawVLine(int x, int y0, int y1);
void      LCD_FillRect(int x0, int y0, int x1, int y1);
void      LCD_SetPixelIndex(int x, int y, int Index);
unsigned  LCD_GetPixelIndex(int x, int y);
LCD_COLOR LCD_GetPixelColor(int x, int y);
void      LCD_DrawBitmap(int x0, int y0, int xsize, int ysize, int xMul, int yMul, int BitsPerPixel,
                         int BytesPerLine, const U8 *pPixel, const LCD_LOGPALETTE *pLogPal);

/* Anti-aliased pixels: the foreground mixed at intensity 0..15 with the pixel's present colour
   (or with the background colour, NoTrans), and the mixing formula itself */
void      LCD_SetPixelAA(int x, int y, U8 Intens);
void      LCD_SetPixelAA_NoTrans(int x, int y, U8 Intens);
LCD_COLOR LCD_AA_MixColors(LCD_COLOR Color, LCD_COLOR BkColor, U8 Intens);

/* Colour state and conversion through the selected device */
unsigned  LCD_Color2Index(LCD_COLOR Color);
LCD_COLOR LCD_Index2Color(int Index);
void      LCD_SetColor(LCD_COLOR Color);
void      LCD_SetBkColor(LCD_COLOR Color);
void      LCD_SetColorIndex(int Index);
void      LCD_SetBkColorIndex(int Index);
unsigned  LCD_GetColorIndex(void);
unsigned  LCD_GetBkColorIndex(void);
LCD_DRAWMODE LCD_SetDrawMode(LCD_DRAWMODE dm);
void      LCD_InitLUT(void);
const LCD_PIXELINDEX *LCD_GetpPalConvTable(const LCD_LOGPALETTE *pLogPal);
const LCD_PIXELINDEX *LCD_GetpPalConvTableUncached(const LCD_LOGPALETTE *pLogPal);

/* Capabilities of display 0 and of the absent display 1 */
int LCD_GetXSize(void);
int LCD_GetYSize(void);
int LCD_GetVXSize(void);
int LCD_GetVYSize(void);
int LCD_GetBitsPerPixel(void);
int LCD_GetNumColors(void);
int LCD_GetXMag(void);
int LCD_GetYMag(void);
int LCD_GetFixedPalette(void);
int LCD_GetNumDisplays(void);
int LCD_GetXSize_1(void);
int LCD_GetYSize_1(void);
int LCD_GetVXSize_1(void);
int LCD_GetVYSize_1(void);
int LCD_GetBitsPerPixel_1(void);
int LCD_GetNumColors_1(void);
int LCD_GetXMag_1(void);
int LCD_GetYMag_1(void);
int LCD_GetFixedPalette_1(void);
int LCD_GetDevCap(int Index);

/* Palette modes: colour to index and back */
unsigned  LCD_Color2Index_0(LCD_COLOR Color, const LCD_PHYSPALETTE *pPhysPal);
LCD_COLOR LCD_Index2Color_0(int Index, const LCD_PHYSPALETTE *pPhysPal);
#define LCD_PALETTE_MODE(Mode)                      \
  unsigned  LCD_Color2Index_##Mode(LCD_COLOR Color); \
  LCD_COLOR LCD_Index2Color_##Mode(int Index);
LCD_PALETTE_MODE(1)
LCD_PALETTE_MODE(2)
LCD_PALETTE_MODE(4)
LCD_PALETTE_MODE(111)
LCD_PALETTE_MODE(M111)
LCD_PALETTE_MODE(222)
LCD_PALETTE_MODE(M222)
LCD_PALETTE_MODE(233)
LCD_PALETTE_MODE(M233)
LCD_PALETTE_MODE(323)
LCD_PALETTE_MODE(M323)
LCD_PALETTE_MODE(332)
LCD_PALETTE_MODE(M332)
LCD_PALETTE_MODE(444)
LCD_PALETTE_MODE(555)
LCD_PALETTE_MODE(M555)
LCD_PALETTE_MODE(565)
LCD_PALETTE_MODE(M565)
LCD_PALETTE_MODE(8666)
#undef LCD_PALETTE_MODE

#ifdef __cplusplus
}
#endif

#endif
