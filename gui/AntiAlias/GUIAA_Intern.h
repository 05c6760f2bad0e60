// GUIAA_Intern.h: internal to the library (C++ only). What the anti-aliasing engine and its
// shapes share.
#pragma once

#include "GUI_Protected.h"

namespace gui_aa {

// The factor in force: the context's, held to 1..15 (a cell counts up to 15 x 15 sub-pixels).
inline int Factor() {
  int F = GUI_Context.AA_Factor;
  return F < 1 ? 1 : F > 15 ? 15 : F;
}

// The pixel that holds sub-pixel v: division rounding down, so that the sub-pixels -F..-1 lie in
// pixel -1 and not in pixel 0 with the sub-pixels 0..F-1.
inline int ToPixel(int v, int F) {
  int q = v / F;
  return v % F < 0 ? q - 1 : q;
}

}  // namespace gui_aa
