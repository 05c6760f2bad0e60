// The built-in font catalogue, record by record: type, metrics, magnification, character ranges
// in their order, glyph widths, and a visible glyph for every code of every range.
#include "OrvaneTest.h"

#include "SimBus.h"

#include <vector>

namespace {

// An inclusive range of character codes with the bounds its glyph widths must keep. Rows for
// monospaced fonts leave the widths at 0, because only the proportional branch of the test reads
// them.
struct Span {
  unsigned first, last;
  int minWidth, maxWidth;
};

// One expected record. The members after ranges have defaults, so a proportional row can end at
// its range list while a monospaced row goes on with cell, advance and the rest. The order of the
// members matters, since the rows are filled by position.
struct Entry {
  const char *name;
  const GUI_FONT *font;
  bool mono;
  int ySize, yDist, xMag, yMag;
  std::vector<Span> ranges;   // mono: the direct range; prop: every range in search order
  // mono only
  int cell = 0, advance = 0, bytesPerLine = 0;
  unsigned transFirst = 0, transLast = 0;   // 0, 0 for none
  int glyphs = 0;                           // glyphs in the array, 0 where not fixed
};

const Span kAscii{32, 126, 0, 0};

// Returns a copy of a range with width bounds put in, so one range can serve fonts of different
// widths.
Span w(Span s, int lo, int hi) { return {s.first, s.last, lo, hi}; }

// Builds the expected table afresh on each call: first the rows written out singly, then two rows
// for each ASCII and Latin-1 pair.
std::vector<Entry> catalogue() {
  // A stops at 126 and A7 takes in 127 as well. The difference is checked exactly, so a row with
  // the wrong one of the two fails on the last code.
  const Span A = kAscii, L{160, 255, 0, 0}, A7{32, 127, 0, 0};
  const Span hira{0x3041, 0x3093, 16, 16}, kata{0x30A1, 0x30F6, 16, 16};
  std::vector<Entry> t = {
      {"4x6", &GUI_Font4x6, true, 6, 6, 1, 1, {A}, 4, 4, 1, 0, 0, 0},
      {"6x8", &GUI_Font6x8, true, 8, 8, 1, 1, {A}, 6, 6, 1, 144, 255, 163},
      {"6x9", &GUI_Font6x9, true, 8, 9, 1, 1, {A}, 6, 6, 1, 144, 255, 163},
      {"8x8", &GUI_Font8x8, true, 8, 8, 1, 1, {A7}, 8, 8, 1, 144, 255, 163},
      {"8x9", &GUI_Font8x9, true, 8, 9, 1, 1, {A7}, 8, 8, 1, 144, 255, 163},
      {"8x16", &GUI_Font8x16, true, 16, 16, 1, 1, {A7}, 8, 8, 1, 144, 255, 0},
      {"8x17", &GUI_Font8x17, true, 16, 17, 1, 1, {A7}, 8, 8, 1, 144, 255, 0},
      {"8x18", &GUI_Font8x18, true, 16, 18, 1, 1, {A7}, 8, 8, 1, 144, 255, 0},
      {"8x16x1x2", &GUI_Font8x16x1x2, true, 16, 32, 1, 2, {A7}, 8, 8, 1, 144, 255, 0},
      {"8x16x2x2", &GUI_Font8x16x2x2, true, 16, 32, 2, 2, {A7}, 8, 16, 1, 144, 255, 0},
      {"8x16x3x3", &GUI_Font8x16x3x3, true, 16, 48, 3, 3, {A7}, 8, 24, 1, 144, 255, 0},
      {"D24x32", &GUI_FontD24x32, true, 32, 32, 1, 1, {{0, 0, 0, 0}}, 24, 24, 3, 32, 58, 15},
      {"HZK16", &GUI_Font_HZK16, true, 16, 16, 1, 1, {{0xA1A1, 0xFEFE, 0, 0}}, 16, 16, 2, 0, 0, 0},
      {"8_ASCII", &GUI_Font8_ASCII, false, 8, 8, 1, 1, {w(A, 3, 6)}},
      {"8_1", &GUI_Font8_1, false, 8, 8, 1, 1, {w(L, 2, 11), w(A, 3, 6)}},
      {"8x10_ASCII", &GUI_Font8x10_ASCII, false, 10, 10, 1, 1, {w(A7, 8, 8)}},
      {"8x12_ASCII", &GUI_Font8x12_ASCII, false, 12, 12, 1, 1, {w(A7, 8, 8)}},
      {"8x13_ASCII", &GUI_Font8x13_ASCII, false, 13, 13, 1, 1, {w(A7, 8, 8)}},
      {"8x13_1", &GUI_Font8x13_1, false, 13, 13, 1, 1, {w(A7, 8, 8), w(L, 8, 8)}},
      {"8x13", &GUI_Font8x13, false, 13, 13, 1, 1, {w(A7, 8, 8), w(L, 8, 8)}},
      {"8x15B_ASCII", &GUI_Font8x15B_ASCII, false, 15, 15, 1, 1, {w(A7, 8, 8)}},
      {"8x15B_1", &GUI_Font8x15B_1, false, 15, 15, 1, 1, {w(A7, 8, 8), w(L, 8, 8)}},
      {"8x15B", &GUI_Font8x15B, false, 15, 15, 1, 1, {w(A7, 8, 8), w(L, 8, 8)}},
      {"16_HK", &GUI_Font16_HK, false, 16, 16, 1, 1, {hira, kata}},
      {"16_1HK", &GUI_Font16_1HK, false, 16, 16, 1, 1, {w(hira, 2, 16), w(kata, 2, 16), w(L, 2, 16), w(A, 2, 16)}},
      {"D32", &GUI_FontD32, false, 32, 32, 1, 1,
       {{32, 32, 12, 24}, {43, 43, 12, 24}, {45, 46, 12, 24}, {48, 58, 12, 24}}},
      {"Comic18B_ASCII", &GUI_FontComic18B_ASCII, false, 18, 18, 1, 1, {{32, 128, 4, 19}}},
      {"Comic18B_1", &GUI_FontComic18B_1, false, 18, 18, 1, 1, {w(A7, 4, 19), w(L, 4, 19)}},
      {"Comic24B_ASCII", &GUI_FontComic24B_ASCII, false, 24, 24, 1, 1, {w(A7, 5, 23)}},
      {"Comic24B_1", &GUI_FontComic24B_1, false, 24, 24, 1, 1, {w(A7, 5, 23), w(L, 5, 23)}},
  };
  // Pairs of an ASCII font and its ISO 8859-1 sibling: (name, ASCII, _1, size, widths, Latin-1 first)
  struct Pair {
    const char *name;
    const GUI_FONT *ascii, *latin;
    int size, lo, hi;
    // Tells which range heads the linked list of the _1 font. The test walks that list in order,
    // so swapping the two ranges fails even though the same codes are covered.
    bool latinFirst;
  } pairs[] = {
      {"10S", &GUI_Font10S_ASCII, &GUI_Font10S_1, 10, 2, 8, true},
      {"10", &GUI_Font10_ASCII, &GUI_Font10_1, 10, 2, 11, true},
      {"13", &GUI_Font13_ASCII, &GUI_Font13_1, 13, 2, 11, true},
      {"13B", &GUI_Font13B_ASCII, &GUI_Font13B_1, 13, 3, 13, true},
      {"13H", &GUI_Font13H_ASCII, &GUI_Font13H_1, 13, 3, 13, false},
      {"13HB", &GUI_Font13HB_ASCII, &GUI_Font13HB_1, 13, 3, 15, false},
      {"16", &GUI_Font16_ASCII, &GUI_Font16_1, 16, 2, 13, true},
      {"16B", &GUI_Font16B_ASCII, &GUI_Font16B_1, 16, 3, 13, false},
      {"24", &GUI_Font24_ASCII, &GUI_Font24_1, 24, 4, 21, false},
      {"24B", &GUI_Font24B_ASCII, &GUI_Font24B_1, 24, 5, 21, false},
      {"32", &GUI_Font32_ASCII, &GUI_Font32_1, 32, 5, 28, false},
      {"32B", &GUI_Font32B_ASCII, &GUI_Font32B_1, 32, 6, 27, false},
  };
  for (const Pair &p : pairs) {
    Span a = w(A, p.lo, p.hi), l = w(L, p.lo, p.hi);
    t.push_back({p.name, p.ascii, false, p.size, p.size, 1, 1, {a}});
    t.push_back({p.name, p.latin, false, p.size, p.size, 1, 1,
                 p.latinFirst ? std::vector<Span>{l, a} : std::vector<Span>{a, l}});
  }
  return t;
}

// True if at least one byte is non-zero; zero bytes to look at gives false.
bool inked(const U8 *p, int bytes) {
  for (int i = 0; i < bytes; i++) {
    if (p[i]) return true;
  }
  return false;
}

// Codes that are blank by nature: the spaces.
bool blankByNature(unsigned c) { return c == 32 || c == 160; }

TEST(FontCatalogue, EveryRecordMatchesTheTable) {
  const auto table = catalogue();
  // 30 rows written singly plus 12 pairs of two make 54. A font added to the table needs this
  // number raised too.
  EXPECT_EQ(table.size(), 54u);   // every font of the catalogue
  for (const Entry &e : table) {
    SCOPED_TRACE(e.name);
    const GUI_FONT &f = *e.font;
    EXPECT_EQ(f.YSize, e.ySize);
    EXPECT_EQ(f.YDist, e.yDist);
    EXPECT_EQ(f.XMag, e.xMag);
    EXPECT_EQ(f.YMag, e.yMag);
    EXPECT_EQ(f.Baseline, 0);
    EXPECT_EQ(f.pafEncode, nullptr);
    GUI_FONTINFO fi;
    f.pfGetFontInfo(&f, &fi);
    if (e.mono) {
      EXPECT_EQ(f.pfDispChar, &GUIMONO_DispChar);
      EXPECT_EQ(f.pfGetCharDistX, &GUIMONO_GetCharDistX);
      EXPECT_EQ(fi.Flags, GUI_FONTINFO_FLAG_MONO);
      const GUI_FONT_MONO &m = *f.p.pMono;
      EXPECT_EQ(m.FirstChar, e.ranges[0].first);
      EXPECT_EQ(m.LastChar, e.ranges[0].last);
      EXPECT_EQ(m.XSize, e.cell);
      // The advance already includes the magnification while the cell does not: 8x16x2x2 has a
      // cell of 8 and an advance of 16.
      EXPECT_EQ(m.XDist, e.advance);
      EXPECT_EQ(m.BytesPerLine, e.bytesPerLine);
      // Direct and translated glyphs share one array, so indices from both count from the same
      // start. The glyph count in the next test relies on this.
      EXPECT_EQ(m.pTransData, m.pData);
      if (e.transFirst) {
        ASSERT_NE(m.pTrans, nullptr);
        EXPECT_EQ(m.pTrans->FirstChar, e.transFirst);
        EXPECT_EQ(m.pTrans->LastChar, e.transLast);
      } else {
        EXPECT_EQ(m.pTrans, nullptr);
      }
    } else {
      EXPECT_EQ(f.pfDispChar, &GUIPROP_DispChar);
      EXPECT_EQ(f.pfGetCharDistX, &GUIPROP_GetCharDistX);
      EXPECT_EQ(fi.Flags, GUI_FONTINFO_FLAG_PROP);
      const GUI_FONT_PROP *r = f.p.pProp;
      // Walks the font's linked ranges in step with the expected ones. A list that is too short
      // stops at the null assertion, and one that is too long fails the check for null after the
      // loop.
      for (const Span &s : e.ranges) {
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->First, s.first);
        EXPECT_EQ(r->Last, s.last);
        for (unsigned c = s.first; c <= s.last; c++) {
          SCOPED_TRACE(c);
          const GUI_CHARINFO &ci = r->paCharInfo[c - s.first];
          EXPECT_GE(ci.XSize, s.minWidth);
          EXPECT_LE(ci.XSize, s.maxWidth);
          EXPECT_EQ(ci.XDist, ci.XSize);
          // Rows are padded to whole bytes: a glyph 8 pixels wide takes 1 byte per line, one 11
          // pixels wide takes 2.
          EXPECT_EQ(ci.BytesPerLine, (ci.XSize + 7) / 8);
          if (!blankByNature(c)) {
            EXPECT_TRUE(inked(ci.pData, ci.BytesPerLine * f.YSize));
          }
        }
        r = r->pNext;
      }
      EXPECT_EQ(r, nullptr);
    }
  }
}

// Every code of a monospaced font's ranges reaches a glyph with ink (the spaces excepted), and
// the glyph array holds exactly the glyphs the table gives.
TEST(FontCatalogue, MonospacedCodesReachInkedGlyphs) {
  for (const Entry &e : catalogue()) {
    // The GB2312 font is left out because its data pointer is a flash address on the board, which
    // has to be mapped with sim_host_ptr before reading. Its table has its own test below.
    if (!e.mono || e.font == &GUI_Font_HZK16) continue;
    SCOPED_TRACE(e.name);
    const GUI_FONT_MONO &m = *e.font->p.pMono;
    const int glyphBytes = e.font->YSize * m.BytesPerLine;
    // Starts at the last glyph of the direct range, 94 for codes 32 to 126, and is raised by the
    // translation list below.
    int maxIndex = m.LastChar - m.FirstChar;
    for (unsigned c = m.FirstChar; c <= m.LastChar; c++) {
      if (!blankByNature(c)) {
        EXPECT_TRUE(inked(m.pData + (c - m.FirstChar) * glyphBytes, glyphBytes)) << c;
      }
    }
    if (m.pTrans) {
      for (unsigned c = m.pTrans->FirstChar; c <= m.pTrans->LastChar; c++) {
        // The list is indexed from the first translated code: with a range starting at 144, code
        // 200 is entry 56.
        const GUI_FONT_TRANSLIST &t = m.pTrans->pList[c - m.pTrans->FirstChar];
        // An index of -1 means no glyph and can't raise the maximum.
        maxIndex = std::max<int>({maxIndex, t.c0, t.c1});
        // Codes 150 to 159 have no glyph in these fonts, and the digit font has many gaps, which
        // DigitFontTranslation checks one by one. Without this exemption an index of -1 would
        // point before the array.
        const bool none = (c >= 150 && c <= 159) || (e.font == &GUI_FontD24x32);
        if (!none) {
          EXPECT_NE(t.c0, -1) << c;
          if (!blankByNature(c)) {
            EXPECT_TRUE(inked(m.pTransData + t.c0 * glyphBytes, glyphBytes)) << c;
          }
        }
      }
    }
    if (e.glyphs) {
      // The count comes from the highest index any code refers to: 6x8 must reach index 162 to
      // give 163.
      EXPECT_EQ(maxIndex + 1, e.glyphs);
    }
  }
}

TEST(FontCatalogue, DigitFontTranslation) {
  const GUI_FONT_MONO &m = *GUI_FontD24x32.p.pMono;
  // Codes 32 to 58 make 27 entries, each without a glyph until set below.
  std::vector<int> expect(27, -1);
  for (int d = 0; d < 10; d++) expect['0' + d - 32] = d;
  // The space has a glyph of its own, unlike the other codes without a visible character, which
  // stay at -1.
  expect[' ' - 32] = 14;
  expect['+' - 32] = 11;
  expect['-' - 32] = 12;
  expect['.' - 32] = 10;
  expect[':' - 32] = 13;
  for (int i = 0; i < 27; i++) {
    EXPECT_EQ(m.pTrans->pList[i].c0, expect[i]) << i + 32;
    EXPECT_EQ(m.pTrans->pList[i].c1, -1) << i + 32;
  }
  EXPECT_EQ(GUI_IsInFont(&GUI_FontD24x32, 0), 1);
  EXPECT_EQ(GUI_IsInFont(&GUI_FontD24x32, 33), 1);   // in the translation range, though blank
  // 59 is one past the last translated code.
  EXPECT_EQ(GUI_IsInFont(&GUI_FontD24x32, 59), 0);
}

// The GB2312 font points at the board's flash, and the simulated flash holds the whole table.
TEST(FontCatalogue, Gb2312TableIsInFlash) {
  const GUI_FONT_MONO &m = *GUI_Font_HZK16.p.pMono;
  EXPECT_EQ((uintptr_t)m.pData, (uintptr_t)GUI_HZK16_ADDR);
  const U8 *table = (const U8 *)sim_host_ptr(GUI_HZK16_ADDR, GUI_HZK16_BYTES);
  ASSERT_NE(table, nullptr);
  // "你好，世界" (hello, world) as GB2312 codes, then "啊", the first level-1 character, and
  // "齄", the last one.
  for (unsigned code : {0xC4E3u, 0xBAC3u, 0xA3ACu, 0xCAC0u, 0xBDE7u, 0xB0A1u, 0xF7FEu}) {
    // Each row holds 94 cells, and both bytes count from 0xA1. For 0xB0A1 that is 15 * 94 + 0 =
    // 1410, and at 32 bytes per glyph (16 lines of 2 bytes) the offset is 45120.
    unsigned index = ((code >> 8) - 0xA1) * 94 + ((code & 0xFF) - 0xA1);
    EXPECT_TRUE(inked(table + index * 32, 32)) << std::hex << code;
  }
  // A table filled with non-zero bytes would pass the loop above; this blank cell rules that out.
  EXPECT_FALSE(inked(table + (9 * 94) * 32, 32));   // row 0xAA is unassigned in GB2312
}

}  // namespace
