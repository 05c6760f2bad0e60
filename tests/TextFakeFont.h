// A small monospaced-looking fake font for text tests: it records every character the layout
// hands it, with the cursor at that moment, and fills the character's cell so that clipping
// shows in the frame buffer.
#pragma once

#include "GUI_Protected.h"

#include <string>
#include <vector>

namespace textfake {

constexpr int kYSize = 10;   // glyph height
constexpr int kYDist = 12;   // line distance, unlike the height so that tests tell them apart

struct Drawn {
  U16 c;
  int x, y;   // the cursor (device coordinates) when the font was asked to draw
  bool operator==(const Drawn &o) const { return c == o.c && x == o.x && y == o.y; }
};

inline std::vector<Drawn> &Log() {
  static std::vector<Drawn> v;
  return v;
}

// 'i' is narrow, 'W' wide, codes of 256 and more (double-byte characters) twice the default;
// the line-end codes, which reach a font only from an escape and draw nothing, have no advance.
inline int Width(U16 c) {
  return c == '\n' || c == '\r' ? 0 : c == 'i' ? 3 : c == 'W' ? 9 : c >= 0x100 ? 12 : 6;
}

inline void DispChar(U16 c) {
  const int x = GUI_Context.DispPosX;
  const int y = GUI_Context.DispPosY;
  Log().push_back({c, x, y});
  LCD_FillRect(x, y, x + Width(c) - 1, y + kYSize - 1);
  GUI_Context.DispPosX = (I16)(x + Width(c));
}

inline int GetCharDistX(U16 c) { return Width(c); }
inline void GetFontInfo(const GUI_FONT *, GUI_FONTINFO *pfi) { pfi->Flags = GUI_FONTINFO_FLAG_MONO; }
inline U8 IsInFont(const GUI_FONT *, U16) { return 1; }

inline const GUI_FONT Font = {DispChar, GetCharDistX, GetFontInfo, IsInFont, nullptr, kYSize, kYDist, 1, 1,
                              {nullptr}, 8};

// The codes drawn so far as a string (codes above 255 as "<XXXX>").
inline std::string Text() {
  std::string s;
  for (const Drawn &d : Log()) {
    if (d.c < 0x100) {
      s += (char)d.c;
    } else {
      char b[8];
      snprintf(b, sizeof b, "<%04X>", d.c);
      s += b;
    }
  }
  return s;
}

}  // namespace textfake
