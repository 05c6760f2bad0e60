// Windows BMP files held in memory, drawn for display: 1, 4, 8 and 24 bits per pixel,
// uncompressed or RLE8/RLE4 compressed, rows bottom-up (positive height) or top-down.
//
// A BMP file is outside input. Every header field and every offset is checked against the
// length of the data before a pixel is drawn, and compressed data are decoded once without
// drawing to prove them whole, so that a bad file draws nothing at all.
#include "GUI_Protected.h"

namespace {

constexpr U32 kFileHeaderBytes = 14;
constexpr U32 kMinInfoHeaderBytes = 40;   // BITMAPINFOHEADER; the later versions extend it
constexpr U32 kCoreHeaderBytes = 12;      // the old OS/2 header, not read here
constexpr int kMaxSize = 0x7FFF;          // coordinates are 16-bit
constexpr U32 BI_RGB = 0, BI_RLE8 = 1, BI_RLE4 = 2;

U32 _Read16(const U8 *p) { return (U32)p[0] | (U32)p[1] << 8; }
U32 _Read32(const U8 *p) { return _Read16(p) | _Read16(p + 2) << 16; }
// A colour stored blue, green, red (palette entries and 24-bpp pixels alike).
LCD_COLOR _ReadBGR(const U8 *p) { return (LCD_COLOR)p[2] | (LCD_COLOR)p[1] << 8 | (LCD_COLOR)p[0] << 16; }

struct BmpInfo {
  int XSize, YSize;
  bool TopDown;
  int Bpp;
  U32 Compression;
  const U8 *pPal;   // NumColors entries of blue, green, red, 0
  int NumColors;
  const U8 *pPixels;
  U32 NumPixelBytes;
  U32 BytesPerLine;   // uncompressed rows, padded to 4 bytes
};

template <class Sink>
int _DecodeRLE(const BmpInfo &Info, Sink &s);

struct NoSink {
  void Run(int, int, int, unsigned, unsigned) {}
  void Literal(int, int, int, const U8 *) {}
};

int _Parse(const void *pFileData, U32 NumBytes, BmpInfo *pInfo) {
  const U8 *p = (const U8 *)pFileData;
  if (!p || NumBytes < kFileHeaderBytes + 4) return GUI_BMP_ERR_TRUNCATED;
  if (p[0] != 'B' || p[1] != 'M') return GUI_BMP_ERR_FORMAT;
  const U32 OffBits = _Read32(p + 10);
  const U32 InfoBytes = _Read32(p + 14);
  if (InfoBytes == kCoreHeaderBytes) return GUI_BMP_ERR_UNSUPPORTED;
  if (InfoBytes < kMinInfoHeaderBytes) return GUI_BMP_ERR_FORMAT;
  const unsigned long long HeadersEnd = (unsigned long long)kFileHeaderBytes + InfoBytes;
  if (HeadersEnd > NumBytes) return GUI_BMP_ERR_TRUNCATED;
  const U8 *pInfoHeader = p + kFileHeaderBytes;
  const I32 Width = (I32)_Read32(pInfoHeader + 4);
  const I32 Height = (I32)_Read32(pInfoHeader + 8);
  const U32 Planes = _Read16(pInfoHeader + 12);
  const int Bpp = (int)_Read16(pInfoHeader + 14);
  const U32 Compression = _Read32(pInfoHeader + 16);
  const U32 SizeImage = _Read32(pInfoHeader + 20);
  const U32 ClrUsed = _Read32(pInfoHeader + 32);
  if (Width <= 0 || Width > kMaxSize || Height == 0 || Height > kMaxSize || Height < -kMaxSize ||
      Planes != 1) {
    return GUI_BMP_ERR_FORMAT;
  }
  if (Bpp != 1 && Bpp != 4 && Bpp != 8 && Bpp != 24) return GUI_BMP_ERR_UNSUPPORTED;
  if (Compression != BI_RGB && Compression != BI_RLE8 && Compression != BI_RLE4) {
    return GUI_BMP_ERR_UNSUPPORTED;
  }
  // Compressed rows only go bottom-up, and each compression belongs to one depth.
  if ((Compression == BI_RLE8 && Bpp != 8) || (Compression == BI_RLE4 && Bpp != 4) ||
      (Compression != BI_RGB && Height < 0)) {
    return GUI_BMP_ERR_FORMAT;
  }
  int NumColors = 0;
  if (Bpp <= 8) {
    if (ClrUsed > (1u << Bpp)) return GUI_BMP_ERR_FORMAT;
    NumColors = ClrUsed ? (int)ClrUsed : 1 << Bpp;
  }
  const unsigned long long PalEnd = HeadersEnd + 4ull * (unsigned)NumColors;
  if (PalEnd > NumBytes) return GUI_BMP_ERR_TRUNCATED;
  if (OffBits < PalEnd) return GUI_BMP_ERR_FORMAT;   // pixels would overlap the headers
  if (OffBits > NumBytes) return GUI_BMP_ERR_TRUNCATED;
  pInfo->XSize = Width;
  pInfo->YSize = Height < 0 ? -Height : Height;
  pInfo->TopDown = Height < 0;
  pInfo->Bpp = Bpp;
  pInfo->Compression = Compression;
  pInfo->pPal = p + HeadersEnd;
  pInfo->NumColors = NumColors;
  pInfo->pPixels = p + OffBits;
  pInfo->BytesPerLine = (U32)(((unsigned long long)Width * (unsigned)Bpp + 31) / 32 * 4);
  const U32 Available = NumBytes - OffBits;
  if (Compression == BI_RGB) {
    const unsigned long long Need = (unsigned long long)pInfo->BytesPerLine * (unsigned)pInfo->YSize;
    if (Need > Available) return GUI_BMP_ERR_TRUNCATED;
    pInfo->NumPixelBytes = (U32)Need;
    return 0;
  }
  if (SizeImage > Available) return GUI_BMP_ERR_TRUNCATED;
  pInfo->NumPixelBytes = SizeImage ? SizeImage : Available;
  NoSink Check;
  return _DecodeRLE(*pInfo, Check);
}

// Commands of the BMP run-length formats: (n >= 1, c) is a run of n pixels (RLE4: the two
// nibbles of c alternate); (0, 0) ends a line, (0, 1) the bitmap, (0, 2, dx, dy) moves the
// position, (0, n >= 3) is followed by n literal pixels padded to a 16-bit boundary. Rows count
// from the bottom. Every command must lie within the data and its pixels within the picture.
template <class Sink>
int _DecodeRLE(const BmpInfo &Info, Sink &s) {
  const bool Is4 = Info.Compression == BI_RLE4;
  const U8 *p = Info.pPixels;
  const U8 *const pEnd = p + Info.NumPixelBytes;
  int x = 0, Row = 0;
  for (;;) {
    if (pEnd - p < 2) return GUI_BMP_ERR_DATA;
    const int n = p[0], c = p[1];
    p += 2;
    if (n) {
      if (Row >= Info.YSize || x + n > Info.XSize) return GUI_BMP_ERR_DATA;
      s.Run(x, Row, n, Is4 ? (unsigned)c >> 4 : (unsigned)c, Is4 ? (unsigned)c & 15 : (unsigned)c);
      x += n;
      continue;
    }
    switch (c) {
      case 0:
        x = 0;
        if (++Row > Info.YSize) return GUI_BMP_ERR_DATA;
        break;
      case 1:
        return 0;
      case 2:
        if (pEnd - p < 2) return GUI_BMP_ERR_DATA;
        x += p[0];
        Row += p[1];
        p += 2;
        if (x > Info.XSize || Row > Info.YSize) return GUI_BMP_ERR_DATA;
        break;
      default: {
        const int NumDataBytes = Is4 ? (c + 1) / 2 : c;
        if (pEnd - p < NumDataBytes || Row >= Info.YSize || x + c > Info.XSize) return GUI_BMP_ERR_DATA;
        s.Literal(x, Row, c, p);
        x += c;
        p += NumDataBytes;
        if ((NumDataBytes & 1) && p < pEnd) p++;
      }
    }
  }
}

// Pixel values to device indices, through the current device; values past the palette draw
// black.
struct IndexTable {
  U8 a[256];
  explicit IndexTable(const BmpInfo &Info) {
    const U8 Black = (U8)LCD_Color2Index(0);
    for (int i = 0; i < 256; i++) {
      if (i < Info.NumColors) {
        a[i] = (U8)LCD_Color2Index(_ReadBGR(Info.pPal + 4 * i));
      } else {
        a[i] = Black;
      }
    }
  }
};

// Pixels First..First+n-1 of an uncompressed row as device indices.
template <int Bpp>
void _ConvertRow(const U8 *pRow, int First, int n, const IndexTable &Table, U8 *pIndex) {
  for (int k = 0, Col = First; k < n; k++, Col++) {
    if (Bpp == 1) {
      pIndex[k] = Table.a[(pRow[Col >> 3] >> (7 - (Col & 7))) & 1];
    } else if (Bpp == 4) {
      pIndex[k] = Table.a[(pRow[Col >> 1] >> ((Col & 1) ? 0 : 4)) & 15];
    } else if (Bpp == 8) {
      pIndex[k] = Table.a[pRow[Col]];
    } else {
      pIndex[k] = (U8)LCD_Color2Index(_ReadBGR(pRow + 3 * Col));
    }
  }
}

// Uncompressed rows, within the clip rectangle only, converted in short pieces into device
// indices and drawn as 8-bpp bitmap rows.
void _DrawRGB(const BmpInfo &Info, const IndexTable &Table, int x0, int y0) {
  constexpr int kPiece = 64;
  const LCD_RECT &Clip = GUI_Context.ClipRect;
  const int xFirst = Clip.x0 > x0 ? Clip.x0 - x0 : 0;
  const int xLast = Clip.x1 - x0 < Info.XSize - 1 ? Clip.x1 - x0 : Info.XSize - 1;
  if (xLast < xFirst) return;
  void (*pfConvert)(const U8 *, int, int, const IndexTable &, U8 *) =
      Info.Bpp == 1 ? _ConvertRow<1> : Info.Bpp == 4 ? _ConvertRow<4> : Info.Bpp == 8 ? _ConvertRow<8> : _ConvertRow<24>;
  for (int i = 0; i < Info.YSize; i++) {
    const int y = Info.TopDown ? y0 + i : y0 + Info.YSize - 1 - i;
    if (y < Clip.y0 || y > Clip.y1) continue;
    const U8 *pRow = Info.pPixels + (size_t)i * Info.BytesPerLine;
    for (int x = xFirst; x <= xLast; x += kPiece) {
      U8 aIndex[kPiece];
      const int n = xLast - x + 1 < kPiece ? xLast - x + 1 : kPiece;
      pfConvert(pRow, x, n, Table, aIndex);
      LCD_DrawBitmap(x0 + x, y, n, 1, 1, 1, 8, n, aIndex, NULL);
    }
  }
}

// Draws decoded commands: runs of one index reach the device as runs.
struct DrawSink {
  const IndexTable &Table;
  bool Is4;
  int x0, yBottom;
  bool RowVisible(int Row) const {
    const int y = yBottom - Row;
    return y >= GUI_Context.ClipRect.y0 && y <= GUI_Context.ClipRect.y1;
  }
  void Run(int x, int Row, int n, unsigned v0, unsigned v1) {
    if (!RowVisible(Row)) return;
    const int y = yBottom - Row;
    if (Table.a[v0] == Table.a[v1]) {
      GUI_Context.LCD.aColorIndex8[1] = Table.a[v0];
      LCD_DrawHLine(x0 + x, y, x0 + x + n - 1);
      return;
    }
    for (int i = 0; i < n; i++) LCD_SetPixelIndex(x0 + x + i, y, Table.a[(i & 1) ? v1 : v0]);
  }
  void Literal(int x, int Row, int n, const U8 *pData) {
    if (!RowVisible(Row)) return;
    for (int i = 0; i < n; i++) {
      const unsigned v = !Is4 ? pData[i] : (i & 1) ? pData[i >> 1] & 15 : pData[i >> 1] >> 4;
      LCD_SetPixelIndex(x0 + x + i, yBottom - Row, Table.a[v]);
    }
  }
};

U32 _FileSize(const void *pFileData) {
  return pFileData ? _Read32((const U8 *)pFileData + 2) : 0;
}

}  // namespace

extern "C" {

int GUI_BMP_DrawEx(const void *pFileData, U32 NumBytes, int x0, int y0) {
  BmpInfo Info;
  const int r = _Parse(pFileData, NumBytes, &Info);
  if (r) return r;
  GUI_LOCK();
  // The file's own colours, whatever the draw mode: no transparency, no XOR, no REV.
  const LCD_DRAWMODE PrevMode = LCD_SetDrawMode(LCD_DRAWMODE_NORMAL);
  const LCD_COLORINDEX_UNION PrevIndex = GUI_Context.LCD;
  const IndexTable Table(Info);
  WM_ADDORG(x0, y0);
  GUI_RECT Rect;
  GUI__GetBitmapRect(&Rect, x0, y0, Info.XSize, Info.YSize);
  WM_ITERATE_START(&Rect) {
    if (Info.Compression == BI_RGB) {
      _DrawRGB(Info, Table, x0, y0);
    } else {
      DrawSink Sink = {Table, Info.Compression == BI_RLE4, x0, y0 + Info.YSize - 1};
      _DecodeRLE(Info, Sink);
    }
  } WM_ITERATE_END();
  GUI_Context.LCD = PrevIndex;
  LCD_SetDrawMode(PrevMode);
  GUI_UNLOCK();
  return 0;
}

int GUI_BMP_Draw(const void *pFileData, int x0, int y0) {
  return GUI_BMP_DrawEx(pFileData, _FileSize(pFileData), x0, y0);
}

int GUI_BMP_GetXSizeEx(const void *pFileData, U32 NumBytes) {
  BmpInfo Info;
  return _Parse(pFileData, NumBytes, &Info) ? 0 : Info.XSize;
}

int GUI_BMP_GetYSizeEx(const void *pFileData, U32 NumBytes) {
  BmpInfo Info;
  return _Parse(pFileData, NumBytes, &Info) ? 0 : Info.YSize;
}

int GUI_BMP_GetXSize(const void *pFileData) { return GUI_BMP_GetXSizeEx(pFileData, _FileSize(pFileData)); }
int GUI_BMP_GetYSize(const void *pFileData) { return GUI_BMP_GetYSizeEx(pFileData, _FileSize(pFileData)); }

}
