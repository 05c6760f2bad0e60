// When the board allocator has no room for the frame buffer, the display reports LCD_ERR_MEMORY,
// draws nothing and the panel stays dark; the library is still usable.
#include "GUI_Protected.h"
#include "44b.h"
#include "44blib.h"
#include "Chip.h"
#include "LcdController.h"

#include <gtest/gtest.h>

TEST(NoFrameBuffer, InitReportsTheMemoryErrorAndDrawsNothing) {
  // Use up the allocator area before the display asks for its buffer.
  while (Board_malloc(0x10000)) {
  }
  while (Board_malloc(4)) {
  }
  EXPECT_EQ(GUI_Init(), LCD_ERR_MEMORY);
  EXPECT_EQ(frameBuffer16, nullptr);
  LCD_FillRect(0, 0, 319, 239);
  LCD_DrawPixel(5, 5);
  GUI_SetDrawMode(LCD_DRAWMODE_XOR);
  LCD_DrawHLine(0, 0, 319);
  LCD_DrawVLine(0, 0, 239);
  static const U8 Data[] = {0xFF};
  LCD_DrawBitmap(0, 0, 8, 1, 1, 1, 1, 1, Data, NULL);
  LCD_DrawBitmap(0, 0, 1, 1, 2, 2, 1, 1, Data, NULL);
  GUI_Clear();
  EXPECT_EQ(LCD_GetPixelIndex(5, 5), 0u);
  for (uint8_t g : sim::scanPanel(sim::Chip::get()).grey) ASSERT_EQ(g, 0);
}
