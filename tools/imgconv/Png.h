// PNG files in and out for the image tools: 8-bit RGBA in memory, whatever the file's format.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace imgconv {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;   // width * height * 4 bytes, rows top to bottom

  uint8_t *at(int x, int y) { return &rgba[(size_t(y) * width + x) * 4]; }
  const uint8_t *at(int x, int y) const { return &rgba[(size_t(y) * width + x) * 4]; }
};

// Reads any PNG (palette, grey, 16-bit, interlaced ...) as 8-bit RGBA. On failure returns false
// and says why in error, naming the file.
bool readPng(const std::string &path, Image &image, std::string &error);

// Writes 8-bit RGB (alpha dropped when every pixel is opaque, kept otherwise).
bool writePng(const std::string &path, const Image &image, std::string &error);

}  // namespace imgconv
