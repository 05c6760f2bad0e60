// Memory devices: drawing into a heap block of one byte per pixel, and copying the result to the
// display. The device table works on the selected device (GUI_Context.hDevData); coordinates
// reaching it are screen coordinates the clipped layer has already limited to the device.
#include "GUI_PixelKernels.h"
#include "GUI_Protected.h"
#include "MEMDEV.h"

namespace {

using Px = GUI_Kernel::Bytes8;

GUI_MEMDEV *_Dev() { return GUI_MEMDEV_h2p(GUI_Context.hDevData); }
U8 *_At(GUI_MEMDEV *p, int x, int y) { return (U8 *)(p + 1) + (y - p->y0) * p->BytesPerLine + (x - p->x0); }
GUI_USAGE *_Usage(const GUI_MEMDEV *p) { return p->hUsage ? GUI_USAGE_h2p(p->hUsage) : nullptr; }
unsigned _MaxIndex(const GUI_MEMDEV *p) { return (unsigned)p->NumColors - 1; }
unsigned _Fg() { return GUI_Context.LCD.aColorIndex8[1]; }
bool _IsXor() { return (GUI_Context.DrawMode & LCD_DRAWMODE_XOR) != 0; }
bool _IsTrans() { return (GUI_Context.DrawMode & LCD_DRAWMODE_TRANS) != 0; }

// The device's pixels that lie on the screen; false when there are none.
bool _OnScreen(const GUI_MEMDEV *p, GUI_RECT *pRect) {
  const GUI_RECT Screen = {0, 0, (I16)(LCD_GetXSize() - 1), (I16)(LCD_GetYSize() - 1)};
  const GUI_RECT Dev = {p->x0, p->y0, (I16)(p->x0 + p->XSize - 1), (I16)(p->y0 + p->YSize - 1)};
  return GUI__IntersectRects(pRect, &Dev, &Screen) != 0;
}

/* The device table */

unsigned _Color2Index(LCD_COLOR Color) { return _Dev()->pfColor2Index(Color); }
LCD_COLOR _Index2Color(int Index) { return _Dev()->pfIndex2Color(Index); }

void _DrawHLine(int x0, int y, int x1) {
  GUI_MEMDEV *p = _Dev();
  if (GUI_USAGE *u = _Usage(p)) GUI_USAGE_AddHLine(u, x0, y, x1 - x0 + 1);
  U8 *pRow = _At(p, x0, y);
  if (_IsXor()) {
    Px::invertRun(pRow, 0, x1 - x0, _MaxIndex(p));
  } else {
    Px::fillRun(pRow, 0, x1 - x0, _Fg());
  }
}

void _DrawVLine(int x, int y0, int y1) {
  GUI_MEMDEV *p = _Dev();
  if (GUI_USAGE *u = _Usage(p)) {
    for (int y = y0; y <= y1; y++) GUI_USAGE_AddPixel(u, x, y);
  }
  if (_IsXor()) {
    Px::invertColumn(_At(p, x, y0), y1 - y0 + 1, p->BytesPerLine, _MaxIndex(p));
  } else {
    Px::fillColumn(_At(p, x, y0), y1 - y0 + 1, p->BytesPerLine, _Fg());
  }
}

void _FillRect(int x0, int y0, int x1, int y1) {
  for (int y = y0; y <= y1; y++) _DrawHLine(x0, y, x1);
}

unsigned _GetPixelIndex(int x, int y) { return *_At(_Dev(), x, y); }

void _GetRect(LCD_RECT *pRect) {
  const GUI_MEMDEV *p = _Dev();
  pRect->x0 = p->x0;
  pRect->y0 = p->y0;
  pRect->x1 = (I16)(p->x0 + p->XSize - 1);
  pRect->y1 = (I16)(p->y0 + p->YSize - 1);
}

void _SetPixelIndex(int x, int y, int Index) {
  GUI_MEMDEV *p = _Dev();
  *_At(p, x, y) = (U8)Index;
  if (GUI_USAGE *u = _Usage(p)) GUI_USAGE_AddPixel(u, x, y);
}

void _XorPixel(int x, int y) {
  GUI_MEMDEV *p = _Dev();
  U8 *pPixel = _At(p, x, y);
  *pPixel = (U8)(_MaxIndex(p) - *pPixel);
  if (GUI_USAGE *u = _Usage(p)) GUI_USAGE_AddPixel(u, x, y);
}

// Rows of Bpp-bit data; values without a palette are indices. Every value is written in normal
// mode (so 1-bit data paints its clear bits too). TRANS skips value 0 and marks what it writes.
// XOR inverts the pixels of values other than 0; 8-bit data ignores XOR, as the display does.
template <int Bpp>
void _DrawBitmapRows(GUI_MEMDEV *p, int x, int y, int xsize, int ysize, int BytesPerLine, const U8 *pData,
                     int Diff, const LCD_PIXELINDEX *pTrans) {
  GUI_USAGE *u = _Usage(p);
  const bool Trans = _IsTrans(), Xor = Bpp != 8 && _IsXor();
  const unsigned Max = _MaxIndex(p);
  auto Index = [pTrans](unsigned v) { return (U8)(pTrans ? pTrans[v] : v); };
  U8 *pDst = _At(p, x, y);
  for (int Row = 0; Row < ysize; Row++, pData += BytesPerLine, pDst += p->BytesPerLine) {
    if constexpr (Bpp == 1) {
      // Glyphs, eight pixels at a time; under TRANS and XOR clear groups are passed over.
      const U8 Index0 = Index(0), Index1 = Index(1);
      auto Mark = [u, x, y, Row](int First, int Cnt) { GUI_USAGE_AddHLine(u, x + First, y + Row, Cnt); };
      GUI_Kernel::forEachGroupOf8(pData, Diff, xsize, [=](int i, U32 Bits, int Cnt) {
        U8 *q = pDst + i;
        if (!Trans && !Xor) {
          for (int k = 0; k < Cnt; k++) q[k] = (Bits & (0x80u >> k)) ? Index1 : Index0;
          return;
        }
        if (!Bits) return;
        for (int k = 0; k < 8; k++) {
          if (Bits & (0x80u >> k)) q[k] = Xor ? (U8)(Max - q[k]) : Index1;
        }
        if (Trans && u) GUI_Kernel::forEachSetRunOf8(Bits, i, Mark);
      });
      continue;
    }
    if (!Trans && !Xor) {
      GUI_Kernel::forEachPixel<Bpp>(pData, Diff, xsize, [=](int i, unsigned v) { pDst[i] = Index(v); });
      continue;
    }
    GUI_Kernel::forEachPixel<Bpp>(pData, Diff, xsize, [&](int i, unsigned v) {
      if (v == 0) return;
      pDst[i] = Xor ? (U8)(Max - pDst[i]) : Index(v);
      if (Trans && u) GUI_USAGE_AddPixel(u, x + i, y + Row);
    });
  }
}

void _DrawBitmap(int x0, int y0, int xsize, int ysize, int BitsPerPixel, int BytesPerLine, const U8 *pData,
                 int Diff, const LCD_PIXELINDEX *pTrans) {
  GUI_MEMDEV *p = _Dev();
  const int x = x0 + Diff;
  if (GUI_USAGE *u = _Usage(p)) {
    if (!_IsTrans()) {
      for (int Row = 0; Row < ysize; Row++) GUI_USAGE_AddHLine(u, x, y0 + Row, xsize);
    }
  }
  GUI_Kernel::withBitmapDepth(BitsPerPixel, [=](auto Depth) {
    _DrawBitmapRows<Depth.value>(p, x, y0, xsize, ysize, BytesPerLine, pData, Diff, pTrans);
  });
}

/* Copying to the display */

// The device at (x, y) through the current clip rectangle: opaque devices as one 8-bit bitmap;
// with a usage bitmap, blocks of fully drawn rows as one bitmap, other rows run by run.
void _CopyRaw(const GUI_MEMDEV *p, int x, int y) {
  const U8 *pPixels = (const U8 *)(p + 1);
  const int BytesPerLine = p->BytesPerLine;
  if (!p->hUsage) {
    LCD_DrawBitmap(x, y, p->XSize, p->YSize, 1, 1, 8, BytesPerLine, pPixels, NULL);
    return;
  }
  GUI_USAGE *u = GUI_USAGE_h2p(p->hUsage);
  auto NextRun = [u, p](int *pxOff, int Row) {
    const int Len = GUI_USAGE_GetNextDirty(u, pxOff, Row);
    return Len < p->XSize - *pxOff ? Len : p->XSize - *pxOff;   // never past the device's row
  };
  for (int Row = 0; Row < p->YSize;) {
    const U8 *pRow = pPixels + Row * BytesPerLine;
    int xOff = 0;
    int Len = NextRun(&xOff, Row);
    if (Len == p->XSize) {
      int NumRows = 1;
      for (int xNext = 0; Row + NumRows < p->YSize && NextRun(&xNext, Row + NumRows) == p->XSize; xNext = 0) {
        NumRows++;
      }
      LCD_DrawBitmap(x, y + Row, p->XSize, NumRows, 1, 1, 8, BytesPerLine, pRow, NULL);
      Row += NumRows;
      continue;
    }
    while (Len > 0) {
      LCD_DrawBitmap(x + xOff, y + Row, Len, 1, 1, 1, 8, BytesPerLine, pRow + xOff, NULL);
      xOff += Len;
      Len = NextRun(&xOff, Row);
    }
    Row++;
  }
}

}  // namespace

extern "C" {

const tLCDDEV_APIList GUI_MEMDEV__APIList = {
    _Color2Index,  _DrawBitmap, _DrawHLine,     _DrawVLine, _FillRect, _GetPixelIndex,
    _GetRect,      _Index2Color, _SetPixelIndex, _XorPixel,  NULL,      NULL,
};

GUI_MEMDEV_Handle GUI_MEMDEV__Resolve(GUI_MEMDEV_Handle hMem) {
  if (hMem) {
    return hMem;
  }
  return GUI_Context.pDeviceAPI == &GUI_MEMDEV__APIList ? GUI_Context.hDevData : 0;
}

void GUI_MEMDEV__GetConversions(tLCDDEV_Color2Index **ppfColor2Index, tLCDDEV_Index2Color **ppfIndex2Color) {
  const tLCDDEV_APIList *pAPI = GUI_Context.pDeviceAPI;
  if (pAPI == &GUI_MEMDEV__APIList) {
    const GUI_MEMDEV *p = _Dev();
    *ppfColor2Index = p->pfColor2Index;
    *ppfIndex2Color = p->pfIndex2Color;
  } else if (pAPI == &GUI_MEASDEV__APIList) {
    const GUI_MEASDEV *p = (const GUI_MEASDEV *)GUI_ALLOC_h2p(GUI_Context.hDevData);
    *ppfColor2Index = p->pfColor2Index;
    *ppfIndex2Color = p->pfIndex2Color;
  } else {
    *ppfColor2Index = pAPI->pfColor2Index;
    *ppfIndex2Color = pAPI->pfIndex2Color;
  }
}

/* Creation, selection, deletion */

GUI_MEMDEV_Handle GUI_MEMDEV_CreateEx(int x0, int y0, int xsize, int ysize, int Flags) {
  // Below one column there is no row to size by; beyond the heap nothing could fit.
  if (xsize < 1 || xsize > GUI_ALLOC_SIZE) {
    return 0;
  }
  const int BytesPerLine = ((xsize * 8 + 15) / 16) * 2;
  const bool HasUsage = !(Flags & GUI_MEMDEV_NOTRANS);
  int MemSize = GUI_ALLOC_GetMaxSize();
  if (HasUsage) {
    MemSize = (MemSize / 4) * 3;   // a quarter stays for the usage bitmap
  }
  if (ysize <= 0) {
    const int Fit = (MemSize - (int)sizeof(GUI_MEMDEV)) / BytesPerLine;
    ysize = Fit < -ysize ? Fit : -ysize;
  }
  if (ysize < 1 || ysize > GUI_ALLOC_SIZE / BytesPerLine) {
    return 0;
  }
  GUI_USAGE_Handle hUsage = 0;
  if (HasUsage) {
    hUsage = GUI_USAGE_BM_Create(x0, y0, xsize, ysize, 0);
    if (!hUsage) {
      return 0;
    }
  }
  const GUI_MEMDEV_Handle hMem = GUI_ALLOC_Alloc(BytesPerLine * ysize + (int)sizeof(GUI_MEMDEV));
  if (!hMem) {
    GUI_USAGE_DecUseCnt(hUsage);
    return 0;
  }
  GUI_MEMDEV *p = GUI_MEMDEV_h2p(hMem);
  p->x0 = (I16)x0;
  p->y0 = (I16)y0;
  p->XSize = (I16)xsize;
  p->YSize = (I16)ysize;
  p->NumColors = LCD_GetNumColors();
  p->BytesPerLine = BytesPerLine;
  p->hUsage = hUsage;
  GUI_MEMDEV__GetConversions(&p->pfColor2Index, &p->pfIndex2Color);
  return hMem;
}

GUI_MEMDEV_Handle GUI_MEMDEV_Create(int x0, int y0, int xsize, int ysize) {
  return GUI_MEMDEV_CreateEx(x0, y0, xsize, ysize, GUI_MEMDEV_HASTRANS);
}

void GUI_MEMDEV_Delete(GUI_MEMDEV_Handle hMemDev) {
  if (!hMemDev) {
    return;
  }
  if (GUI_Context.hDevData == hMemDev) {
    GUI_SelectLCD();
  }
  GUI_USAGE_DecUseCnt(GUI_MEMDEV_h2p(hMemDev)->hUsage);
  GUI_ALLOC_Free(hMemDev);
}

void GUI_MEMDEV__SelectDevice(GUI_HMEM hDev, const tLCDDEV_APIList *pAPI, GUI_RECT *pClipRect_HL) {
  // Saved before the window manager lets go of its clipping: deselection brings back the clip
  // rectangle that was in force when the first device was selected.
  if (!GUI_Context.hDevData) {
    GUI_Context.ClipRectPrev = GUI_Context.ClipRect;
  }
  WM_Deactivate();
  GUI_Context.hDevData = hDev;
  GUI_Context.pDeviceAPI = pAPI;
  GUI_Context.pClipRect_HL = pClipRect_HL;
  LCD_SetClipRectMax();
}

void GUI_MEMDEV_Select(GUI_MEMDEV_Handle hMem) {
  if (!hMem) {
    GUI_SelectLCD();
    return;
  }
  GUI_MEMDEV__SelectDevice(hMem, &GUI_MEMDEV__APIList, &GUI_Context.ClipRect);
}

/* Copies */

void GUI_MEMDEV_CopyToLCDAt(GUI_MEMDEV_Handle hMem, int x, int y) {
  if (!hMem) {
    return;
  }
  const GUI_HMEM hPrev = GUI_Context.hDevData;
  const tLCDDEV_APIList *pPrevAPI = GUI_Context.pDeviceAPI;
  const LCD_RECT ClipRectPrev = GUI_Context.ClipRectPrev;
  GUI_SelectLCD();
  const GUI_MEMDEV *p = GUI_MEMDEV_h2p(hMem);
  if (x == -4095) {
    x = p->x0;
    y = p->y0;
  }
  GUI_RECT r = {(I16)x, (I16)y, (I16)(x + p->XSize - 1), (I16)(y + p->YSize - 1)};
  // The pixels go out as they are, whatever draw mode the drawing left behind.
  const LCD_DRAWMODE PrevDrawMode = LCD_SetDrawMode(LCD_DRAWMODE_NORMAL);
  WM_ITERATE_START(&r) {
    _CopyRaw(p, x, y);
  } WM_ITERATE_END();
  LCD_SetDrawMode(PrevDrawMode);
  if (hPrev) {
    if (pPrevAPI == &GUI_MEASDEV__APIList) {
      GUI_MEASDEV_Select(hPrev);
    } else {
      GUI_MEMDEV_Select(hPrev);
    }
    GUI_Context.ClipRectPrev = ClipRectPrev;
  }
}

void GUI_MEMDEV_CopyToLCD(GUI_MEMDEV_Handle hMem) { GUI_MEMDEV_CopyToLCDAt(hMem, -4095, -4095); }

// Straight from the driver: the display's pixels, not those of whatever device is selected.
void GUI_MEMDEV_CopyFromLCD(GUI_MEMDEV_Handle hMem) {
  hMem = GUI_MEMDEV__Resolve(hMem);
  if (!hMem) {
    return;
  }
  GUI_MEMDEV *p = GUI_MEMDEV_h2p(hMem);
  GUI_USAGE *u = _Usage(p);
  GUI_RECT r;
  if (!_OnScreen(p, &r)) {
    return;
  }
  for (int y = r.y0; y <= r.y1; y++) {
    if (u) GUI_USAGE_AddHLine(u, r.x0, y, r.x1 - r.x0 + 1);
    U8 *pDst = _At(p, r.x0, y);
    for (int x = r.x0; x <= r.x1; x++) *pDst++ = (U8)LCD_L0_GetPixelIndex(x, y);
  }
}

int GUI_MEMDEV_CompareWithLCD(GUI_MEMDEV_Handle hMem, int *px, int *py, int *pExp, int *pAct) {
  hMem = GUI_MEMDEV__Resolve(hMem);
  if (!hMem) {
    return 1;
  }
  GUI_MEMDEV *p = GUI_MEMDEV_h2p(hMem);
  GUI_RECT r;
  if (!_OnScreen(p, &r)) {
    return 0;
  }
  for (int y = r.y0; y <= r.y1; y++) {
    for (int x = r.x0; x <= r.x1; x++) {
      const int Exp = *_At(p, x, y);
      const int Act = (int)LCD_L0_GetPixelIndex(LCD_GetXMag() * x, LCD_GetYMag() * y);
      if (Exp != Act) {
        if (px) *px = x;
        if (py) *py = y;
        if (pExp) *pExp = Exp;
        if (pAct) *pAct = Act;
        return 1;
      }
    }
  }
  return 0;
}

/* Management */

void GUI_MEMDEV_Clear(GUI_MEMDEV_Handle hMem) {
  hMem = GUI_MEMDEV__Resolve(hMem);
  if (hMem) {
    if (GUI_USAGE *u = _Usage(GUI_MEMDEV_h2p(hMem))) GUI_USAGE_Clear(u);
  }
}

int GUI_MEMDEV_GetYSize(GUI_MEMDEV_Handle hMem) {
  hMem = GUI_MEMDEV__Resolve(hMem);
  return hMem ? GUI_MEMDEV_h2p(hMem)->YSize : 0;
}

void GUI_MEMDEV_ReduceYSize(GUI_MEMDEV_Handle hMem, int YSize) {
  hMem = GUI_MEMDEV__Resolve(hMem);
  if (hMem) {
    GUI_MEMDEV *p = GUI_MEMDEV_h2p(hMem);
    if (YSize < p->YSize) p->YSize = (I16)YSize;
  }
}

// Only a move of the selected device changes the clip rectangle: another device's position
// has nothing to do with what is being drawn now.
void GUI_MEMDEV_SetOrg(GUI_MEMDEV_Handle hMem, int x0, int y0) {
  hMem = GUI_MEMDEV__Resolve(hMem);
  if (!hMem) {
    return;
  }
  GUI_MEMDEV *p = GUI_MEMDEV_h2p(hMem);
  p->x0 = (I16)x0;
  p->y0 = (I16)y0;
  if (GUI_USAGE *u = _Usage(p)) {
    u->x0 = p->x0;
    u->y0 = p->y0;
    u->XSize = p->XSize;
    u->YSize = p->YSize;
  }
  if (hMem == GUI_MEMDEV__Resolve(0)) {
    LCD_SetClipRectMax();
  }
}

U8 *GUI_MEMDEV_XY2PTR(int x, int y) {
  const GUI_MEMDEV_Handle hMem = GUI_MEMDEV__Resolve(0);
  if (!hMem) {
    return NULL;
  }
  GUI_MEMDEV *p = GUI_MEMDEV_h2p(hMem);
  if (x < p->x0 || y < p->y0 || x >= p->x0 + p->XSize || y >= p->y0 + p->YSize) {
    return NULL;
  }
  return _At(p, x, y);
}

}  // extern "C"
