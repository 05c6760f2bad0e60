// The demonstration with every sample wrapped (the linker's --wrap): each sample's heap figures
// before and after it go to the file named by ORVANE_SAMPLE_HEAP_LOG, one line per run of a
// sample, "NAME FREE_BEFORE FREE_AFTER USED_BEFORE USED_AFTER". The runner drives it as it
// drives the demonstration.
#include "GUI.h"

#include <cstdio>
#include <cstdlib>

namespace {

void _Measure(const char *pName, void (*pfSample)(void)) {
  const int FreeBefore = GUI_ALLOC_GetNumFreeBytes(), UsedBefore = GUI_GetUsedMem();
  pfSample();
  const int FreeAfter = GUI_ALLOC_GetNumFreeBytes(), UsedAfter = GUI_GetUsedMem();
  if (const char *pPath = std::getenv("ORVANE_SAMPLE_HEAP_LOG")) {
    if (FILE *f = std::fopen(pPath, "a")) {
      std::fprintf(f, "%s %d %d %d %d\n", pName, FreeBefore, FreeAfter, UsedBefore, UsedAfter);
      std::fclose(f);
    }
  }
}

}  // namespace

#define WRAP(name)                                                  \
  extern "C" void __real_##name(void);                              \
  extern "C" void __wrap_##name(void) { _Measure(#name, __real_##name); }

#if !DEMO_TIMED
WRAP(TouchScreens)
#endif
WRAP(DemoAntialiasing)
WRAP(GUIDEMO_Messagebox)
WRAP(choicemodule)
WRAP(Dialog_SliderClolor)
WRAP(Dialog_All)
WRAP(ShowHiresAntialiasing)
WRAP(Widget_Progbar)
WRAP(DemoListbox)
WRAP(DemoButton)
WRAP(DemoScale)
WRAP(DemoBandingMemdev)
WRAP(Demo_DrawGraph)
