// How the Nebrin panel shows a picture: every colour through the library's own 16-grey
// conversion, for the preview and for the warning about colours that become one grey.
#pragma once

#include "Png.h"
#include "Quantize.h"

#include <cstdint>
#include <vector>

namespace imgconv {

constexpr int kPanelGreys = 16;

// The panel's grey index 0..15 of a colour 0x00BBGGRR, and that grey as a colour.
int panelGrey(uint32_t color);
uint32_t panelColor(int grey);

// The indexed picture as the panel shows it; transparent pixels stay transparent.
Image panelPreview(const Indexed &indexed);

// Palette colours that pixels use and that the panel shows as the same grey, a group per
// grey that two or more distinct colours share, the largest group first.
struct GreyGroup {
  int grey;
  std::vector<uint32_t> colors;
};
std::vector<GreyGroup> sharedGreys(const Indexed &indexed);

}  // namespace imgconv
