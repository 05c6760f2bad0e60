// The source font: a FreeType face (with an optional fallback face) at the pixel size asked for,
// and its glyphs placed in the cells of the target font.
#include "FontConv.h"

#include <fstream>

namespace fontconv {

// A returned face is ready for use: its size and character map are selected and its ascent and
// descent are in whole pixels. Failures along the way end the program through fail().
Face openFace(FT_Library lib, const std::string &path, int size, bool rawCharmap) {
  Face f;
  if (FT_New_Face(lib, path.c_str(), 0, &f.face)) {
    // FreeType reports an error either way, so the file is opened again just to tell a missing
    // path from a format it can't read.
    std::ifstream probe(path);
    fail(probe ? "cannot read '" + path + "' as a font" : "font file '" + path + "' not found");
  }
  if (FT_IS_SCALABLE(f.face)) {
    if (size <= 0) fail("'" + path + "' is an outline font: give --size");
    if (FT_Set_Pixel_Sizes(f.face, 0, (FT_UInt)size)) fail("cannot set pixel size " + std::to_string(size));
  } else if (f.face->num_fixed_sizes > 0) {
    // Without a size the first strike is taken. With strikes of 12 and 16, size 16 picks index 1,
    // while size 14 leaves pick at 0 and the height check after the loop then fails.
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
  // FreeType metrics count 64 units to the pixel. The descender is negative below the baseline, so
  // its sign is turned before the shift: -192 gives a descent of 3.
  f.ascent = (int)(f.face->size->metrics.ascender >> 6);
  f.descent = (int)(-f.face->size->metrics.descender >> 6);
  return f;
}

Glyph monoGlyph(const Font &f, const Options &o, long code) {
  Font::Raw r = f.raw(code);
  Glyph g = blank(o.cell, f.ysize());
  for (int y = 0; y < r.ink.h; y++) {
    for (int x = 0; x < r.ink.w; x++) {
      // Empty pixels are skipped before the column check, so a blank margin of the bitmap may hang
      // outside the cell; only ink can fail or be clipped.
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

Glyph propGlyph(const Font &f, const Options &o, long code) {
  Font::Raw r = f.raw(code);
  int x0, width;
  if (o.crop) {
    // These start values cross over, so a glyph without ink leaves rr at -1 and takes its width
    // from --space or its advance.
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
      // Ink in columns 2 to 6 with a gap of 1 gives x0 -2 and width 6: the ink lands in 0 to 4 and
      // column 5 stays empty.
      x0 = -l;
      width = rr - l + 1 + o.gap;
    }
  } else {
    // The cell covers both the advance and any ink that overhangs it. With left -1, ink 8 wide and
    // advance 6 it runs from -1 to 7, so the width is 8 and x0 is 0.
    int cellLeft = std::min(0, r.left);
    int cellRight = std::max(r.advance, r.left + r.ink.w);
    x0 = r.left - cellLeft;
    width = cellRight - cellLeft;
  }
  int pad = 0;
  if (width < o.minWidth) {
    // An odd remainder goes to the right: width 5 padded to 8 gets 1 column on the left and 2 on
    // the right.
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

}  // namespace fontconv
