// Helpers of the 2D graphics tests: whole-screen snapshots, drawing in XOR against drawing
// plainly, and a device that counts the calls the driver receives.
#pragma once

#include "OrvaneTest.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace gfx {

// GUI_Init leaves the line style, pen shape and draw mode of a previous start-up in place: each
// test starts from the documented defaults.
class Gfx2dTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    GUI_SetPenSize(1);
    GUI_SetPenShape(GUI_PS_ROUND);
    GUI_SetLineStyle(GUI_LS_SOLID);
    GUI_SetDrawMode(GUI_DRAWMODE_NORMAL);
  }
};

constexpr int kW = LCD_XSIZE, kH = LCD_YSIZE;

using Screen = std::vector<U8>;

inline Screen snapshot() {
  Screen s(kW * kH);
  for (int y = 0; y < kH; y++)
    for (int x = 0; x < kW; x++) s[y * kW + x] = (U8)LCD_L0_GetPixelIndex(x, y);
  return s;
}

inline bool lit(const Screen &s, int x, int y) {
  return x >= 0 && y >= 0 && x < kW && y < kH && s[y * kW + x] != 0;
}

inline int count(const Screen &s) {
  int n = 0;
  for (U8 v : s) n += v != 0;
  return n;
}

// The screen after drawing on a cleared screen, in normal or in XOR mode.
inline Screen drawn(const std::function<void()> &draw, bool Xor = false) {
  GUI_Clear();
  GUI_DRAWMODE Prev = GUI_SetDrawMode(Xor ? GUI_DRAWMODE_XOR : GUI_DRAWMODE_NORMAL);
  draw();
  GUI_SetDrawMode(Prev);
  return snapshot();
}

// Pixels that differ between two screens, as "x,y" text for readable failures (first few).
inline std::string diff(const Screen &a, const Screen &b) {
  std::string s;
  int n = 0;
  for (int i = 0; i < kW * kH; i++) {
    if (a[i] != b[i] && n++ < 8) s += std::to_string(i % kW) + "," + std::to_string(i / kW) + " ";
  }
  if (n > 8) s += "... (" + std::to_string(n) + " pixels)";
  return s;
}

// In XOR mode a pixel drawn twice goes dark again: a shape whose XOR picture equals its plain
// picture drew every pixel once.
inline std::string drawnTwice(const std::function<void()> &draw) {
  return diff(drawn(draw, false), drawn(draw, true));
}

// A copy of the display's device table that counts what reaches the driver.
struct CallCounter {
  static inline int hlines, pixels, vlines;
  static void DrawHLine(int x0, int y, int x1) { hlines++; LCD_L0_APIList.pfDrawHLine(x0, y, x1); }
  static void SetPixel(int x, int y, int i) { pixels++; LCD_L0_APIList.pfSetPixelIndex(x, y, i); }
  static void XorPixel(int x, int y) { pixels++; LCD_L0_APIList.pfXorPixel(x, y); }
  static void DrawVLine(int x, int y0, int y1) { vlines++; LCD_L0_APIList.pfDrawVLine(x, y0, y1); }
  tLCDDEV_APIList Device = LCD_L0_APIList;
  const tLCDDEV_APIList *pPrev;
  CallCounter() {
    hlines = pixels = vlines = 0;
    Device.pfDrawHLine = DrawHLine;
    Device.pfSetPixelIndex = SetPixel;
    Device.pfXorPixel = XorPixel;
    Device.pfDrawVLine = DrawVLine;
    pPrev = GUI_Context.pDeviceAPI;
    GUI_Context.pDeviceAPI = &Device;
  }
  ~CallCounter() { GUI_Context.pDeviceAPI = pPrev; }
};

// The scenes' generator: state = state * 1103515245 + 12345, r = (state >> 16) & 0x7FFF.
struct Prng {
  uint32_t State;
  explicit Prng(uint32_t Seed) : State(Seed) {}
  int operator()() {
    State = State * 1103515245u + 12345u;
    return (int)((State >> 16) & 0x7FFF);
  }
  int range(int lo, int hi) { return lo + (*this)() % (hi - lo + 1); }
};

}  // namespace gfx
