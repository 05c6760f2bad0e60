/*
 * Turns palette colours into the panel's grey indices and back through the library's LCD
 * conversions. The preview and the search for merging colours both go through panelGrey, so they
 * agree on which colours become one grey. Both index the palette by pixel value, so every pixel
 * must lie inside the palette.
 */
#include "Panel.h"

#include "LCD.h"

#include <algorithm>
#include <map>
#include <set>

namespace imgconv {

int panelGrey(uint32_t color) { return (int)LCD_Color2Index_4(color); }
uint32_t panelColor(int grey) { return LCD_Index2Color_4(grey); }

Image panelPreview(const Indexed &indexed) {
  Image shown;
  shown.width = indexed.width;
  shown.height = indexed.height;
  shown.rgba.resize(indexed.pixels.size() * 4);
  for (size_t i = 0; i < indexed.pixels.size(); i++) {
    const bool hole = indexed.hasTrans && indexed.pixels[i] == 0;
    const uint32_t c = panelColor(panelGrey(indexed.palette[indexed.pixels[i]]));
    const uint8_t px[4] = {uint8_t(redOf(c)), uint8_t(greenOf(c)), uint8_t(blueOf(c)), uint8_t(hole ? 0 : 0xFF)};
    std::copy(px, px + 4, &shown.rgba[i * 4]);
  }
  return shown;
}

std::vector<GreyGroup> sharedGreys(const Indexed &indexed) {
  std::set<uint8_t> used(indexed.pixels.begin(), indexed.pixels.end());
  // Index 0 marks holes here; its palette colour is not seen, so it must not count as sharing a
  // grey.
  if (indexed.hasTrans) used.erase(0);
  std::map<int, std::set<uint32_t>> byGrey;
  for (uint8_t i : used) byGrey[panelGrey(indexed.palette[i])].insert(indexed.palette[i]);
  std::vector<GreyGroup> groups;
  for (const auto &[grey, colors] : byGrey) {
    if (colors.size() > 1) groups.push_back({grey, std::vector<uint32_t>(colors.begin(), colors.end())});
  }
  // byGrey runs in rising grey order, and the stable sort keeps that order among groups of equal
  // size.
  std::stable_sort(groups.begin(), groups.end(),
                   [](const GreyGroup &a, const GreyGroup &b) { return a.colors.size() > b.colors.size(); });
  return groups;
}

}  // namespace imgconv
