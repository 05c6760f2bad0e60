// Windows BMP files held in memory, drawn for display: 1, 4, 8, 16, 24 and 32 bits per pixel,
// uncompressed, with bit-field masks or RLE8/RLE4 compressed, rows bottom-up (positive height)
// or top-down, with the Windows headers (40 bytes and the longer later versions) or the old
// 12-byte OS/2 header, whose palette entries are 3 bytes.
//
// A BMP file is outside input. Every header field and every offset is checked against the
// length of the data before a pixel is drawn, and compressed data are decoded once without
// drawing to prove them whole, so that a bad file draws nothing at all. Compressed data that
// place pixels outside the picture (writers code rows up to the padded row width) are clipped
// to it.
//
// Alpha is not read: 16- and 32-bpp pixels draw opaque in their colour channels, as every other
// form does (the reserved byte of plain 32-bpp files is often 0 for opaque pixels).
#include "GUI_Protected.h"

namespace {

constexpr U32 kFileHeaderBytes = 14;
constexpr U32 kInfoHeaderBytes = 40;      // BITMAPINFOHEADER; the later versions extend it
constexpr U32 kCoreHeaderBytes = 12;      // the old OS/2 header
constexpr U32 kMasksInHeaderBytes = 52;   // from this header size on, the masks are part of it
constexpr int kMaxSize = 0x7FFF;          // coordinates are 16-bit
constexpr U32 BI_RGB = 0, BI_RLE8 = 1, BI_RLE4 = 2, BI_BITFIELDS = 3;

U32 _Read16(const U8 *p) { return (U32)p[0] | (U32)p[1] << 8; }
U32 _Read32(const U8 *p) { return _Read16(p) | _Read16(p + 2) << 16; }
// A colour stored blue, green, red (palette entries and 24-bpp pixels alike).
LCD_COLOR _ReadBGR(const U8 *p) { return (LCD_COLOR)p[2] | (LCD_COLOR)p[1] << 8 | (LCD_COLOR)p[0] << 16; }

// One colour channel of a 16- or 32-bpp pixel: a run of adjacent bits, scaled to 0..255.
struct ChannelMask {
  U32 Mask;
  int Shift;
  U32 Max;   // Mask >> Shift
  bool Set(U32 m) {
    if (!m) return false;
    Mask = m;
    for (Shift = 0; !((m >> Shift) & 1); Shift++) {
    }
    Max = m >> Shift;
    return (Max & (Max + 1)) == 0;   // the bits are adjacent
  }
  U32 Level(U32 Pixel) const {
    return (U32)((((unsigned long long)((Pixel & Mask) >> Shift)) * 255 + Max / 2) / Max);
  }
};

struct BmpInfo {
  int XSize, YSize;
  bool TopDown;
  int Bpp;
  U32 Compression;
  const U8 *pPal;   // NumColors entries of blue, green, red (and a fourth byte in Windows files)
  int NumColors;
  int PalEntryBytes;
  ChannelMask aMask[3];   // 16 and 32 bpp: red, green, blue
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

// The channel masks of a 16- or 32-bpp file: the file's own (bit fields) or the plain layout,
// 5-5-5 or 8-8-8. Each must lie within the pixel.
int _SetMasks(BmpInfo *pInfo, const U8 *pMasks) {
  static const U32 aPlain16[3] = {0x7C00, 0x03E0, 0x001F}, aPlain32[3] = {0xFF0000, 0x00FF00, 0x0000FF};
  for (int i = 0; i < 3; i++) {
    const U32 m = pMasks ? _Read32(pMasks + 4 * i) : pInfo->Bpp == 16 ? aPlain16[i] : aPlain32[i];
    if ((pInfo->Bpp == 16 && m > 0xFFFF) || !pInfo->aMask[i].Set(m)) return GUI_BMP_ERR_FORMAT;
  }
  return 0;
}

int _Parse(const void *pFileData, U32 NumBytes, BmpInfo *pInfo) {
  const U8 *p = (const U8 *)pFileData;
  if (!p || NumBytes < kFileHeaderBytes + 4) return GUI_BMP_ERR_TRUNCATED;
  if (p[0] != 'B' || p[1] != 'M') return GUI_BMP_ERR_FORMAT;
  const U32 OffBits = _Read32(p + 10);
  const U32 InfoBytes = _Read32(p + 14);
  const bool Core = InfoBytes == kCoreHeaderBytes;
  if (!Core && InfoBytes < kInfoHeaderBytes) return GUI_BMP_ERR_FORMAT;
  unsigned long long HeadersEnd = (unsigned long long)kFileHeaderBytes + InfoBytes;
  if (HeadersEnd > NumBytes) return GUI_BMP_ERR_TRUNCATED;
  const U8 *pInfoHeader = p + kFileHeaderBytes;
  // The OS/2 header holds 16-bit sizes, no compression and no colour count.
  const I32 Width = Core ? (I32)_Read16(pInfoHeader + 4) : (I32)_Read32(pInfoHeader + 4);
  const I32 Height = Core ? (I32)_Read16(pInfoHeader + 6) : (I32)_Read32(pInfoHeader + 8);
  const U32 Planes = _Read16(pInfoHeader + (Core ? 8 : 12));
  const int Bpp = (int)_Read16(pInfoHeader + (Core ? 10 : 14));
  const U32 Compression = Core ? BI_RGB : _Read32(pInfoHeader + 16);
  const U32 SizeImage = Core ? 0 : _Read32(pInfoHeader + 20);
  const U32 ClrUsed = Core ? 0 : _Read32(pInfoHeader + 32);
  if (Width <= 0 || Width > kMaxSize || Height == 0 || Height > kMaxSize || Height < -kMaxSize ||
      Planes != 1) {
    return GUI_BMP_ERR_FORMAT;
  }
  const bool Direct = Bpp == 16 || Bpp == 32;   // colour channels in the pixel, no palette
  if (Bpp != 1 && Bpp != 4 && Bpp != 8 && Bpp != 24 && !(Direct && !Core)) return GUI_BMP_ERR_UNSUPPORTED;
  if (Compression != BI_RGB && Compression != BI_RLE8 && Compression != BI_RLE4 &&
      Compression != BI_BITFIELDS) {
    return GUI_BMP_ERR_UNSUPPORTED;
  }
  // Compressed rows only go bottom-up, and each compression belongs to its depths.
  if ((Compression == BI_RLE8 && Bpp != 8) || (Compression == BI_RLE4 && Bpp != 4) ||
      (Compression == BI_BITFIELDS && !Direct) ||
      ((Compression == BI_RLE8 || Compression == BI_RLE4) && Height < 0)) {
    return GUI_BMP_ERR_FORMAT;
  }
  pInfo->Bpp = Bpp;
  if (Direct) {
    const U8 *pMasks = NULL;
    if (Compression == BI_BITFIELDS) {
      // Three mask words: inside the later headers, after the 40-byte one.
      if (InfoBytes >= kMasksInHeaderBytes) {
        pMasks = pInfoHeader + kInfoHeaderBytes;
      } else {
        if (HeadersEnd + 12 > NumBytes) return GUI_BMP_ERR_TRUNCATED;
        pMasks = p + HeadersEnd;
        HeadersEnd += 12;
      }
    }
    const int r = _SetMasks(pInfo, pMasks);
    if (r) return r;
  }
  int NumColors = 0;
  if (Bpp <= 8) {
    if (ClrUsed > (1u << Bpp)) return GUI_BMP_ERR_FORMAT;
    NumColors = ClrUsed ? (int)ClrUsed : 1 << Bpp;
  }
  const int PalEntryBytes = Core ? 3 : 4;
  const unsigned long long PalEnd = HeadersEnd + (unsigned long long)PalEntryBytes * (unsigned)NumColors;
  if (PalEnd > NumBytes) return GUI_BMP_ERR_TRUNCATED;
  if (OffBits < PalEnd) return GUI_BMP_ERR_FORMAT;   // pixels would overlap the headers
  if (OffBits > NumBytes) return GUI_BMP_ERR_TRUNCATED;
  pInfo->XSize = Width;
  pInfo->YSize = Height < 0 ? -Height : Height;
  pInfo->TopDown = Height < 0;
  pInfo->Compression = Compression;
  pInfo->pPal = p + HeadersEnd;
  pInfo->NumColors = NumColors;
  pInfo->PalEntryBytes = PalEntryBytes;
  pInfo->pPixels = p + OffBits;
  pInfo->BytesPerLine = (U32)(((unsigned long long)Width * (unsigned)Bpp + 31) / 32 * 4);
  const U32 Available = NumBytes - OffBits;
  if (Compression == BI_RGB || Compression == BI_BITFIELDS) {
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
// from the bottom. Every command must lie within the data. Pixels outside the picture are
// dropped: writers code each row up to its padded width, so the last run of a row may pass its
// end. The position stays within one step of the picture, so that it cannot overflow.
template <class Sink>
int _DecodeRLE(const BmpInfo &Info, Sink &s) {
  const bool Is4 = Info.Compression == BI_RLE4;
  const U8 *p = Info.pPixels;
  const U8 *const pEnd = p + Info.NumPixelBytes;
  int x = 0, Row = 0;
  // How many of n pixels from the position lie in the picture.
  auto Visible = [&](int n) {
    if (Row >= Info.YSize || x >= Info.XSize) return 0;
    return n < Info.XSize - x ? n : Info.XSize - x;
  };
  auto Advance = [&](int dx, int dy) {
    x = x + dx < Info.XSize ? x + dx : Info.XSize;
    Row = Row + dy < Info.YSize ? Row + dy : Info.YSize;
  };
  for (;;) {
    if (pEnd - p < 2) return GUI_BMP_ERR_DATA;
    const int n = p[0], c = p[1];
    p += 2;
    if (n) {
      if (const int k = Visible(n)) {
        s.Run(x, Row, k, Is4 ? (unsigned)c >> 4 : (unsigned)c, Is4 ? (unsigned)c & 15 : (unsigned)c);
      }
      Advance(n, 0);
      continue;
    }
    switch (c) {
      case 0:
        x = 0;
        Advance(0, 1);
        break;
      case 1:
        return 0;
      case 2:
        if (pEnd - p < 2) return GUI_BMP_ERR_DATA;
        Advance(p[0], p[1]);
        p += 2;
        break;
      default: {
        const int NumDataBytes = Is4 ? (c + 1) / 2 : c;
        if (pEnd - p < NumDataBytes) return GUI_BMP_ERR_DATA;
        if (const int k = Visible(c)) s.Literal(x, Row, k, p);
        Advance(c, 0);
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
        a[i] = (U8)LCD_Color2Index(_ReadBGR(Info.pPal + Info.PalEntryBytes * i));
      } else {
        a[i] = Black;
      }
    }
  }
};

// A 16- or 32-bpp pixel's colour through the file's channel masks.
LCD_COLOR _MaskedColor(const BmpInfo &Info, U32 Pixel) {
  return (LCD_COLOR)Info.aMask[0].Level(Pixel) | (LCD_COLOR)Info.aMask[1].Level(Pixel) << 8 |
         (LCD_COLOR)Info.aMask[2].Level(Pixel) << 16;
}

// Pixels First..First+n-1 of an uncompressed row as device indices.
template <int Bpp>
void _ConvertRow(const U8 *pRow, int First, int n, const BmpInfo &Info, const IndexTable &Table, U8 *pIndex) {
  for (int k = 0, Col = First; k < n; k++, Col++) {
    if (Bpp == 1) {
      pIndex[k] = Table.a[(pRow[Col >> 3] >> (7 - (Col & 7))) & 1];
    } else if (Bpp == 4) {
      pIndex[k] = Table.a[(pRow[Col >> 1] >> ((Col & 1) ? 0 : 4)) & 15];
    } else if (Bpp == 8) {
      pIndex[k] = Table.a[pRow[Col]];
    } else if (Bpp == 16) {
      pIndex[k] = (U8)LCD_Color2Index(_MaskedColor(Info, _Read16(pRow + 2 * Col)));
    } else if (Bpp == 24) {
      pIndex[k] = (U8)LCD_Color2Index(_ReadBGR(pRow + 3 * Col));
    } else {
      pIndex[k] = (U8)LCD_Color2Index(_MaskedColor(Info, _Read32(pRow + 4 * Col)));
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
  void (*pfConvert)(const U8 *, int, int, const BmpInfo &, const IndexTable &, U8 *) =
      Info.Bpp == 1    ? _ConvertRow<1>
      : Info.Bpp == 4  ? _ConvertRow<4>
      : Info.Bpp == 8  ? _ConvertRow<8>
      : Info.Bpp == 16 ? _ConvertRow<16>
      : Info.Bpp == 24 ? _ConvertRow<24>
                       : _ConvertRow<32>;
  for (int i = 0; i < Info.YSize; i++) {
    const int y = Info.TopDown ? y0 + i : y0 + Info.YSize - 1 - i;
    if (y < Clip.y0 || y > Clip.y1) continue;
    const U8 *pRow = Info.pPixels + (size_t)i * Info.BytesPerLine;
    for (int x = xFirst; x <= xLast; x += kPiece) {
      U8 aIndex[kPiece];
      const int n = xLast - x + 1 < kPiece ? xLast - x + 1 : kPiece;
      pfConvert(pRow, x, n, Info, Table, aIndex);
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
    if (Info.Compression == BI_RGB || Info.Compression == BI_BITFIELDS) {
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
