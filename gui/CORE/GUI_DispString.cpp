// Strings at the text cursor: alignment, line breaks, the left border, clearing to the end of the
// line, strings of 16-bit codes, and text extents.
#include "GUI_TextDecode.h"

namespace {

constexpr int kMaxLineLen = 0x7FFF;
constexpr int kBeyondDisplay = 4000;   // right edge of a clear that reaches past any display

// Draws one line once per visible part of its rectangle (window coordinates), each pass starting
// at the rectangle's top-left. The cursor is left in window coordinates wherever the last pass
// put it, or at the rectangle's corner if no part was visible.
template <class DrawLine>
void _DispLineClipped(const GUI_RECT *pRect, DrawLine Draw) {
  GUI_RECT r = *pRect;
  WM_ADDORG(r.x0, r.y0);
  WM_ADDORG(r.x1, r.y1);
  GUI_Context.DispPosX = r.x0;
  GUI_Context.DispPosY = r.y0;
  WM_ITERATE_START(&r) {
    GUI_Context.DispPosX = r.x0;
    GUI_Context.DispPosY = r.y0;
    Draw(&r);
  } WM_ITERATE_END();
  int x = GUI_Context.DispPosX;
  int y = GUI_Context.DispPosY;
  WM_SUBORG(x, y);
  GUI_Context.DispPosX = (I16)x;
  GUI_Context.DispPosY = (I16)y;
}

int _AlignLeftShift(int xLineSize) {
  switch (GUI_Context.TextAlign & GUI_TA_HORIZONTAL) {
  case GUI_TA_RIGHT:
    return xLineSize;
  case GUI_TA_CENTER:
    return xLineSize / 2;
  default:
    return 0;
  }
}

// Where a line break returns to: the start x for right or centred text, else the left border.
int _LineStartX(int xOrg) {
  const int Align = GUI_Context.TextAlign & GUI_TA_HORIZONTAL;
  return (Align == GUI_TA_RIGHT || Align == GUI_TA_CENTER) ? xOrg : GUI_Context.LBorder;
}

GUI_RECT _LineRect(int xLineSize, int ySize) {
  GUI_RECT r;
  r.x0 = GUI_Context.DispPosX;
  r.y0 = GUI_Context.DispPosY;
  r.x1 = (I16)(r.x0 + xLineSize - 1);
  r.y1 = (I16)(r.y0 + ySize - 1);
  return r;
}

// What a string's output keeps from start to end: the start x, and the vertical alignment's
// offset, taken off the cursor for the lines and given back afterwards; the horizontal alignment
// is left when the string is done.
struct StringFrame {
  const int xOrg;
  const int yAdjust;
  StringFrame() : xOrg(GUI_Context.DispPosX), yAdjust(GUI_GetYAdjust()) {
    GUI_Context.DispPosY = (I16)(GUI_Context.DispPosY - yAdjust);
  }
  ~StringFrame() {
    GUI_Context.DispPosY = (I16)(GUI_Context.DispPosY + yAdjust);
    GUI_Context.TextAlign &= ~GUI_TA_HORIZONTAL;
  }
  StringFrame(const StringFrame &) = delete;
  StringFrame &operator=(const StringFrame &) = delete;
  // Aligns the cursor for a line of the given width and returns the line's rectangle.
  GUI_RECT AlignLine(int xLineSize, int ySize) const {
    GUI_Context.DispPosX = (I16)(GUI_Context.DispPosX - _AlignLeftShift(xLineSize));
    return _LineRect(xLineSize, ySize);
  }
};

}  // namespace

extern "C" {

int GUI_GetYAdjust(void) {
  const int YSize = GUI_Context.pAFont->YSize;
  switch (GUI_Context.TextAlign & GUI_TA_VERTICAL) {
  case GUI_TA_BOTTOM:
    return YSize - 1;
  case GUI_TA_BASELINE:
  case GUI_TA_VCENTER:
    return YSize / 2;
  default:
    return 0;
  }
}

void GUI__DispLine(const char *s, int Len, const GUI_RECT *pRect) {
  _DispLineClipped(pRect, [s, Len](const GUI_RECT *pClip) { GL_DispLine(s, Len, pClip); });
}

void GUI_DispString(const char *s) {
  if (!s) {
    return;
  }
  const StringFrame Frame;
  for (;;) {
    const int LineLen = GUI__GetLineLen(s, kMaxLineLen);
    const int xLineSize = GUI_GetLineDistX(s, LineLen);
    const GUI_RECT r = Frame.AlignLine(xLineSize, GUI_Context.pAFont->YDist);
    GUI__DispLine(s, LineLen, &r);
    GUI_Context.DispPosY = r.y0;
    s += LineLen;
    const char End = *s;
    if (End == '\n' || End == '\r') {
      GUI_Context.DispPosX = (I16)_LineStartX(Frame.xOrg);
      if (End == '\n') {
        GUI_Context.DispPosY = (I16)(GUI_Context.DispPosY + GUI_GetFontDistY());
      }
      s++;
    } else {
      GUI_Context.DispPosX = (I16)(r.x0 + xLineSize);
      if (End == 0) {
        break;
      }
    }
  }
}

void GUI_DispStringAt(const char *s, int x, int y) {
  GUI_Context.DispPosX = (I16)x;
  GUI_Context.DispPosY = (I16)y;
  GUI_DispString(s);
}

void GUI_DispStringAtCEOL(const char *s, int x, int y) {
  GUI_DispStringAt(s, x, y);
  GUI_DispCEOL();
}

void GUI_DispStringHCenter(const char *s) {
  const int Prev = GUI_SetTextAlign((GUI_Context.TextAlign & ~GUI_TA_HORIZONTAL) | GUI_TA_CENTER);
  GUI_DispString(s);
  GUI_SetTextAlign(Prev);
}

void GUI_DispStringHCenterAt(const char *s, int x, int y) {
  const int Prev = GUI_SetTextAlign((GUI_Context.TextAlign & ~GUI_TA_HORIZONTAL) | GUI_TA_CENTER);
  GUI_DispStringAt(s, x, y);
  GUI_SetTextAlign(Prev);
}

void GUI_DispStringLen(const char *s, int Len) {
  if (!s) {
    return;
  }
  for (; Len > 0 && *s; Len--) {
    GUI_DispChar((U8)*s++);
  }
  GUI_DispChars(' ', Len);
}

void GUI_DispCEOL(void) {
  const int y = GUI_Context.DispPosY - GUI_GetYAdjust();
  GUI_ClearRect(GUI_Context.DispPosX, y, kBeyondDisplay, y + GUI_Context.pAFont->YDist - 1);
}

void GUI_DispString_UC(const U16 *s) {
  if (!s) {
    return;
  }
  const StringFrame Frame;
  for (;;) {
    int LineLen = 0;
    int xLineSize = 0;
    for (; s[LineLen] && s[LineLen] != '\n'; LineLen++) {
      xLineSize += GUI_GetCharDistX(s[LineLen]);
    }
    const GUI_RECT r = Frame.AlignLine(xLineSize, GUI_Context.pAFont->YSize);
    _DispLineClipped(&r, [s, LineLen](const GUI_RECT *) {
      for (int i = 0; i < LineLen; i++) {
        GL_DispChar(s[i]);
      }
    });
    GUI_Context.DispPosY = r.y0;
    s += LineLen;
    if (*s == 0) {
      GUI_Context.DispPosX = (I16)(r.x0 + xLineSize);
      break;
    }
    GUI_Context.DispPosX = (I16)_LineStartX(Frame.xOrg);
    GUI_Context.DispPosY = (I16)(GUI_Context.DispPosY + GUI_GetFontDistY());
    s++;
  }
}

// Newlines between lines are counted against Len as well, so nothing beyond Len is measured.
void GUI_GetTextExtend(GUI_RECT *pRect, const char *s, int Len) {
  int xMax = 0;
  int NumLines = 0;
  if (s) {
    int LineLen;
    while (Len > 0 && (LineLen = GUI__GetLineLen(s, Len)) != 0) {
      const int xLineSize = GUI_GetLineDistX(s, LineLen);
      if (xLineSize > xMax) {
        xMax = xLineSize;
      }
      s += LineLen;
      Len -= LineLen;
      while (Len > 0 && *s == '\n') {
        s++;
        Len--;
      }
      NumLines++;
    }
  }
  pRect->x0 = GUI_Context.DispPosX;
  pRect->y0 = GUI_Context.DispPosY;
  pRect->x1 = (I16)(pRect->x0 + xMax - 1);
  pRect->y1 = (I16)(pRect->y0 + NumLines * GUI_GetFontSizeY() - 1);
}

// Multi-line text laid out in a rectangle. A '\r' ends a line here as '\n' does (and "\r\n" is
// one line end), so the layout always moves on.
static int _StepLineEnd(const char **ps) {
  const char *s = *ps;
  if (*s == 0) {
    return 1;
  }
  if (*s == '\r') {
    s++;
    if (*s == '\n') {
      s++;
    }
  } else if (*s == '\n') {
    s++;
  }
  *ps = s;
  return 0;
}

static void _DispStringInRect(const char *s, const GUI_RECT &r, int TextAlign) {
  const int FontYSize = GUI_GetFontSizeY();
  int NumLines = 1;
  for (const char *p = s;;) {
    p += GUI__GetLineLen(p, kMaxLineLen);
    if (_StepLineEnd(&p)) {
      break;
    }
    NumLines++;
  }
  int y;
  switch (TextAlign & GUI_TA_VERTICAL) {
  case GUI_TA_BOTTOM:
  case GUI_TA_BASELINE:
    y = r.y1 - NumLines * FontYSize + 1;
    break;
  case GUI_TA_VCENTER:
    y = r.y0 + (r.y1 - r.y0 + 1 - NumLines * FontYSize) / 2;
    break;
  default:
    y = r.y0;
    break;
  }
  for (;;) {
    const int LineLen = GUI__GetLineLen(s, kMaxLineLen);
    const int xLineSize = GUI_GetLineDistX(s, LineLen);
    int x;
    switch (TextAlign & GUI_TA_HORIZONTAL) {
    case GUI_TA_RIGHT:
      x = r.x1 - xLineSize + 1;
      break;
    case GUI_TA_CENTER:
      x = r.x0 + (r.x1 - r.x0 + 1 - xLineSize) / 2;
      break;
    default:
      x = r.x0;
      break;
    }
    GUI_Context.DispPosX = (I16)x;
    GUI_Context.DispPosY = (I16)y;
    const GUI_RECT rLine = _LineRect(xLineSize, FontYSize);
    GUI__DispLine(s, LineLen, &rLine);
    y += GUI_GetFontDistY();
    s += LineLen;
    if (_StepLineEnd(&s)) {
      break;
    }
  }
}

void GUI_DispStringInRect(const char *s, GUI_RECT *pRect, int TextAlign) {
  if (!s) {
    return;
  }
  if (pRect) {
    const GUI_RECT *pPrev = WM_SetUserClipRect(pRect);
    _DispStringInRect(s, *pRect, TextAlign);
    WM_SetUserClipRect(pPrev);
  } else {
    GUI_RECT r;
    GUI_GetClientRect(&r);
    _DispStringInRect(s, r, TextAlign);
  }
}

}  // extern "C"
