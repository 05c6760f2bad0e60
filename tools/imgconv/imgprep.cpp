// imgprep: cuts a picture to the part wanted and scales it to the size a bitmap needs, so that
// source artwork (PNG, or PPM as djpeg writes it) becomes an opaque PNG for imgconv.
#include "Png.h"
#include "Quantize.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

const char kUsage[] =
    "usage: imgprep [--crop X,Y,W,H] --size W,H [--background RRGGBB] INPUT OUTPUT.png\n"
    "\n"
    "INPUT is a PNG or a binary PPM (P6, 8 bits). The crop rectangle (default: all of it) is\n"
    "scaled to the size by averaging the source area under each output pixel; transparent\n"
    "parts are blended onto the background (default 000000), so the output is opaque.\n";

// Exit code 1 stands for files that cannot be read or written, 2 for arguments that are wrong or
// do not fit the picture.
[[noreturn]] void fail(const std::string &m, int rc = 1) {
  std::fprintf(stderr, "imgprep: %s\n", m.c_str());
  std::exit(rc);
}

bool readPpm(const std::string &path, imgconv::Image &img, std::string &error) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int w = 0, h = 0, maxval = 0;
  if (!(in >> magic >> w >> h >> maxval) || magic != "P6" || maxval != 255 || w <= 0 || h <= 0 ||
      w > 65535 || h > 65535) {
    error = path + ": neither PNG nor an 8-bit binary PPM";
    return false;
  }
  // Extraction stops right behind maxval; the one whitespace byte that ends a PPM header must go,
  // or all samples would shift by one.
  in.get();
  std::vector<char> rgb(size_t(w) * h * 3);
  if (!in.read(rgb.data(), std::streamsize(rgb.size()))) {
    error = path + ": PPM data cut short";
    return false;
  }
  img.width = w;
  img.height = h;
  img.rgba.resize(size_t(w) * h * 4);
  for (size_t i = 0; i < size_t(w) * h; i++) {
    for (int k = 0; k < 3; k++) img.rgba[i * 4 + k] = uint8_t(rgb[i * 3 + k]);
    img.rgba[i * 4 + 3] = 255;
  }
  return true;
}

std::vector<int> numbers(const std::string &text, size_t count, const char *what) {
  std::vector<int> v;
  size_t pos = 0;
  // The <= lets a trailing comma through to the check: for "1,2," the last round starts at the
  // text's end, finds an empty part and fails. Empty text fails the same way.
  while (pos <= text.size()) {
    size_t comma = text.find(',', pos);
    std::string part = text.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos);
    char *end = nullptr;
    long n = std::strtol(part.c_str(), &end, 10);
    // strtol returns its limit on overflow, so huge numbers fall to the range check too. The bound
    // also keeps the crop sums in main far from int overflow.
    if (part.empty() || *end || n < 0 || n > 65535) fail(std::string(what) + " wants numbers, not \"" + text + "\"", 2);
    v.push_back(int(n));
    if (comma == std::string::npos) break;
    pos = comma + 1;
  }
  if (v.size() != count) fail(std::string(what) + " wants " + std::to_string(count) + " numbers", 2);
  return v;
}

}  // namespace

int main(int argc, char **argv) {
  std::vector<std::string> files;
  std::vector<int> crop, size;
  uint32_t background = 0;
  for (int i = 1; i < argc; i++) {
    std::string a = argv[i];
    // Advances i past the value, so the loop does not take it for an option or a file name, even
    // when it starts with a dash.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) fail(a + " needs a value", 2);
      return argv[++i];
    };
    if (a == "-h" || a == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (a == "--crop") {
      crop = numbers(value(), 4, "--crop");
    } else if (a == "--size") {
      size = numbers(value(), 2, "--size");
    } else if (a == "--background") {
      if (!imgconv::parseRgbHex(value(), background)) fail("--background wants RRGGBB", 2);
    } else if (a.size() > 1 && a[0] == '-') {
      fail("unknown option " + a + " (imgprep --help lists them)", 2);
    } else {
      files.push_back(a);
    }
  }
  if (files.size() != 2 || size.empty()) fail("wants --size, one input and one output (imgprep --help)", 2);
  if (size[0] == 0 || size[1] == 0) fail("--size must not be 0", 2);

  imgconv::Image src;
  std::string error;
  if (!imgconv::readPng(files[0], src, error)) {
    // readPpm overwrites error, so the PNG reason is kept. It is the one reported when the file
    // could not be opened or is a broken PNG; a file without the PNG signature gets the PPM
    // reader's message.
    std::string pngError = error;
    if (!readPpm(files[0], src, error)) fail(pngError.find("not a PNG") != std::string::npos ? error : pngError);
  }
  if (crop.empty()) crop = {0, 0, src.width, src.height};
  // The numbers are already known not to be negative, so only empty rectangles and the far edges
  // need a check.
  if (crop[2] == 0 || crop[3] == 0 || crop[0] + crop[2] > src.width || crop[1] + crop[3] > src.height)
    fail("the crop rectangle does not lie within the " + std::to_string(src.width) + "x" +
         std::to_string(src.height) + " picture", 2);

  const int bg[3] = {imgconv::redOf(background), imgconv::greenOf(background), imgconv::blueOf(background)};
  // Area average: each output pixel covers sx by sy source pixels, partly covered ones weighed.
  imgconv::Image out;
  out.width = size[0];
  out.height = size[1];
  // Filling with 255 sets the alpha for good, since only the three colour bytes are written below;
  // writePng therefore drops the alpha channel.
  out.rgba.assign(size_t(out.width) * out.height * 4, 255);
  // Cropping 100 columns to 40 gives sx = 2.5: output column 1 covers 2.5 to 5.0, which is half of
  // source column 2 and all of 3 and 4. When enlarging, sx is below 1 and an output pixel may lie
  // within a single source pixel.
  const double sx = double(crop[2]) / out.width, sy = double(crop[3]) / out.height;
  for (int y = 0; y < out.height; y++) {
    const double y0 = crop[1] + y * sy, y1 = y0 + sy;
    for (int x = 0; x < out.width; x++) {
      const double x0 = crop[0] + x * sx, x1 = x0 + sx;
      double sum[3] = {0, 0, 0}, total = 0;
      // Rounding can put y1 a hair past the picture's last row, and ceil would then add a row that
      // does not exist; the min stops that. The column loop does the same with src.width.
      for (int v = int(std::floor(y0)); v < std::min(int(std::ceil(y1)), src.height); v++) {
        const double wy = std::min(y1, v + 1.0) - std::max(y0, double(v));
        for (int u = int(std::floor(x0)); u < std::min(int(std::ceil(x1)), src.width); u++) {
          const double w = wy * (std::min(x1, u + 1.0) - std::max(x0, double(u)));
          const uint8_t *p = src.at(u, v);
          const double a = p[3] / 255.0;
          // Blending comes before averaging, so the colour stored under a fully transparent pixel
          // adds nothing and the background takes its place.
          for (int k = 0; k < 3; k++) sum[k] += w * (p[k] * a + bg[k] * (1 - a));
          total += w;
        }
      }
      // Dividing by the weight actually gathered, not by sx * sy, keeps the mean right when the
      // limits above cut off a sliver.
      for (int k = 0; k < 3; k++) out.at(x, y)[k] = uint8_t(std::clamp(int(std::lround(sum[k] / total)), 0, 255));
    }
  }
  if (!imgconv::writePng(files[1], out, error)) fail(error);
  return 0;
}
