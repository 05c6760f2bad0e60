// Shared test helpers: a fixture that brings up a clean library, and frame-buffer regions as
// text pictures.
#pragma once

#include "GUI_Protected.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

// Each test starts from GUI_Init: defaults in the context, a cleared screen, the display selected.
class GuiTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(GUI_Init(), 0); }
};

// One character per pixel, rows separated by '\n': '.' for index 0, '#' for 15, else the hex digit.
inline std::string region(int x0, int y0, int w, int h) {
  std::string s;
  for (int y = y0; y < y0 + h; y++) {
    if (y > y0) s += '\n';
    for (int x = x0; x < x0 + w; x++) {
      unsigned i = LCD_L0_GetPixelIndex(x, y);
      s += i == 0 ? '.' : i == 15 ? '#' : "0123456789ABCDEF"[i];
    }
  }
  return s;
}

inline std::string picture(std::initializer_list<const char *> rows) {
  std::string s;
  for (const char *r : rows) {
    if (!s.empty()) s += '\n';
    s += r;
  }
  return s;
}
