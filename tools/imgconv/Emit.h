// Writes a converted picture as C source: palette, pixel data and the GUI_BITMAP record.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace imgconv {

enum class Compression { None, Rle4, Rle8 };

struct BitmapSource {
  std::string name;                // the bitmap's C name, e.g. bmLogo
  std::string origin;              // the input file, named in the header comment
  int width = 0, height = 0, bitsPerPixel = 8;
  Compression compression = Compression::None;
  std::vector<uint32_t> palette;   // 0x00BBGGRR; empty for device-index data
  bool hasTrans = false;
  std::vector<uint8_t> data;       // packed rows or the run-length stream
};

// The whole file as text. It compiles as C99 and as C++, and holds nothing that changes
// from run to run (no dates, no paths beyond the input's file name).
std::string emitSource(const BitmapSource &bitmap);

// True for names a C compiler takes as an identifier.
bool isCIdentifier(const std::string &name);

}  // namespace imgconv
