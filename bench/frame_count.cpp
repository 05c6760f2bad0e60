// Draws one named piece of work once, with callgrind collecting only while it draws:
//   valgrind --tool=callgrind --instr-atstart=no orvane_frame_count NAME
#include "AAScenes.h"
#include "FontScenes.h"
#include "Scenes.h"
#include "TextScenes.h"
#include "WidgetScenes.h"
#include "WmScenes.h"
#include "Gfx2dScenes.h"
#include "MemdevScenes.h"

#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstring>

namespace {

using Fast = bench::DriverWork<&LCD_L0_APIList>;
using Ref = bench::DriverWork<&LCD_L0_RefAPIList>;

// Each row holds the name given on the command line, an optional set-up and the work to count. A
// null set-up means the draw function needs nothing beyond the initialised screen. The window rows
// need one: BuildStack<10> fills the static stack returned by Stack(), and RepaintBottom later
// finds its windows there, so the cost of creating them stays out of the count. Names have to be
// unique, because main stops at the first match.
const bench::Work kWork[] = {
    {"fill/fast", nullptr, Fast::FullScreenFill},   {"fill/reference", nullptr, Ref::FullScreenFill},
    {"hlines/fast", nullptr, Fast::HLines},         {"hlines/reference", nullptr, Ref::HLines},
    {"vlines/fast", nullptr, Fast::VLines},         {"vlines/reference", nullptr, Ref::VLines},
    {"bitmap1/fast", nullptr, Fast::Rows1bpp},      {"bitmap1/reference", nullptr, Ref::Rows1bpp},
    {"bitmap2/fast", nullptr, Fast::Rows2bpp},      {"bitmap2/reference", nullptr, Ref::Rows2bpp},
    {"bitmap8/fast", nullptr, Fast::Rows8bpp},      {"bitmap8/reference", nullptr, Ref::Rows8bpp},
    {"S1", nullptr, bench::SceneS1},                {"S4", nullptr, bench::SceneS4},
    {"rle8", nullptr, bench::SceneRle8},            {"rle4", nullptr, bench::SceneRle4},
    {"rle8/bands", nullptr, bench::SceneRle8Bands}, {"bmp8", nullptr, bench::SceneBmp8},
    {"streambmp", nullptr, bench::SceneStreamBMP},
    {"wm/repaint1", bench::BuildStack<1>, bench::RepaintBottom},
    {"wm/repaint10", bench::BuildStack<10>, bench::RepaintBottom},
    {"wm/repaint50", bench::BuildStack<50>, bench::RepaintBottom},
    {"wm/iterate1", bench::BuildStack<1>, bench::IterateBottom},
    {"wm/iterate10", bench::BuildStack<10>, bench::IterateBottom},
    {"wm/iterate50", bench::BuildStack<50>, bench::IterateBottom},
    {"wm/grid1", bench::BuildGrid<1>, bench::IterateGrid},
    {"wm/grid2", bench::BuildGrid<2>, bench::IterateGrid},
    {"wm/grid4", bench::BuildGrid<4>, bench::IterateGrid},
    {"wm/grid8", bench::BuildGrid<8>, bench::IterateGrid},
    {"text8x16", nullptr, bench::SceneS3Glyphs},    {"text16B", nullptr, bench::Text16B},
    {"textHZK16", nullptr, bench::TextHZK16},
    // 2D graphics
    {"S2", nullptr, bench::SceneS2},                {"S5", nullptr, bench::SceneS5},
    {"lines/pen5", nullptr, bench::Pen5Lines},      {"polygon/20", nullptr, bench::Polygon20},
    {"circle/r10", nullptr, bench::FilledCircle<10>}, {"circle/r50", nullptr, bench::FilledCircle<50>},
    {"circle/r100", nullptr, bench::FilledCircle<100>},
    {"S3", nullptr, bench::SceneS3},                {"string16B", nullptr, bench::String16B},
    {"stringHZK16", nullptr, bench::StringHZK16},
    // widgets
    {"S6/widgets", bench::BuildWidgetsS6, bench::RepaintWidgetsS6},
    // Memory devices
    {"memdev/direct", nullptr, bench::MemdevDirect},
    {"memdev/largest/opaque", nullptr, bench::MemdevBands<0, GUI_MEMDEV_NOTRANS>},
    {"memdev/largest/trans", nullptr, bench::MemdevBands<0, GUI_MEMDEV_HASTRANS>},
    {"memdev/bands6/opaque", nullptr, bench::MemdevBands<6, GUI_MEMDEV_NOTRANS>},
    {"memdev/bands6/trans", nullptr, bench::MemdevBands<6, GUI_MEMDEV_HASTRANS>},
    {"memdev/bands30/opaque", nullptr, bench::MemdevBands<30, GUI_MEMDEV_NOTRANS>},
    {"memdev/bands30/trans", nullptr, bench::MemdevBands<30, GUI_MEMDEV_HASTRANS>},
    // Anti-aliasing
    {"S2/aa", nullptr, bench::SceneS2AA},
#if ORVANE_BENCH_AA_FONTS
    {"textAA2", nullptr, bench::TextAA2},
    {"textAA4", nullptr, bench::TextAA4},
    {"textAA4/trans", nullptr, bench::TextAA4Trans},
    {"textAA", nullptr, bench::TextDoubleRes},
#endif
};

}  // namespace

int main(int argc, char **argv) {
  // Exactly one name is accepted per run, so each count comes from a fresh process. Any other
  // argument count lists the table's names on stderr and returns 2.
  if (argc != 2) {
    std::fprintf(stderr, "usage: orvane_frame_count NAME\nnames:");
    for (const bench::Work &w : kWork) std::fprintf(stderr, " %s", w.Name);
    std::fprintf(stderr, "\n");
    return 2;
  }
  for (const bench::Work &w : kWork) {
    if (std::strcmp(w.Name, argv[1]) == 0) {
      // The screen comes first, because a set-up such as BuildWidgetsS6 already creates windows
      // and paints them through WM_Exec.
      bench::InitScreen();
      if (w.pfSetUp) w.pfSetUp();
      w.pfDraw();   // warm: tables built, pages touched
      // Clears whatever was collected so far, so that the totals hold the second draw alone.
      CALLGRIND_ZERO_STATS;
      // Needed because the tool is started with --instr-atstart=no; without this request nothing
      // would be counted.
      CALLGRIND_START_INSTRUMENTATION;
      // The same call as the warm-up, so the work must be repeatable. RepaintBottom, for example,
      // invalidates its window anew each time; otherwise the second WM_Exec would find nothing to
      // paint.
      w.pfDraw();
      // Stops before the return, which keeps process exit and the destructors of static objects
      // out of the count.
      CALLGRIND_STOP_INSTRUMENTATION;
      return 0;
    }
  }
  // An unknown name also returns 2, so a calling script can tell it from a finished count, which
  // returns 0.
  std::fprintf(stderr, "orvane_frame_count: no work named %s\n", argv[1]);
  return 2;
}
