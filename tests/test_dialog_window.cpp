// The sample dialog in a window program on the simulated board, driven headless by a script:
// the pen on OK and Cancel, the board's Enter key, a message box after OK, and a dragged title.
#include "RunnerTest.h"

using namespace runnertest;

namespace {

int grey(const std::vector<uint8_t> &px, int x, int y) { return px[(size_t)(y * 320 + x)]; }

}  // namespace

TEST(DialogWindow, TheSampleDialogRunsModallyWithThePenAndTheBoardKeys) {
  const fs::path dir = workDir();
  // A pen held still publishes no pressed state (the touch filter wants a change), so every
  // press moves by a pixel.
  writeFile(dir / "script.txt",
            "0.5  pen 220 45\n"     // OK: the dialog ends with 0 and a message box opens
            "0.7  pen 221 45\n"
            "0.9  pen up\n"
            "1.5  key 4 down\n"     // Enter closes the box
            "1.6  key 4 up\n"
            "2.2  pen 220 75\n"     // Cancel: 1, and the dialog opens again
            "2.4  pen 221 75\n"
            "2.6  pen up\n"
            "3.0  pen 100 15\n"     // the title bar, dragged by (30, 40)
            "3.2  pen 101 15\n"
            "3.4  pen 130 55\n"
            "3.6  pen 131 55\n"
            "3.8  pen up\n");
  std::string err;
  ASSERT_EQ(runProgram(ORVANE_DIALOG_WINDOW, dir,
                       "--headless --until 4.2 --script script.txt --serial serial.txt --snap 4.2:end.png", err),
            0)
      << err;
  EXPECT_EQ(serialReports(readFile(dir / "serial.txt"), {"ended ", "box "}),
            (std::vector<std::string>{"ended 0", "box 0", "ended 1"}));
  int w = 0, h = 0;
  const std::vector<uint8_t> px = readGreyPng(dir / "end.png", w, h);
  ASSERT_EQ(px.size(), 320u * 240u);
  // The dialog now at (40, 50): its top-left corner is the black outer edge, the desktop beside it.
  EXPECT_EQ(grey(px, 40, 50), 0);
  EXPECT_NE(grey(px, 39, 50), 0);
  EXPECT_NE(grey(px, 10, 10), 0);   // the old place shows the desktop again
}
