#include "Encode.h"

#include <algorithm>
#include <limits>

namespace imgconv {

int bytesPerLine(int width, int bitsPerPixel) { return (width * bitsPerPixel + 7) / 8; }

std::vector<uint8_t> packRows(const std::vector<uint8_t> &pixels, int width, int height, int bitsPerPixel) {
  const int stride = bytesPerLine(width, bitsPerPixel);
  const int mask = (1 << bitsPerPixel) - 1;
  std::vector<uint8_t> out(size_t(stride) * height, 0);
  for (int y = 0; y < height; y++) {
    for (int x = 0; x < width; x++) {
      const int bit = x * bitsPerPixel;
      const int shift = 8 - bitsPerPixel - bit % 8;
      out[size_t(y) * stride + bit / 8] |= uint8_t((pixels[size_t(y) * width + x] & mask) << shift);
    }
  }
  return out;
}

namespace {

// Shortest stream by dynamic programming over the pixel positions: from each position a command
// covers 1..255 pixels, a run (2 bytes, all pixels equal) or a literal group (2 bytes plus the
// literal data). Ties prefer runs and then longer commands, so the output is deterministic.
std::vector<uint8_t> encodeRle(const std::vector<uint8_t> &pixels, bool fourBit) {
  const size_t n = pixels.size();
  auto literalBytes = [fourBit](size_t len) { return fourBit ? (len + 1) / 2 : len; };
  constexpr size_t kNone = std::numeric_limits<size_t>::max();
  std::vector<size_t> cost(n + 1, kNone);      // cost[i]: bytes to encode pixels i..n-1
  std::vector<uint16_t> len(n + 1, 0);
  std::vector<bool> isRun(n + 1, false);
  cost[n] = 0;
  for (size_t i = n; i-- > 0;) {
    // Runs: the longest one starting here, and every shorter one.
    size_t runMax = 1;
    while (runMax < 255 && i + runMax < n && pixels[i + runMax] == pixels[i]) runMax++;
    for (size_t l = runMax; l >= 1; l--) {
      size_t c = 2 + cost[i + l];
      if (c < cost[i]) {
        cost[i] = c;
        len[i] = uint16_t(l);
        isRun[i] = true;
      }
    }
    for (size_t l = std::min<size_t>(255, n - i); l >= 1; l--) {
      size_t c = 2 + literalBytes(l) + cost[i + l];
      if (c < cost[i]) {
        cost[i] = c;
        len[i] = uint16_t(l);
        isRun[i] = false;
      }
    }
  }
  std::vector<uint8_t> out;
  out.reserve(cost[0]);
  for (size_t i = 0; i < n; i += len[i]) {
    if (isRun[i]) {
      out.push_back(uint8_t(len[i]));
      out.push_back(pixels[i]);
      continue;
    }
    out.push_back(0);
    out.push_back(uint8_t(len[i]));
    for (size_t k = 0; k < len[i]; k++) {
      if (!fourBit) {
        out.push_back(pixels[i + k]);
      } else if (k % 2 == 0) {
        out.push_back(uint8_t(pixels[i + k] << 4));
      } else {
        out.back() |= uint8_t(pixels[i + k] & 0x0F);
      }
    }
  }
  return out;
}

}  // namespace

std::vector<uint8_t> encodeRle8(const std::vector<uint8_t> &pixels) { return encodeRle(pixels, false); }
std::vector<uint8_t> encodeRle4(const std::vector<uint8_t> &pixels) { return encodeRle(pixels, true); }

bool decodeRle(const std::vector<uint8_t> &stream, bool fourBit, size_t count, std::vector<uint8_t> &pixels) {
  pixels.clear();
  size_t pos = 0;
  while (pixels.size() < count) {
    if (pos + 2 > stream.size()) return false;
    const uint8_t a = stream[pos++], b = stream[pos++];
    if (a != 0) {
      pixels.insert(pixels.end(), a, b);
      continue;
    }
    if (b == 0) return false;
    const size_t bytes = fourBit ? (b + 1u) / 2 : b;
    if (pos + bytes > stream.size()) return false;
    for (size_t k = 0; k < b; k++)
      pixels.push_back(fourBit ? uint8_t(k % 2 ? stream[pos + k / 2] & 0x0F : stream[pos + k / 2] >> 4)
                               : stream[pos + k]);
    pos += bytes;
  }
  pixels.resize(count);   // a run may reach past the last row; the library clips it away
  return true;
}

}  // namespace imgconv
