// Anti-aliased scenes shared by the timed benchmarks and the instruction counts: S2's lines
// anti-aliased, and screens of text in the converter's anti-aliased sample fonts.
#pragma once

#include "Gfx2dScenes.h"
#include "TextScenes.h"

#if ORVANE_BENCH_AA_FONTS
extern "C" const GUI_FONT GUI_FontSampleAA2, GUI_FontSampleAA4, GUI_FontSampleAA;
#endif

namespace bench {

// Scene S2 anti-aliased: the same 1,000 lines of pen 1 at the default factor 3.
inline void SceneS2AA() { RandomLines(GUI_AA_DrawLine); }

#if ORVANE_BENCH_AA_FONTS
// 15 lines of the pangram (DejaVu Sans at 12 pixels, clipped at the right) in normal text mode,
// and the 4-bit font also transparent, which reads back every pixel it mixes.
template <const GUI_FONT *pFont, int Mode>
void TextScreenAA() {
  GUI_SetTextMode(Mode);
  TextScreen(pFont, "The quick brown fox jumps over the lazy dog. The quick brown fox ", 15);
  GUI_SetTextMode(GUI_TM_NORMAL);
}

inline void TextAA2() { TextScreenAA<&GUI_FontSampleAA2, GUI_TM_NORMAL>(); }
inline void TextAA4() { TextScreenAA<&GUI_FontSampleAA4, GUI_TM_NORMAL>(); }
inline void TextAA4Trans() { TextScreenAA<&GUI_FontSampleAA4, GUI_TM_TRANS>(); }
inline void TextDoubleRes() { TextScreenAA<&GUI_FontSampleAA, GUI_TM_NORMAL>(); }
#endif

}  // namespace bench
