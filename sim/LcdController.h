// The LCD controller as the panel sees it: the picture it scans out of memory, following
// only what its registers say.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace sim {

class Chip;

constexpr int kPanelWidth = 320;
constexpr int kPanelHeight = 240;

// The panel's picture, one byte of grey (0 black .. 255 white) per pixel.
struct PanelImage {
  std::array<uint8_t, kPanelWidth * kPanelHeight> grey{};
  uint8_t at(int x, int y) const { return grey[(size_t)(y * kPanelWidth + x)]; }
};

// Scans one frame. Black while video output (ENVID) or the panel supply (port C bit 8,
// low = on) is off, or when the registers describe a buffer outside memory.
PanelImage scanPanel(Chip &chip);

// Writes the picture as an 8-bit grey PNG; false when the file cannot be written (always, in a
// simulator built without libpng).
bool writePng(const std::string &path, const PanelImage &image);

}  // namespace sim
