// When the board allocator has no room for the frame buffer, the display reports LCD_ERR_MEMORY,
// the panel stays switched off, and the rest of the library (the window manager) still starts.
#include "GUI_Protected.h"
#include "44b.h"
#include "44blib.h"
#include "Chip.h"
#include "LcdController.h"

#include <gtest/gtest.h>

namespace {

int Paints;
void _cbCountPaints(WM_MESSAGE *pMsg) {
  if (pMsg->MsgId == WM_PAINT) Paints++;
  WM_DefaultProc(pMsg);
}

}  // namespace

TEST(NoFrameBuffer, InitReportsTheMemoryErrorAndDrawsNothing) {
  Port_Init();   // as the program starts: every port C line high, the panel's power off
  const U32 PortC = rPDATC;
  ASSERT_TRUE(PortC & 0x100);
  // Use up the allocator area before the display asks for its buffer.
  while (Board_malloc(0x10000)) {
  }
  while (Board_malloc(4)) {
  }
  EXPECT_EQ(GUI_Init(), LCD_ERR_MEMORY);
  EXPECT_EQ(frameBuffer16, nullptr);
  // The panel stays off: the driver never reached its power switch (nor any other line of port C).
  EXPECT_TRUE(rPDATC & 0x100);
  EXPECT_EQ(rPDATC, PortC);
  // Drawing without a buffer is harmless.
  LCD_FillRect(0, 0, 319, 239);
  LCD_DrawPixel(5, 5);
  GUI_SetDrawMode(LCD_DRAWMODE_XOR);
  LCD_DrawHLine(0, 0, 319);
  LCD_DrawVLine(0, 0, 239);
  static const U8 Data[] = {0xFF};
  LCD_DrawBitmap(0, 0, 8, 1, 1, 1, 1, 1, Data, NULL);
  LCD_DrawBitmap(0, 0, 1, 1, 2, 2, 1, 1, Data, NULL);
  GUI_SetDrawMode(LCD_DRAWMODE_NORMAL);
  GUI_Clear();
  EXPECT_EQ(rPDATC, PortC);
  // The window manager started all the same: the desktop exists, is selected, and a new window
  // is created and painted by the window manager's execution.
  EXPECT_TRUE(WM__IsWindow(WM_HBKWIN));
  EXPECT_EQ(WM_GetDesktopWindow(), WM_HBKWIN);
  EXPECT_EQ(GUI_Context.hAWin, WM_HBKWIN);
  EXPECT_TRUE(WM_IsActive);
  WM_HWIN hWin = WM_CreateWindow(10, 10, 100, 50, WM_CF_SHOW, _cbCountPaints, 0);
  ASSERT_NE(hWin, 0);
  WM_Exec();
  EXPECT_EQ(Paints, 1);
}
