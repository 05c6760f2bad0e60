// orvane-fontconv: turns a font file (TTF, OTF, PCF, BDF: whatever FreeType reads) into the
// library's font source: monospaced, proportional or anti-aliased proportional records, or the
// raw 16x16 GB2312 glyph table that the board keeps in flash.
#include "FontConv.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace fontconv {

// Since this never returns, callers go on after a failed check without an else branch or an error
// value to pass up.
[[noreturn]] void fail(const std::string &msg) {
  std::fprintf(stderr, "orvane-fontconv: %s\n", msg.c_str());
  std::exit(1);
}

// Base 0 lets strtol read the prefix, so "0x20" is 32 and "010" is octal 8. The whole string must
// be consumed; the empty string needs its own test because strtol stops at its terminator, which
// looks like success.
long parseNum(const std::string &s, const char *what) {
  char *end = nullptr;
  long v = std::strtol(s.c_str(), &end, 0);
  if (s.empty() || *end) fail(std::string("bad number '") + s + "' for " + what);
  return v;
}

Range parseRange(const std::string &s, const char *what) {
  // The search starts at the second character so that a leading minus stays part of the number.
  // "32-126" splits at index 2, while "-5" is read as one number and then turned down as below 0.
  auto dash = s.find('-', 1);
  Range r;
  if (dash == std::string::npos) {
    r.first = r.last = parseNum(s, what);
  } else {
    r.first = parseNum(s.substr(0, dash), what);
    r.last = parseNum(s.substr(dash + 1), what);
  }
  // Together with the next check this guarantees 0 <= first <= last <= 0xFFFF, so callers can loop
  // from first to last without testing again.
  if (r.first < 0 || r.last > 0xFFFF) fail(std::string("range '") + s + "' of " + what + " is outside 0..0xFFFF");
  if (r.last < r.first) fail(std::string("empty range '") + s + "' for " + what);
  return r;
}

// Two separators in a row give an empty element, but a trailing one adds nothing: "a,,b" has three
// elements and "a," has one. An empty string gives an empty list.
std::vector<std::string> split(const std::string &s, char sep) {
  std::vector<std::string> out;
  std::string cur;
  std::istringstream in(s);
  while (std::getline(in, cur, sep)) out.push_back(cur);
  return out;
}

// Keeps the order as written and any repeats, because position matters for the glyph array:
// "65,32-34" becomes 65, 32, 33, 34. An empty element between commas fails in parseNum.
std::vector<long> parseCodeList(const std::string &s, const char *what) {
  std::vector<long> codes;
  for (auto &part : split(s, ',')) {
    Range r = parseRange(part, what);
    for (long c = r.first; c <= r.last; c++) codes.push_back(c);
  }
  if (codes.empty()) fail(std::string("empty list for ") + what);
  return codes;
}

}  // namespace fontconv

namespace {

const char kUsage[] = R"(usage: orvane-fontconv [options] --font FILE --out FILE
       orvane-fontconv --help | --version

Converts a font that FreeType reads (TTF, OTF, PCF, BDF) into Orvane font source.

Source:
  --font FILE          the font file
  --size PX            pixel size; outline fonts need it, bitmap fonts use their own strike
  --fallback FILE      a second font for the codes the first one lacks (same size, Unicode)
  --raw-charmap        look codes up in the font's own encoding instead of Unicode
                       (GB2312 or JIS bitmap fonts)
  --map CODE=SRC       draw CODE with the source glyph SRC; A-B=S maps a range to S, S+1, ...
  --offset N           look every code not --map'ped up as code + N (e.g. -0x8080 for GB2312)
  --source TEXT        name of the source font, written into the output
  --licence TEXT       licence of the source font, written into the output

Target:
  --type T             mono | prop | aa2 | aa4 | aa | gb2312-table
                       (aa2, aa4: anti-aliased, 2 or 4 bits per pixel; aa: anti-aliased at
                       twice the resolution, 1 bit per sub-pixel; see Anti-aliased below)
  --ysize N            cell height in rows (default: ascent + descent of the font)
  --baseline N         row of the baseline inside the cell (default: bitmap fonts their ascent,
                       outline fonts the row that lets the ink of every glyph fit the cell)
  --clip               cut ink that falls outside the cell instead of failing
  --record SPEC        a font record to write, repeatable; SPEC is NAME:key=value;...
                       mono keys: ydist, mag (XxY), xdist
                       prop keys: ranges (A-B,C-D,... searched in that order; a last element
                       @NAME continues with the ranges of the proportional font NAME)
  --out FILE           output file (C++ source, or the binary table)

Monospaced:
  --cell W             cell width in pixels
  --xoffset N          columns to shift every glyph right inside the cell (default 0)
  --direct A-B         codes stored directly (default 32-126)
  --glyphs LIST        the glyph array in order, as codes A-B,C,... (default: the direct range)
  --latin1             add the ISO 8859-1 glyphs (accents as overlays) and the translation
                       list for the codes 144-255; needs --glyphs 32-127
  --trans A-B          a translation list for codes A-B pointing into --glyphs (-1 if absent)

Proportional:
  --width MIN-MAX      allowed glyph widths; narrower glyphs are padded, wider ones fail
  --crop               trim empty columns at both sides, leaving --gap columns on the right
  --gap N              columns after the ink when cropping (default 1)
  --space N            width of a glyph without ink when cropping (default: its advance)

Anti-aliased (proportional, with the proportional options):
  aa4 keeps 16 intensities a pixel, aa2 four (none, a third, two thirds, full); both draw in
  normal and transparent text mode. aa renders the glyphs at twice --size into 2 x --ysize rows
  of sub-pixels and needs --ysize; --size, --ysize, --baseline, --width, --gap and --space stay
  in display pixels. For example, a 4-bit font of ASCII:
    orvane-fontconv --type aa4 --font DejaVuSans.ttf --size 12 --ysize 16 \
      --record "GUI_FontSans16AA4:ranges=32-126" --out FSans16AA4.cpp

Exit status 0 on success, 1 on any error (with a message naming the cause).
)";

// Puts an argument in single quotes when it holds one of the listed characters. A single quote
// can't appear inside such quotes, so it closes them, adds an escaped quote and opens them again:
// it's becomes 'it'\''s'.
std::string quote(const std::string &a) {
  if (a.find_first_of(" ;'\"@$*?") == std::string::npos) return a;
  std::string q = "'";
  for (char c : a) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

}  // namespace

using namespace fontconv;

int main(int argc, char **argv) {
  Options o;
  // The command line is put together before parsing, from the arguments as typed; the doubling for
  // --type aa further down doesn't show in it. argv[0] is left out, so the text doesn't depend on
  // the path the tool was run by.
  o.command = "orvane_fontconv";
  for (int i = 1; i < argc; i++) o.command += " " + quote(argv[i]);
  if (argc < 2) {
    std::fputs(kUsage, stderr);
    return 1;
  }
  // Options are handled in the order given. Repeating one that holds a single value replaces the
  // earlier value, while --map and --record add up.
  for (int i = 1; i < argc; i++) {
    std::string a = argv[i];
    // Captures i by reference and moves it on to the value, so the loop doesn't take that value
    // for the next option.
    auto next = [&]() -> std::string {
      // A value that is itself an option means the value was left out (negative numbers have
      // one dash).
      if (i + 1 >= argc || std::strncmp(argv[i + 1], "--", 2) == 0) fail(a + " needs a value");
      return argv[++i];
    };
    if (a == "--help" || a == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (a == "--version") {
      std::printf("orvane-fontconv %s\n", ORVANE_VERSION);
      return 0;
    } else if (a == "--font") {
      o.fontPath = next();
    } else if (a == "--fallback") {
      o.fallbackPath = next();
    } else if (a == "--out") {
      o.outPath = next();
    } else if (a == "--type") {
      o.type = next();
    } else if (a == "--size") {
      o.size = (int)parseNum(next(), "--size");
    } else if (a == "--raw-charmap") {
      o.rawCharmap = true;
    } else if (a == "--map") {
      std::string v = next();
      auto eq = v.find('=');
      if (eq == std::string::npos) fail("--map needs CODE=SRC");
      Range r = parseRange(v.substr(0, eq), "--map");
      long s = parseNum(v.substr(eq + 1), "--map");
      // The source runs in step with the code: 0x41-0x43=0x61 maps 0x41 to 0x61, 0x42 to 0x62 and
      // 0x43 to 0x63. Where two --map options overlap, the later one wins.
      for (long c = r.first; c <= r.last; c++) o.map[c] = s + (c - r.first);
    } else if (a == "--offset") {
      o.offset = parseNum(next(), "--offset");
    } else if (a == "--source") {
      o.source = next();
    } else if (a == "--licence") {
      o.licence = next();
    } else if (a == "--ysize") {
      o.ysize = (int)parseNum(next(), "--ysize");
    } else if (a == "--baseline") {
      o.baseline = (int)parseNum(next(), "--baseline");
    } else if (a == "--clip") {
      o.clip = true;
    } else if (a == "--record") {
      o.records.push_back(next());
    } else if (a == "--cell") {
      o.cell = (int)parseNum(next(), "--cell");
    } else if (a == "--xoffset") {
      o.xoffset = (int)parseNum(next(), "--xoffset");
    } else if (a == "--direct") {
      o.direct = parseRange(next(), "--direct");
    } else if (a == "--glyphs") {
      o.glyphs = parseCodeList(next(), "--glyphs");
    } else if (a == "--latin1") {
      o.latin1 = true;
    } else if (a == "--trans") {
      o.trans = parseRange(next(), "--trans");
      // Kept as a separate flag since every range that parses is valid, 0-0 included, and none is
      // left over to mean "not given".
      o.haveTrans = true;
    } else if (a == "--width") {
      // Going through parseRange means the minimum can't exceed the maximum; a single number such
      // as 8 sets both, which fixes the width.
      Range r = parseRange(next(), "--width");
      o.minWidth = (int)r.first;
      o.maxWidth = (int)r.last;
    } else if (a == "--crop") {
      o.crop = true;
    } else if (a == "--gap") {
      o.gap = (int)parseNum(next(), "--gap");
    } else if (a == "--space") {
      o.space = (int)parseNum(next(), "--space");
    } else {
      fail("unknown option '" + a + "' (see --help)");
    }
  }
  if (o.fontPath.empty()) fail("no --font given (see --help)");
  if (o.outPath.empty()) fail("no --out given");
  if (o.type != "mono" && o.type != "prop" && o.type != "aa2" && o.type != "aa4" && o.type != "aa" &&
      o.type != "gb2312-table") {
    fail("--type must be mono, prop, aa2, aa4, aa or gb2312-table");
  }
  // A negative height stands for "not given" and passes here; the height the font ends up with is
  // checked once it is open.
  if (o.ysize == 0 || o.ysize > 255) fail("--ysize must be 1..255");
  if (o.type == "aa") {
    // Everything is rendered and measured in sub-pixels, two to a pixel each way.
    if (o.ysize <= 0) fail("--type aa needs --ysize");
    // Doubling has to happen before Font is built from these options. Size 12 with 16 rows becomes
    // size 24 with 32 rows of sub-pixels, and the glyph code then works in sub-pixels without
    // knowing it.
    o.size *= 2;
    o.ysize *= 2;
    // A negative baseline means it was not set and must stay recognisable as such; --space is
    // treated the same way below.
    if (o.baseline >= 0) o.baseline *= 2;
    o.minWidth *= 2;
    // The doubled limit is capped instead of refused: 100 becomes 200, but 200 becomes 255.
    o.maxWidth = std::min(o.maxWidth * 2, 255);
    o.gap *= 2;
    if (o.space >= 0) o.space *= 2;
  }
  if (o.cell > 32) fail("--cell must be 1..32");
  // Font takes the options as they stand now, so changes to them belong above this line.
  Font f(o);
  if (f.ysize() <= 0) fail("the font gives no cell height; give --ysize");
  if (o.type == "mono") {
    writeMono(o, f);
  } else if (o.type == "gb2312-table") {
    writeGb2312(o, f);
  } else {
    // The third argument is 1 for prop and aa, 2 for aa2 and 4 for aa4, the bits kept per pixel or
    // sub-pixel. The fourth is 2 for aa alone, matching the measures doubled above.
    writeProp(o, f, o.type == "prop" || o.type == "aa" ? 1 : o.type == "aa2" ? 2 : 4, o.type == "aa" ? 2 : 1);
  }
  return 0;
}

