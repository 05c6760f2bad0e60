// Edit fields in a window program on the simulated board, driven headless by a script: the pen
// places the cursor and gives the focus, the held board keys move the cursor to the ends.
#include "RunnerTest.h"

#include "GUI.h"

#include <string>

using namespace runnertest;

namespace {

int grey(const std::vector<uint8_t> &px, int x, int y) { return px[(size_t)(y * 320 + x)]; }

// Screen positions of the program's fields (see runner/edit_window.cpp)
constexpr int kTextX = 60 + 10, kTextY = 70 + 10, kDecX = 60 + 10, kDecY = 70 + 50;
constexpr int kFieldW = 80, kFieldH = 20;

int width(const char *s, int n) {
  int w = 0;
  for (int i = 0; i < n; i++) w += GUI_GetCharDistX((U8)s[i]);
  return w;
}

}  // namespace

TEST(EditWindow, PenAndBoardKeysMoveTheCursor) {
  GUI_Init();
  GUI_SetFont(&GUI_Font13_1);
  const int yCell = (kFieldH - GUI_GetFontDistY() + 1) / 2;   // the cell's top row, no ink there
  // The text field is left-aligned: its text starts Border + 2 = 3 pixels in.
  const char *text = "orvane";
  const int xText = kTextX + 3;
  const int xOnV = xText + width(text, 2) + 1;
  // The decimal field is right-aligned: "+12.34" ends 3 pixels before its right edge.
  const char *dec = "+12.34";
  const int xDec = kDecX + kFieldW - 3 - width(dec, 6);
  const int xOnPoint = xDec + width(dec, 3) + GUI_GetCharDistX('.') / 2;
  const fs::path dir = workDir();
  writeFile(dir / "script.txt",
            "0.5  pen " + std::to_string(xOnV) + " " + std::to_string(kTextY + 10) + "\n"
            "0.7  pen " + std::to_string(xOnV) + " " + std::to_string(kTextY + 11) + "\n"
            "0.9  pen up\n"
            "1.2  key 2 down\n"   // right, held: to the end of the text
            "2.5  key 2 up\n"
            "3.0  pen " + std::to_string(xOnPoint) + " " + std::to_string(kDecY + 10) + "\n"
            "3.2  pen " + std::to_string(xOnPoint) + " " + std::to_string(kDecY + 11) + "\n"
            "3.4  pen up\n"
            "3.8  key 2 down\n"   // right, held: to the last digit and no further
            "5.0  key 2 up\n");
  std::string err;
  ASSERT_EQ(runProgram(ORVANE_EDIT_WINDOW, dir,
                       "--headless --until 5.5 --script script.txt --serial serial.txt "
                       "--snap 1.0:onV.png --snap 2.8:end.png --snap 3.6:point.png --snap 5.5:last.png",
                       err),
            0)
      << err;
  const std::string serial = readFile(dir / "serial.txt");
  EXPECT_EQ(serial.find("notify"), std::string::npos) << "touches and cursor keys change no value";

  // Insert mode: a one-pixel cursor at the left edge of the character it is on
  auto insertCursorAt = [&](const char *png, int x) {
    int w = 0, h = 0;
    const std::vector<uint8_t> px = readGreyPng(dir / png, w, h);
    ASSERT_EQ(px.size(), 320u * 240u);
    SCOPED_TRACE(png);
    EXPECT_EQ(grey(px, x, kTextY + yCell), 0);
    EXPECT_EQ(grey(px, x - 1, kTextY + yCell), 255);
    EXPECT_EQ(grey(px, x + 1, kTextY + yCell), 255);
  };
  insertCursorAt("onV.png", xText + width(text, 2));
  insertCursorAt("end.png", xText + width(text, 6));

  // Numeric modes overwrite: the cursor inverts the whole cell of its digit. The touch on the
  // decimal point put it on the digit after the point; the held key stops at the last digit.
  auto digitCursorAt = [&](const char *png, int i) {
    int w = 0, h = 0;
    const std::vector<uint8_t> px = readGreyPng(dir / png, w, h);
    ASSERT_EQ(px.size(), 320u * 240u);
    SCOPED_TRACE(png);
    const int x0 = xDec + width(dec, i), x1 = x0 + GUI_GetCharDistX((U8)dec[i]) - 1;
    EXPECT_EQ(grey(px, x0, kDecY + yCell), 0);
    EXPECT_EQ(grey(px, x1, kDecY + yCell), 0);
    EXPECT_EQ(grey(px, x0 - 1, kDecY + yCell), 255);
    if (x1 + 1 < kDecX + kFieldW - 2) {
      EXPECT_EQ(grey(px, x1 + 1, kDecY + yCell), 255);
    }
    EXPECT_EQ(grey(px, xText + width(text, 6), kTextY + yCell), 255) << "the text field lost the focus";
  };
  digitCursorAt("point.png", 4);
  digitCursorAt("last.png", 5);
}
