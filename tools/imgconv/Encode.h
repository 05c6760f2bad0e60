// Pixel data as the library's bitmaps hold it: packed rows and the two run-length formats.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace imgconv {

// Bytes per row of a plain bitmap: rows start on a byte boundary.
int bytesPerLine(int width, int bitsPerPixel);

// Packs one index per pixel into rows of bitsPerPixel (1, 2, 4, 8), leftmost pixel in the most
// significant bits; unused low bits of a row's last byte are 0.
std::vector<uint8_t> packRows(const std::vector<uint8_t> &pixels, int width, int height, int bitsPerPixel);

// Run-length streams: "n, v" (n >= 1) is a run of n pixels of value v; "0, n" is followed by n
// literal pixels, one a byte (RLE8) or two a byte, high nibble first (RLE4). Runs and literal
// groups go on across row ends. The encoders give the shortest stream these commands allow.
std::vector<uint8_t> encodeRle8(const std::vector<uint8_t> &pixels);
std::vector<uint8_t> encodeRle4(const std::vector<uint8_t> &pixels);   // values 0..15

// Decodes count pixels; false when the stream ends early or holds a zero-length literal group.
bool decodeRle(const std::vector<uint8_t> &stream, bool fourBit, size_t count, std::vector<uint8_t> &pixels);

}  // namespace imgconv
