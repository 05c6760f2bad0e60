// Draws the Nebrin board's start-up logo, 320x240: a chip-shaped mark with the board's "N" as a
// circuit trace, and the name set in round-stroked letters. Everything is geometry, rendered
// with 4x4 supersampling, so the picture is exactly reproducible from this file.
#include "Drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kWidth = 320, kHeight = 240;
using namespace drawing;

struct Wordmark {
  Shape shape;
  double width;
};

// The name in a geometric round-stroked face: stroke 6.5, x-height 30, ascender 42; bowls and
// arches share one radius, so the letters keep one rhythm.
Wordmark wordmark(double x, double baseline) {
  const double start = x;
  const double sw = 6.5, xh = 30, asc = 42, r = xh / 2 - 0.5;
  std::vector<std::function<double(Vec)>> parts;
  auto seg = [&](double x0, double y0, double x1, double y1) {
    parts.push_back([=](Vec p) { return segment(p, {x0, y0}, {x1, y1}); });
  };
  auto ring = [&](double cx, double cy, double rr, double a0, double a1) {
    parts.push_back([=](Vec p) { return arc(p, {cx, cy}, rr, a0, a1); });
  };
  const double top = baseline - asc + sw / 2, bot = baseline - sw / 2, mid = baseline - xh / 2;
  const double xtop = baseline - xh + sw / 2;
  // N
  seg(x, bot, x, top);
  seg(x, top, x + 30, bot);
  seg(x + 30, bot, x + 30, top);
  x += 30 + 15;
  // e: a ring open below its bar on the right (angles grow clockwise, y pointing down)
  const double cx = x + r;
  ring(cx, mid, r, 0.3 * kPi, 2 * kPi);
  seg(cx - r, mid, cx + r, mid);
  x += 2 * r + 14;
  // b
  seg(x, bot, x, top);
  ring(x + r, mid, r, 0, 2 * kPi);
  x += 2 * r + 14;
  // r
  seg(x, bot, x, xtop + 4);
  ring(x + r, xtop + r, r, kPi, 1.62 * kPi);
  x += r + 12;
  // i
  seg(x, bot, x, xtop);
  parts.push_back([=](Vec p) { return length({p.x - x, p.y - top}) - 0.6; });   // the dot
  x += 14;
  // n
  seg(x, bot, x, xtop);
  ring(x + r, xtop + r, r, kPi, 2 * kPi);
  seg(x + 2 * r, xtop + r, x + 2 * r, bot);
  return {strokes(parts, sw), x + 2 * r - start};
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: nebrin_logo OUTPUT.png\n");
    return 2;
  }
  // A flat background: on the 16-grey panel a gradient this gentle would show as bands.
  const Color background{0x10, 0x28, 0x3A};
  const Color teal{0x21, 0xB0, 0xA5}, pin{0x9A, 0xB0, 0xBE}, white{0xF4, 0xF7, 0xF9};

  // The mark: a chip body with four pins a side; the trace draws an N with a pad at each end.
  const Vec chip{160, 78};
  const double half = 40;
  Shape body = [=](Vec p) { return roundedBox(p, chip, {half, half}, 11); };
  Shape pins = [=](Vec p) {
    double d = 1e9;
    for (int i = 0; i < 4; i++) {
      double o = -24 + 16 * i;
      d = std::min(d, roundedBox(p, {chip.x + o, chip.y - half - 7}, {3.2, 6}, 1.5));
      d = std::min(d, roundedBox(p, {chip.x + o, chip.y + half + 7}, {3.2, 6}, 1.5));
      d = std::min(d, roundedBox(p, {chip.x - half - 7, chip.y + o}, {6, 3.2}, 1.5));
      d = std::min(d, roundedBox(p, {chip.x + half + 7, chip.y + o}, {6, 3.2}, 1.5));
    }
    return d;
  };
  const Vec n0{chip.x - 18, chip.y + 20}, n1{chip.x - 18, chip.y - 20}, n2{chip.x + 18, chip.y + 20},
      n3{chip.x + 18, chip.y - 20};
  Shape trace = [=](Vec p) {
    double d = std::min({segment(p, n0, n1), segment(p, n1, n2), segment(p, n2, n3)}) - 4.5;
    d = std::min(d, length({p.x - n0.x, p.y - n0.y}) - 7.5);
    return std::min(d, length({p.x - n3.x, p.y - n3.y}) - 7.5);
  };
  Shape padHoles = [=](Vec p) {
    return std::min(length({p.x - n0.x, p.y - n0.y}), length({p.x - n3.x, p.y - n3.y})) - 3;
  };
  const double nameWidth = wordmark(0, 188).width;
  const double wx = 160 - nameWidth / 2;
  Shape name = wordmark(wx, 188).shape;
  // A rule under the name with a pad at each end, like a trace on the board.
  Shape rule = [=](Vec p) {
    double d = segment(p, {wx + 6, 207}, {wx + nameWidth - 6, 207}) - 1.25;
    d = std::min(d, length({p.x - (wx + 2), p.y - 207}) - 3.5);
    return std::min(d, length({p.x - (wx + nameWidth - 2), p.y - 207}) - 3.5);
  };

  const std::vector<Layer> layers = {{pins, pin},        {body, teal}, {trace, background},
                                     {padHoles, teal},   {name, white}, {rule, teal}};
  const imgconv::Image img = render(kWidth, kHeight, background, layers);
  std::string error;
  if (!imgconv::writePng(argv[1], img, error)) {
    std::fprintf(stderr, "nebrin_logo: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
