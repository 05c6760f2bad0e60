// A window program on the simulated board, driven headless by a script: the pen's press and
// release reach the window in its own coordinates, board keys reach it as key messages through
// GUI_Exec, and GUI_GetTime follows virtual time.
#include "RunnerTest.h"

using namespace runnertest;

namespace {

constexpr int kWinX = 60, kWinY = 45, kWinH = 150;   // as the program places its window
// GUI_BLACK, GUI_GRAY, GUI_LIGHTGRAY and GUI_WHITE on the 16 grey levels, as the PNG shows them
constexpr int kBlack = 0, kGrey = 136, kLightGrey = 221, kWhite = 255;

int grey(const std::vector<uint8_t> &px, int x, int y) { return px[(size_t)(y * 320 + x)]; }

// The length of the time bar along the top row: the program draws GUI_GetTime() / 20 pixels.
int timeBar(const std::vector<uint8_t> &px) {
  int x = 0;
  while (x < 320 && grey(px, x, 2) == 255) x++;
  return x;
}

}  // namespace

TEST(TouchWindow, PenAndKeysReachTheWindowThroughGuiExec) {
  const fs::path dir = workDir();
  writeFile(dir / "script.txt",
            "0.5  pen 100 80\n"     // window (40, 35)
            "0.7  pen 104 82\n"
            "1.0  pen up\n"         // released where the pen last was: window (44, 37)
            "1.5  key 2 down\n"
            "1.8  key 2 up\n"
            "2.1  pen 5 5\n"        // over the desktop: the window hears nothing
            "2.3  pen up\n");
  std::string err;
  ASSERT_EQ(runProgram(ORVANE_TOUCH_WINDOW, dir,
                       "--headless --until 2.6 --script script.txt --serial serial.txt "
                       "--snap 0.95:pressed.png --snap 1.3:released.png --snap 2.6:key.png",
                       err),
            0)
      << err;
  struct Shot {
    const char *file;
    double at;
    int pressedGrey, releasedGrey;   // at the pressed point (100, 80) and the released one (104, 82)
    int key2Grey;
  } shots[] = {
      // The filter publishes (100, 80) pressed a sample late and never the pressed (104, 82),
      // which equals the sample after it; the release comes at (104, 82).
      {"pressed.png", 0.95, kBlack, kWhite, kLightGrey},
      {"released.png", 1.3, kWhite, kGrey, kLightGrey},   // the box around (104, 82) misses (100, 80)
      {"key.png", 2.6, kWhite, kGrey, kBlack},
  };
  for (const Shot &s : shots) {
    int w = 0, h = 0;
    const std::vector<uint8_t> px = readGreyPng(dir / s.file, w, h);
    ASSERT_EQ(px.size(), 320u * 240u) << s.file;
    EXPECT_EQ(grey(px, 100, 80), s.pressedGrey) << s.file;
    EXPECT_EQ(grey(px, 106, 84), s.releasedGrey) << s.file;
    EXPECT_EQ(grey(px, kWinX + 10 + 20 + 7, kWinY + kWinH - 13), s.key2Grey) << s.file;   // key 2's box
    EXPECT_EQ(grey(px, kWinX + 10 + 7, kWinY + kWinH - 13), kLightGrey) << s.file;       // key 1's box
    // The bar shows the time of the last step, at most a few 100 ms steps before the snapshot.
    const int bar = timeBar(px);
    EXPECT_LE(bar, (int)(s.at * 50) + 1) << s.file;
    EXPECT_GE(bar, (int)((s.at - 0.4) * 50)) << s.file;
  }
  // The serial line (the sampling interrupt's heartbeat interleaves) names the window's events.
  const std::string serial = readFile(dir / "serial.txt");
  EXPECT_NE(serial.find(" 40,35 at "), std::string::npos) << serial;
  EXPECT_NE(serial.find("key 18 at "), std::string::npos) << serial;
  EXPECT_EQ(serial.find(" 5,5 at"), std::string::npos) << serial;
}
