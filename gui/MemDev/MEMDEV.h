/* MEMDEV.h: memory devices (off-screen drawing surfaces in the heap), their usage bitmaps,
   banding, automatic and measuring devices. Included by GUI.h. */
#ifndef MEMDEV_H
#define MEMDEV_H

#include "GUI.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Colour conversions as a device table holds them */
typedef unsigned  tLCDDEV_Color2Index(LCD_COLOR Color);
typedef LCD_COLOR tLCDDEV_Index2Color(int Index);

typedef GUI_HMEM GUI_MEMDEV_Handle;
typedef GUI_HMEM GUI_USAGE_Handle;
typedef GUI_HMEM GUI_MEASDEV_Handle;

/* Usage: which pixels of a device were drawn */
typedef struct GUI_Usage GUI_USAGE;
typedef struct {
  void             (*pfAddPixel)        (GUI_USAGE *p, int x, int y);
  void             (*pfAddHLine)        (GUI_USAGE *p, int x, int y, int len);
  void             (*pfClear)           (GUI_USAGE *p);
  GUI_USAGE_Handle (*pfCreateCompatible)(GUI_USAGE *p);
  void             (*pfDelete)          (GUI_USAGE_Handle hUsage);
  int              (*pfGetNextDirty)    (GUI_USAGE *p, int *pxOff, int yOff);
} tUSAGE_APIList;

struct GUI_Usage {
  I16 x0, y0;          /* area covered, screen coordinates */
  I16 XSize, YSize;
  const tUSAGE_APIList *pAPI;
  I16 UseCnt;          /* owners; the block is freed when the last one lets go */
};

/* The usage bitmap: after the record YSize rows of BytesPerLine bytes, one bit per pixel, the
   most significant bit the leftmost pixel; a set bit marks a drawn pixel */
typedef struct {
  GUI_USAGE Public;
  struct {
    int BytesPerLine;  /* XSize bits rounded up to a multiple of 16 */
  } Private;
} GUI_USAGE_BM;

#define GUI_USAGE_h2p(h)                 ((GUI_USAGE *)GUI_ALLOC_h2p(h))
#define GUI_USAGE_AddPixel(p, x, y)      (p)->pAPI->pfAddPixel(p, x, y)
#define GUI_USAGE_AddHLine(p, x, y, len) (p)->pAPI->pfAddHLine(p, x, y, len)
#define GUI_USAGE_Clear(p)               (p)->pAPI->pfClear(p)
#define GUI_USAGE_Delete(h)              GUI_USAGE_h2p(h)->pAPI->pfDelete(h)
#define GUI_USAGE_GetNextDirty(p, pxOff, yOff) (p)->pAPI->pfGetNextDirty(p, pxOff, yOff)

GUI_USAGE_Handle GUI_USAGE_BM_Create(int x0, int y0, int xsize, int ysize, int Flags);
void GUI_USAGE_BM_AddPixel(GUI_USAGE *p, int x, int y);
void GUI_USAGE_BM_AddHLine(GUI_USAGE *p, int x, int y, int len);
void GUI_USAGE_BM_Clear(GUI_USAGE *p);
void GUI_USAGE_BM_Delete(GUI_USAGE_Handle hUsage);
int  GUI_USAGE_BM_GetNextDirty(GUI_USAGE *p, int *pxOff, int yOff);
void GUI_USAGE_Select(GUI_USAGE_Handle hUsage);
void GUI_USAGE_DecUseCnt(GUI_USAGE_Handle hUsage);

/* The device record; its pixels follow it, YSize rows of BytesPerLine bytes, one index a byte */
typedef struct GUI_MemDev {
  I16 x0, y0;          /* top-left pixel, screen coordinates */
  I16 XSize, YSize;
  I32 NumColors;       /* colours of the display at creation */
  I32 BytesPerLine;    /* XSize rounded up to an even number */
  GUI_USAGE_Handle hUsage;   /* 0: opaque, the whole device is copied */
  tLCDDEV_Color2Index *pfColor2Index;   /* conversions of the device below it */
  tLCDDEV_Index2Color *pfIndex2Color;
} GUI_MEMDEV;

#define GUI_MEMDEV_h2p(h) ((GUI_MEMDEV *)GUI_ALLOC_h2p(h))

/* Creation flags */
#define GUI_MEMDEV_HASTRANS 0          /* with usage bitmap: only what was drawn is copied */
#define GUI_MEMDEV_NOTRANS  (1 << 0)   /* without: every pixel is copied */

/* Creation, selection and deletion; a ysize of 0 or below asks for as many lines as fit, at
   most -ysize */
GUI_MEMDEV_Handle GUI_MEMDEV_Create(int x0, int y0, int xsize, int ysize);
GUI_MEMDEV_Handle GUI_MEMDEV_CreateEx(int x0, int y0, int xsize, int ysize, int Flags);
void GUI_MEMDEV_Delete(GUI_MEMDEV_Handle hMemDev);
void GUI_MEMDEV_Select(GUI_MEMDEV_Handle hMem);

/* Copies between a device and the display; x = -4095 copies to the device's own position */
void GUI_MEMDEV_CopyToLCD(GUI_MEMDEV_Handle hMem);
void GUI_MEMDEV_CopyToLCDAt(GUI_MEMDEV_Handle hMem, int x, int y);
void GUI_MEMDEV_CopyFromLCD(GUI_MEMDEV_Handle hMem);
int  GUI_MEMDEV_CompareWithLCD(GUI_MEMDEV_Handle hMem, int *px, int *py, int *pExp, int *pAct);

/* Management; handle 0 means the selected device */
void GUI_MEMDEV_Clear(GUI_MEMDEV_Handle hMem);
int  GUI_MEMDEV_GetYSize(GUI_MEMDEV_Handle hMem);
void GUI_MEMDEV_ReduceYSize(GUI_MEMDEV_Handle hMem, int YSize);
void GUI_MEMDEV_SetOrg(GUI_MEMDEV_Handle hMem, int x0, int y0);
U8  *GUI_MEMDEV_XY2PTR(int x, int y);

/* Banding: pfDraw runs once per band of NumLines lines (0: as many as the heap allows) over
   *pRect (null: the screen); returns 1 when it had to draw directly on the display */
typedef void GUI_CALLBACK_VOID_P(void *p);
int GUI_MEMDEV_Draw(GUI_RECT *pRect, GUI_CALLBACK_VOID_P *pfDraw, void *pData, int NumLines, int Flags);

/* Automatic devices: only the area the moving parts covered before and cover now is redrawn */
typedef struct {
  GUI_RECT rView;      /* redrawn by the latest GUI_MEMDEV_DrawAuto */
  GUI_RECT rPrev;      /* the moving parts at the previous call */
  U8 FirstCall;
} GUI_AUTODEV;

typedef struct {
  U8 DrawFixed;        /* 1: draw the fixed parts too; 0: the moving parts only */
} GUI_AUTODEV_INFO;

int  GUI_MEMDEV_CreateAuto(GUI_AUTODEV *pAutoDev);
void GUI_MEMDEV_DeleteAuto(GUI_AUTODEV *pAutoDev);
int  GUI_MEMDEV_DrawAuto(GUI_AUTODEV *pAutoDev, GUI_AUTODEV_INFO *pAutoDevInfo, GUI_CALLBACK_VOID_P *pfDraw,
                         void *pData);

/* Measuring devices: draw nothing, collect the bounding rectangle of what would be drawn */
typedef struct {
  GUI_RECT rUsed;      /* empty: x0 = y0 = 4095, x1 = y1 = -4095 */
  tLCDDEV_Color2Index *pfColor2Index;
  tLCDDEV_Index2Color *pfIndex2Color;
} GUI_MEASDEV;

GUI_MEASDEV_Handle GUI_MEASDEV_Create(void);
void GUI_MEASDEV_Delete(GUI_MEASDEV_Handle hMemDev);
void GUI_MEASDEV_Select(GUI_MEASDEV_Handle hMem);
void GUI_MEASDEV_ClearRect(GUI_MEASDEV_Handle hMemDev);
void GUI_MEASDEV_GetRect(GUI_MEASDEV_Handle hMem, GUI_RECT *pRect);

/* Half-size copies with 2 x 2 averaging: a device of 2w x 2h pixels stands for w x h display
   pixels at its position */
void GUI_MEMDEV_CopyToLCDAA(GUI_MEMDEV_Handle hMem);
void GUI_MEMDEV_CopyFromLCDAA(GUI_MEMDEV_Handle hMem);

/* Internal to the library: the device tables, and the conversions of the device selected now
   (a memory or measuring device hands on the ones it stored, never its own forwarding ones) */
extern const tLCDDEV_APIList GUI_MEMDEV__APIList;
extern const tLCDDEV_APIList GUI_MEASDEV__APIList;
void GUI_MEMDEV__GetConversions(tLCDDEV_Color2Index **ppfColor2Index, tLCDDEV_Index2Color **ppfIndex2Color);
/* hMem, or for 0 the selected memory device (0 when none is selected) */
GUI_MEMDEV_Handle GUI_MEMDEV__Resolve(GUI_MEMDEV_Handle hMem);
/* Makes hDev with table pAPI the drawing device, its whole rectangle the clip rectangle and
   pClipRect_HL the rectangle shapes clip to (null: none) */
void GUI_MEMDEV__SelectDevice(GUI_HMEM hDev, const tLCDDEV_APIList *pAPI, GUI_RECT *pClipRect_HL);

#ifdef __cplusplus
}
#endif

#endif
