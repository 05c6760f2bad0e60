/* GUI_Private.h: internal to the library. Helpers shared between the core's units. */
#ifndef GUI_PRIVATE_H
#define GUI_PRIVATE_H

#include "GUI.h"

#ifdef __cplusplus
extern "C" {
#endif

#define GUI_LOCK()
#define GUI_UNLOCK()

/* Appends " " and Value as Len upper-case hexadecimal digits; *ps is advanced past the text */
void GUI__AddSpaceHex(U32 Value, U8 Len, char **ps);

/* Handle heap: the block table and the statistics, shared with the tests that check them */
/* Block sizes and offsets are multiples of 1 << GUI_BLOCK_ALIGN bytes: 4 on the 32-bit target;
   on a 64-bit host 8, because records in the heap hold pointers that must be aligned. */
#ifndef GUI_BLOCK_ALIGN
#if defined(__SIZEOF_POINTER__) && __SIZEOF_POINTER__ > 4
#define GUI_BLOCK_ALIGN     3
#else
#define GUI_BLOCK_ALIGN     2
#endif
#endif
#ifndef GUI_ALLOC_AUTDEFRAG
#define GUI_ALLOC_AUTDEFRAG 1   /* compact when no single gap is large enough */
#endif

typedef union {
  U8  abHeap[GUI_ALLOC_SIZE];
  I32 aintHeap[GUI_ALLOC_SIZE / 4];   /* forces 4-byte alignment of the whole array */
  void *apHeap[GUI_ALLOC_SIZE / sizeof(void *)];   /* and pointer alignment on the host */
} GUI_HEAP;

typedef struct {
  I16 Off;    /* byte offset of the data in the heap */
  I16 Size;   /* bytes, a multiple of 4; 0 marks an unused entry */
  U16 Next;   /* following block in address order, 0 at the end */
  U16 Prev;   /* preceding block in address order */
} tBlock;

typedef struct {
  I32 NumUsedBlocks;
  I32 NumFreeBlocks;
  I32 NumFreeBlocksMin;
  I16 NumUsedBytes;
  I16 NumFreeBytes;
  I16 NumFreeBytesMin;
} GUI_ALLOC_INFO;

extern GUI_HEAP       GUI_Heap;
extern tBlock         aBlock[GUI_MAXBLOCKS];
extern GUI_ALLOC_INFO GUI_ALLOC;

/* A glyph of a bitmap font at x0, y0 (device coordinates): LCD_DrawBitmap of an xsize x YSize
   1-bit bitmap with the font's magnification and no palette, in fewer arguments, since text
   draws one per character */
void LCD__DrawGlyph(const GUI_FONT *pFont, int x0, int y0, int xsize, int BytesPerLine, const U8 *pPixel);

/* 2D graphics in device coordinates, drawn once with the current clip rectangle */
void GL_DrawPoint(int x, int y);
void GL_DrawLine1(int x0, int y0, int x1, int y1);
void GL_DrawLine(int x0, int y0, int x1, int y1);
void GL_DrawLineTo(int x, int y);
/* Lines from point to point, each moved by (x0, y0), and back to the first when Close */
void GL_DrawPolyLine(const GUI_POINT *pPoints, int NumPoints, int x0, int y0, int Close);
void GL_MoveTo(int x, int y);
void GL_DrawCircle(int x0, int y0, int r);
void GL_FillCircle(int x0, int y0, int r);
void GL_DrawEllipse(int x0, int y0, int rx, int ry);
void GL_FillEllipse(int x0, int y0, int rx, int ry);
void GL_DrawArc(int x0, int y0, int rx, int ry, int a0, int a1);
/* The same with the width given rather than the context's 8-bit pen size (anti-aliasing draws
   with the pen times its factor): a line with flat ends, an arc of Width */
void GL__DrawLineFlat(int x0, int y0, int x1, int y1, int PenSize);
void GL__DrawArcWidth(int x0, int y0, int r, int Width, int a0, int a1);
void GL_FillPolygon(const GUI_POINT *paPoint, int NumPoints, int xOff, int yOff);
int  GL_CheckYInterSect(int y, const GUI_POINT *pPoint0, const GUI_POINT *pPoint1);
int  GL_GetSign(int v);

/* Angle of the vector (x, y), 4096 units a turn */
int  GUI__atan2(int x, int y);
/* Bitmaps: the search area of a w x h picture at x0, y0, held within the range of GUI_RECT */
void GUI__GetBitmapRect(GUI_RECT *pRect, int x0, int y0, int w, int h);

#ifdef __cplusplus
}
#endif

#endif
