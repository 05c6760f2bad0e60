// Hexadecimal and binary digits appended to a caller's buffer, least significant last.
#include "GUI_Protected.h"

extern "C" {

static const char acHex[] = "0123456789ABCDEF";

void GUI_AddHex(U32 v, U8 Len, char **ps) {
  if (Len > 8) {
    return;
  }
  char *s = *ps;
  s[Len] = 0;
  for (int i = Len - 1; i >= 0; i--) {
    s[i] = acHex[v & 15];
    v >>= 4;
  }
  *ps = s + Len;
}

// Bits beyond the 32 of the value come out as leading zeros.
void GUI_AddBin(U32 v, U8 Len, char **ps) {
  char *s = *ps;
  s[Len] = 0;
  for (int i = Len - 1; i >= 0; i--) {
    s[i] = (char)('0' + (v & 1));
    v >>= 1;
  }
  *ps = s + Len;
}

void GUI__AddSpaceHex(U32 v, U8 Len, char **ps) {
  char *s = *ps;
  *s++ = ' ';
  *s = 0;
  *ps = s;
  GUI_AddHex(v, Len, ps);
}

}
