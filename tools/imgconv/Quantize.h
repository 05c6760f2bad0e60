// Colour reduction: an RGBA picture to palette indices with at most a given number of colours.
#pragma once

#include "Png.h"

#include <cstdint>
#include <string>
#include <vector>

namespace imgconv {

// Colours as the library stores them: 0x00BBGGRR.
constexpr uint32_t packColor(int r, int g, int b) { return uint32_t(b) << 16 | uint32_t(g) << 8 | uint32_t(r); }
constexpr int redOf(uint32_t c) { return int(c & 0xFF); }
constexpr int greenOf(uint32_t c) { return int(c >> 8 & 0xFF); }
constexpr int blueOf(uint32_t c) { return int(c >> 16 & 0xFF); }

// A colour written RRGGBB in hexadecimal, as the tools' --background options take it; false
// for anything else.
bool parseRgbHex(const std::string &text, uint32_t &color);

struct Indexed {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;     // one palette index per pixel, rows top to bottom
  std::vector<uint32_t> palette;   // 0x00BBGGRR, at most 256 entries
  bool hasTrans = false;           // index 0 stands for transparent pixels
};

struct QuantizeOptions {
  int maxColors = 256;             // 1..256, including the transparent entry
  bool dither = false;             // Floyd-Steinberg error diffusion
  bool transparent = false;        // alpha below 128 becomes index 0, the others avoid it
  uint32_t background = 0;         // what partly transparent pixels are blended onto
};

// Pictures with no more colours than allowed keep them exactly. Others get a palette by
// variance-splitting median cut refined with k-means, and every pixel its nearest entry.
// The palette is sorted by brightness (transparent entry first); the result is deterministic.
Indexed quantize(const Image &image, const QuantizeOptions &options);

// Mean squared error per colour channel between the picture (blended onto the background as
// quantize does) and its indexed form, leaving out transparent pixels; and the matching peak
// signal-to-noise ratio in dB.
double meanSquaredError(const Image &image, const Indexed &indexed, uint32_t background = 0);
double psnr(double mse);

}  // namespace imgconv
