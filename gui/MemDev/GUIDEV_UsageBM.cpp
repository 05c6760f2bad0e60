// Usage bitmaps: one bit per pixel of a memory device, set where something was drawn, so that a
// copy writes only the drawn runs and the device acts as a transparent layer.
#include "GUI_Protected.h"
#include "MEMDEV.h"

#include <string.h>

namespace {

GUI_USAGE_BM *_BM(GUI_USAGE *p) { return (GUI_USAGE_BM *)p; }
U8 *_Row(GUI_USAGE *p, int yOff) { return (U8 *)(_BM(p) + 1) + yOff * _BM(p)->Private.BytesPerLine; }
bool _IsSet(const U8 *pRow, int x) { return (pRow[x >> 3] & (0x80 >> (x & 7))) != 0; }

const tUSAGE_APIList _API = {
    GUI_USAGE_BM_AddPixel, GUI_USAGE_BM_AddHLine, GUI_USAGE_BM_Clear, NULL, GUI_USAGE_BM_Delete,
    GUI_USAGE_BM_GetNextDirty,
};

}  // namespace

extern "C" {

GUI_USAGE_Handle GUI_USAGE_BM_Create(int x0, int y0, int xsize, int ysize, int Flags) {
  (void)Flags;
  const int BytesPerLine = ((xsize + 15) / 16) * 2;
  const long long Size = (long long)BytesPerLine * ysize + (long long)sizeof(GUI_USAGE_BM);
  if (xsize < 0 || ysize < 0 || Size > GUI_ALLOC_SIZE) {
    return 0;
  }
  const GUI_USAGE_Handle h = GUI_ALLOC_Alloc((int)Size);
  if (!h) {
    return 0;
  }
  GUI_USAGE_BM *p = (GUI_USAGE_BM *)GUI_ALLOC_h2p(h);   // the heap hands out cleared blocks
  p->Public.x0 = (I16)x0;
  p->Public.y0 = (I16)y0;
  p->Public.XSize = (I16)xsize;
  p->Public.YSize = (I16)ysize;
  p->Public.pAPI = &_API;
  p->Public.UseCnt = 1;
  p->Private.BytesPerLine = BytesPerLine;
  return h;
}

// Marks outside the bitmap are dropped: a device only marks its own pixels, but the bitmap may
// be one of another size attached with GUI_USAGE_Select.
void GUI_USAGE_BM_AddPixel(GUI_USAGE *p, int x, int y) {
  x -= p->x0;
  y -= p->y0;
  if ((unsigned)x < (unsigned)p->XSize && (unsigned)y < (unsigned)p->YSize) {
    _Row(p, y)[x >> 3] |= (U8)(0x80 >> (x & 7));
  }
}

void GUI_USAGE_BM_AddHLine(GUI_USAGE *p, int x, int y, int len) {
  x -= p->x0;
  y -= p->y0;
  int x1 = x + len - 1;
  if (x < 0) x = 0;
  if (x1 > p->XSize - 1) x1 = p->XSize - 1;
  if ((unsigned)y >= (unsigned)p->YSize || x1 < x) {
    return;
  }
  U8 *pRow = _Row(p, y);
  const int b0 = x >> 3, b1 = x1 >> 3;
  const U8 First = (U8)(0xFF >> (x & 7)), Last = (U8)(0xFF00 >> ((x1 & 7) + 1));
  if (b0 == b1) {
    pRow[b0] |= (U8)(First & Last);
    return;
  }
  pRow[b0] |= First;
  memset(pRow + b0 + 1, 0xFF, (size_t)(b1 - b0 - 1));
  pRow[b1] |= Last;
}

void GUI_USAGE_BM_Clear(GUI_USAGE *p) {
  memset(_Row(p, 0), 0, (size_t)(_BM(p)->Private.BytesPerLine * p->YSize));
}

void GUI_USAGE_BM_Delete(GUI_USAGE_Handle hUsage) { GUI_ALLOC_Free(hUsage); }

// The next run of marked pixels in row yOff from *pxOff on: its start in *pxOff, its length as
// the result, 0 when the row holds no more. Runs end at the row's last pixel: the padding bits
// of the last byte never count, and the count never reads into the next row or past the block.
int GUI_USAGE_BM_GetNextDirty(GUI_USAGE *p, int *pxOff, int yOff) {
  const int XSize = p->XSize;
  int x = *pxOff < 0 ? 0 : *pxOff;
  if (x >= XSize || (unsigned)yOff >= (unsigned)p->YSize) {
    return 0;
  }
  const U8 *pRow = _Row(p, yOff);
  // First marked pixel: the rest of the first byte, then whole bytes.
  unsigned Bits = pRow[x >> 3] & (0xFFu >> (x & 7));
  while (!Bits) {
    x = (x | 7) + 1;
    if (x >= XSize) {
      return 0;
    }
    Bits = pRow[x >> 3];
  }
  while (!(Bits & (0x80u >> (x & 7)))) x++;
  if (x >= XSize) {
    return 0;
  }
  // Its run: pixel by pixel to a byte boundary, then 0xFF bytes at once.
  int End = x + 1;
  while (End < XSize) {
    if ((End & 7) == 0) {
      while (End + 8 <= XSize && pRow[End >> 3] == 0xFF) End += 8;
      if (End >= XSize) break;
    }
    if (!_IsSet(pRow, End)) break;
    End++;
  }
  *pxOff = x;
  return End - x;
}

// Attaches a usage bitmap to the selected memory device: the device becomes one of its owners
// and lets go of the bitmap it had.
void GUI_USAGE_Select(GUI_USAGE_Handle hUsage) {
  if (GUI_Context.pDeviceAPI != &GUI_MEMDEV__APIList) {
    return;
  }
  const GUI_MEMDEV_Handle hMem = GUI_Context.hDevData;
  const GUI_USAGE_Handle hOld = GUI_MEMDEV_h2p(hMem)->hUsage;
  if (hOld == hUsage) {
    return;
  }
  if (hUsage) {
    GUI_USAGE_h2p(hUsage)->UseCnt++;
  }
  GUI_USAGE_DecUseCnt(hOld);
  GUI_MEMDEV_h2p(hMem)->hUsage = hUsage;
}

void GUI_USAGE_DecUseCnt(GUI_USAGE_Handle hUsage) {
  if (!hUsage) {
    return;
  }
  GUI_USAGE *p = GUI_USAGE_h2p(hUsage);
  if (p->UseCnt <= 1) {
    GUI_USAGE_Delete(hUsage);
  } else {
    p->UseCnt--;
  }
}

}  // extern "C"
