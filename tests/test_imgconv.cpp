// The picture converter: bit packing, run-length streams and colour reduction.
#include "Emit.h"
#include "Encode.h"
#include "Panel.h"
#include "Quantize.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <set>

using namespace imgconv;

namespace {

using Bytes = std::vector<uint8_t>;

// Rows start on a byte boundary and the leftmost pixel takes the most significant bits.
TEST(ImgconvPack, RowsPackLeftmostPixelHigh) {
  struct Case { int bpp, width, height; Bytes pixels, expect; };
  const Case cases[] = {
      {1, 10, 1, {1, 0, 1, 1, 0, 0, 0, 1, 1, 1}, {0xB1, 0xC0}},
      {1, 3, 2, {1, 1, 1, 0, 0, 1}, {0xE0, 0x20}},             // each row its own byte
      {2, 5, 1, {1, 2, 3, 0, 3}, {0x6C, 0xC0}},
      {2, 2, 2, {3, 1, 2, 2}, {0xD0, 0xA0}},
      {4, 3, 2, {0x1, 0xA, 0xF, 0x7, 0x0, 0x5}, {0x1A, 0xF0, 0x70, 0x50}},
      {8, 2, 2, {9, 200, 0, 255}, {9, 200, 0, 255}},
      {4, 2, 1, {0x13, 0x24}, {0x34}},                         // only the low bits count
  };
  for (const Case &c : cases) {
    SCOPED_TRACE("bpp " + std::to_string(c.bpp) + " width " + std::to_string(c.width));
    EXPECT_EQ(bytesPerLine(c.width, c.bpp) * c.height, int(c.expect.size()));
    EXPECT_EQ(packRows(c.pixels, c.width, c.height, c.bpp), c.expect);
  }
}

// The streams of the format's own examples decode to their pixels, and encoding those pixels
// gives a stream no longer than the example that decodes to the same pixels.
TEST(ImgconvRle, FormatExamplesDecodeAndReencode) {
  struct Case { bool fourBit; Bytes stream, pixels; };
  const Case cases[] = {
      {false, {3, 5, 0, 2, 7, 9}, {5, 5, 5, 7, 9}},
      {true, {0, 3, 0x12, 0x30}, {1, 2, 3}},
      {true, {4, 1}, {1, 1, 1, 1}},                            // a 2x2 bitmap: the run wraps
      {false, {255, 4, 45, 4, 0, 3, 1, 2, 3}, Bytes(300, 4)},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.fourBit ? "RLE4" : "RLE8");
    Bytes decoded;
    ASSERT_TRUE(decodeRle(c.stream, c.fourBit, c.pixels.size() < 300 ? c.pixels.size() : 300, decoded));
    EXPECT_EQ(decoded, Bytes(c.pixels.begin(), c.pixels.begin() + decoded.size()));
    Bytes again = c.fourBit ? encodeRle4(c.pixels) : encodeRle8(c.pixels);
    EXPECT_LE(again.size(), c.stream.size());
    ASSERT_TRUE(decodeRle(again, c.fourBit, c.pixels.size(), decoded));
    EXPECT_EQ(decoded, c.pixels);
  }
  Bytes out;
  EXPECT_FALSE(decodeRle({3, 5, 0, 4, 7}, false, 7, out));     // literal data cut short
  EXPECT_FALSE(decodeRle({0, 0}, false, 1, out));              // empty literal group
}

// Cost of the shortest stream by trying every way to cut the pixels into commands.
size_t shortestByTrial(const Bytes &p, size_t from, bool fourBit) {
  if (from == p.size()) return 0;
  size_t best = SIZE_MAX;
  for (size_t len = 1; from + len <= p.size() && len <= 255; len++) {
    bool same = std::all_of(p.begin() + from, p.begin() + from + len, [&](uint8_t v) { return v == p[from]; });
    size_t rest = shortestByTrial(p, from + len, fourBit);
    if (same) best = std::min(best, 2 + rest);
    best = std::min(best, 2 + (fourBit ? (len + 1) / 2 : len) + rest);
  }
  return best;
}

// Every short sequence over a few values: the encoders find the shortest stream, and it decodes back.
TEST(ImgconvRle, ShortSequencesGetTheShortestStream) {
  for (bool fourBit : {false, true}) {
    for (size_t n = 1; n <= 7; n++) {
      for (int code = 0; code < std::pow(3, n); code++) {
        Bytes p;
        for (int c = code, k = 0; k < int(n); k++, c /= 3) p.push_back(uint8_t(c % 3 * 7));
        Bytes s = fourBit ? encodeRle4(p) : encodeRle8(p);
        EXPECT_EQ(s.size(), shortestByTrial(p, 0, fourBit));
        Bytes back;
        ASSERT_TRUE(decodeRle(s, fourBit, p.size(), back));
        ASSERT_EQ(back, p);
      }
    }
  }
}

// Pictures with long runs, noise, and runs longer than a command holds: the stream decodes to
// the pixels, no command is empty, and it is never longer than storing every pixel literally.
TEST(ImgconvRle, SeededPicturesRoundTrip) {
  std::mt19937 rng(20261231);
  for (int round = 0; round < 40; round++) {
    const bool fourBit = round % 2;
    const size_t n = 1 + rng() % 3000;
    Bytes p;
    while (p.size() < n) {
      const uint8_t v = uint8_t(rng() % (fourBit ? 16 : 256));
      const size_t len = rng() % 4 == 0 ? 1 + rng() % 700 : 1 + rng() % 3;
      p.insert(p.end(), std::min(len, n - p.size()), v);
    }
    Bytes s = fourBit ? encodeRle4(p) : encodeRle8(p);
    Bytes back;
    ASSERT_TRUE(decodeRle(s, fourBit, n, back));
    ASSERT_EQ(back, p);
    const size_t groups = (n + 254) / 255;
    EXPECT_LE(s.size(), 2 * groups + (fourBit ? (n + 1) / 2 + groups : n));
    for (size_t i = 0; i < s.size();) {   // walk the commands
      ASSERT_FALSE(s[i] == 0 && s[i + 1] == 0);
      i += s[i] ? 2 : 2 + (fourBit ? (s[i + 1] + 1) / 2 : s[i + 1]);
    }
  }
}

Image makeImage(int w, int h, const std::function<std::array<int, 4>(int, int)> &f) {
  Image img;
  img.width = w;
  img.height = h;
  img.rgba.resize(size_t(w) * h * 4);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      auto c = f(x, y);
      for (int k = 0; k < 4; k++) img.at(x, y)[k] = uint8_t(c[k]);
    }
  return img;
}

// A picture of two smooth gradients and a few flat colour patches, thousands of colours.
Image knownPicture() {
  return makeImage(96, 72, [](int x, int y) -> std::array<int, 4> {
    if (x >= 70 && y < 20) return {200, 30, 40, 255};
    if (x >= 70 && y >= 50) return {20, 160, 60, 255};
    if (y < 36) return {x * 255 / 95, y * 7, 255 - x * 2, 255};
    return {(x + y) % 256, 128 + (x - y) / 2, x * 2, 255};
  });
}

// Baseline to beat: the fixed 3-3-2 bit palette, each channel rounded to its nearest level.
double uniformMse(const Image &img) {
  double sum = 0;
  for (size_t i = 0; i < img.rgba.size(); i += 4)
    for (int k = 0; k < 3; k++) {
      const int levels = k == 2 ? 3 : 7;
      const int v = img.rgba[i + k];
      const int q = int(std::lround(std::lround(v * levels / 255.0) * 255.0 / levels));
      sum += double(v - q) * (v - q);
    }
  return sum / (img.rgba.size() / 4 * 3);
}

TEST(ImgconvQuantize, ReducedPaletteBeatsAFixedOneByFar) {
  const Image img = knownPicture();
  std::set<uint32_t> distinct;
  for (size_t i = 0; i < img.rgba.size(); i += 4) distinct.insert(packColor(img.rgba[i], img.rgba[i + 1], img.rgba[i + 2]));
  ASSERT_GT(distinct.size(), 2000u);

  QuantizeOptions o;
  const Indexed q = quantize(img, o);
  ASSERT_EQ(q.pixels.size(), size_t(96 * 72));
  EXPECT_EQ(q.palette.size(), 256u);
  const double mse = meanSquaredError(img, q);
  // 256 well-placed colours are worth at least four times less error than a fixed 256-colour cube.
  EXPECT_LT(mse * 4, uniformMse(img));
  EXPECT_GT(psnr(mse), 35.0);
  // Flat patches are kept exactly, each in one palette entry.
  EXPECT_EQ(q.palette[q.pixels[5 * 96 + 80]], packColor(200, 30, 40));
  EXPECT_EQ(q.palette[q.pixels[60 * 96 + 80]], packColor(20, 160, 60));
  // Fewer colours, more error: the reduction degrades gracefully, not abruptly.
  o.maxColors = 16;
  const double mse16 = meanSquaredError(img, quantize(img, o));
  EXPECT_GT(mse16, mse);
  EXPECT_GT(psnr(mse16), 24.0);
  EXPECT_TRUE(std::is_sorted(q.palette.begin(), q.palette.end(), [](uint32_t a, uint32_t b) {
    return 299 * redOf(a) + 587 * greenOf(a) + 114 * blueOf(a) < 299 * redOf(b) + 587 * greenOf(b) + 114 * blueOf(b);
  }));
}

// A picture with no more colours than allowed comes through unchanged, whatever the limit.
TEST(ImgconvQuantize, FewColoursStayExact) {
  const Image img = makeImage(20, 10, [](int x, int y) -> std::array<int, 4> {
    return {x * 13, y * 25, (x * y) % 7 * 30, 255};
  });
  for (int limit : {200, 256}) {
    QuantizeOptions o;
    o.maxColors = limit;
    const Indexed q = quantize(img, o);
    EXPECT_EQ(q.palette.size(), 200u);
    EXPECT_EQ(meanSquaredError(img, q), 0.0);
  }
}

// Dithering keeps the average of a ramp drawn with two colours; the nearest colour does not.
TEST(ImgconvQuantize, DitherKeepsTheAverageOfARamp) {
  const Image img = makeImage(64, 32, [](int x, int y) -> std::array<int, 4> {
    // Black and white above fix the two palette entries near the ends; the ramp lies between.
    const int v = y < 24 ? (x < 32 ? 0 : 255) : 64 + 2 * x;
    return {v, v, v, 255};
  });
  auto rampError = [&](bool dither) {
    QuantizeOptions o;
    o.maxColors = 2;
    o.dither = dither;
    const Indexed q = quantize(img, o);
    double worst = 0;
    for (int x0 = 0; x0 < 64; x0 += 8) {   // 8x8 blocks of the ramp, each one's mean
      double want = 0, got = 0;
      for (int y = 24; y < 32; y++)
        for (int x = x0; x < x0 + 8; x++) {
          want += img.at(x, y)[0];
          got += redOf(q.palette[q.pixels[size_t(y) * 64 + x]]);
        }
      worst = std::max(worst, std::abs(want - got) / 64);
    }
    return worst;
  };
  EXPECT_LT(rampError(true), 8.0);
  EXPECT_GT(rampError(false), 40.0);
}

// Transparent pixels take index 0 and no visible pixel does.
TEST(ImgconvQuantize, TransparentPixelsTakeIndexZero) {
  const Image img = makeImage(16, 16, [](int x, int y) -> std::array<int, 4> {
    return {x * 16, y * 16, 0, (x + y) % 3 == 0 ? 0 : 255};
  });
  QuantizeOptions o;
  o.maxColors = 16;
  o.transparent = true;
  const Indexed q = quantize(img, o);
  EXPECT_TRUE(q.hasTrans);
  EXPECT_LE(q.palette.size(), 16u);
  for (int y = 0; y < 16; y++)
    for (int x = 0; x < 16; x++)
      EXPECT_EQ(q.pixels[size_t(y) * 16 + x] == 0, (x + y) % 3 == 0) << x << "," << y;
}

// Numbers of the C array whose declaration starts with head, in order.
std::vector<unsigned long> arrayOf(const std::string &text, const std::string &head) {
  const size_t open = text.find(head);
  if (open == std::string::npos) return {};
  const size_t body = text.find('{', open), close = text.find("};", open);
  const std::string list = text.substr(body + 1, close - body - 1);
  std::vector<unsigned long> v;
  for (size_t at = list.find("0x"); at != std::string::npos; at = list.find("0x", at + 2))
    v.push_back(std::stoul(list.substr(at + 2), nullptr, 16));
  return v;
}

// The source holds the palette, the data and a GUI_BITMAP record whose fields say what they are.
TEST(ImgconvEmit, SourceHoldsPaletteDataAndRecord) {
  struct Case { Compression compression; int bpp, width; bool trans; const char *record; };
  const Case cases[] = {
      {Compression::Rle8, 8, 101, false, "const GUI_BITMAP bmPictureX = { 101, 3, 101, 8, _acPictureX, &_PalPictureX, GUI_DRAW_RLE8 };"},
      {Compression::Rle4, 4, 7, true, "const GUI_BITMAP bmPictureX = { 7, 3, 4, 4, _acPictureX, &_PalPictureX, GUI_DRAW_RLE4 };"},
      {Compression::None, 1, 9, false, "const GUI_BITMAP bmPictureX = { 9, 3, 2, 1, _acPictureX, &_PalPictureX, 0 };"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.record);
    BitmapSource b;
    b.name = "bmPictureX";
    b.origin = "x.png";
    b.width = c.width;
    b.height = 3;
    b.bitsPerPixel = c.bpp;
    b.compression = c.compression;
    b.hasTrans = c.trans;
    for (int i = 0; i < (1 << c.bpp); i++) b.palette.push_back(uint32_t(i * 0x010203));
    for (int i = 0; i < 37; i++) b.data.push_back(uint8_t(i * 7));
    const std::string text = emitSource(b);
    EXPECT_NE(text.find(c.record), std::string::npos) << text;
    EXPECT_NE(text.find("_PalPictureX = { " + std::to_string(b.palette.size()) + (c.trans ? ", 1, " : ", 0, ")),
              std::string::npos);
    EXPECT_EQ(arrayOf(text, "_ColorsPictureX["), std::vector<unsigned long>(b.palette.begin(), b.palette.end()));
    EXPECT_EQ(arrayOf(text, "_acPictureX[37]"), std::vector<unsigned long>(b.data.begin(), b.data.end()));
    EXPECT_NE(text.find("extern const GUI_BITMAP bmPictureX;"), std::string::npos);   // external in C++ too
  }
  EXPECT_TRUE(isCIdentifier("bm_Logo2"));
  EXPECT_FALSE(isCIdentifier("2bm"));
  EXPECT_FALSE(isCIdentifier("bm-logo"));
  EXPECT_FALSE(isCIdentifier(""));
}

}  // namespace

// The preview shows each pixel in the panel's grey (index x 17 in every channel), transparent
// pixels as holes; pure red, green and blue all become grey 5, (15 + 0 + 0 + 1) / 3.
TEST(ImgconvPanel, PreviewShowsThePanelsGreys) {
  Indexed q;
  q.width = 5;
  q.height = 1;
  q.palette = {packColor(0, 0, 0), packColor(255, 0, 0), packColor(128, 128, 128), packColor(255, 255, 255),
               packColor(0, 0, 255)};
  q.pixels = {0, 1, 2, 3, 4};
  q.hasTrans = true;
  const Image shown = panelPreview(q);
  ASSERT_EQ(shown.width, 5);
  const int want[5][4] = {{0, 0, 0, 0}, {85, 85, 85, 255}, {136, 136, 136, 255}, {255, 255, 255, 255}, {85, 85, 85, 255}};
  for (int x = 0; x < 5; x++) {
    for (int ch = 0; ch < 4; ch++) EXPECT_EQ(shown.at(x, 0)[ch], want[x][ch]) << "pixel " << x << " channel " << ch;
  }
}

TEST(ImgconvPanel, ColoursSharingAGreyAreFound) {
  Indexed q;
  q.width = 6;
  q.height = 1;
  const uint32_t red = packColor(255, 0, 0), green = packColor(0, 255, 0), blue = packColor(0, 0, 255);
  const uint32_t nearWhite = packColor(250, 250, 250), white = packColor(255, 255, 255), unused = packColor(0, 0, 250);
  q.palette = {red, green, blue, nearWhite, white, unused, packColor(30, 30, 30)};
  q.pixels = {0, 1, 2, 3, 4, 6};   // the unused blue would make a fourth colour of grey 5
  const std::vector<GreyGroup> groups = sharedGreys(q);
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].grey, 5);
  EXPECT_EQ(groups[0].colors.size(), 3u) << "red, green and blue, the largest group first";
  EXPECT_EQ(groups[1].grey, 15);
  EXPECT_EQ(groups[1].colors, (std::vector<uint32_t>{nearWhite, white}));
  // One colour per grey: nothing to say.
  q.palette = {packColor(0, 0, 0), packColor(255, 255, 255)};
  q.pixels = {0, 1, 0, 1, 0, 1};
  EXPECT_TRUE(sharedGreys(q).empty());
}
