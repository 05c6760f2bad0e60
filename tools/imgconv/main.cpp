// imgconv: converts a PNG picture into C source for a GUI_BITMAP of the Orvane library.
#include "Emit.h"
#include "Encode.h"
#include "Panel.h"
#include "Png.h"
#include "Quantize.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

// The defaults quoted here are set elsewhere, in Options and in parse, so a change there has to be
// repeated in this text.
const char kUsage[] =
    "usage: orvane-imgconv [options] INPUT.png OUTPUT.c\n"
    "\n"
    "Converts a PNG picture into C source holding a GUI_BITMAP and its palette.\n"
    "\n"
    "options:\n"
    "  -b, --bpp N          bits per pixel: 1, 2, 4 or 8 (default 4: the panel shows 16 greys)\n"
    "  -c, --colors N       at most N palette colours (default and limit: 2^bpp)\n"
    "      --pad            write a palette of exactly 2^bpp entries, the unused ones black\n"
    "      --rle            compress: RLE4 at 4 bpp, RLE8 at 8 bpp\n"
    "      --dither         Floyd-Steinberg error diffusion (default: nearest colour only)\n"
    "      --transparent    pixels with alpha below 128 become index 0, drawn transparent\n"
    "      --background RRGGBB\n"
    "                       colour that partly transparent pixels are blended onto (default 000000)\n"
    "  -n, --name NAME      C name of the bitmap (default: bm followed by the input's file name)\n"
    "      --preview FILE   also write the picture as PNG as the 16-grey panel shows it\n"
    "  -q, --quiet          no summary line\n"
    "  -h, --help           this text\n"
    "      --version        the version of Orvane it belongs to\n"
    "\n"
    "Pictures with no more colours than allowed keep them exactly; others are reduced by\n"
    "median cut refined with k-means. The output compiles as C and as C++ and includes GUI.h.\n"
    "A warning names colours that the panel shows as one grey.\n";

// Holds raw choices while parse reads the arguments; once parse returns, bpp is 1, 2, 4 or 8,
// colors lies between 1 and 2^bpp, and name has passed isCIdentifier.
struct Options {
  int bpp = 4;
  int colors = 0;   // 0: 2^bpp
  bool pad = false, rle = false, dither = false, transparent = false, quiet = false;
  uint32_t background = 0;
  std::string name, preview, input, output;
};

// Ends the program with status 1, for files that cannot be read or written; usageError ends it
// with 2, so a calling script can tell the two apart.
[[noreturn]] void fail(const std::string &message) {
  std::fprintf(stderr, "orvane-imgconv: %s\n", message.c_str());
  std::exit(1);
}

[[noreturn]] void usageError(const std::string &message) {
  std::fprintf(stderr, "orvane-imgconv: %s\n(orvane-imgconv --help lists the options)\n", message.c_str());
  std::exit(2);
}

int parseInt(const std::string &option, const std::string &text) {
  char *end = nullptr;
  // strtol sets errno on overflow but never clears it, so a value left by an earlier call would
  // make a good number look bad.
  errno = 0;
  long v = std::strtol(text.c_str(), &end, 10);
  // The end pointer catches trailing text: "4x" stops at the x. Empty text needs its own test,
  // because there strtol stops at the terminating zero as if all had been read. The range keeps
  // the cast to int lossless.
  if (text.empty() || *end != '\0' || errno != 0 || v < -100000 || v > 100000)
    usageError(option + " wants a whole number, not \"" + text + "\"");
  return int(v);
}

// Reads all arguments first and checks combinations afterwards, so options may come in any order:
// --rle may stand before the --bpp 8 it depends on.
Options parse(int argc, char **argv) {
  Options o;
  std::vector<std::string> files;
  for (int i = 1; i < argc; i++) {
    std::string a = argv[i];
    // Captures i by reference and steps it past the value, so the loop does not read the value as
    // an argument of its own; call it once per option.
    auto value = [&]() -> std::string {
      // A value that is itself an option means the value was left out.
      if (i + 1 >= argc || std::strncmp(argv[i + 1], "--", 2) == 0) usageError(a + " needs a value");
      return argv[++i];
    };
    if (a == "-h" || a == "--help") {
      std::fputs(kUsage, stdout);
      std::exit(0);
    } else if (a == "--version") {
      std::printf("orvane-imgconv %s\n", ORVANE_VERSION);
      std::exit(0);
    } else if (a == "-b" || a == "--bpp") {
      o.bpp = parseInt(a, value());
    } else if (a == "-c" || a == "--colors") {
      o.colors = parseInt(a, value());
    } else if (a == "--pad") {
      o.pad = true;
    } else if (a == "--rle") {
      o.rle = true;
    } else if (a == "--dither") {
      o.dither = true;
    } else if (a == "--transparent") {
      o.transparent = true;
    } else if (a == "--background") {
      std::string v = value();
      if (!imgconv::parseRgbHex(v, o.background))
        usageError("--background wants six hex digits RRGGBB, not \"" + v + "\"");
    } else if (a == "-n" || a == "--name") {
      o.name = value();
    } else if (a == "--preview") {
      o.preview = value();
    } else if (a == "-q" || a == "--quiet") {
      o.quiet = true;
    } else if (a.size() > 1 && a[0] == '-') {
      usageError("unknown option " + a);
    } else {
      // A lone "-" also ends up here, as an ordinary file name.
      files.push_back(a);
    }
  }
  if (files.size() != 2) usageError("wants one input PNG and one output file");
  o.input = files[0];
  o.output = files[1];

  if (o.bpp != 1 && o.bpp != 2 && o.bpp != 4 && o.bpp != 8)
    usageError(std::to_string(o.bpp) + " bits per pixel: the library draws 1, 2, 4 or 8");
  // The shift relies on the check of bpp just above; the limits are 2, 4, 16 and 256.
  const int limit = 1 << o.bpp;
  // Has to come before the range checks, which would otherwise reject the 0 that stands for the
  // default.
  if (o.colors == 0) o.colors = limit;
  if (o.colors > limit)
    usageError(std::to_string(o.colors) + " colours do not fit in " + std::to_string(o.bpp) +
               " bits per pixel (at most " + std::to_string(limit) + ")");
  if (o.colors < 1) usageError("--colors must be at least 1");
  if (o.transparent && o.colors < 2)
    usageError("--transparent takes palette entry 0, so it needs at least 2 colours");
  // main relies on this check: with --rle it takes every depth other than 8 as RLE4.
  if (o.rle && o.bpp != 4 && o.bpp != 8)
    usageError("run-length output exists for 4 bpp (RLE4) and 8 bpp (RLE8), not " + std::to_string(o.bpp) + " bpp");

  if (o.name.empty()) {
    // Without a slash find_last_of gives npos, and adding 1 wraps to 0, so the whole string is
    // kept.
    std::string base = o.input.substr(o.input.find_last_of('/') + 1);
    // Cuts at the first dot, not the last: "dial.v2.png" gives "dial" and the name "bmdial".
    base = base.substr(0, base.find('.'));
    o.name = "bm" + base;
    if (!imgconv::isCIdentifier(o.name))
      usageError("\"" + o.name + "\" (from the file name) is no C name; choose one with --name");
  } else if (!imgconv::isCIdentifier(o.name)) {
    usageError("\"" + o.name + "\" is no C name");
  }
  return o;
}

std::string hexColor(uint32_t c) {
  char text[8];
  std::snprintf(text, sizeof text, "%02X%02X%02X", imgconv::redOf(c), imgconv::greenOf(c), imgconv::blueOf(c));
  return text;
}

// Colours that differ in the picture but look the same on the panel: say how many, and show
// the largest such group.
void warnSharedGreys(const imgconv::Indexed &indexed) {
  const std::vector<imgconv::GreyGroup> groups = imgconv::sharedGreys(indexed);
  // front() below needs at least one group. It is also taken as the largest, which relies on the
  // order sharedGreys returns.
  if (groups.empty()) return;
  size_t colors = 0;
  for (const imgconv::GreyGroup &g : groups) colors += g.colors.size();
  const imgconv::GreyGroup &top = groups.front();
  std::string example;
  // Lists at most three colours; a group of five prints three and then "...".
  for (size_t i = 0; i < top.colors.size() && i < 3; i++) example += (i ? ", " : "") + hexColor(top.colors[i]);
  if (top.colors.size() > 3) example += ", ...";
  std::fprintf(stderr,
               "imgconv: warning: %zu distinct colours share %zu grey%s on the %d-grey panel "
               "(%s all show as grey %d)\n",
               colors, groups.size(), groups.size() == 1 ? "" : "s", imgconv::kPanelGreys, example.c_str(), top.grey);
}

}  // namespace

int main(int argc, char **argv) {
  const Options o = parse(argc, argv);

  imgconv::Image image;
  std::string error;
  if (!imgconv::readPng(o.input, image, error)) fail(error);

  imgconv::QuantizeOptions q;
  q.maxColors = o.colors;
  q.dither = o.dither;
  q.transparent = o.transparent;
  q.background = o.background;
  imgconv::Indexed indexed = imgconv::quantize(image, q);

  imgconv::BitmapSource b;
  b.name = o.name;
  b.origin = o.input.substr(o.input.find_last_of('/') + 1);
  b.width = image.width;
  b.height = image.height;
  b.bitsPerPixel = o.bpp;
  b.palette = indexed.palette;
  // Five colours at 4 bpp gain eleven zero entries. Only b's palette grows, so the summary line
  // still counts the colours without padding.
  if (o.pad) b.palette.resize(size_t(1) << o.bpp, 0);
  b.hasTrans = indexed.hasTrans;
  // Plain rows leave b.compression at its default; the two run-length branches must set it
  // together with the data, so that both describe the same format.
  if (!o.rle) {
    b.data = imgconv::packRows(indexed.pixels, image.width, image.height, o.bpp);
  } else if (o.bpp == 8) {
    b.compression = imgconv::Compression::Rle8;
    b.data = imgconv::encodeRle8(indexed.pixels);
  } else {
    b.compression = imgconv::Compression::Rle4;
    b.data = imgconv::encodeRle4(indexed.pixels);
  }

  // Comes before the output file is opened, so a failed preview leaves an existing output file as
  // it was.
  if (!o.preview.empty() && !imgconv::writePng(o.preview, imgconv::panelPreview(indexed), error)) fail(error);
  warnSharedGreys(indexed);

  const std::string text = imgconv::emitSource(b);
  // Opening empties an existing file, so the text is built first. Binary mode keeps line ends the
  // same on every platform.
  std::ofstream out(o.output, std::ios::binary);
  if (!out) fail(o.output + ": cannot create: " + std::strerror(errno));
  out << text;
  // Closing flushes the buffered text, so a full disk may show only now; the stream has to be
  // tested after this, not before.
  out.close();
  if (!out) fail(o.output + ": cannot write");

  // The error is measured only for this line, so --quiet skips that work as well.
  if (!o.quiet) {
    double mse = imgconv::meanSquaredError(image, indexed, o.background);
    std::printf("%s: %s %dx%d, %zu colours, %zu bytes of pixel data, PSNR %.1f dB\n", o.output.c_str(),
                b.name.c_str(), b.width, b.height, indexed.palette.size(), b.data.size(), imgconv::psnr(mse));
  }
  return 0;
}
