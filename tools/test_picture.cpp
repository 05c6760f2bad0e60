// Draws a small test picture with the library and writes what the panel shows as a PNG:
// the 16 grey levels as bars, a frame and crossing lines in XOR.
#include "GUI.h"
#include "LcdController.h"
#include "Chip.h"

#include <cstdio>

int main(int argc, char **argv) {
  const char *path = argc > 1 ? argv[1] : "test_picture.png";
  if (GUI_Init() != 0) {
    std::fprintf(stderr, "orvane_test_picture: the display did not start\n");
    return 1;
  }
  for (int i = 0; i < 16; i++) {
    GUI_SetColorIndex(i);
    LCD_FillRect(i * 20, 40, i * 20 + 19, 199);
  }
  GUI_SetColor(GUI_WHITE);
  LCD_FillRect(0, 0, 319, 3);
  LCD_FillRect(0, 236, 319, 239);
  LCD_FillRect(0, 0, 3, 239);
  LCD_FillRect(316, 0, 319, 239);
  GUI_SetDrawMode(GUI_DM_XOR);
  LCD_FillRect(60, 100, 259, 139);
  LCD_DrawVLine(160, 20, 219);
  GUI_SetDrawMode(GUI_DM_NORMAL);
  if (!sim::writePng(path, sim::scanPanel(sim::Chip::get()))) {
    std::fprintf(stderr, "orvane_test_picture: cannot write %s\n", path);
    return 1;
  }
  std::printf("wrote %s\n", path);
  return 0;
}
