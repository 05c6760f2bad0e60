/*
 * Turns the LCD registers and the frame buffer they point at into a grey picture, and saves such a
 * picture as a PNG. scanPanel() reads the stored register words directly, so taking a picture
 * costs the program no virtual time. It starts from an all-black image and returns it unchanged
 * when there is nothing it can draw.
 */
#include "LcdController.h"

#include "Chip.h"

#if ORVANE_SIM_PNG
#include <png.h>
#endif

#include <cstdio>

namespace sim {

namespace {

constexpr uint32_t kLCDCON1 = 0x01f00000;
constexpr uint32_t kLCDCON2 = 0x01f00004;
constexpr uint32_t kLCDSADDR1 = 0x01f00008;
constexpr uint32_t kLCDSADDR2 = 0x01f0000c;
constexpr uint32_t kLCDSADDR3 = 0x01f00010;
constexpr uint32_t kPDATC = 0x01d20014;
constexpr uint32_t kPanelPowerBit = 1u << 8;

uint32_t field(uint32_t value, int lowBit, int bits) { return (value >> lowBit) & ((1u << bits) - 1); }

}  // namespace

PanelImage scanPanel(Chip &chip) {
  PanelImage image;
  const uint32_t con1 = chip.reg(kLCDCON1), con2 = chip.reg(kLCDCON2);
  const uint32_t saddr1 = chip.reg(kLCDSADDR1), saddr2 = chip.reg(kLCDSADDR2), saddr3 = chip.reg(kLCDSADDR3);
  const bool videoOn = field(con1, 0, 1) != 0;
  const bool panelOn = (chip.reg(kPDATC) & kPanelPowerBit) == 0;
  const uint32_t dismode = field(con1, 5, 2);   // 0 4-bit dual scan, 1 4-bit single, 2 8-bit single
  const uint32_t modesel = field(saddr1, 27, 2); // 0 mono, 1 4 grey, 2 16 grey
  // Dual scan is not drawn either. Refusing modesel 3 also keeps bpp at 4 or less, which greyOf
  // relies on.
  if (!videoOn || !panelOn || dismode == 0 || dismode == 3 || modesel == 3) {
    return image;
  }
  const int bpp = 1 << modesel;
  // The field holds the number of 4- or 8-pixel groups less one: 79 in a 4-bit mode gives 320
  // pixels.
  const int width = (int)(field(con2, 10, 11) + 1) * (dismode == 2 ? 8 : 4);
  const int height = (int)field(con2, 0, 10) + 1;
  // The upper field supplies address bits 22 to 27 and the lower one counts half-words: 0x30 and 0
  // give 0x0C000000, the start of SDRAM.
  const uint32_t start = field(saddr1, 21, 6) << 22 | field(saddr1, 0, 21) << 1;
  // Both fields count half-words, the visible line and the gap after it: 80 and 0 give 160 bytes,
  // which is 320 pixels at 4 bits.
  const uint32_t strideBytes = (field(saddr3, 0, 9) + field(saddr3, 9, 11)) * 2;
  const bool byteSwap = field(saddr2, 29, 1) != 0;
  const int rows = height < kPanelHeight ? height : kPanelHeight;
  const int cols = width < kPanelWidth ? width : kPanelWidth;
  const auto *mem = static_cast<const uint8_t *>(chip.hostPtr(start, strideBytes * (uint32_t)rows));
  if (!mem) {
    return image;
  }
  const int pixelsPerWord = 32 / bpp;
  const uint32_t maxIndex = (1u << bpp) - 1;
  uint8_t greyOf[16];   // index 0 black .. maxIndex white
  // Spreads the indices evenly over 0 to 255; 2 bits give 0, 85, 170 and 255.
  for (uint32_t i = 0; i <= maxIndex; i++) greyOf[i] = (uint8_t)(i * 255 / maxIndex);
  for (int y = 0; y < rows; y++) {
    const uint8_t *w = mem + (size_t)y * strideBytes;
    uint8_t *out = &image.grey[(size_t)(y * kPanelWidth)];
    for (int x = 0; x < cols; w += 4) {
      // A little-endian word holds the leftmost pixel in its top bits; BSWP reverses the bytes.
      uint32_t word = byteSwap ? (uint32_t)w[0] << 24 | w[1] << 16 | w[2] << 8 | w[3]
                               : (uint32_t)w[3] << 24 | w[2] << 16 | w[1] << 8 | w[0];
      // Each shift brings the next pixel to the top. At 4 bits, the bytes 12 34 56 78 (hex) show
      // as 7 8 5 6 3 4 1 2, or as 1 to 8 in order with byteSwap.
      for (int i = 0; i < pixelsPerWord && x < cols; i++, x++, word <<= bpp) {
        out[x] = greyOf[word >> (32 - bpp)];
      }
    }
  }
  return image;
}

#if ORVANE_SIM_PNG
bool writePng(const std::string &path, const PanelImage &image) {
  FILE *file = std::fopen(path.c_str(), "wb");
  if (!file) {
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // A libpng error in the calls below jumps back here with a non-zero result, so ok becomes false
  // and control falls through to the clean-up.
  bool ok = png && info && setjmp(png_jmpbuf(png)) == 0;
  if (ok) {
    png_init_io(png, file);
    png_set_IHDR(png, info, kPanelWidth, kPanelHeight, 8, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < kPanelHeight; y++) {
      png_write_row(png, &image.grey[(size_t)(y * kPanelWidth)]);
    }
    png_write_end(png, nullptr);
  }
  png_destroy_write_struct(&png, &info);
  // fclose() stands first so that the file is closed even after an error; a failed final flush
  // also makes the result false.
  return std::fclose(file) == 0 && ok;
}
#else
// A simulator built without libpng (the suite on another processor) writes no pictures.
bool writePng(const std::string &, const PanelImage &) { return false; }
#endif

}  // namespace sim
