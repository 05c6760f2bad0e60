// The font converter's parts: command-line options, glyphs as pixel cells, the FreeType source
// font, the shared ISO 8859-1 layout and the writers of the library's font source.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace fontconv {

// Command line (fontconv.cpp)
[[noreturn]] void fail(const std::string &msg);
long parseNum(const std::string &s, const char *what);
struct Range {
  long first, last;
};
Range parseRange(const std::string &s, const char *what);
std::vector<std::string> split(const std::string &s, char sep);
std::vector<long> parseCodeList(const std::string &s, const char *what);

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

// Glyphs as pixel cells (Glyph.cpp)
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

Glyph blank(int w, int h);
Glyph minus(const Glyph &a, const Glyph &b);
Glyph intersect(const Glyph &a, const Glyph &b);
Glyph shifted(const Glyph &a, int dx, int dy);
Glyph rows(const Glyph &a, int y0, int y1);
int topRow(const Glyph &a);
Glyph accentOf(const Glyph &accented, const Glyph &body, bool below, int baseline);
int alignX(const Glyph &a, const Glyph &b);
std::vector<uint8_t> pack(const Glyph &g, int bpp, int bytesPerLine);
std::string rowPicture(const Glyph &g, int y, int bpp);

// The source font through FreeType (FontSource.cpp)
// A FreeType face at the requested size.
struct Face {
  FT_Face face = nullptr;
  int ascent = 0, descent = 0;
};

Face openFace(FT_Library lib, const std::string &path, int size, bool rawCharmap);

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
Glyph monoGlyph(const Font &f, const Options &o, long code);
// A proportional glyph: the advance, widened where the ink reaches beyond it, or the ink alone
// when cropping; then padded to the smallest allowed width.
Glyph propGlyph(const Font &f, const Options &o, long code);

// The ISO 8859-1 layout of the monospaced fonts (Latin1.cpp)
// The shared ISO 8859-1 layout of the monospaced fonts: 96 glyphs for 32..127, then accents,
// letter forms, bases of accented capitals (shortened where the source shortens them) and
// symbols; accented letters are a base glyph with an accent glyph laid over it.
struct Latin1 {
  std::vector<Glyph> extra;                 // glyphs 96..162
  std::vector<std::string> roles;
  std::vector<std::pair<int, int>> list;    // entries for 144..255
};

Latin1 buildLatin1(const Font &f, const Options &o, const std::vector<Glyph> &ascii);

// The writers (Output.cpp)
void writeMono(const Options &o, Font &f);
// bpp bits per pixel; subPixels 2 for glyphs at twice the resolution, 1 bit per sub-pixel.
void writeProp(const Options &o, Font &f, int bpp, int subPixels = 1);
void writeGb2312(const Options &o, const Font &f);

}  // namespace fontconv
