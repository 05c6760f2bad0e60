// orvane-fontsheet: the contact sheet of the built-in fonts. Every font is drawn through the
// library onto the simulated 320 x 240 panel, with its name, metrics and all its characters, and
// each screenful is written as a PNG: OUTDIR/<font>-<n>.png (default out/fonts).
#include "Chip.h"
#include "GUI.h"
#include "LcdController.h"

#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// The name serves both as the heading on the sheet and as the stem of the PNG file name, so it has
// to be unique in the table and usable in a path.
struct Entry {
  const char *name;
  const GUI_FONT *font;
};

// The # operator turns the identifier into its own text, so name and font can't drift apart:
// FONT(GUI_Font8x8) gives {"GUI_Font8x8", &GUI_Font8x8}.
#define FONT(f) {#f, &f}
const Entry kFonts[] = {
    FONT(GUI_Font4x6),          FONT(GUI_Font6x8),          FONT(GUI_Font6x9),
    FONT(GUI_Font8x8),          FONT(GUI_Font8x9),          FONT(GUI_Font8x16),
    FONT(GUI_Font8x17),         FONT(GUI_Font8x18),         FONT(GUI_Font8x16x1x2),
    FONT(GUI_Font8x16x2x2),     FONT(GUI_Font8x16x3x3),     FONT(GUI_FontD24x32),
    FONT(GUI_Font_HZK16),       FONT(GUI_Font8_ASCII),      FONT(GUI_Font8_1),
    FONT(GUI_Font8x10_ASCII),   FONT(GUI_Font8x12_ASCII),   FONT(GUI_Font8x13_ASCII),
    FONT(GUI_Font8x13_1),       FONT(GUI_Font8x13),         FONT(GUI_Font8x15B_ASCII),
    FONT(GUI_Font8x15B_1),      FONT(GUI_Font8x15B),        FONT(GUI_Font10S_ASCII),
    FONT(GUI_Font10S_1),        FONT(GUI_Font10_ASCII),     FONT(GUI_Font10_1),
    FONT(GUI_Font13_ASCII),     FONT(GUI_Font13_1),         FONT(GUI_Font13B_ASCII),
    FONT(GUI_Font13B_1),        FONT(GUI_Font13H_ASCII),    FONT(GUI_Font13H_1),
    FONT(GUI_Font13HB_ASCII),   FONT(GUI_Font13HB_1),       FONT(GUI_Font16_ASCII),
    FONT(GUI_Font16_1),         FONT(GUI_Font16_HK),        FONT(GUI_Font16_1HK),
    FONT(GUI_Font16B_ASCII),    FONT(GUI_Font16B_1),        FONT(GUI_Font24_ASCII),
    FONT(GUI_Font24_1),         FONT(GUI_Font24B_ASCII),    FONT(GUI_Font24B_1),
    FONT(GUI_Font32_ASCII),     FONT(GUI_Font32_1),         FONT(GUI_Font32B_ASCII),
    FONT(GUI_Font32B_1),        FONT(GUI_FontComic18B_ASCII), FONT(GUI_FontComic18B_1),
    FONT(GUI_FontComic24B_ASCII), FONT(GUI_FontComic24B_1), FONT(GUI_FontD32),
};
#undef FONT

// Every code the font answers for, in the order of its ranges.
std::vector<U16> codesOf(const GUI_FONT *f) {
  std::vector<U16> codes;
  GUI_FONTINFO fi;
  f->pfGetFontInfo(f, &fi);
  if (fi.Flags & GUI_FONTINFO_FLAG_MONO) {
    const GUI_FONT_MONO *m = f->p.pMono;
    // The counter is wider than U16, so the loop still ends when the last code is 0xFFFF, where a
    // U16 would wrap to 0.
    for (unsigned c = m->FirstChar; c <= m->LastChar; c++) {
      // From 0xA1A1 on, codes are double-byte and only low bytes 0xA1 to 0xFE hold characters:
      // 0xA1FE is kept, 0xA1FF to 0xA2A0 are skipped and 0xA2A1 is kept again.
      if (c < 0xA1A1 || ((c & 0xFF) >= 0xA1 && (c & 0xFF) <= 0xFE)) codes.push_back((U16)c);
    }
    if (m->pTrans) {
      // Translated codes follow the direct ones.
      for (unsigned c = m->pTrans->FirstChar; c <= m->pTrans->LastChar; c++) codes.push_back((U16)c);
    }
  } else {
    for (const GUI_FONT_PROP *r = f->p.pProp; r; r = r->pNext) {
      for (unsigned c = r->First; c <= r->Last; c++) codes.push_back((U16)c);
    }
  }
  return codes;
}

// Labels in the default font; the characters of the sheet itself go one by one through
// GUI_DispChar, so that codes a string would read as escapes or double-byte leads show as they are.
void label(const std::string &s, int x, int y) {
  // The small font stays selected afterwards, so a caller that goes on drawing in another font
  // must set it again.
  GUI_SetFont(&GUI_Font6x8);
  GUI_DispStringAt(s.c_str(), x, y);
}

// Saves the panel as it stands, so it must run after a page is drawn and before the next one
// clears it.
bool writeSheet(const std::string &dir, const char *name, int page) {
  std::string path = dir + "/" + name + "-" + std::to_string(page) + ".png";
  if (!sim::writePng(path.c_str(), sim::scanPanel(sim::Chip::get()))) {
    std::fprintf(stderr, "orvane-fontsheet: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

const char kUsage[] =
    "usage: orvane-fontsheet [OUTDIR]\n"
    "\n"
    "Draws every built-in font of Orvane (name, metrics, all characters) on the simulated\n"
    "320 x 240 panel and writes each screenful as OUTDIR/<font>-<n>.png (default out/fonts).\n"
    "\n"
    "  --help       this text\n"
    "  --version    the version of Orvane it belongs to\n";

}  // namespace

// Exit status is 0 on success, 1 when the display or a file fails, and 2 for wrong arguments.
int main(int argc, char **argv) {
  std::string dir = "out/fonts";
  int folders = 0;
  for (int i = 1; i < argc; i++) {
    const std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (a == "--version") {
      std::printf("orvane-fontsheet %s\n", ORVANE_VERSION);
      return 0;
    } else if (a.size() > 1 && a[0] == '-') {
      std::fprintf(stderr, "orvane-fontsheet: unknown option %s\n%s", a.c_str(), kUsage);
      return 2;
    } else if (++folders > 1) {
      std::fprintf(stderr, "orvane-fontsheet: one output folder at most\n%s", kUsage);
      return 2;
    }
    dir = a;
  }
  std::string made;
  // Creates each folder on the way: for "out/fonts" the added slash makes it create "out" and then
  // "out/fonts". A leading slash is passed over while made is empty. The result of mkdir is
  // ignored since the folder may already exist; a real failure shows when the first sheet is
  // written.
  for (char c : dir + "/") {
    if (c == '/' && !made.empty()) mkdir(made.c_str(), 0755);
    made += c;
  }
  if (GUI_Init() != 0) {
    std::fprintf(stderr, "orvane-fontsheet: the display did not start\n");
    return 1;
  }
  int sheets = 0;
  for (const Entry &e : kFonts) {
    const GUI_FONT *f = e.font;
    std::vector<U16> codes = codesOf(f);
    // pfGetCharDistX is handed a code but no font, so the font is made current before the widths
    // are asked for.
    GUI_SetFont(f);
    int cellW = 1;
    for (U16 c : codes) cellW = std::max(cellW, f->pfGetCharDistX(c));
    cellW += 2;
    // Cells keep 2 pixels of space each way. A font with YDist 16 and YMag 2 needs 34 rows, so 6
    // lines fit into the 220 below the heading.
    const int cellH = f->YDist * f->YMag + 2;
    const int x0 = 30, y0 = 20;
    // At least one cell per row and one row per page, even if the glyph is too large for the
    // panel; with 0 the page loop would never advance i and never end.
    const int perRow = std::max(1, (320 - x0) / cellW);
    const int rows = std::max(1, (240 - y0) / cellH);
    char info[96];
    GUI_FONTINFO fi;
    f->pfGetFontInfo(f, &fi);
    std::snprintf(info, sizeof info, "%s YSize %d YDist %d Mag %dx%d, %zu codes",
                  fi.Flags & GUI_FONTINFO_FLAG_MONO ? "mono" : "prop", f->YSize, f->YDist, f->XMag, f->YMag,
                  codes.size());
    size_t i = 0;
    // i runs on through columns, rows and pages, so each page starts where the last one stopped. A
    // font without codes gets no sheet.
    for (int page = 1; i < codes.size(); page++) {
      GUI_SetBkColor(GUI_BLACK);
      GUI_Clear();
      GUI_SetColor(GUI_WHITE);
      label(e.name, 0, 0);
      label(info, 0, 9);
      for (int r = 0; r < rows && i < codes.size(); r++) {
        char code[8];
        // Each line is labelled with the code of its first character, taken before the inner loop
        // moves i.
        std::snprintf(code, sizeof code, "%04X", codes[i]);
        GUI_SetColor(GUI_GRAY);
        label(code, 0, y0 + r * cellH);
        GUI_SetColor(GUI_WHITE);
        // Needed on every line because label() has just selected its own font.
        GUI_SetFont(f);
        for (int col = 0; col < perRow && i < codes.size(); col++, i++) {
          // Each character is placed by its cell, not by where the previous one ended, which keeps
          // the columns straight in proportional fonts.
          GUI_GotoXY(x0 + col * cellW, y0 + r * cellH);
          GUI_DispChar(codes[i]);
        }
      }
      // The first file that can't be written ends the run; sheets written before it stay on disk.
      if (!writeSheet(dir, e.name, page)) return 1;
      sheets++;
    }
  }
  std::printf("orvane-fontsheet: %d sheets of %zu fonts in %s\n", sheets, sizeof kFonts / sizeof kFonts[0],
              dir.c_str());
  return 0;
}
