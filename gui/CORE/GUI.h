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

/* 2D graphics: pixels, lines, rectangles and pen moves (window coordinates) */
void GUI_DrawPixel(int x, int y);
void GUI_DrawPoint(int x, int y);
void GUI_DrawHLine(int y, int x0, int x1);
void GUI_DrawVLine(int x, int y0, int y1);
void GUI_DrawLine(int x0, int y0, int x1, int y1);
void GUI_DrawLineTo(int x, int y);
void GUI_DrawLineRel(int dx, int dy);
void GUI_MoveTo(int x, int y);
void GUI_MoveRel(int dx, int dy);
void GUI_DrawPolyLine(const GUI_POINT *pPoints, int NumPoints, int x0, int y0);
void GUI_DrawRect(int x0, int y0, int x1, int y1);
void GUI_DrawRectEx(const GUI_RECT *pRect);
void GUI_FillRect(int x0, int y0, int x1, int y1);
void GUI_FillRectEx(const GUI_RECT *pRect);
void GUI_InvertRect(int x0, int y0, int x1, int y1);
void GUI_DrawFocusRect(const GUI_RECT *pRect, int Dist);

/* 2D graphics: integer trigonometry, 4096 units a turn, results scaled by 1024 */
int GUI_sin(int Angle);
int GUI_cos(int Angle);

/* 2D graphics: polygon transformations */
void GUI_EnlargePolygon(GUI_POINT *pDest, const GUI_POINT *pSrc, int NumPoints, int Len);
void GUI_MagnifyPolygon(GUI_POINT *pDest, const GUI_POINT *pSrc, int NumPoints, int Mag);
void GUI_RotatePolygon(GUI_POINT *pDest, const GUI_POINT *pSrc, int NumPoints, float Angle);

/* 2D graphics: circles, ellipses, arcs (angles in degrees, counter-clockwise from east) and pies */
void GUI_DrawCircle(int x0, int y0, int r);
void GUI_FillCircle(int x0, int y0, int r);
void GUI_DrawEllipse(int x0, int y0, int rx, int ry);
void GUI_FillEllipse(int x0, int y0, int rx, int ry);
void GUI_DrawArc(int x0, int y0, int rx, int ry, int a0, int a1);
void GUI_DrawPie(int x0, int y0, int r, int a0, int a1);

/* 2D graphics: polygons and graphs */
void GUI_FillPolygon(const GUI_POINT *pPoints, int NumPoints, int x0, int y0);
void GUI_DrawPolygon(const GUI_POINT *pPoints, int NumPoints, int x0, int y0);
void GUI_DrawGraph(const I16 *paY, int NumPoints, int x0, int y0);

/* Text attributes and cursor */
const GUI_FONT *GUI_SetFont(const GUI_FONT *pNewFont);
int  GUI_SetTextAlign(int Align);
int  GUI_SetTextMode(int Mode);
int  GUI_SetLBorder(int x);
char GUI_GotoXY(int x, int y);
char GUI_GotoX(int x);
char GUI_GotoY(int y);

/* Text: alignment bits, escapes of the default encoding */
#define GUI_TA_LEFT        0
#define GUI_TA_RIGHT       1
#define GUI_TA_CENTER      2
#define GUI_TA_HCENTER     GUI_TA_CENTER
#define GUI_TA_HORIZONTAL  3
#define GUI_TA_TOP         0
#define GUI_TA_BOTTOM      4
#define GUI_TA_BASELINE    8
#define GUI_TA_VCENTER     12
#define GUI_TA_VERTICAL    12
#define GUI_UC_STARTCHAR   0x1a
#define GUI_UC_ENDCHAR     0xe2
#define GUI_UC_STARTSTRING "\x1a"
#define GUI_UC_START       GUI_UC_STARTSTRING
#define GUI_UC_ENDSTRING   "\xe2"
#define GUI_UC_END         GUI_UC_ENDSTRING
#define GUI_UC_NL          "\xe0\x0a"

/* Text: characters and the cursor */
void GUI_DispChar(U16 c);
void GUI_DispCharAt(U16 c, I16 x, I16 y);
void GUI_DispChars(U16 c, int Cnt);
void GUI_DispNextLine(void);
int  GUI_GetDispPosX(void);
int  GUI_GetDispPosY(void);
int  GUI_GetTextAlign(void);
int  GUI_GetTextMode(void);
void GL_DispChar(U16 c);

/* Text: strings and their layout */
void GUI_DispString(const char *s);
void GUI_DispStringAt(const char *s, int x, int y);
void GUI_DispStringAtCEOL(const char *s, int x, int y);
void GUI_DispStringHCenter(const char *s);
void GUI_DispStringHCenterAt(const char *s, int x, int y);
void GUI_DispStringLen(const char *s, int Len);
void GUI_DispStringInRect(const char *s, GUI_RECT *pRect, int TextAlign);
void GUI_DispString_UC(const U16 *s);
void GUI_DispCEOL(void);
int  GUI_GetYAdjust(void);
void GUI__DispLine(const char *s, int Len, const GUI_RECT *pRect);
void GL_DispLine(const char *s, int Len, const GUI_RECT *pRect);
int  GUI__HandleEOLine(const char **ps);

/* Text: measuring */
int  GUI_GetStringDistX(const char *s);
int  GUI_GetLineDistX(const char *s, int Len);
int  GUI__GetLineLen(const char *s, int MaxLen);
void GUI_GetTextExtend(GUI_RECT *pRect, const char *s, int Len);

/* Text: encodings */
U16  GUI_DB2UC(U8 Byte0, U8 Byte1);
int  GUI_UC2DB(U16 Code, U8 *pOut);
int  GUI_GetLineDistX_SJIS(const char *s, int Len);
int  GUI_GetLineLen_SJIS(const char *s, int MaxLen);
void GL_DispLine_SJIS(const char *s, int Len);

/* Number formatting into a caller's buffer */
extern const U32 GUI_Pow10[10];
void GUI_AddHex(U32 v, U8 Len, char **ps);
void GUI_AddBin(U32 v, U8 Len, char **ps);
void GUI_AddDec(I32 v, U8 Len, char **ps);
void GUI_AddDecMin(I32 v, char **ps);
void GUI_AddDecShift(I32 v, U8 Len, U8 Shift, char **ps);
int  GUI_AddSign(I32 v, char **ps);
int  GUI_Long2Len(I32 vSign);
I32  GUI__DivideRound(I32 a, I32 r);
char GUI_SetDecChar(char c);
char GUI_GetDecChar(void);

/* Number output at the cursor */
void GUI_DispDec(I32 v, U8 Len);
void GUI_DispDecAt(I32 v, I16 x, I16 y, U8 Len);
void GUI_DispDecMin(I32 v);
void GUI_DispDecShift(I32 v, U8 Len, U8 Shift);
void GUI_DispDecSpace(I32 v, U8 MaxDigits);
void GUI_DispSDec(I32 v, U8 Len);
void GUI_DispSDecShift(I32 v, U8 Len, U8 Shift);
void GUI_DispHex(U32 v, U8 Len);
void GUI_DispHexAt(U32 v, I16 x, I16 y, U8 Len);
void GUI_DispBin(U32 v, U8 Len);
void GUI_DispBinAt(U32 v, I16 x, I16 y, U8 Len);
void GUI_DispFloat(float v, int Len);
void GUI_DispFloatFix(float v, int Len, int Decs);
void GUI_DispFloatMin(float v, int Fract);
void GUI_DispSFloatFix(float v, int Len, int Fract);
void GUI_DispSFloatMin(float v, int Fract);

/* Fonts: the type tables, the metric queries and the built-in catalogue */
void GUIMONO_DispChar(U16 c);
int  GUIMONO_GetCharDistX(U16 c);
void GUIMONO_GetFontInfo(const GUI_FONT *pFont, GUI_FONTINFO *pfi);
U8   GUIMONO_IsInFont(const GUI_FONT *pFont, U16 c);
void GUIPROP_DispChar(U16 c);
int  GUIPROP_GetCharDistX(U16 c);
void GUIPROP_GetFontInfo(const GUI_FONT *pFont, GUI_FONTINFO *pfi);
U8   GUIPROP_IsInFont(const GUI_FONT *pFont, U16 c);
const GUI_FONT_PROP *GUIPROP_FindChar(const GUI_FONT_PROP *pProp, U16 c);
void GUIPROPAA_DispChar(U16 c);
int  GUIPROPAA_GetCharDistX(U16 c);
void GUIPROPAA_GetFontInfo(const GUI_FONT *pFont, GUI_FONTINFO *pfi);
U8   GUIPROPAA_IsInFont(const GUI_FONT *pFont, U16 c);
void GUIPROP_AA2_DispChar(U16 c);
int  GUIPROP_AA2_GetCharDistX(U16 c);
void GUIPROP_AA2_GetFontInfo(const GUI_FONT *pFont, GUI_FONTINFO *pfi);
U8   GUIPROP_AA2_IsInFont(const GUI_FONT *pFont, U16 c);
void GUIPROP_AA4_DispChar(U16 c);
int  GUIPROP_AA4_GetCharDistX(U16 c);
void GUIPROP_AA4_GetFontInfo(const GUI_FONT *pFont, GUI_FONTINFO *pfi);
U8   GUIPROP_AA4_IsInFont(const GUI_FONT *pFont, U16 c);
extern const tGUI_ENC_APIList GUI_ENC_APIList_SJIS;

#define GUI_FONTTYPE_MONO \
  GUIMONO_DispChar, GUIMONO_GetCharDistX, GUIMONO_GetFontInfo, GUIMONO_IsInFont, (const tGUI_ENC_APIList *)0
#define GUI_FONTTYPE_PROP \
  GUIPROP_DispChar, GUIPROP_GetCharDistX, GUIPROP_GetFontInfo, GUIPROP_IsInFont, (const tGUI_ENC_APIList *)0
#define GUI_FONTTYPE_PROP_SJIS \
  GUIPROP_DispChar, GUIPROP_GetCharDistX, GUIPROP_GetFontInfo, GUIPROP_IsInFont, &GUI_ENC_APIList_SJIS
#define GUI_FONTTYPE_PROPAA \
  GUIPROPAA_DispChar, GUIPROPAA_GetCharDistX, GUIPROPAA_GetFontInfo, GUIPROPAA_IsInFont, (const tGUI_ENC_APIList *)0
#define GUI_FONTTYPE_PROP_AA2 \
  GUIPROP_AA2_DispChar, GUIPROP_AA2_GetCharDistX, GUIPROP_AA2_GetFontInfo, GUIPROP_AA2_IsInFont, \
  (const tGUI_ENC_APIList *)0
#define GUI_FONTTYPE_PROP_AA2_SJIS \
  GUIPROP_AA2_DispChar, GUIPROP_AA2_GetCharDistX, GUIPROP_AA2_GetFontInfo, GUIPROP_AA2_IsInFont, \
  &GUI_ENC_APIList_SJIS
#define GUI_FONTTYPE_PROP_AA4 \
  GUIPROP_AA4_DispChar, GUIPROP_AA4_GetCharDistX, GUIPROP_AA4_GetFontInfo, GUIPROP_AA4_IsInFont, \
  (const tGUI_ENC_APIList *)0
#define GUI_FONTTYPE_PROP_AA4_SJIS \
  GUIPROP_AA4_DispChar, GUIPROP_AA4_GetCharDistX, GUIPROP_AA4_GetFontInfo, GUIPROP_AA4_IsInFont, \
  &GUI_ENC_APIList_SJIS

/* The 16x16 GB2312 glyph table of GUI_Font_HZK16, at GUI_HZK16_ADDR in the board's flash
   (GUIConf.h) */
#define GUI_HZK16_BYTES (94u * 94u * 32u)

const GUI_FONT *GUI_GetFont(void);
void GUI_GetFontInfo(const GUI_FONT *pFont, GUI_FONTINFO *pfi);
U8   GUI_IsInFont(const GUI_FONT *pFont, U16 c);
int  GUI_GetCharDistX(U16 c);
int  GUI_GetFontDistY(void);
int  GUI_GetFontSizeY(void);
int  GUI__GetFontSizeY(void);
int  GUI_GetYSizeOfFont(const GUI_FONT *pFont);
int  GUI_GetYDistOfFont(const GUI_FONT *pFont);
int  GUI_GetFontSizeYOf(const GUI_FONT *pFont);

extern const GUI_FONT GUI_Font4x6;
extern const GUI_FONT GUI_Font6x8, GUI_Font6x9;
extern const GUI_FONT GUI_Font8x8, GUI_Font8x9;
extern const GUI_FONT GUI_Font8x16, GUI_Font8x17, GUI_Font8x18;
extern const GUI_FONT GUI_Font8x16x1x2, GUI_Font8x16x2x2, GUI_Font8x16x3x3;
extern const GUI_FONT GUI_FontD24x32;
extern const GUI_FONT GUI_Font_HZK16;
extern const GUI_FONT GUI_Font8_ASCII, GUI_Font8_1;
extern const GUI_FONT GUI_Font8x10_ASCII, GUI_Font8x12_ASCII;
extern const GUI_FONT GUI_Font8x13_ASCII, GUI_Font8x13_1, GUI_Font8x13;
extern const GUI_FONT GUI_Font8x15B_ASCII, GUI_Font8x15B_1, GUI_Font8x15B;
extern const GUI_FONT GUI_Font10S_ASCII, GUI_Font10S_1;
extern const GUI_FONT GUI_Font10_ASCII, GUI_Font10_1;
extern const GUI_FONT GUI_Font13_ASCII, GUI_Font13_1;
extern const GUI_FONT GUI_Font13B_ASCII, GUI_Font13B_1;
extern const GUI_FONT GUI_Font13H_ASCII, GUI_Font13H_1;
extern const GUI_FONT GUI_Font13HB_ASCII, GUI_Font13HB_1;
extern const GUI_FONT GUI_Font16_ASCII, GUI_Font16_1;
extern const GUI_FONT GUI_Font16_HK, GUI_Font16_1HK;
extern const GUI_FONT GUI_Font16B_ASCII, GUI_Font16B_1;
extern const GUI_FONT GUI_Font24_ASCII, GUI_Font24_1;
extern const GUI_FONT GUI_Font24B_ASCII, GUI_Font24B_1;
extern const GUI_FONT GUI_Font32_ASCII, GUI_Font32_1;
extern const GUI_FONT GUI_Font32B_ASCII, GUI_Font32B_1;
extern const GUI_FONT GUI_FontComic18B_ASCII, GUI_FontComic18B_1;
extern const GUI_FONT GUI_FontComic24B_ASCII, GUI_FontComic24B_1;
extern const GUI_FONT GUI_FontD32;

/* Handle heap: every run-time object is a block named by a GUI_HMEM; blocks may move on allocation */
GUI_HMEM GUI_ALLOC_Alloc(int size);
void     GUI_ALLOC_Free(GUI_HMEM hMem);
void     GUI_ALLOC_FreePtr(GUI_HMEM *ph);
void    *GUI_ALLOC_h2p(GUI_HMEM hMem);
int      GUI_ALLOC_GetNumFreeBytes(void);
int      GUI_ALLOC_GetMaxSize(void);
int      GUI_GetUsedMem(void);
void     GUI_ALLOC_Init(void);

#define GUI_ALLOC_ALLOC(size)    GUI_ALLOC_Alloc(size)
#define GUI_ALLOC_H2P(h)         GUI_ALLOC_h2p(h)
#define GUI_ALLOC_FREE(handle)   GUI_ALLOC_Free(handle)
#define GUI_ALLOC_LOCK(handle)   GUI_ALLOC_h2p(handle)
#define GUI_ALLOC_UNLOCK(handle)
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

/* Windows BMP files held in memory: 1, 4, 8, 16, 24 and 32 bits per pixel, uncompressed, with
   bit-field masks or RLE4/RLE8, rows bottom-up or top-down, Windows or OS/2 headers. Alpha is
   not read: pixels draw opaque. The Ex forms check every field and offset against NumBytes, the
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

/* Execution: one step polls the board keys, runs due timers and the window manager */
int  GUI_Exec(void);
int  GUI_Exec1(void);
void GUI_Delay(int Period);
int  GUI_GetTime(void);

/* Software timers, each a heap block; times in the units of GUI_GetTime */
typedef GUI_HMEM GUI_TIMER_Handle;
typedef struct GUI_TIMER_Message {
  I32 Time;      /* the time at which the due timers are being run */
  U32 Context;   /* the value given at creation */
} GUI_TIMER_MESSAGE;
typedef void GUI_TIMER_CALLBACK(GUI_TIMER_MESSAGE *pTM);
extern int (*GUI_pfTimerExec)(void);   /* GUI_TIMER_Exec once a timer exists */
GUI_TIMER_Handle GUI_TIMER_Create(GUI_TIMER_CALLBACK *cb, int Time, U32 Context, int Flags);
void GUI_TIMER_Delete(GUI_TIMER_Handle hObj);
void GUI_TIMER_SetPeriod(GUI_TIMER_Handle hObj, int Period);
void GUI_TIMER_SetTime(GUI_TIMER_Handle hObj, int Time);
void GUI_TIMER_SetDelay(GUI_TIMER_Handle hObj, int Delay);
void GUI_TIMER_Restart(GUI_TIMER_Handle hObj);
int  GUI_TIMER_Exec(void);

/* Locking and tasks: empty without an operating system */
void GUI_Lock(void);
void GUI_Unlock(void);
void GUITASK_Init(void);
void GUITASK_StoreDefaultContext(void);

/* Pointer state: screen position and pressed state (the mouse keeps its button bits there) */
typedef struct {
  int x, y;
  U8 Pressed;
} GUI_HID_STATE;
typedef GUI_HID_STATE GUI_TOUCH_tState;

void GUI_HID_StoreState(const GUI_HID_STATE *pState);
int  GUI_HID_GetState(GUI_HID_STATE *pState);
void GUI_HID_Init(void);
/* One touch sample in screen coordinates, (-1, -1) with the pen up; published a sample late */
void GUI_TOUCH_StoreState(int x, int y);
int  GUI_TOUCH_GetState(GUI_HID_STATE *pState);
void GUI_MOUSE_StoreState(const GUI_HID_STATE *pState);
/* PS/2 mouse packets, byte by byte from a receive routine */
void GUI_MOUSE_DRIVER_PS2_Init(void);
void GUI_MOUSE_DRIVER_PS2_OnRx(unsigned char Data);

/* Cursor: none in this configuration */
#if GUI_SUPPORT_CURSOR
void GUI_CURSOR_Show(void);
#else
#define GUI_CURSOR_Show()
#endif

/* Key codes; the same values under GUI_ID_ */
#define GUI_KEY_BACKSPACE  8
#define GUI_KEY_TAB        9
#define GUI_KEY_ENTER     13
#define GUI_KEY_LEFT      16
#define GUI_KEY_UP        17
#define GUI_KEY_RIGHT     18
#define GUI_KEY_DOWN      19
#define GUI_KEY_HOME      23
#define GUI_KEY_END       24
#define GUI_KEY_SHIFT     25
#define GUI_KEY_CONTROL   26
#define GUI_KEY_ESCAPE    27
#define GUI_KEY_INSERT    29
#define GUI_KEY_DELETE    30
#define GUI_ID_BACKSPACE  GUI_KEY_BACKSPACE
#define GUI_ID_TAB        GUI_KEY_TAB
#define GUI_ID_ENTER      GUI_KEY_ENTER
#define GUI_ID_LEFT       GUI_KEY_LEFT
#define GUI_ID_UP         GUI_KEY_UP
#define GUI_ID_RIGHT      GUI_KEY_RIGHT
#define GUI_ID_DOWN       GUI_KEY_DOWN
#define GUI_ID_HOME       GUI_KEY_HOME
#define GUI_ID_END        GUI_KEY_END
#define GUI_ID_SHIFT      GUI_KEY_SHIFT
#define GUI_ID_CONTROL    GUI_KEY_CONTROL
#define GUI_ID_ESCAPE     GUI_KEY_ESCAPE
#define GUI_ID_INSERT     GUI_KEY_INSERT
#define GUI_ID_DELETE     GUI_KEY_DELETE

/* The one-key buffer (0 when empty) and the one pending key message */
void GUI_StoreKey(int Key);
int  GUI_GetKey(void);
void GUI_ClearKeyBuffer(void);
int  GUI_WaitKey(void);
void GUI_StoreKeyMsg(int Key, int PressedCnt);
void GUI_SendKeyMsg(int Key, int PressedCnt);
int  GUI_PollKeyMsg(void);

/* Anti-aliasing: shapes drawn at F x F sub-pixels a pixel (F = the factor, 1 to 15) and mixed
   into the screen by coverage. In hi-res mode the shapes' coordinates are sub-pixels. */
#define GUI_AA_LINEBUFFER_SIZE LCD_XSIZE   /* screen columns one anti-aliased pass covers */
void GUI_AA_SetFactor(int Factor);   /* values outside 1..15 are held to that range */
int  GUI_AA_GetFactor(void);
void GUI_AA_EnableHiRes(void);
void GUI_AA_DisableHiRes(void);
I16  GUI_AA_HiRes2Pixel(int HiRes);  /* the pixel holding a sub-pixel (rounded down) */
int  GUI_AA_Init(int x0, int x1);
int  GUI_AA_Init_HiRes(int x0, int x1);
void GUI_AA_Exit(void);
void GUI_AA_DrawLine(int x0, int y0, int x1, int y1);
void GUI_AA_DrawArc(int x0, int y0, int rx, int ry, int a0, int a1);
void GUI_AA_FillCircle(int x0, int y0, int r);
/* The points are scaled in place while the polygon is drawn and restored afterwards; a polygon
   whose scaled points would not fit 16 bits draws nothing. */
void GUI_AA_FillPolygon(GUI_POINT *pPoints, int NumPoints, int x0, int y0);
/* At most GUI_AA_POLYOUTLINE_MAXPOINTS points; a longer outline draws nothing. */
#define GUI_AA_POLYOUTLINE_MAXPOINTS 10
void GUI_AA_DrawPolyOutline(const GUI_POINT *pSrc, int NumPoints, int Thickness, int x, int y);
#define GUI_DrawArcAA         GUI_AA_DrawArc
#define GUI_DrawPolyOutlineAA GUI_AA_DrawPolyOutline
#define GUI_FillCircleAA      GUI_AA_FillCircle
#define GUI_FillPolygonAA     GUI_AA_FillPolygon

/* Window manager entry points the core relies on */
void    WM_Init(void);
void    WM_Activate(void);
void    WM_Deactivate(void);
WM_HWIN WM_GetDesktopWindow(void);
void    WM_GetClientRect(GUI_RECT *pRect);

#ifdef __cplusplus
}
#endif

/* Memory devices */
#if GUI_SUPPORT_MEMDEV
#include "MEMDEV.h"
#endif

#endif
