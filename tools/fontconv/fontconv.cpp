// orvane_fontconv: turns a font file (TTF, OTF, PCF, BDF: whatever FreeType reads) into the
// library's font source: monospaced, proportional or anti-aliased proportional records, or the
// raw 16x16 GB2312 glyph table that the board keeps in flash.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char kUsage[] = R"(usage: orvane_fontconv [options] --font FILE --out FILE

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
  --type T             mono | prop | aa2 | aa4 | gb2312-table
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

Exit status 0 on success, 1 on any error (with a message naming the cause).
)";

[[noreturn]] void fail(const std::string &msg) {
  std::fprintf(stderr, "orvane_fontconv: %s\n", msg.c_str());
  std::exit(1);
}

long parseNum(const std::string &s, const char *what) {
  char *end = nullptr;
  long v = std::strtol(s.c_str(), &end, 0);
  if (s.empty() || *end) fail(std::string("bad number '") + s + "' for " + what);
  return v;
}

struct Range {
  long first, last;
};

Range parseRange(const std::string &s, const char *what) {
  auto dash = s.find('-', 1);
  Range r;
  if (dash == std::string::npos) {
    r.first = r.last = parseNum(s, what);
  } else {
    r.first = parseNum(s.substr(0, dash), what);
    r.last = parseNum(s.substr(dash + 1), what);
  }
  if (r.first < 0 || r.last > 0xFFFF) fail(std::string("range '") + s + "' of " + what + " is outside 0..0xFFFF");
  if (r.last < r.first) fail(std::string("empty range '") + s + "' for " + what);
  return r;
}

std::vector<std::string> split(const std::string &s, char sep) {
  std::vector<std::string> out;
  std::string cur;
  std::istringstream in(s);
  while (std::getline(in, cur, sep)) out.push_back(cur);
  return out;
}

std::vector<long> parseCodeList(const std::string &s, const char *what) {
  std::vector<long> codes;
  for (auto &part : split(s, ',')) {
    Range r = parseRange(part, what);
    for (long c = r.first; c <= r.last; c++) codes.push_back(c);
  }
  if (codes.empty()) fail(std::string("empty list for ") + what);
  return codes;
}

// A glyph as pixels, 0..255 coverage, in a cell of w x h.
struct Glyph {
  int w = 0, h = 0;
  std::vector<uint8_t> px;
  uint8_t at(int x, int y) const { return px[(size_t)(y * w + x)]; }
  uint8_t &at(int x, int y) { return px[(size_t)(y * w + x)]; }
  bool operator==(const Glyph &o) const { return w == o.w && h == o.h && px == o.px; }
  bool empty() const {
    return std::all_of(px.begin(), px.end(), [](uint8_t v) { return v == 0; });
  }
};

Glyph blank(int w, int h) {
  Glyph g;
  g.w = w;
  g.h = h;
  g.px.assign((size_t)(w * h), 0);
  return g;
}

Glyph minus(const Glyph &a, const Glyph &b) {
  Glyph g = a;
  for (size_t i = 0; i < g.px.size(); i++) {
    if (b.px[i]) g.px[i] = 0;
  }
  return g;
}

Glyph intersect(const Glyph &a, const Glyph &b) {
  Glyph g = a;
  for (size_t i = 0; i < g.px.size(); i++) {
    if (!b.px[i]) g.px[i] = 0;
  }
  return g;
}

struct Options {
  std::string fontPath, fallbackPath, outPath, type, source, licence;
  int size = 0;
  bool rawCharmap = false;
  std::map<long, long> map;
  long offset = 0;
  int ysize = -1, baseline = -1;
  bool clip = false;
  std::vector<std::string> records;
  int cell = 0, xoffset = 0;
  Range direct{32, 126};
  std::vector<long> glyphs;
  bool latin1 = false;
  bool haveTrans = false;
  Range trans{0, 0};
  int minWidth = 1, maxWidth = 255;
  bool crop = false;
  int gap = 1, space = -1;
  std::string command;
};

// A FreeType face at the requested size.
struct Face {
  FT_Face face = nullptr;
  int ascent = 0, descent = 0;
};

Face openFace(FT_Library lib, const std::string &path, int size, bool rawCharmap) {
  Face f;
  if (FT_New_Face(lib, path.c_str(), 0, &f.face)) {
    std::ifstream probe(path);
    fail(probe ? "cannot read '" + path + "' as a font" : "font file '" + path + "' not found");
  }
  if (FT_IS_SCALABLE(f.face)) {
    if (size <= 0) fail("'" + path + "' is an outline font: give --size");
    if (FT_Set_Pixel_Sizes(f.face, 0, (FT_UInt)size)) fail("cannot set pixel size " + std::to_string(size));
  } else if (f.face->num_fixed_sizes > 0) {
    int pick = 0;
    for (int i = 0; i < f.face->num_fixed_sizes; i++) {
      if (size > 0 && f.face->available_sizes[i].height == size) pick = i;
    }
    if (size > 0 && f.face->available_sizes[pick].height != size) {
      fail("'" + path + "' has no " + std::to_string(size) + " pixel strike");
    }
    if (FT_Select_Size(f.face, pick)) fail("cannot select the bitmap strike of '" + path + "'");
  }
  if (rawCharmap) {
    if (f.face->num_charmaps < 1) fail("'" + path + "' has no character map");
    FT_Set_Charmap(f.face, f.face->charmaps[0]);
  } else if (FT_Select_Charmap(f.face, FT_ENCODING_UNICODE)) {
    fail("'" + path + "' has no Unicode character map; try --raw-charmap");
  }
  f.ascent = (int)(f.face->size->metrics.ascender >> 6);
  f.descent = (int)(-f.face->size->metrics.descender >> 6);
  return f;
}

class Font {
 public:
  explicit Font(const Options &o) : o_(o) {
    if (FT_Init_FreeType(&lib_)) fail("cannot start FreeType");
    main_ = openFace(lib_, o.fontPath, o.size, o.rawCharmap);
    if (!o.fallbackPath.empty()) fallback_ = openFace(lib_, o.fallbackPath, o.size, false);
    baseline_ = o.baseline >= 0 ? o.baseline : main_.ascent;
  }
  ~Font() {
    if (fallback_.face) FT_Done_Face(fallback_.face);
    FT_Done_Face(main_.face);
    FT_Done_FreeType(lib_);
  }

  int ysize() const { return o_.ysize > 0 ? o_.ysize : main_.ascent + main_.descent; }
  int baseline() const { return baseline_; }
  std::string name() const {
    std::string n = main_.face->family_name ? main_.face->family_name : "?";
    if (main_.face->style_name) n += std::string(" ") + main_.face->style_name;
    return n;
  }

  bool has(long code) const { return glyphIndex(code).second != 0; }

  // Outline fonts without --baseline: place the baseline so that the ink of all the codes
  // fits the cell, or fail saying how many rows the ink needs.
  void fitBaseline(const std::vector<long> &codes) {
    if (o_.baseline >= 0 || !FT_IS_SCALABLE(main_.face)) return;
    int above = 0, below = 0;
    for (long c : codes) {
      auto [face, gi] = glyphIndex(c);
      if (!gi || !load(face, gi)) continue;
      const FT_GlyphSlot s = face->glyph;
      if (s->bitmap.rows == 0) continue;
      above = std::max(above, s->bitmap_top);
      below = std::max(below, (int)s->bitmap.rows - s->bitmap_top);
    }
    if (above + below > ysize()) {
      fail("size " + std::to_string(o_.size) + " does not fit: the ink needs " + std::to_string(above + below) +
           " rows, the cell has " + std::to_string(ysize()) + " (lower --size or give --baseline and --clip)");
    }
    baseline_ = above + (ysize() - above - below) / 2;
  }

  // The glyph of a code: ink placed against the baseline, the advance and the ink's columns.
  struct Raw {
    Glyph ink;   // cell height, width = right - left
    int left;    // column of ink.x == 0 relative to the pen position
    int advance;
  };

  Raw raw(long code) const {
    auto [face, gi] = glyphIndex(code);
    if (!gi) fail("the font has no glyph for code " + hex(code) + srcNote(code));
    if (!load(face, gi)) fail("cannot render the glyph for code " + hex(code));
    FT_GlyphSlot s = face->glyph;
    const FT_Bitmap &b = s->bitmap;
    Raw r;
    r.left = s->bitmap_left;
    r.advance = (int)((s->advance.x + 32) >> 6);
    r.ink = blank((int)b.width, ysize());
    int top = baseline() - s->bitmap_top;
    for (int y = 0; y < (int)b.rows; y++) {
      const unsigned char *row = b.buffer + y * b.pitch;
      for (int x = 0; x < (int)b.width; x++) {
        int v = b.pixel_mode == FT_PIXEL_MODE_MONO ? ((row[x >> 3] >> (7 - (x & 7))) & 1) * 255 : row[x];
        if (!v) continue;
        int cy = top + y;
        if (cy < 0 || cy >= ysize()) {
          if (o_.clip) continue;
          fail("code " + hex(code) + " does not fit: ink on row " + std::to_string(cy) + " of a " +
               std::to_string(ysize()) + "-row cell (change --size, --ysize or --baseline, or --clip)");
        }
        r.ink.at(x, cy) = (uint8_t)v;
      }
    }
    return r;
  }

  static std::string hex(long c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%04lX", c);
    return buf;
  }

 private:
  bool load(FT_Face face, FT_UInt gi) const {
    const bool aa = o_.type == "aa2" || o_.type == "aa4";
    return !FT_Load_Glyph(face, gi, FT_LOAD_RENDER | (aa ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO));
  }
  std::pair<FT_Face, FT_UInt> glyphIndex(long code) const {
    FT_UInt gi = FT_Get_Char_Index(main_.face, (FT_ULong)sourceCode(code));
    if (gi || !fallback_.face) return {main_.face, gi};
    return {fallback_.face, FT_Get_Char_Index(fallback_.face, (FT_ULong)sourceCode(code))};
  }
  long sourceCode(long code) const {
    auto it = o_.map.find(code);
    return it == o_.map.end() ? code + o_.offset : it->second;
  }
  std::string srcNote(long code) const {
    long s = sourceCode(code);
    return s == code ? std::string() : " (source code " + hex(s) + ")";
  }

  const Options &o_;
  FT_Library lib_ = nullptr;
  Face main_, fallback_;
  int baseline_ = 0;
};

// A glyph in a fixed cell: the ink shifted by its bearing plus --xoffset.
Glyph monoGlyph(const Font &f, const Options &o, long code) {
  Font::Raw r = f.raw(code);
  Glyph g = blank(o.cell, f.ysize());
  for (int y = 0; y < r.ink.h; y++) {
    for (int x = 0; x < r.ink.w; x++) {
      if (!r.ink.at(x, y)) continue;
      int cx = x + r.left + o.xoffset;
      if (cx < 0 || cx >= o.cell) {
        if (o.clip) continue;
        fail("code " + Font::hex(code) + " does not fit: ink in column " + std::to_string(cx) + " of a " +
             std::to_string(o.cell) + "-column cell (change --cell or --xoffset, or --clip)");
      }
      g.at(cx, y) = r.ink.at(x, y);
    }
  }
  return g;
}

// A proportional glyph: the advance, widened where the ink reaches beyond it, or the ink alone
// when cropping; then padded to the smallest allowed width.
Glyph propGlyph(const Font &f, const Options &o, long code) {
  Font::Raw r = f.raw(code);
  int x0, width;
  if (o.crop) {
    int l = r.ink.w, rr = -1;
    for (int y = 0; y < r.ink.h; y++) {
      for (int x = 0; x < r.ink.w; x++) {
        if (r.ink.at(x, y)) {
          l = std::min(l, x);
          rr = std::max(rr, x);
        }
      }
    }
    if (rr < 0) {
      x0 = 0;
      width = o.space > 0 ? o.space : r.advance;
    } else {
      x0 = -l;
      width = rr - l + 1 + o.gap;
    }
  } else {
    int cellLeft = std::min(0, r.left);
    int cellRight = std::max(r.advance, r.left + r.ink.w);
    x0 = r.left - cellLeft;
    width = cellRight - cellLeft;
  }
  int pad = 0;
  if (width < o.minWidth) {
    pad = (o.minWidth - width) / 2;
    width = o.minWidth;
  }
  if (width > o.maxWidth) {
    fail("code " + Font::hex(code) + " does not fit: " + std::to_string(width) + " columns wide, at most " +
         std::to_string(o.maxWidth) + " allowed (change --size or --width)");
  }
  Glyph g = blank(width, f.ysize());
  for (int y = 0; y < r.ink.h; y++) {
    for (int x = 0; x < r.ink.w; x++) {
      if (r.ink.at(x, y)) g.at(x + x0 + pad, y) = r.ink.at(x, y);
    }
  }
  return g;
}

// Pixel rows as bytes, most significant bit (or pixel) leftmost.
std::vector<uint8_t> pack(const Glyph &g, int bpp, int bytesPerLine) {
  std::vector<uint8_t> out((size_t)(bytesPerLine * g.h), 0);
  const int ppb = 8 / bpp;
  const int maxv = (1 << bpp) - 1;
  for (int y = 0; y < g.h; y++) {
    for (int x = 0; x < g.w; x++) {
      int v = g.at(x, y);
      int q = bpp == 1 ? (v >= 128) : (v * maxv + 127) / 255;
      int shift = (ppb - 1 - x % ppb) * bpp;
      out[(size_t)(y * bytesPerLine + x / ppb)] |= (uint8_t)(q << shift);
    }
  }
  return out;
}

std::string rowPicture(const Glyph &g, int y, int bpp) {
  static const char shades[] = " .:-=+*#%@";
  std::string s;
  for (int x = 0; x < g.w; x++) {
    int v = g.at(x, y);
    if (bpp == 1) {
      s += v >= 128 ? 'X' : '_';
    } else {
      s += v ? shades[1 + v * 8 / 255] : '_';
    }
  }
  return s;
}

std::string codeComment(long c) {
  std::string s = Font::hex(c);
  if (c > 32 && c < 127 && c != '\\') s += std::string(" '") + (char)c + "'";
  return s;
}

void writeBytes(std::ostream &out, const Glyph &g, int bpp, int bytesPerLine) {
  auto bytes = pack(g, bpp, bytesPerLine);
  for (int y = 0; y < g.h; y++) {
    out << "  ";
    for (int b = 0; b < bytesPerLine; b++) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "0x%02X,", bytes[(size_t)(y * bytesPerLine + b)]);
      out << buf << (b + 1 < bytesPerLine ? " " : "");
    }
    out << "  // " << rowPicture(g, y, bpp) << "\n";
  }
}

void writeHeader(std::ostream &out, const Options &o, const Font &f, const std::vector<std::string> &names) {
  out << "// ";
  for (size_t i = 0; i < names.size(); i++) out << (i ? ", " : "") << names[i];
  out << ": generated by orvane_fontconv, do not edit.\n";
  out << "// Source: " << (o.source.empty() ? f.name() : o.source) << "\n";
  out << "// Licence: " << (o.licence.empty() ? std::string("see the source font") : o.licence) << "\n";
  out << "// Regenerate with scripts/regen-fonts, which runs:\n//   " << o.command << "\n";
  out << "#include \"GUI.h\"\n\n";
}

struct Record {
  std::string name;
  std::map<std::string, std::string> kv;
};

Record parseRecord(const std::string &spec) {
  Record r;
  auto colon = spec.find(':');
  r.name = spec.substr(0, colon);
  if (r.name.empty()) fail("--record needs a name");
  if (colon != std::string::npos) {
    for (auto &kv : split(spec.substr(colon + 1), ';')) {
      auto eq = kv.find('=');
      if (eq == std::string::npos) fail("--record " + r.name + ": '" + kv + "' is not key=value");
      r.kv[kv.substr(0, eq)] = kv.substr(eq + 1);
    }
  }
  return r;
}

std::string stem(const std::string &name) {
  return name.rfind("GUI_", 0) == 0 ? name.substr(4) : name;
}

// The shared ISO 8859-1 layout of the monospaced fonts: 96 glyphs for 32..127, then accents,
// letter forms, bases of accented capitals (shortened where the source shortens them) and
// symbols; accented letters are a base glyph with an accent glyph laid over it.
struct Latin1 {
  std::vector<Glyph> extra;                 // glyphs 96..162
  std::vector<std::string> roles;
  std::vector<std::pair<int, int>> list;    // entries for 144..255
};

Latin1 buildLatin1(const Font &f, const Options &o, const std::vector<Glyph> &ascii) {
  auto g = [&](long c) { return monoGlyph(f, o, c); };
  auto A = [&](char c) { return ascii[(size_t)(c - 32)]; };
  auto common = [&](long first, long last) {
    Glyph r = g(first);
    for (long c = first + 1; c <= last; c++) r = intersect(r, g(c));
    return r;
  };
  const int kSymbolSlots[29] = {108, 109, 110, 111, 112, 120, 134, 135, 136, 137, 138, 139, 140, 141, 142,
                                143, 144, 145, 146, 147, 148, 149, 150, 151, 152, 153, 154, 155, 156};
  std::vector<long> symbols;
  for (long c = 161; c <= 191; c++) {
    if (c != 173 && c != 184) symbols.push_back(c);
  }
  std::map<int, Glyph> at;
  // Accents are what an accented letter has beyond the body all its variants share; that body
  // may sit lower than the plain letter where the source shortens accented letters.
  const Glyph lowerA = common(0xE0, 0xE5);
  for (int i = 0; i < 6; i++) at[96 + i] = minus(g(0xE0 + i), lowerA);   // grave acute circ tilde diaer ring
  at[102] = g(0xE6);
  at[103] = g(0xF0);
  at[104] = g(0xF8);
  at[105] = g(0xFE);
  at[106] = g(0xDF);
  at[107] = common(0xEC, 0xEF);   // dotless i: what the four accented i have in common
  at[113] = common(0xC8, 0xCB);   // E, A, I, O, U under a capital accent
  at[114] = common(0xC0, 0xC5);
  at[115] = common(0xCC, 0xCF);
  at[116] = common(0xD2, 0xD6);
  at[117] = common(0xD9, 0xDC);
  at[121] = minus(g(0xC8), at[113]);
  at[122] = minus(g(0xC9), at[113]);
  at[123] = minus(g(0xCA), at[113]);
  at[124] = minus(g(0xC3), at[114]);
  at[125] = minus(g(0xC7), A('C'));
  at[126] = minus(g(0xCB), at[113]);
  at[127] = minus(g(0xC5), at[114]);
  at[118] = minus(g(0xD1), at[124]);
  at[119] = minus(g(0xDD), at[122]);
  at[128] = g(0xC6);
  at[129] = g(0xD0);
  at[130] = g(0xD8);
  at[131] = g(0xDE);
  at[132] = g(0xD7);
  at[133] = g(0xF7);
  for (size_t i = 0; i < symbols.size(); i++) at[kSymbolSlots[i]] = g(symbols[i]);
  for (int i = 0; i < 6; i++) at[157 + i] = g(144 + i);
  std::map<int, std::string> role = {
      {96, "grave accent"}, {97, "acute accent"}, {98, "circumflex"}, {99, "tilde"}, {100, "diaeresis"},
      {101, "ring"}, {102, "U+00E6"}, {103, "U+00F0"}, {104, "U+00F8"}, {105, "U+00FE"}, {106, "U+00DF"},
      {107, "dotless i"}, {113, "E under an accent"}, {114, "A under an accent"}, {115, "I under an accent"},
      {116, "O under an accent"}, {117, "U under an accent"}, {118, "N under an accent"},
      {119, "Y under an accent"}, {121, "capital grave accent"}, {122, "capital acute accent"},
      {123, "capital circumflex"}, {124, "capital tilde"}, {125, "cedilla"}, {126, "capital diaeresis"},
      {127, "capital ring"}, {128, "U+00C6"}, {129, "U+00D0"}, {130, "U+00D8"}, {131, "U+00DE"},
      {132, "U+00D7"}, {133, "U+00F7"}};
  for (size_t i = 0; i < symbols.size(); i++) role[kSymbolSlots[i]] = "U+00" + Font::hex(symbols[i]).substr(4);
  for (int i = 0; i < 6; i++) role[157 + i] = "for code " + std::to_string(144 + i);
  Latin1 l;
  for (int i = 96; i <= 162; i++) {
    if (!at.count(i)) fail("internal: ISO 8859-1 layout has no glyph " + std::to_string(i));
    l.extra.push_back(at[i]);
    l.roles.push_back(role[i]);
  }
  std::map<long, std::pair<int, int>> e;
  for (int i = 0; i < 6; i++) e[144 + i] = {157 + i, -1};
  for (long c = 150; c <= 159; c++) e[c] = {-1, -1};
  e[160] = {0, -1};
  e[173] = {'-' - 32, -1};
  e[184] = {125, -1};
  for (size_t i = 0; i < symbols.size(); i++) e[symbols[i]] = {kSymbolSlots[i], -1};
  const int capAcc[6] = {121, 122, 123, 124, 126, 127};   // grave acute circ tilde diaer ring
  const int capAcc4[4] = {121, 122, 123, 126};            // grave acute circ diaer
  const int capAcc5[5] = {121, 122, 123, 124, 126};
  const int lowAcc4[4] = {96, 97, 98, 100};
  for (int i = 0; i < 6; i++) e[0xC0 + i] = {114, capAcc[i]};
  e[0xC6] = {128, -1};
  e[0xC7] = {'C' - 32, 125};
  for (int i = 0; i < 4; i++) e[0xC8 + i] = {113, capAcc4[i]};
  for (int i = 0; i < 4; i++) e[0xCC + i] = {115, capAcc4[i]};
  e[0xD0] = {129, -1};
  e[0xD1] = {118, 124};
  for (int i = 0; i < 5; i++) e[0xD2 + i] = {116, capAcc5[i]};
  e[0xD7] = {132, -1};
  e[0xD8] = {130, -1};
  for (int i = 0; i < 4; i++) e[0xD9 + i] = {117, capAcc4[i]};
  e[0xDD] = {119, 122};
  e[0xDE] = {131, -1};
  e[0xDF] = {106, -1};
  for (int i = 0; i < 6; i++) e[0xE0 + i] = {'a' - 32, 96 + i};
  e[0xE6] = {102, -1};
  e[0xE7] = {'c' - 32, 125};
  for (int i = 0; i < 4; i++) e[0xE8 + i] = {'e' - 32, lowAcc4[i]};
  for (int i = 0; i < 4; i++) e[0xEC + i] = {107, lowAcc4[i]};
  e[0xF0] = {103, -1};
  e[0xF1] = {'n' - 32, 99};
  for (int i = 0; i < 5; i++) e[0xF2 + i] = {'o' - 32, 96 + i};
  e[0xF7] = {133, -1};
  e[0xF8] = {104, -1};
  for (int i = 0; i < 4; i++) e[0xF9 + i] = {'u' - 32, lowAcc4[i]};
  e[0xFD] = {'y' - 32, 97};
  e[0xFE] = {105, -1};
  e[0xFF] = {'y' - 32, 100};
  for (long c = 144; c <= 255; c++) {
    if (!e.count(c)) fail("internal: ISO 8859-1 layout misses code " + std::to_string(c));
    l.list.push_back(e[c]);
  }
  return l;
}

void writeMono(const Options &o, Font &f) {
  if (o.cell <= 0) fail("--type mono needs --cell");
  if (o.records.empty()) fail("give at least one --record");
  std::vector<long> glyphCodes = o.glyphs;
  if (glyphCodes.empty()) {
    for (long c = o.direct.first; c <= o.direct.last; c++) glyphCodes.push_back(c);
  }
  std::vector<long> inked = glyphCodes;
  if (o.latin1) {
    for (long c = 144; c <= 255; c++) {
      if (c < 150 || c > 160) inked.push_back(c);
    }
  }
  f.fitBaseline(inked);
  std::vector<Glyph> glyphs;
  for (long c : glyphCodes) glyphs.push_back(monoGlyph(f, o, c));
  std::vector<std::string> comments;
  for (long c : glyphCodes) comments.push_back(codeComment(c));
  std::vector<std::pair<int, int>> list;
  long transFirst = 0, transLast = -1;
  if (o.latin1) {
    if (glyphCodes.size() != 96 || glyphCodes.front() != 32) fail("--latin1 needs --glyphs 32-127");
    Latin1 l = buildLatin1(f, o, glyphs);
    for (size_t i = 0; i < l.extra.size(); i++) {
      comments.push_back(l.roles[i]);
      glyphs.push_back(l.extra[i]);
    }
    list = l.list;
    transFirst = 144;
    transLast = 255;
  } else if (o.haveTrans) {
    transFirst = o.trans.first;
    transLast = o.trans.last;
    for (long c = transFirst; c <= transLast; c++) {
      auto it = std::find(glyphCodes.begin(), glyphCodes.end(), c);
      list.push_back({it == glyphCodes.end() ? -1 : (int)(it - glyphCodes.begin()), -1});
    }
  }
  const long directCount = o.direct.last - o.direct.first + 1;
  if (directCount > (long)glyphs.size()) fail("the direct range needs more glyphs than --glyphs gives");
  const int bpl = (o.cell + 7) / 8;
  std::vector<std::string> names;
  for (auto &spec : o.records) names.push_back(parseRecord(spec).name);
  std::ofstream out(o.outPath);
  if (!out) fail("cannot write '" + o.outPath + "'");
  writeHeader(out, o, f, names);
  const std::string id = stem(names.front());
  out << "static const U8 _ac" << id << "[" << glyphs.size() << " * " << f.ysize() << " * " << bpl << "] = {\n";
  for (size_t i = 0; i < glyphs.size(); i++) {
    out << "  // glyph " << i << ": " << comments[i] << "\n";
    writeBytes(out, glyphs[i], 1, bpl);
  }
  out << "};\n\n";
  if (!list.empty()) {
    out << "static const GUI_FONT_TRANSLIST _aTransList" << id << "[" << list.size() << "] = {\n";
    for (size_t i = 0; i < list.size(); i++) {
      out << "  {" << list[i].first << ", " << list[i].second << "},   // " << Font::hex(transFirst + (long)i)
          << "\n";
    }
    out << "};\n\n";
    out << "static const GUI_FONT_TRANSINFO _TransInfo" << id << " = {" << transFirst << ", " << transLast
        << ", _aTransList" << id << "};\n\n";
  }
  std::map<std::string, std::string> monoSeen;
  for (auto &spec : o.records) {
    Record r = parseRecord(spec);
    int xmag = 1, ymag = 1;
    if (r.kv.count("mag")) {
      auto xy = split(r.kv["mag"], 'x');
      if (xy.size() != 2) fail("--record " + r.name + ": mag must be XxY");
      xmag = (int)parseNum(xy[0], "mag");
      ymag = (int)parseNum(xy[1], "mag");
    }
    int ydist = r.kv.count("ydist") ? (int)parseNum(r.kv["ydist"], "ydist") : f.ysize();
    int xdist = r.kv.count("xdist") ? (int)parseNum(r.kv["xdist"], "xdist") : o.cell;
    if (ydist < f.ysize()) fail("--record " + r.name + ": ydist below the cell height");
    std::string key = std::to_string(xdist);
    std::string mono;
    if (monoSeen.count(key)) {
      mono = monoSeen[key];
    } else {
      mono = "_Mono" + stem(r.name);
      monoSeen[key] = mono;
      out << "static const GUI_FONT_MONO " << mono << " = {\n  _ac" << id << ", _ac" << id << ", "
          << (list.empty() ? std::string("NULL") : "&_TransInfo" + id) << ", " << o.direct.first << ", "
          << o.direct.last << ", " << o.cell << ", " << xdist << ", " << bpl << "};\n\n";
    }
    out << "extern \"C\" const GUI_FONT " << r.name << " = {\n  GUI_FONTTYPE_MONO, " << f.ysize() << ", " << ydist
        << ", " << xmag << ", " << ymag << ", {&" << mono << "}, 0};\n";
  }
}

void writeProp(const Options &o, Font &f, int bpp) {
  if (o.records.empty()) fail("give at least one --record");
  struct Rec {
    std::string name;
    std::vector<Range> ranges;
    std::string tail;   // another font whose ranges follow
  };
  std::vector<Rec> recs;
  std::vector<std::pair<long, long>> distinct;   // ranges with glyphs, in first use order
  for (auto &spec : o.records) {
    Record r = parseRecord(spec);
    if (!r.kv.count("ranges")) fail("--record " + r.name + " needs ranges=...");
    Rec rec{r.name, {}, {}};
    auto parts = split(r.kv["ranges"], ',');
    for (size_t i = 0; i < parts.size(); i++) {
      if (!parts[i].empty() && parts[i][0] == '@') {
        if (i + 1 != parts.size()) fail("--record " + r.name + ": @FONT must come last");
        rec.tail = parts[i].substr(1);
        continue;
      }
      Range rg = parseRange(parts[i], "ranges");
      rec.ranges.push_back(rg);
      if (std::find(distinct.begin(), distinct.end(), std::make_pair(rg.first, rg.last)) == distinct.end()) {
        distinct.push_back({rg.first, rg.last});
      }
    }
    if (rec.ranges.empty()) fail("--record " + r.name + ": empty range list");
    recs.push_back(rec);
  }
  std::vector<long> inked;
  for (auto &d : distinct) {
    for (long c = d.first; c <= d.second; c++) inked.push_back(c);
  }
  f.fitBaseline(inked);
  std::vector<std::string> names;
  for (auto &r : recs) names.push_back(r.name);
  std::ofstream out(o.outPath);
  if (!out) fail("cannot write '" + o.outPath + "'");
  writeHeader(out, o, f, names);
  const std::string id = stem(names.front());
  auto rid = [&](long a, long b) { return id + "_" + Font::hex(a).substr(2) + "_" + Font::hex(b).substr(2); };
  // Each code's bitmap is written once, also when overlapping ranges both hold it.
  std::map<long, std::pair<Glyph, int>> done;
  for (auto &d : distinct) {
    std::vector<std::pair<Glyph, int>> gl;
    for (long c = d.first; c <= d.second; c++) {
      if (!done.count(c)) {
        Glyph g = propGlyph(f, o, c);
        int bpl = (g.w * bpp + 7) / 8;
        out << "static const U8 _ac" << id << "_" << Font::hex(c).substr(2) << "[" << g.h * bpl << "] = {   // "
            << codeComment(c) << "\n";
        writeBytes(out, g, bpp, bpl);
        out << "};\n";
        done[c] = {g, bpl};
      }
      gl.push_back(done[c]);
    }
    out << "\nstatic const GUI_CHARINFO _aCharInfo" << rid(d.first, d.second) << "[" << gl.size() << "] = {\n";
    for (size_t i = 0; i < gl.size(); i++) {
      out << "  {" << gl[i].first.w << ", " << gl[i].first.w << ", " << gl[i].second << ", _ac" << id << "_"
          << Font::hex(d.first + (long)i).substr(2) << "},\n";
    }
    out << "};\n\n";
  }
  // Range records are built from the end of each list, so that a list ending like a shorter
  // one (ASCII after ISO 8859-1) shares its records.
  std::vector<size_t> order(recs.size());
  for (size_t i = 0; i < order.size(); i++) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return recs[a].ranges.size() < recs[b].ranges.size(); });
  std::map<std::string, std::string> nodeVar;   // (range, next) -> variable
  std::map<std::string, std::string> head;      // record -> its first range record
  std::set<std::string> externs;
  for (size_t k : order) {
    const Rec &r = recs[k];
    if (!r.tail.empty() && !externs.count(r.tail)) {
      out << "extern \"C\" const GUI_FONT_PROP " << r.tail << "__Prop;\n";
      externs.insert(r.tail);
    }
    std::string next = r.tail.empty() ? "NULL" : "&" + r.tail + "__Prop";
    for (size_t i = r.ranges.size(); i-- > 0;) {
      const Range &rg = r.ranges[i];
      std::string key = rid(rg.first, rg.last) + "->" + next;
      std::string var;
      if (i == 0) {
        var = r.name + "__Prop";
        out << "extern \"C\" const GUI_FONT_PROP " << var;
      } else if (nodeVar.count(key)) {
        next = "&" + nodeVar[key];
        continue;
      } else {
        var = "_Prop" + rid(rg.first, rg.last) + "_" + std::to_string(nodeVar.size());
        out << "static const GUI_FONT_PROP " << var;
      }
      out << " = {" << rg.first << ", " << rg.last << ", _aCharInfo" << rid(rg.first, rg.last) << ", " << next
          << "};\n";
      if (!nodeVar.count(key)) nodeVar[key] = var;
      next = "&" + var;
    }
    head[r.name] = next;
  }
  out << "\n";
  for (auto &r : recs) {
    const std::string next = head[r.name];
    const char *type = bpp == 1 ? "GUI_FONTTYPE_PROP" : bpp == 2 ? "GUI_FONTTYPE_PROP_AA2" : "GUI_FONTTYPE_PROP_AA4";
    out << "extern \"C\" const GUI_FONT " << r.name << " = {\n  " << type << ", " << f.ysize() << ", " << f.ysize()
        << ", 1, 1, {" << next << "}, 0};\n\n";
  }
}

void writeGb2312(const Options &o, const Font &f) {
  Options m = o;
  if (m.cell <= 0) m.cell = 16;
  if (f.ysize() != 16 || m.cell != 16) fail("the GB2312 table holds 16 x 16 glyphs; give --ysize 16");
  std::vector<uint8_t> table;
  int drawn = 0;
  for (int row = 0xA1; row <= 0xFE; row++) {
    for (int col = 0xA1; col <= 0xFE; col++) {
      long code = row << 8 | col;
      Glyph g = f.has(code) ? monoGlyph(f, m, code) : blank(16, 16);
      drawn += f.has(code);
      auto bytes = pack(g, 1, 2);
      table.insert(table.end(), bytes.begin(), bytes.end());
    }
  }
  if (!drawn) fail("the font has no glyph in the GB2312 rows (does --map reach its codes?)");
  std::ofstream out(o.outPath, std::ios::binary);
  if (!out) fail("cannot write '" + o.outPath + "'");
  out.write(reinterpret_cast<const char *>(table.data()), (std::streamsize)table.size());
  std::printf("%s: %zu bytes, %d glyphs\n", o.outPath.c_str(), table.size(), drawn);
}

std::string quote(const std::string &a) {
  if (a.find_first_of(" ;'\"@$*?") == std::string::npos) return a;
  std::string q = "'";
  for (char c : a) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

}  // namespace

int main(int argc, char **argv) {
  Options o;
  o.command = "orvane_fontconv";
  for (int i = 1; i < argc; i++) o.command += " " + quote(argv[i]);
  if (argc < 2) {
    std::fputs(kUsage, stderr);
    return 1;
  }
  for (int i = 1; i < argc; i++) {
    std::string a = argv[i];
    auto next = [&]() -> std::string {
      if (i + 1 >= argc) fail(a + " needs a value");
      return argv[++i];
    };
    if (a == "--help" || a == "-h") {
      std::fputs(kUsage, stdout);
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
      o.haveTrans = true;
    } else if (a == "--width") {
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
  if (o.type != "mono" && o.type != "prop" && o.type != "aa2" && o.type != "aa4" && o.type != "gb2312-table") {
    fail("--type must be mono, prop, aa2, aa4 or gb2312-table");
  }
  if (o.ysize == 0 || o.ysize > 255) fail("--ysize must be 1..255");
  if (o.cell > 32) fail("--cell must be 1..32");
  Font f(o);
  if (f.ysize() <= 0) fail("the font gives no cell height; give --ysize");
  if (o.type == "mono") {
    writeMono(o, f);
  } else if (o.type == "gb2312-table") {
    writeGb2312(o, f);
  } else {
    writeProp(o, f, o.type == "prop" ? 1 : o.type == "aa2" ? 2 : 4);
  }
  return 0;
}
