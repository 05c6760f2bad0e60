// Draws the pictures of the demonstration's samples from geometry:
//   ScaleR140.png  200x73, the dial of the scale sample: an arc of 90 degrees around a point
//                  140 pixels below the top, ticks and the numbers 0 to 8 (thousands of RPM),
//                  red from 7 on; the sample turns its needle about that point.
//   Receiver0.png  32x31, a telephone receiver resting (the phone button released)
//   Receiver1.png  32x31, the receiver lifted (pressed)
#include "Drawing.h"

#include <cstdio>
#include <string>

namespace {

using namespace drawing;

const Color kBlack{0, 0, 0}, kWhite{0xFF, 0xFF, 0xFF}, kRed{0xE0, 0x20, 0x20};

// A digit as seven segments in a box w x h with its top-left corner at (x, y).
std::vector<std::function<double(Vec)>> digit(int n, double x, double y, double w, double h) {
  static const char *const kSegments[10] = {"abcdef", "bc", "abged", "abgcd", "fgbc",
                                            "afgcd",  "afgedc", "abc", "abcdefg", "abcdfg"};
  const Vec tl{x, y}, tr{x + w, y}, ml{x, y + h / 2}, mr{x + w, y + h / 2}, bl{x, y + h}, br{x + w, y + h};
  std::vector<std::function<double(Vec)>> parts;
  auto seg = [&](Vec a, Vec b) { parts.push_back([=](Vec p) { return segment(p, a, b); }); };
  for (const char *c = kSegments[n]; *c; c++) {
    switch (*c) {
      case 'a': seg(tl, tr); break;
      case 'b': seg(tr, mr); break;
      case 'c': seg(mr, br); break;
      case 'd': seg(bl, br); break;
      case 'e': seg(ml, bl); break;
      case 'f': seg(tl, ml); break;
      case 'g': seg(ml, mr); break;
    }
  }
  return parts;
}

imgconv::Image scale() {
  const Vec pivot{100, 140};
  const double r = 118;
  // Screen angles grow clockwise; the dial runs from up-left (0) to up-right (8).
  const double a0 = -0.75 * kPi, a1 = -0.25 * kPi;
  auto at = [&](double a, double radius) {
    return Vec{pivot.x + radius * std::cos(a), pivot.y + radius * std::sin(a)};
  };
  std::vector<std::function<double(Vec)>> white, red;
  white.push_back([=](Vec p) { return arc(p, pivot, r, a0, a0 + (a1 - a0) * 7 / 8); });
  red.push_back([=](Vec p) { return arc(p, pivot, r, a0 + (a1 - a0) * 7 / 8, a1); });
  for (int i = 0; i <= 16; i++) {
    const double a = a0 + (a1 - a0) * i / 16;
    const Vec outer = at(a, r), inner = at(a, i % 2 ? r - 5 : r - 9);
    (i >= 14 ? red : white).push_back([=](Vec p) { return segment(p, outer, inner); });
  }
  std::vector<std::function<double(Vec)>> numbers;
  for (int n = 0; n <= 8; n++) {
    const Vec c = at(a0 + (a1 - a0) * n / 8, r + 11);
    for (auto &part : digit(n, c.x - 2.5, c.y - 4, 5, 8)) numbers.push_back(part);
  }
  return render(200, 73, kBlack,
                {{strokes(white, 2), kWhite}, {strokes(red, 2.5), kRed}, {strokes(numbers, 1.4), kWhite}});
}

// A receiver: two pads joined by a curved handle, turned by `turn` radians about the middle of
// the picture and moved up by `lift` pixels.
imgconv::Image receiver(double turn, double lift) {
  const Vec centre{16, 15.5};
  auto place = [=](Vec p) {   // from the picture into the receiver's own frame
    const double x = p.x - centre.x, y = p.y - centre.y + lift;
    return Vec{x * std::cos(turn) + y * std::sin(turn), -x * std::sin(turn) + y * std::cos(turn)};
  };
  Shape handle = [=](Vec p) { return arc(place(p), {0, 10}, 13, -0.82 * kPi, -0.18 * kPi) - 2.8; };
  Shape pads = [=](Vec p) {
    const Vec q = place(p);
    return std::min(roundedBox(q, {-11.5, 4}, {5, 4.5}, 2), roundedBox(q, {11.5, 4}, {5, 4.5}, 2));
  };
  return render(32, 31, kWhite, {{handle, kBlack}, {pads, kBlack}});
}

bool write(const std::string &dir, const char *name, const imgconv::Image &img) {
  std::string error;
  if (!imgconv::writePng(dir + "/" + name, img, error)) {
    std::fprintf(stderr, "sample_pictures: %s\n", error.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sample_pictures OUTPUT_DIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  const bool ok = write(dir, "ScaleR140.png", scale()) && write(dir, "Receiver0.png", receiver(0, 0)) &&
                  write(dir, "Receiver1.png", receiver(-0.45, 3));
  return ok ? 0 : 1;
}
