// Glyph cells: set operations, shifts and row selections used to take accents apart, and the
// packing into the rows of bytes the library reads.
#include "FontConv.h"

namespace fontconv {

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

Glyph shifted(const Glyph &a, int dx, int dy) {
  Glyph g = blank(a.w, a.h);
  for (int y = 0; y < a.h; y++) {
    for (int x = 0; x < a.w; x++) {
      int sx = x - dx, sy = y - dy;
      if (sx >= 0 && sx < a.w && sy >= 0 && sy < a.h) g.at(x, y) = a.at(sx, sy);
    }
  }
  return g;
}

// The rows [y0, y1) of a glyph, the others cleared.
Glyph rows(const Glyph &a, int y0, int y1) {
  Glyph g = blank(a.w, a.h);
  for (int y = std::max(0, y0); y < std::min(a.h, y1); y++) {
    for (int x = 0; x < a.w; x++) g.at(x, y) = a.at(x, y);
  }
  return g;
}

int topRow(const Glyph &a) {
  for (int y = 0; y < a.h; y++) {
    for (int x = 0; x < a.w; x++) {
      if (a.at(x, y)) return y;
    }
  }
  return a.h;
}

// What an accented letter adds to its body: above the body for accents, below the baseline for
// the cedilla; the whole difference where the source leaves no room for that rule.
Glyph accentOf(const Glyph &accented, const Glyph &body, bool below, int baseline) {
  Glyph d = minus(accented, body);
  Glyph kept = below ? rows(d, baseline, d.h) : rows(d, 0, topRow(body));
  return kept.empty() ? d : kept;
}

// The horizontal shift that lays b best onto a (most common pixels; no shift wins ties).
int alignX(const Glyph &a, const Glyph &b) {
  int best = 0, bestCount = -1;
  for (int dx : {0, -1, 1, -2, 2}) {
    int n = 0;
    Glyph m = intersect(a, shifted(b, dx, 0));
    for (uint8_t v : m.px) n += v != 0;
    if (n > bestCount) {
      best = dx;
      bestCount = n;
    }
  }
  return best;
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

}  // namespace fontconv
