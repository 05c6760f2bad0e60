// The window's size rule, kept apart from SDL so that it can be tested: the board at a whole
// number of screen pixels per board pixel, never larger than the screen it opens on.
#pragma once

namespace sim::frontend {

struct WindowSize {
  int w, h;
};

// The window for `scale` screen pixels per board pixel of a board w x h, on a screen whose
// usable area is screenW x screenH: the largest scale up to the one asked for that fits, and
// where not even one fits, the largest size of the board's shape that does. A screen of no
// size (unknown) takes the scale asked for.
inline WindowSize fitWindow(int w, int h, int scale, int screenW, int screenH) {
  if (screenW <= 0 || screenH <= 0) return {w * scale, h * scale};   // nothing known about the screen
  for (int s = scale; s >= 1; s--) {
    if (w * s <= screenW && h * s <= screenH) return {w * s, h * s};
  }
  // Narrower than the board: scale down, keeping the aspect ratio.
  if ((long long)screenW * h <= (long long)screenH * w) return {screenW, (int)((long long)screenW * h / w)};
  return {(int)((long long)screenH * w / h), screenH};
}

}  // namespace sim::frontend
