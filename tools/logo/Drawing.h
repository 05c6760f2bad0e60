// Pictures drawn from geometry: signed distances to strokes and outlines, rendered with
// supersampling, so that a picture is exactly reproducible from the program that draws it.
#pragma once

#include "Png.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace drawing {

constexpr double kPi = 3.14159265358979323846;

struct Vec {
  double x, y;
};

inline double length(Vec v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// Distance from p to the segment a-b.
inline double segment(Vec p, Vec a, Vec b) {
  Vec ab{b.x - a.x, b.y - a.y}, ap{p.x - a.x, p.y - a.y};
  double t = std::clamp((ap.x * ab.x + ap.y * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.0, 1.0);
  return length({ap.x - t * ab.x, ap.y - t * ab.y});
}

// Distance from p to the arc of circle (c, r) from angle a0 to a1 (radians; with y pointing
// down the angles grow clockwise on screen).
inline double arc(Vec p, Vec c, double r, double a0, double a1) {
  double a = std::atan2(p.y - c.y, p.x - c.x);
  while (a < a0) a += 2 * kPi;
  if (a <= a1) return std::fabs(length({p.x - c.x, p.y - c.y}) - r);
  Vec e0{c.x + r * std::cos(a0), c.y + r * std::sin(a0)}, e1{c.x + r * std::cos(a1), c.y + r * std::sin(a1)};
  return std::min(length({p.x - e0.x, p.y - e0.y}), length({p.x - e1.x, p.y - e1.y}));
}

// Distance to the outline of a rounded rectangle, negative inside.
inline double roundedBox(Vec p, Vec centre, Vec half, double radius) {
  double qx = std::fabs(p.x - centre.x) - (half.x - radius), qy = std::fabs(p.y - centre.y) - (half.y - radius);
  double outside = length({std::max(qx, 0.0), std::max(qy, 0.0)});
  return outside + std::min(std::max(qx, qy), 0.0) - radius;
}

using Shape = std::function<double(Vec)>;   // signed distance: negative inside

// The union of several centre lines, stroked to a width.
inline Shape strokes(std::vector<std::function<double(Vec)>> parts, double width) {
  return [parts, width](Vec p) {
    double d = 1e9;
    for (const auto &f : parts) d = std::min(d, f(p));
    return d - width / 2;
  };
}

struct Color {
  double r, g, b;
};

// Layers from the back; each sample takes the colour of the topmost layer that covers it.
struct Layer {
  Shape shape;
  Color color;
};

inline imgconv::Image render(int width, int height, Color background, const std::vector<Layer> &layers) {
  imgconv::Image img;
  img.width = width;
  img.height = height;
  img.rgba.resize(size_t(width) * height * 4);
  constexpr int kSub = 4;
  for (int y = 0; y < height; y++) {
    for (int x = 0; x < width; x++) {
      Color sum{0, 0, 0};
      for (int sy = 0; sy < kSub; sy++) {
        for (int sx = 0; sx < kSub; sx++) {
          Vec p{x + (sx + 0.5) / kSub, y + (sy + 0.5) / kSub};
          Color c = background;
          for (const Layer &l : layers)
            if (l.shape(p) < 0) c = l.color;
          sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
        }
      }
      uint8_t *px = img.at(x, y);
      px[0] = uint8_t(std::lround(sum.r / (kSub * kSub)));
      px[1] = uint8_t(std::lround(sum.g / (kSub * kSub)));
      px[2] = uint8_t(std::lround(sum.b / (kSub * kSub)));
      px[3] = 255;
    }
  }
  return img;
}

}  // namespace drawing
