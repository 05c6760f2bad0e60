// String encodings: the default one (single bytes, GB2312 pairs, escaped 16-bit codes), Shift-JIS,
// and what measures, splits and draws a line in whichever the current font selects.
#include "GUI_TextDecode.h"

#include <cstring>

// The GB2312 font is linked only by programs that name it; a weak reference keeps its
// single-byte rule from linking the font into every program that draws text.
extern "C" const GUI_FONT GUI_Font_HZK16 __attribute__((weak));

namespace {

// Only the GB2312 font switches fonts per character; every other font measures and draws its
// characters directly.
bool _SwitchesFonts() { return &GUI_Font_HZK16 && GUI_Context.pAFont == &GUI_Font_HZK16; }

}  // namespace

namespace gui_text {

const GUI_FONT *FontFor(U16 c) {
  return c < 0x100 && _SwitchesFonts() ? &GUI_Font16_ASCII : GUI_Context.pAFont;
}

}  // namespace gui_text

using gui_text::Decoder;
using gui_text::FontSwitch;

namespace {

int _GetCharDistX(U16 c) {
  FontSwitch f(gui_text::FontFor(c));
  return GUI_Context.pAFont->pfGetCharDistX(c);
}

int _GetLineDistX(const char *s, int Len) {
  Decoder d(s, Len);
  int Dist = 0;
  U16 c;
  if (_SwitchesFonts()) {
    while (d.Next(&c)) {
      Dist += _GetCharDistX(c);
    }
  } else if (GUI_Context.pAFont->pfGetCharDistX == GUIMONO_GetCharDistX) {
    // A monospaced font advances every code by its XDist: only the characters need counting.
    int n = 0;
    while (d.Next(&c)) {
      n++;
    }
    Dist = n * GUI_Context.pAFont->p.pMono->XDist;
  } else {
    GUI_GETCHARDISTX *pfGetCharDistX = GUI_Context.pAFont->pfGetCharDistX;
    while (d.Next(&c)) {
      Dist += pfGetCharDistX(c);
    }
  }
  return Dist;
}

void _DispLine(const char *s, int Len) {
  Decoder d(s, Len);
  U16 c;
  if (_SwitchesFonts()) {
    while (d.Next(&c)) {
      FontSwitch f(gui_text::FontFor(c));
      GL_DispChar(c);
    }
  } else {
    while (d.Next(&c)) {
      GL_DispChar(c);
    }
  }
}

// Shift-JIS: a byte of 0x80 or more opens a pair; a pair cut by the terminator or by Len is
// dropped, so nothing beyond either is read.
struct SjisDecoder {
  const U8 *p;
  const U8 *pEnd;
  SjisDecoder(const char *s, int Len) : p((const U8 *)s), pEnd((const U8 *)s + (Len > 0 ? Len : 0)) {}
  bool AtEnd() const { return p >= pEnd || *p == 0; }
  bool Next(U16 *pc) {
    if (AtEnd()) {
      return false;
    }
    const U8 b = *p++;
    if (b < 0x80) {
      *pc = b;
      return true;
    }
    if (AtEnd()) {
      return false;
    }
    *pc = (U16)(b << 8 | *p++);
    return true;
  }
};

}  // namespace

extern "C" {

U16 GUI_DB2UC(U8 Byte0, U8 Byte1) {
  switch (Byte0) {
  case 0:
    return 0;
  case 0xE0:
    return Byte1;
  case 0xE1:
    return (U16)(Byte1 << 8);
  default:
    return (U16)(Byte0 << 8 | Byte1);
  }
}

// Codes below 256 and codes with a zero low byte get a prefix, so that no zero byte is written.
int GUI_UC2DB(U16 Code, U8 *pOut) {
  if (Code == 0) {
    pOut[0] = 0;
    pOut[1] = 0;
  } else if (Code < 0x100) {
    pOut[0] = 0xE0;
    pOut[1] = (U8)Code;
  } else if ((Code & 0xFF) == 0) {
    pOut[0] = 0xE1;
    pOut[1] = (U8)(Code >> 8);
  } else {
    pOut[0] = (U8)(Code >> 8);
    pOut[1] = (U8)Code;
  }
  return 2;
}

int GUI__GetLineLen(const char *s, int MaxLen) {
  if (!s) {
    return 0;
  }
  if (const tGUI_ENC_APIList *pEnc = GUI_Context.pAFont->pafEncode) {
    return pEnc->pfGetLineLen(s, MaxLen);
  }
  Decoder d(s, MaxLen);
  d.SkipLine();
  return (int)(d.p - (const U8 *)s);
}

int GUI_GetLineDistX(const char *s, int Len) {
  if (!s) {
    return 0;
  }
  if (const tGUI_ENC_APIList *pEnc = GUI_Context.pAFont->pafEncode) {
    return pEnc->pfGetLineDistX(s, Len);
  }
  return _GetLineDistX(s, Len);
}

int GUI_GetStringDistX(const char *s) { return s ? GUI_GetLineDistX(s, (int)strlen(s)) : 0; }

void GL_DispChar(U16 c) {
  if (c == '\n') {
    GUI_DispNextLine();
  } else if (c != '\r') {
    GUI_Context.pAFont->pfDispChar(c);
  }
}

void GL_DispLine(const char *s, int Len, const GUI_RECT *pRect) {
  if (GUI_Context.pClipRect_HL && pRect && !GUI_RectsIntersect(GUI_Context.pClipRect_HL, pRect)) {
    return;
  }
  if (const tGUI_ENC_APIList *pEnc = GUI_Context.pAFont->pafEncode) {
    pEnc->pfDispLine(s, Len);
  } else {
    _DispLine(s, Len);
  }
}

int GUI__HandleEOLine(const char **ps) {
  const char *s = *ps;
  if (*s == 0) {
    return 1;
  }
  if (*s == '\n') {
    *ps = s + 1;
  }
  return 0;
}

int GUI_GetLineDistX_SJIS(const char *s, int Len) {
  SjisDecoder d(s, Len);
  int Dist = 0;
  U16 c;
  while (d.Next(&c)) {
    Dist += GUI_GetCharDistX(c);
  }
  return Dist;
}

int GUI_GetLineLen_SJIS(const char *s, int MaxLen) {
  SjisDecoder d(s, MaxLen);
  U16 c;
  while (!d.AtEnd() && *d.p != '\n') {
    d.Next(&c);
  }
  return (int)(d.p - (const U8 *)s);
}

void GL_DispLine_SJIS(const char *s, int Len) {
  SjisDecoder d(s, Len);
  U16 c;
  while (d.Next(&c)) {
    GL_DispChar(c);
  }
}

const tGUI_ENC_APIList GUI_ENC_APIList_SJIS = {GUI_GetLineDistX_SJIS, GUI_GetLineLen_SJIS, GL_DispLine_SJIS};

}  // extern "C"
