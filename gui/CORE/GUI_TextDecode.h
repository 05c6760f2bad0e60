// GUI_TextDecode.h: internal to the library (C++). The default encoding's decoder, shared by the
// line length, the line width and the drawing of a line so that all three split a string alike,
// and the state that drawing one character switches.
#ifndef GUI_TEXTDECODE_H
#define GUI_TEXTDECODE_H

#include "GUI_Protected.h"

namespace gui_text {

constexpr U8 kUCStart = GUI_UC_STARTCHAR;   // opens an escaped section of 16-bit codes
constexpr U8 kUCEnd = GUI_UC_ENDCHAR;       // closes it
constexpr U8 kFirstLead = 0xA1;             // lowest first byte of a GB2312 pair

// Walks at most Len bytes of a string and never past its terminator. A pair whose second byte
// would be the terminator or beyond Len is dropped: it names no character.
struct Decoder {
  const U8 *p;
  const U8 *pEnd;
  bool UCActive = false;

  Decoder(const char *s, int Len) : p((const U8 *)s), pEnd((const U8 *)s + (Len > 0 ? Len : 0)) {}

  bool AtEnd() const { return p >= pEnd || *p == 0; }

  // A line ends before a '\n' or '\r' met outside an escape.
  bool AtLineEnd() const { return AtEnd() || (!UCActive && (*p == '\n' || *p == '\r')); }

  // Consumes one unit: returns 1 with a character in *pc, 0 for an escape mark, -1 at the end.
  int Step(U16 *pc) {
    if (AtEnd()) {
      return -1;
    }
    const U8 b = *p++;
    if (!UCActive) {
      if (b == kUCStart) {
        UCActive = true;
        return 0;
      }
      if (b == kUCEnd) {
        return 0;
      }
      if (b < kFirstLead) {
        *pc = b;
        return 1;
      }
    } else if (b == kUCEnd) {
      UCActive = false;
      return 0;
    }
    if (AtEnd()) {
      return -1;
    }
    *pc = GUI_DB2UC(b, *p++);
    return 1;
  }

  // Whether the next byte is one character by itself and neither ends the line nor the string:
  // outside an escape, 0x1B up to the first lead byte (text's common case, one comparison).
  bool AtPlain() const {
    return !UCActive && p < pEnd && (unsigned)(*p - (kUCStart + 1)) < kFirstLead - (kUCStart + 1);
  }

  // Stores the next character in *pc and returns true; false at the end of the bytes.
  bool Next(U16 *pc) {
    if (AtPlain()) {
      *pc = *p++;
      return true;
    }
    int r;
    while ((r = Step(pc)) == 0) {
    }
    return r > 0;
  }

  // Steps over the current line: up to its end as AtLineEnd says.
  void SkipLine() {
    U16 c;
    for (;;) {
      while (AtPlain()) {
        p++;
      }
      if (AtLineEnd()) {
        return;
      }
      Step(&c);
    }
  }
};

// The 16x16 GB2312 font carries no single-byte glyphs: those come from GUI_Font16_ASCII.
const GUI_FONT *FontFor(U16 c);

// Makes a font current for one character, the previous one back afterwards.
struct FontSwitch {
  const GUI_FONT *pPrev;
  explicit FontSwitch(const GUI_FONT *pFont) : pPrev(GUI_Context.pAFont) { GUI_Context.pAFont = pFont; }
  ~FontSwitch() { GUI_Context.pAFont = pPrev; }
  FontSwitch(const FontSwitch &) = delete;
  FontSwitch &operator=(const FontSwitch &) = delete;
};

// Makes a draw mode current for the glyphs of one character, the previous one back afterwards.
// The characters of a string find the text mode already current: then nothing is called.
class DrawModeSwitch {
 public:
  explicit DrawModeSwitch(LCD_DRAWMODE dm) : Prev(GUI_Context.DrawMode) { Set(dm); }
  ~DrawModeSwitch() { Set(Prev); }
  DrawModeSwitch(const DrawModeSwitch &) = delete;
  DrawModeSwitch &operator=(const DrawModeSwitch &) = delete;
  static void Set(LCD_DRAWMODE dm) {
    if (dm != GUI_Context.DrawMode) {
      LCD_SetDrawMode(dm);
    }
  }

 private:
  const LCD_DRAWMODE Prev;
};

}  // namespace gui_text

#endif
