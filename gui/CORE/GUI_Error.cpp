// The version string and the diagnostic texts handed to the port's hooks.
#include "GUI_Protected.h"
#include "GUI_X.h"

#include <string.h>

extern "C" {

// Returns a static buffer that every call rewrites with the same text, so the caller must not free
// it. A GUI_VERSION of 39802 would give 3, 9 and 8 for the digits and b for the letter: "3.98b".
const char *GUI_GetVersionString(void) {
  static char acVersion[] = "X.XX\0\0";   // room for 7 characters
  acVersion[0] = (char)('0' + GUI_VERSION / 10000);
  acVersion[2] = (char)('0' + (GUI_VERSION / 1000) % 10);
  acVersion[3] = (char)('0' + (GUI_VERSION / 100) % 10);
  // With a remainder of 0 the byte at index 4 stays zero and ends the string after the second
  // decimal; 1 gives 'a', 26 gives 'z'.
  if (GUI_VERSION % 100) {
    acVersion[4] = (char)('a' - 1 + GUI_VERSION % 100);
  }
  return acVersion;
}

}

namespace {

constexpr int kMaxText = 49;   // longer texts are cut

// The text followed by " XXXXXXXX" for each parameter, built in a buffer that cannot overflow.
struct DiagText {
  // 49 characters of text, a terminator and 9 characters for each of four parameters make 86
  // bytes. NumParas must therefore not exceed 4.
  char ac[kMaxText + 1 + 4 * 9];
  DiagText(const char *s, int NumParas, const int *pPara) {
    size_t Len = 0;
    while (s && Len < kMaxText && s[Len]) Len++;
    // A null or empty s leaves Len at 0, and memcpy must not be given a null pointer even for zero
    // bytes.
    if (Len) {
      memcpy(ac, s, Len);
    }
    ac[Len] = 0;
    char *p = ac + Len;
    for (int i = 0; i < NumParas; i++) {
      // p moves on with each call, so the next parameter lands behind the last. The cast shows
      // negative values in two's complement: -1 appears as FFFFFFFF.
      GUI__AddSpaceHex((U32)pPara[i], 8, &p);
    }
  }
};

}  // namespace

extern "C" {

void GUI_ErrorOut(const char *s) { GUI_X_ErrorOut(s); }
void GUI_Warn(const char *s) { GUI_X_Warn(s); }
void GUI_Log(const char *s) { GUI_X_Log(s); }

// The DiagText is a temporary that lives until the call to Name returns, so a hook that needs the
// text later has to copy it.
#define GUI_DIAG_FORMS(Name)                                                        \
  void Name##1(const char *s, int p0) {                                             \
    const int a[] = {p0};                                                           \
    Name(DiagText(s, 1, a).ac);                                                     \
  }                                                                                 \
  void Name##2(const char *s, int p0, int p1) {                                     \
    const int a[] = {p0, p1};                                                       \
    Name(DiagText(s, 2, a).ac);                                                     \
  }                                                                                 \
  void Name##3(const char *s, int p0, int p1, int p2) {                             \
    const int a[] = {p0, p1, p2};                                                   \
    Name(DiagText(s, 3, a).ac);                                                     \
  }                                                                                 \
  void Name##4(const char *s, int p0, int p1, int p2, int p3) {                     \
    const int a[] = {p0, p1, p2, p3};                                               \
    Name(DiagText(s, 4, a).ac);                                                     \
  }

GUI_DIAG_FORMS(GUI_ErrorOut)
GUI_DIAG_FORMS(GUI_Warn)
GUI_DIAG_FORMS(GUI_Log)

}
