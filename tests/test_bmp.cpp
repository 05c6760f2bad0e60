// BMP files: the screen written out and read back, the reader's depths, row orders and
// compressions, and bad files, which draw nothing and return an error.
#include "OrvaneTest.h"

#include <cstring>
#include <functional>
#include <random>
#include <vector>

namespace {

using BmpTest = GuiTest;

// GUI_Clear paints with the background index, so the index passed here stays set as background
// after the call. It works on the selected window, which is why the last test selects the desktop
// before calling it.
void FillScreen(int Index) {
  GUI_SetBkColorIndex(Index);
  GUI_Clear();
}

// Little-endian, as BMP fields are stored. The vector is not grown, so At + 1 must already lie
// inside it; bits of x above 16 are dropped by the casts.
void Put16(std::vector<U8> &v, size_t At, U32 x) {
  v[At] = (U8)x;
  v[At + 1] = (U8)(x >> 8);
}
void Put32(std::vector<U8> &v, size_t At, U32 x) {
  Put16(v, At, x & 0xFFFF);
  Put16(v, At + 2, x >> 16);
}
// The casts to U32 come before the shifts because a byte promotes to int, and one of 0x80 or more
// shifted by 24 would not fit a signed int.
U32 Get32(const std::vector<U8> &v, size_t At) {
  return v[At] | (U32)v[At + 1] << 8 | (U32)v[At + 2] << 16 | (U32)v[At + 3] << 24;
}

// A file with a BITMAPINFOHEADER, the palette as given and the pixel bytes as given.
std::vector<U8> MakeBmp(int Width, int Height, int Bpp, U32 Compression, const std::vector<LCD_COLOR> &Pal,
                        const std::vector<U8> &Pixels) {
  // 14 bytes of file header plus 40 of info header. The vector starts zeroed, so fields not
  // written below, such as the resolution, stay 0.
  std::vector<U8> f(54);
  f[0] = 'B';
  f[1] = 'M';
  // Palette entries take 4 bytes each and sit between the headers and the pixels: 16 colours give
  // 54 + 64 = 118.
  const U32 Offset = 54 + 4 * (U32)Pal.size();
  Put32(f, 2, Offset + (U32)Pixels.size());
  Put32(f, 10, Offset);
  Put32(f, 14, 40);
  Put32(f, 18, (U32)Width);
  // A negative height survives the cast as two's complement and marks a file whose rows run from
  // the top down.
  Put32(f, 22, (U32)Height);
  Put16(f, 26, 1);
  Put16(f, 28, (U32)Bpp);
  Put32(f, 30, Compression);
  // Uncompressed files may leave the image size at 0. For RLE it bounds the command stream, which
  // the bad-file cases use by changing this field.
  Put32(f, 34, Compression ? (U32)Pixels.size() : 0);
  Put32(f, 46, (U32)Pal.size());
  // LCD_COLOR holds blue in its top byte and red in its lowest, while a palette entry in the file
  // runs blue, green, red, reserved.
  for (LCD_COLOR c : Pal) {
    f.push_back((U8)(c >> 16));
    f.push_back((U8)(c >> 8));
    f.push_back((U8)c);
    f.push_back(0);
  }
  // Pixel bytes go in unchanged, so the caller supplies the row order and pads uncompressed rows
  // to a multiple of 4 bytes.
  f.insert(f.end(), Pixels.begin(), Pixels.end());
  return f;
}

// Spreads n greys evenly from black to white: 16 give grey i for entry i, 4 give greys 0, 5, 10
// and 15. n must be at least 2, or the division is by zero.
std::vector<LCD_COLOR> Greys(int n) {
  std::vector<LCD_COLOR> p;
  for (int i = 0; i < n; i++) p.push_back((LCD_COLOR)(i * 15 / (n - 1)) * 0x111111);
  return p;
}

// w and h are the positive size the reader must report, also where the file stores a negative
// height.
struct DrawCase {
  const char *Name;
  std::vector<U8> File;
  int w, h;
  const char *Expect;   // at (20, 30), screen filled with 0 beforehand
};

std::string Blank(int w, int h) {
  std::string s;
  for (int r = 0; r < h; r++) s += (r ? "\n" : "") + std::string((size_t)w, '.');
  return s;
}

// Nothing drawn around a w x h picture at (x, y) on a screen of index 0.
void ExpectFrameUntouched(int x, int y, int w, int h, const char *Name) {
  // The rows above and below include the corners. The picture must start at least one pixel inside
  // the screen for this frame to exist.
  EXPECT_EQ(region(x - 1, y - 1, w + 2, 1) + region(x - 1, y + h, w + 2, 1), std::string(2 * (size_t)(w + 2), '.'))
      << Name;
  for (int r = 0; r < h; r++) {
    EXPECT_EQ(region(x - 1, y + r, 1, 1) + region(x + w, y + r, 1, 1), "..") << Name;
  }
}

TEST_F(BmpTest, DepthsRowOrdersAndCompressions) {
  const std::vector<LCD_COLOR> G16 = Greys(16);
  // Rows are stored bottom first unless the height is negative. In the first case the leading byte
  // 0x30 has the top bits 0011, which is the bottom row "..##"; the three zeros after it pad the
  // row to 4 bytes.
  const DrawCase Cases[] = {
      {"1 bpp bottom-up", MakeBmp(4, 3, 1, 0, {0x000000, 0xFFFFFF}, {0x30, 0, 0, 0, 0x60, 0, 0, 0, 0x90, 0, 0, 0}),
       4, 3, "#..#\n.##.\n..##"},
      {"4 bpp top-down", MakeBmp(4, -3, 4, 0, G16, {0x12, 0x34, 0, 0, 0x56, 0x78, 0, 0, 0x9A, 0xBC, 0, 0}),
       4, 3, "1234\n5678\n9ABC"},
      {"8 bpp bottom-up", MakeBmp(4, 3, 8, 0, G16, {9, 10, 11, 12, 5, 6, 7, 8, 1, 2, 3, 4}), 4, 3,
       "1234\n5678\n9ABC"},
      {"8 bpp, values past the palette draw black", MakeBmp(4, 1, 8, 0, Greys(4), {3, 2, 4, 200}), 4, 1, "#A.."},
      {"24 bpp, row padded", MakeBmp(3, -1, 24, 0, {}, {0x11, 0x11, 0x11, 0x99, 0x99, 0x99, 0xFF, 0xFF, 0xFF, 0, 0, 0}),
       3, 1, "19#"},
      {"24 bpp blue", MakeBmp(1, 1, 24, 0, {}, {0xFF, 0, 0, 0}), 1, 1, "5"},   // (0 + 0 + 15 + 1) / 3
      // Bottom row: a run of 3 and a line end; middle: a delta past two pixels and a literal
      // of 2 (the shortest literal is 3: 0, 2 is a delta, so the run form is used); top: a
      // literal of 3 (padded to 4 bytes), a run of 1, the end.
      {"RLE8", MakeBmp(4, 3, 8, 1, G16, {3, 7, 0, 0, 0, 2, 2, 0, 1, 4, 1, 5, 0, 0, 0, 3, 1, 2, 3, 0, 1, 15, 0, 1}),
       4, 3, "123#\n..45\n777."},
      // Runs alternate their two nibbles; a literal of 3 nibbles takes 2 bytes.
      {"RLE4", MakeBmp(4, 2, 4, 2, G16, {4, 0x9A, 0, 0, 0, 3, 0x12, 0x30, 1, 0xF0, 0, 1}), 4, 2, "123#\n9A9A"},
  };
  for (const DrawCase &c : Cases) {
    FillScreen(0);
    EXPECT_EQ(GUI_BMP_DrawEx(c.File.data(), (U32)c.File.size(), 20, 30), 0) << c.Name;
    EXPECT_EQ(region(20, 30, c.w, c.h), c.Expect) << c.Name;
    ExpectFrameUntouched(20, 30, c.w, c.h, c.Name);
    EXPECT_EQ(GUI_BMP_GetXSizeEx(c.File.data(), (U32)c.File.size()), c.w) << c.Name;
    EXPECT_EQ(GUI_BMP_GetYSizeEx(c.File.data(), (U32)c.File.size()), c.h) << c.Name;
    // The short forms read the length from the file's size field, which MakeBmp fills in.
    EXPECT_EQ(GUI_BMP_GetXSize(c.File.data()), c.w) << c.Name;
    EXPECT_EQ(GUI_BMP_GetYSize(c.File.data()), c.h) << c.Name;
    // Cleared again so that the short form cannot pass on pixels left by the first drawing.
    FillScreen(0);
    EXPECT_EQ(GUI_BMP_Draw(c.File.data(), 20, 30), 0) << c.Name;
    EXPECT_EQ(region(20, 30, c.w, c.h), c.Expect) << c.Name;
    // Every shorter length is a bad file: nothing is drawn.
    FillScreen(0);
    // The pointer still leads to the whole file and its size field is intact, so the reader has to
    // respect the length passed in. ASSERT stops at the first failing length instead of reporting
    // hundreds.
    for (U32 n = 0; n < c.File.size(); n++) {
      ASSERT_NE(GUI_BMP_DrawEx(c.File.data(), n, 20, 30), 0) << c.Name << ", " << n << " bytes";
      ASSERT_EQ(GUI_BMP_GetXSizeEx(c.File.data(), n), 0) << c.Name << ", " << n << " bytes";
    }
    // One look after the loop is enough: the screen was not cleared in between, so a non-black
    // pixel drawn at one of the lengths would still be there.
    EXPECT_EQ(region(20, 30, c.w, c.h), Blank(c.w, c.h)) << c.Name;
  }
}

struct BadCase {
  const char *Name;
  std::vector<U8> File;
  int Error;
};

// f is a copy, so the base file stays intact and calls can be nested to change two fields. Planes
// (26) and depth (28) are 16-bit neighbours and need Bytes = 2; a 4-byte write at 26 would also
// overwrite the depth.
std::vector<U8> With(std::vector<U8> f, size_t At, U32 Value, int Bytes = 4) {
  if (Bytes == 2) {
    Put16(f, At, Value);
  } else {
    Put32(f, At, Value);
  }
  return f;
}

// A 16-bpp file with three bit-field masks after its 40-byte header: two pixels, white and red
// in 5-6-5.
std::vector<U8> Masked(const std::vector<U32> &Masks) {
  // 0xFFFF and 0xF800, low byte first. Two 16-bit pixels fill exactly 4 bytes, so the row needs no
  // padding.
  std::vector<U8> f = MakeBmp(2, 1, 16, 3, {}, {0xFF, 0xFF, 0x00, 0xF8});
  std::vector<U8> m(12);
  for (size_t i = 0; i < 3; i++) Put32(m, 4 * i, Masks[i]);
  // Inserting the masks, in the order red, green, blue, moves the pixels 12 bytes on. File size
  // and pixel offset must be rewritten to match: 70 and 66.
  f.insert(f.begin() + 54, m.begin(), m.end());
  Put32(f, 2, (U32)f.size());
  Put32(f, 10, 54 + 12);
  Put32(f, 34, 0);
  return f;
}

TEST_F(BmpTest, BitFieldMasksAfterTheHeader) {
  const std::vector<U8> f = Masked({0xF800, 0x07E0, 0x001F});
  FillScreen(0);
  EXPECT_EQ(GUI_BMP_DrawEx(f.data(), (U32)f.size(), 20, 30), 0);
  EXPECT_EQ(region(20, 30, 2, 1), "#5");   // red: (15 + 0 + 0 + 1) / 3
  ExpectFrameUntouched(20, 30, 2, 1, "5-6-5");
}

// Writers code each RLE row up to its padded width; whatever lies outside the picture is dropped,
// never drawn around it.
TEST_F(BmpTest, RleDataOutsideThePictureIsClipped) {
  const std::vector<LCD_COLOR> G16 = Greys(16);
  // Pictures are 4 x 2 and the first coded row is the bottom one. A run does not wrap: {5, 1}
  // fills the four bottom pixels and the fifth is dropped, leaving the top row blank. In "delta
  // past the row" the delta moves to x = 5, the run of 3s is lost there, and the line end returns
  // to x = 0 of the top row for the 2s.
  auto Rle8 = [&](std::vector<U8> Commands) { return MakeBmp(4, 2, 8, 1, G16, Commands); };
  const DrawCase Cases[] = {
      {"run past the row", Rle8({5, 1, 0, 1}), 4, 2, "....\n1111"},
      {"rows coded to the padded width", Rle8({4, 1, 2, 9, 0, 0, 3, 2, 3, 9, 0, 0, 0, 1}), 4, 2, "2229\n1111"},
      {"run after the last row", Rle8({4, 1, 0, 0, 4, 1, 0, 0, 1, 3, 0, 1}), 4, 2, "1111\n1111"},
      {"line ends past the last row", Rle8({4, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}), 4, 2, "....\n1111"},
      {"delta past the row", Rle8({0, 2, 5, 0, 2, 3, 0, 0, 4, 2, 0, 1}), 4, 2, "2222\n...."},
      {"delta past the rows", Rle8({4, 1, 0, 2, 0, 3, 4, 5, 0, 1}), 4, 2, "....\n1111"},
      {"literal past the row", Rle8({0, 5, 1, 2, 3, 4, 5, 0, 0, 1}), 4, 2, "....\n1234"},
      {"RLE4 run past the row", MakeBmp(4, 2, 4, 2, G16, {6, 0x12, 0, 1}), 4, 2, "....\n1212"},
      {"RLE4 literal past the row", MakeBmp(4, 2, 4, 2, G16, {0, 5, 0x12, 0x34, 0x50, 0, 0, 1}), 4, 2,
       "....\n1234"},
  };
  for (const DrawCase &c : Cases) {
    FillScreen(0);
    // Data outside the picture is not an error, so the result is still 0.
    EXPECT_EQ(GUI_BMP_DrawEx(c.File.data(), (U32)c.File.size(), 20, 30), 0) << c.Name;
    EXPECT_EQ(region(20, 30, c.w, c.h), c.Expect) << c.Name;
    ExpectFrameUntouched(20, 30, c.w, c.h, c.Name);
  }
  // A long stream of runs and deltas past the picture stays clipped and ends.
  std::vector<U8> Long;
  // Each round is a run of 255 sevens and a delta of 255 right and 255 up. The first run fills the
  // bottom row; everything later lies above the picture, with a position that would pass a million
  // rows if nothing held it.
  for (int i = 0; i < 5000; i++) Long.insert(Long.end(), {255, 7, 0, 2, 255, 255});
  Long.insert(Long.end(), {0, 1});
  const std::vector<U8> f = Rle8(Long);
  FillScreen(0);
  EXPECT_EQ(GUI_BMP_DrawEx(f.data(), (U32)f.size(), 20, 30), 0);
  EXPECT_EQ(region(20, 30, 4, 2), "....\n7777");
  ExpectFrameUntouched(20, 30, 4, 2, "long stream");
}

TEST_F(BmpTest, BadFilesDrawNothingAndSayWhy) {
  const std::vector<LCD_COLOR> G16 = Greys(16);
  // 118 bytes of headers and palette plus two rows of 4 bytes, 126 in all. The cases below change
  // one field at a time, apart from the palette case, which moves the pixel offset along with the
  // colour count.
  const std::vector<U8> Good = MakeBmp(4, 2, 8, 0, G16, {1, 2, 3, 4, 5, 6, 7, 8});
  // The command stream is 8 bytes long, so an image size of 9 reaches past the file and 6 cuts off
  // the closing 0, 1.
  const std::vector<U8> Rle = MakeBmp(4, 2, 8, 1, G16, {4, 1, 0, 0, 4, 2, 0, 1});
  auto RleWith = [&](std::vector<U8> Commands) { return MakeBmp(4, 2, 8, 1, G16, Commands); };
  std::vector<U8> NotBmp = Good;
  NotBmp[1] = 'A';
  // Some errors follow from arithmetic. At 16 bpp two rows need 16 bytes, and at height 3 the rows
  // need 12, but 8 are there. A 12-byte OS/2 header has its 16-bit height at offset 20, which here
  // is the upper half of the 32-bit width 4, hence 0.
  const BadCase Cases[] = {
      {"no data", {}, GUI_BMP_ERR_TRUNCATED},
      {"signature", NotBmp, GUI_BMP_ERR_FORMAT},
      {"OS/2 header over a Windows one: height 0", With(Good, 14, 12), GUI_BMP_ERR_FORMAT},
      {"header size 39", With(Good, 14, 39), GUI_BMP_ERR_FORMAT},
      {"header past the end", With(Good, 14, 0xFFFFFFF0), GUI_BMP_ERR_TRUNCATED},
      {"width 0", With(Good, 18, 0), GUI_BMP_ERR_FORMAT},
      {"negative width", With(Good, 18, (U32)-4), GUI_BMP_ERR_FORMAT},
      {"height 0", With(Good, 22, 0), GUI_BMP_ERR_FORMAT},
      {"height -2^31", With(Good, 22, 0x80000000u), GUI_BMP_ERR_FORMAT},
      {"width 2^31 - 1", With(Good, 18, 0x7FFFFFFF), GUI_BMP_ERR_FORMAT},
      {"planes 2", With(Good, 26, 2, 2), GUI_BMP_ERR_FORMAT},
      {"16 bpp rows past the end", With(Good, 28, 16, 2), GUI_BMP_ERR_TRUNCATED},
      {"12 bpp", With(Good, 28, 12, 2), GUI_BMP_ERR_UNSUPPORTED},
      {"0 bpp", With(Good, 28, 0, 2), GUI_BMP_ERR_UNSUPPORTED},
      {"bit fields at 8 bpp", With(Good, 30, 3), GUI_BMP_ERR_FORMAT},
      {"bit-field mask with a gap", Masked({0xF00F, 0x07E0, 0x001F}), GUI_BMP_ERR_FORMAT},
      {"bit-field mask 0", Masked({0xF800, 0, 0x001F}), GUI_BMP_ERR_FORMAT},
      {"bit-field mask past 16 bits", Masked({0x1F800, 0x07E0, 0x001F}), GUI_BMP_ERR_FORMAT},
      {"compression 6", With(Good, 30, 6), GUI_BMP_ERR_UNSUPPORTED},
      {"RLE4 at 8 bpp", With(Good, 30, 2), GUI_BMP_ERR_FORMAT},
      {"RLE8 top-down", With(Rle, 22, (U32)-2), GUI_BMP_ERR_FORMAT},
      {"257 colours", With(Good, 46, 257), GUI_BMP_ERR_FORMAT},
      {"palette past the end", With(With(Good, 46, 256), 10, 54 + 1024), GUI_BMP_ERR_TRUNCATED},
      {"pixels inside the headers", With(Good, 10, 53), GUI_BMP_ERR_FORMAT},
      {"pixels past the end", With(Good, 10, 0xFFFFFFFF), GUI_BMP_ERR_TRUNCATED},
      {"rows past the end", With(Good, 22, 3), GUI_BMP_ERR_TRUNCATED},
      {"huge row count", With(Good, 22, 0x7FFF), GUI_BMP_ERR_TRUNCATED},
      {"RLE image size past the end", With(Rle, 34, 9), GUI_BMP_ERR_TRUNCATED},
      {"RLE image size cuts the end", With(Rle, 34, 6), GUI_BMP_ERR_DATA},
      {"RLE delta cut off", RleWith({0, 2, 1}), GUI_BMP_ERR_DATA},
      {"RLE literal cut off", RleWith({0, 3, 1, 2}), GUI_BMP_ERR_DATA},
      {"RLE without its end", RleWith({4, 1, 0, 0, 4, 2}), GUI_BMP_ERR_DATA},
  };
  for (const BadCase &c : Cases) {
    FillScreen(0);
    EXPECT_EQ(GUI_BMP_DrawEx(c.File.data(), (U32)c.File.size(), 20, 30), c.Error) << c.Name;
    // The size functions return 0 rather than an error code, also when the header is sound and the
    // fault lies in the RLE commands.
    EXPECT_EQ(GUI_BMP_GetXSizeEx(c.File.data(), (U32)c.File.size()), 0) << c.Name;
    EXPECT_EQ(GUI_BMP_GetYSizeEx(c.File.data(), (U32)c.File.size()), 0) << c.Name;
    // Several RLE cases begin with a valid run, such as {4, 1}, so the commands have to be checked
    // to their end before the first pixel is drawn.
    EXPECT_EQ(region(20, 30, 4, 2), Blank(4, 2)) << c.Name;
  }
  EXPECT_EQ(GUI_BMP_DrawEx(NULL, 100, 0, 0), GUI_BMP_ERR_TRUNCATED);
  EXPECT_EQ(GUI_BMP_Draw(NULL, 0, 0), GUI_BMP_ERR_TRUNCATED);
}

// Collects the file byte by byte: the last argument comes back as p in the callback, and that lets
// a lambda without captures reach File. A NULL rectangle means the whole screen.
std::vector<U8> StreamScreen(const GUI_RECT *pRect) {
  std::vector<U8> File;
  GUI_StreamBMP(pRect, [](U8 Data, void *p) { static_cast<std::vector<U8> *>(p)->push_back(Data); }, &File);
  return File;
}

// The same seed repeats the same rectangles, so a test can restore its picture later. They may run
// over the right and bottom edges, up to x = 358 and y = 268, and rely on LCD_FillRect to clip
// them.
void PaintRandom(unsigned Seed) {
  std::mt19937 Rng(Seed);
  for (int i = 0; i < 200; i++) {
    GUI_SetColorIndex((int)(Rng() % 16));
    const int x = (int)(Rng() % 320), y = (int)(Rng() % 240);
    LCD_FillRect(x, y, x + (int)(Rng() % 40), y + (int)(Rng() % 30));
  }
}

TEST_F(BmpTest, ScreenRoundTrip) {
  PaintRandom(7);
  const std::string Screen = region(0, 0, 320, 240);
  const std::vector<U8> File = StreamScreen(NULL);
  // 118 bytes before the pixels (14 + 40 + 16 palette entries of 4), then 240 rows of 160 bytes at
  // two pixels per byte.
  ASSERT_EQ(File.size(), 38518u);
  EXPECT_EQ(File[0], 'B');
  EXPECT_EQ(File[1], 'M');
  EXPECT_EQ(Get32(File, 2), 38518u);
  EXPECT_EQ(Get32(File, 10), 118u);
  EXPECT_EQ(Get32(File, 18), 320u);
  EXPECT_EQ(Get32(File, 22), 240u);
  EXPECT_EQ(File[28], 4);
  // The top-left pixel is the high nibble of the first byte of the last row.
  EXPECT_EQ(File[118 + 239 * 160] >> 4, (int)LCD_L0_GetPixelIndex(0, 0));
  // Blanked so that the comparison below sees pixels from the file, not the original painting.
  FillScreen(0);
  ASSERT_EQ(GUI_BMP_DrawEx(File.data(), (U32)File.size(), 0, 0), 0);
  EXPECT_EQ(region(0, 0, 320, 240), Screen);
  FillScreen(0);
  ASSERT_EQ(GUI_BMP_Draw(File.data(), 0, 0), 0);
  EXPECT_EQ(region(0, 0, 320, 240), Screen);
}

TEST_F(BmpTest, StreamedAreasAreClippedToTheDisplay) {
  // r is the area asked for; x0, y0, w and h describe the part of it on the display, which is what
  // the file must contain.
  struct Case { GUI_RECT r; int x0, y0, w, h; };
  const Case Cases[] = {
      {{0, 0, 9, 9}, 0, 0, 10, 10},              // 10 px: rows of 5 bytes padded to 8
      {{-5, -5, 9, 9}, 0, 0, 10, 10},
      {{310, 230, 400, 300}, 310, 230, 10, 10},
      {{3, 4, 3, 4}, 3, 4, 1, 1},
      {{-4095, -4095, 4095, 4095}, 0, 0, 320, 240},
      {{100, 50, 170, 60}, 100, 50, 71, 11},     // an odd width: the last byte half filled
  };
  PaintRandom(3);
  for (const Case &c : Cases) {
    const std::string Area = region(c.x0, c.y0, c.w, c.h);
    const std::vector<U8> File = StreamScreen(&c.r);
    // Bits per row rounded up to whole 32-bit words: 71 pixels are 284 bits, so 9 words or 36
    // bytes.
    const size_t RowBytes = ((size_t)c.w * 4 + 31) / 32 * 4;
    ASSERT_EQ(File.size(), 118 + RowBytes * (size_t)c.h);
    EXPECT_EQ(Get32(File, 2), File.size());
    FillScreen(0);
    // Drawn at the clipped corner, since a file for {-5, -5, 9, 9} starts with the pixel at (0,
    // 0).
    ASSERT_EQ(GUI_BMP_DrawEx(File.data(), (U32)File.size(), c.x0, c.y0), 0);
    EXPECT_EQ(region(c.x0, c.y0, c.w, c.h), Area);
    // FillScreen wiped the picture; the same seed paints it again for the next case.
    PaintRandom(3);
  }
  // Reversed in x, reversed in y, right of the display, and above and left of it: not even a
  // header is sent.
  const GUI_RECT Empty[] = {{10, 10, 9, 10}, {10, 10, 10, 9}, {320, 0, 400, 10}, {-10, -10, -1, -1}};
  for (const GUI_RECT &r : Empty) {
    EXPECT_EQ(StreamScreen(&r).size(), 0u);
  }
}

// Every bitmap form at window position (5, 3) of a window at (40, 30), 40 x 20, with another
// window over part of it: pixels land in window coordinates, within the window and not under
// the cover, however many visible rectangles that takes.
TEST_F(BmpTest, EveryFormDrawsInWindowCoordinatesThroughVisibleParts) {
  // W divides by 3 for the runs, by 2 for the nibbles and by 4 for unpadded 8-bit rows, so one
  // pattern serves all the forms.
  constexpr int W = 48, H = 12;
  // Bands 3 pixels wide that step by one from row to row, so a picture shifted by a row or by a
  // band does not match.
  auto Value = [](int x, int y) { return (x / 3 + y) % 16; };
  std::vector<U8> Pixels8, Rle, Rows4;
  for (int y = 0; y < H; y++) {
    for (int x = 0; x < W; x++) Pixels8.push_back((U8)Value(x, y));
    // Plain pairs of count and value, without the line ends or end mark of a BMP file. Values stay
    // below 16, which lets the 8-bit and the 4-bit form share the data.
    for (int x = 0; x < W; x += 3) Rle.insert(Rle.end(), {3, (U8)Value(x, y)});
    for (int x = 0; x < W; x += 2) Rows4.push_back((U8)(Value(x, y) << 4 | Value(x + 1, y)));
  }
  const GUI_BITMAP Plain = {W, H, W / 2, 4, Rows4.data(), NULL, NULL};
  const GUI_BITMAP Rle8 = {W, H, 0, 8, Rle.data(), NULL, GUI_DRAW_RLE8};
  const GUI_BITMAP Rle4 = {W, H, 0, 4, Rle.data(), NULL, GUI_DRAW_RLE4};
  // A vector of U32 keeps the stream word-aligned. The first 4 words hold the 16-byte header;
  // without a palette the rows follow at once.
  std::vector<U32> Stream(4 + Rows4.size() / 4);
  const GUI_BITMAP_STREAM Header = {0, 0, W, H, W / 2, 4, 0, 0};
  std::memcpy(Stream.data(), &Header, sizeof Header);
  std::memcpy(Stream.data() + 4, Rows4.data(), Rows4.size());
  // The negative height matches Pixels8, which was filled from the top row down.
  const std::vector<U8> File = MakeBmp(W, -H, 8, 0, Greys(16), Pixels8);
  struct Case {
    const char *Name;
    std::function<void()> Draw;
    int xMag;
  };
  const Case Cases[] = {
      {"plain", [&] { GUI_DrawBitmap(&Plain, 5, 3); }, 1},
      {"RLE8", [&] { GUI_DrawBitmap(&Rle8, 5, 3); }, 1},
      {"RLE4", [&] { GUI_DrawBitmap(&Rle4, 5, 3); }, 1},
      {"RLE8 magnified", [&] { GUI_DrawBitmapMag(&Rle8, 5, 3, 2, 1); }, 2},
      {"magnified", [&] { GUI_DrawBitmapMag(&Plain, 5, 3, 2, 1); }, 2},
      {"explicit", [&] { GUI_DrawBitmapExp(5, 3, W, H, 2, 1, 4, W / 2, Rows4.data(), NULL); }, 2},
      {"streamed", [&] { GUI_DrawStreamedBitmap(Stream.data(), 5, 3); }, 1},
      {"BMP file", [&] { ASSERT_EQ(GUI_BMP_DrawEx(File.data(), (U32)File.size(), 5, 3), 0); }, 1},
  };
  const WM_HWIN hWin = WM_CreateWindow(40, 30, 40, 20, WM_CF_SHOW, nullptr, 0);
  // Created second, so it lies over hWin and hides x 60..69, y 35..39. What remains visible of
  // hWin is no longer one rectangle, so a form has to be drawn in several clipped parts.
  const WM_HWIN hCover = WM_CreateWindow(60, 35, 10, 5, WM_CF_SHOW, nullptr, 0);
  ASSERT_NE(hWin, 0);
  ASSERT_NE(hCover, 0);
  for (const Case &c : Cases) {
    // The fill goes to the desktop and the drawing to hWin, because coordinates and clipping
    // follow the selected window.
    WM_SelectWindow(WM_GetDesktopWindow());
    FillScreen(0);
    WM_SelectWindow(hWin);
    c.Draw();
    std::string Expect;
    for (int y = 25; y < 55; y++) {
      if (y > 25) Expect += '\n';
      for (int x = 35; x < 90; x++) {
        // The picture starts at (45, 33) on the screen: window origin (40, 30) plus (5, 3).
        const int bx = (x - 45) / c.xMag, by = y - 33;
        // x >= 45 is tested on x itself because the division rounds towards zero: at magnification
        // 2, x = 44 would give column 0 and count as inside.
        const bool InPicture = x >= 45 && bx < W && by >= 0 && by < H;
        const bool Visible = x >= 40 && x < 80 && y >= 30 && y < 50 && !(x >= 60 && x < 70 && y >= 35 && y < 40);
        const int v = InPicture && Visible ? Value(bx, by) : 0;
        Expect += v == 0 ? '.' : v == 15 ? '#' : "0123456789ABCDEF"[v];
      }
    }
    // The region read is larger than the window on all four sides, so pixels drawn beyond its
    // edges show up as well.
    EXPECT_EQ(region(35, 25, 55, 30), Expect) << c.Name;
  }
  WM_DeleteWindow(hCover);
  WM_DeleteWindow(hWin);
  // Selects the desktop again, so that later drawing does not go to the deleted window.
  WM_SelectWindow(WM_GetDesktopWindow());
}

}  // namespace
