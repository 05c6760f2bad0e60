/* GUI.h: the public interface of the Orvane graphics library. */
#ifndef GUI_H
#define GUI_H

#include "GUIConf.h"
#include "GUITYPE.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Version: major * 10000 + minor * 100 + sub-version */
#define GUI_VERSION 32404

/* Named colours, 0x00BBGGRR */
#define GUI_BLACK         0x000000
#define GUI_BLUE          0xFF0000
#define GUI_GREEN         0x00FF00
#define GUI_CYAN          0xFFFF00
#define GUI_RED           0x0000FF
#define GUI_MAGENTA       0x8B008B
#define GUI_BROWN         0x2A2AA5
#define GUI_DARKGRAY      0x404040
#define GUI_GRAY          0x808080
#define GUI_LIGHTGRAY     0xD3D3D3
#define GUI_LIGHTBLUE     0xFF8080
#define GUI_LIGHTGREEN    0x80FF80
#define GUI_LIGHTCYAN     0x80FFFF
#define GUI_LIGHTRED      0x8080FF
#define GUI_LIGHTMAGENTA  0xFF80FF
#define GUI_YELLOW        0x00FFFF
#define GUI_WHITE         0xFFFFFF
#define GUI_INVALID_COLOR 0x0FFFFFFF

/* Draw and text modes under their other names */
#define GUI_DRAWMODE_NORMAL LCD_DRAWMODE_NORMAL
#define GUI_DRAWMODE_XOR    LCD_DRAWMODE_XOR
#define GUI_DRAWMODE_TRANS  LCD_DRAWMODE_TRANS
#define GUI_DRAWMODE_REV    LCD_DRAWMODE_REV
#define GUI_DM_NORMAL       LCD_DRAWMODE_NORMAL
#define GUI_DM_XOR          LCD_DRAWMODE_XOR
#define GUI_DM_TRANS        LCD_DRAWMODE_TRANS
#define GUI_DM_REV          LCD_DRAWMODE_REV
#define GUI_TEXTMODE_NORMAL LCD_DRAWMODE_NORMAL
#define GUI_TEXTMODE_XOR    LCD_DRAWMODE_XOR
#define GUI_TEXTMODE_TRANS  LCD_DRAWMODE_TRANS
#define GUI_TEXTMODE_REV    LCD_DRAWMODE_REV
#define GUI_TM_NORMAL       LCD_DRAWMODE_NORMAL
#define GUI_TM_XOR          LCD_DRAWMODE_XOR
#define GUI_TM_TRANS        LCD_DRAWMODE_TRANS
#define GUI_TM_REV          LCD_DRAWMODE_REV

/* Pen shapes and line styles */
#define GUI_PS_ROUND        0
#define GUI_PS_FLAT         1
#define GUI_PS_SQUARE       2
#define GUI_LS_SOLID        0
#define GUI_LS_DASH         1
#define GUI_LS_DOT          2
#define GUI_LS_DASHDOT      3
#define GUI_LS_DASHDOTDOT   4

/* The drawing context: one global record holds every drawing attribute */
typedef struct GUI_Context_struct {
  LCD_COLORINDEX_UNION LCD;
  LCD_RECT ClipRect;
  const tLCD_HL_APIList *pLCD_HL;
  U8 DrawMode;
  GUI_RECT *pClipRect_HL;
  U8 PenSize;
  U8 PenShape;
  U8 LineStyle;
  U8 FillStyle;
  const GUI_FONT *pAFont;
  I16 LBorder;
  I16 DispPosX, DispPosY;
  I16 DrawPosX, DrawPosY;
  I16 TextMode;
  I16 TextAlign;
  const GUI_RECT *WM__pUserClipRect;
  WM_HWIN hAWin;
  const tLCDDEV_APIList *pDeviceAPI;
  GUI_HMEM hDevData;
  LCD_RECT ClipRectPrev;
  U8 AA_Factor;
  U8 AA_HiResEnable;
} GUI_CONTEXT;

extern GUI_CONTEXT GUI_Context;
extern U8 GUI_DecChar;

/* Start-up and device selection */
int  GUI_Init(void);
void GUI_SelectLCD(void);
void GUI_SetDefault(void);

/* Colour state */
void      GUI_SetColor(GUI_COLOR Color);
void      GUI_SetBkColor(GUI_COLOR Color);
void      GUI_SetColorIndex(int Index);
void      GUI_SetBkColorIndex(int Index);
int       GUI_GetColorIndex(void);
int       GUI_GetBkColorIndex(void);
GUI_COLOR GUI_GetColor(void);
GUI_COLOR GUI_GetBkColor(void);
GUI_DRAWMODE GUI_SetDrawMode(GUI_DRAWMODE dm);
int       GUI_Color2Index(GUI_COLOR Color);
GUI_COLOR GUI_Index2Color(int Index);
GUI_COLOR GUI_Color2VisColor(GUI_COLOR Color);
char      GUI_ColorIsAvailable(GUI_COLOR Color);
void      GUI_InitLUT(void);
void      GUI_SetLUTEntry(U8 Pos, GUI_COLOR Color);
void      GUI_SetPhysColor(U8 Pos, GUI_COLOR Color);

/* Screen and context */
void GUI_Clear(void);
void GUI_ClearRect(int x0, int y0, int x1, int y1);
void GUI_SetOrg(int x, int y);
void GUI_SaveContext(GUI_CONTEXT *pContext);
void GUI_RestoreContext(const GUI_CONTEXT *pContext);
void GUI_GetClientRect(GUI_RECT *pRect);

/* Version and diagnostics */
const char *GUI_GetVersionString(void);
void GUI_ErrorOut(const char *s);
void GUI_ErrorOut1(const char *s, int p0);
void GUI_ErrorOut2(const char *s, int p0, int p1);
void GUI_ErrorOut3(const char *s, int p0, int p1, int p2);
void GUI_ErrorOut4(const char *s, int p0, int p1, int p2, int p3);
void GUI_Warn(const char *s);
void GUI_Warn1(const char *s, int p0);
void GUI_Warn2(const char *s, int p0, int p1);
void GUI_Warn3(const char *s, int p0, int p1, int p2);
void GUI_Warn4(const char *s, int p0, int p1, int p2, int p3);
void GUI_Log(const char *s);
void GUI_Log1(const char *s, int p0);
void GUI_Log2(const char *s, int p0, int p1);
void GUI_Log3(const char *s, int p0, int p1, int p2);
void GUI_Log4(const char *s, int p0, int p1, int p2, int p3);

/* Rectangle helpers */
void GUI__IntersectRect(GUI_RECT *pDest, const GUI_RECT *pr0);
int  GUI__IntersectRects(GUI_RECT *pDest, const GUI_RECT *pr0, const GUI_RECT *pr1);
int  GUI_RectsIntersect(const GUI_RECT *pr0, const GUI_RECT *pr1);
void GUI_MergeRect(GUI_RECT *pDest, const GUI_RECT *pr0, const GUI_RECT *pr1);
void GUI_MoveRect(GUI_RECT *pRect, int dx, int dy);
void GUI__ReduceRect(GUI_RECT *pDest, const GUI_RECT *pRect, int Dist);

/* Pen and line attributes */
U8 GUI_SetPenSize(U8 Size);
U8 GUI_SetPenShape(U8 Shape);
U8 GUI_SetLineStyle(U8 Style);
U8 GUI_GetPenSize(void);
U8 GUI_GetPenShape(void);
U8 GUI_GetLineStyle(void);

/* Text attributes and cursor */
const GUI_FONT *GUI_SetFont(const GUI_FONT *pNewFont);
int  GUI_SetTextAlign(int Align);
int  GUI_SetTextMode(int Mode);
int  GUI_SetLBorder(int x);
char GUI_GotoXY(int x, int y);
char GUI_GotoX(int x);
char GUI_GotoY(int y);

/* Number formatting into a caller's buffer */
void GUI_AddHex(U32 v, U8 Len, char **ps);

/* Bitmaps: plain, magnified, from explicit parameters, streamed and run-length compressed */
typedef struct {
  U16 ID;
  U16 Version;
  U16 XSize;
  U16 YSize;
  U16 BytesPerLine;
  U16 BitsPerPixel;
  U16 NumColors;   /* palette entries (LCD_COLOR) following the header */
  U16 HasTrans;
} GUI_BITMAP_STREAM;

void GUI_DrawBitmap(const GUI_BITMAP *pBitmap, int x0, int y0);
void GUI_DrawBitmapMag(const GUI_BITMAP *pBitmap, int x0, int y0, int xMul, int yMul);
void GUI_DrawBitmapExp(int x0, int y0, int XSize, int YSize, int XMul, int YMul, int BitsPerPixel,
                       int BytesPerLine, const U8 *pData, const GUI_LOGPALETTE *pPal);
void GUI_DrawStreamedBitmap(const void *p, int x, int y);
void GL_DrawBitmap(const GUI_BITMAP *pBitmap, int x0, int y0);

tfDrawSpecialBitmap LCD_DrawBitmap_RLE4;
tfDrawSpecialBitmap LCD_DrawBitmap_RLE8;
#define GUI_DRAW_RLE4 LCD_DrawBitmap_RLE4
#define GUI_DRAW_RLE8 LCD_DrawBitmap_RLE8

/* The display area *pRect (null: all of it) as a 4-bpp BMP file, one byte per call of pfStream.
   The area is clipped to the display; an empty area writes nothing. */
typedef void GUI_CALLBACK_VOID_U8_P(U8 Data, void *p);
void GUI_StreamBMP(const GUI_RECT *pRect, GUI_CALLBACK_VOID_U8_P *pfStream, void *p);

/* Windows BMP files held in memory: 1, 4, 8 and 24 bits per pixel, uncompressed or RLE4/RLE8,
   rows bottom-up or top-down. The Ex forms check every field and offset against NumBytes, the
   length of the data; the short forms take the length from the file's own size field and so
   are for files known to be whole (compiled into the program). A bad file draws nothing. */
#define GUI_BMP_ERR_TRUNCATED   1   /* a header, the palette or the pixel data lie past the end */
#define GUI_BMP_ERR_FORMAT      2   /* not a BMP file, or a header field out of range */
#define GUI_BMP_ERR_UNSUPPORTED 3   /* a depth or compression this reader does not draw */
#define GUI_BMP_ERR_DATA        4   /* compressed data that break off or leave the picture */
int GUI_BMP_Draw(const void *pFileData, int x0, int y0);
int GUI_BMP_DrawEx(const void *pFileData, U32 NumBytes, int x0, int y0);
int GUI_BMP_GetXSize(const void *pFileData);
int GUI_BMP_GetYSize(const void *pFileData);
int GUI_BMP_GetXSizeEx(const void *pFileData, U32 NumBytes);
int GUI_BMP_GetYSizeEx(const void *pFileData, U32 NumBytes);

/* Fonts */
extern const GUI_FONT GUI_Font6x8;

/* Window manager entry points the core relies on */
void    WM_Init(void);
void    WM_Activate(void);
void    WM_Deactivate(void);
WM_HWIN WM_GetDesktopWindow(void);
void    WM_GetClientRect(GUI_RECT *pRect);

#ifdef __cplusplus
}
#endif

#endif
