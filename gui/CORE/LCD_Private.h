/* LCD_Private.h: internal to the library. The display driver's entry points. */
#ifndef LCD_PRIVATE_H
#define LCD_PRIVATE_H

#include "LCD.h"

#ifdef __cplusplus
extern "C" {
#endif

extern const tLCDDEV_APIList LCD_L0_APIList;

/* The same driver without its word-wide fast paths: every pixel through one
   read-modify-write, as the reference the fast paths are checked against. */
extern const tLCDDEV_APIList LCD_L0_RefAPIList;

unsigned  LCD_L0_Color2Index(LCD_COLOR Color);
LCD_COLOR LCD_L0_Index2Color(int Index);
void      LCD_L0_DrawBitmap(int x0, int y0, int xsize, int ysize, int BitsPerPixel, int BytesPerLine,
                            const U8 *pData, int Diff, const LCD_PIXELINDEX *pTrans);
void      LCD_L0_DrawHLine(int x0, int y, int x1);
void      LCD_L0_DrawVLine(int x, int y0, int y1);
void      LCD_L0_FillRect(int x0, int y0, int x1, int y1);
unsigned  LCD_L0_GetPixelIndex(int x, int y);
void      LCD_L0_GetRect(LCD_RECT *pRect);
void      LCD_L0_SetPixelIndex(int x, int y, int Index);
void      LCD_L0_XorPixel(int x, int y);
void      LCD_L0_SetOrg(int x, int y);
void      LCD_L0_SetLUTEntry(U8 Pos, LCD_COLOR Color);
void      LCD_L0_On(void);
void      LCD_L0_Off(void);
int       LCD_L0_Init(void);
void      LCD_L0_ReInit(void);
int       LCD_L0_CheckInit(void);
void      LCD_Init_Controler(void);

/* The frame buffer: rows of 40 words, leftmost pixel in the top nibble of each word */
extern U32 *frameBuffer16;

#ifdef __cplusplus
}
#endif

#endif
