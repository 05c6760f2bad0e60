// Widgets in a window program on the simulated board, driven headless by a script: buttons and
// the check box through the pen up to GUI_WaitKey, the radio group through the board keys.
#include "RunnerTest.h"

#include <algorithm>

using namespace runnertest;

namespace {

int grey(const std::vector<uint8_t> &px, int x, int y) { return px[(size_t)(y * 320 + x)]; }

}  // namespace

TEST(WidgetWindow, PenAndBoardKeysWorkTheWidgets) {
  const fs::path dir = workDir();
  // A pen held still publishes no pressed state (the touch filter wants a change), so every
  // press moves by a pixel.
  writeFile(dir / "script.txt",
            "0.5  pen 90 65\n"      // the OK button
            "0.7  pen 92 66\n"
            "0.9  pen up\n"
            "1.2  pen 75 100\n"     // the check box: toggled once, however the pen moves
            "1.4  pen 76 101\n"
            "1.6  pen up\n"
            "2.0  pen 75 130\n"     // the radio group's first button, already selected
            "2.2  pen 76 131\n"
            "2.4  pen up\n"
            "2.7  key 2 down\n"     // right, held: the selection moves to the last button
            "3.3  key 2 up\n"
            "3.6  pen 150 65\n"     // the Cancel button, then off it before the pen is lifted
            "3.8  pen 152 66\n"
            "4.0  pen 150 160\n"    // over the window, still pressed
            "4.2  pen 151 161\n"
            "4.4  pen up\n");
  std::string err;
  ASSERT_EQ(runProgram(ORVANE_WIDGET_WINDOW, dir,
                       "--headless --until 4.8 --script script.txt --serial serial.txt --snap 4.8:end.png", err),
            0)
      << err;
  std::vector<std::string> r = serialReports(readFile(dir / "serial.txt"), {"notify ", "key "});
  const std::vector<std::string> expect = {
      "notify 1 1", "notify 1 2", "key 1",           // clicked, released, the identifier
      "notify 288 1", "notify 288 2", "key 288",
      "notify 336 1", "notify 336 2", "key 336",     // no change of value: the first was selected
      "notify 336 5", "notify 336 5",                // right twice, then the last button holds
      "key 18",                                      // the key's release climbs to the desktop
      "notify 2 1", "notify 2 3"};                   // moved out: no key
  r.erase(std::unique(r.begin(), r.end(), [](const std::string &a, const std::string &b) {
            return a == b && a == "notify 2 1";   // each new position of the pen repeats the press
          }), r.end());
  EXPECT_EQ(r, expect);
  int w = 0, h = 0;
  const std::vector<uint8_t> px = readGreyPng(dir / "end.png", w, h);
  ASSERT_EQ(px.size(), 320u * 240u);
  EXPECT_EQ(grey(px, 70 + 4, 95 + 8), 0);     // the check mark
  EXPECT_EQ(grey(px, 70 + 7, 125 + 47), 0);   // the selection dot on the third button
  EXPECT_EQ(grey(px, 70 + 7, 125 + 7), 255);  // and not on the first
}
