// A small board program for the headless runner's tests: it reports on serial port 0 and
// draws on the LCD what it sees of the keys, the pen-down line and serial input.
//   key N      a filled box in column N-1 of the top row while the key is held
//   pen        a filled box at the bottom left while the pen-down line is low
//   serial     every received byte echoed as "rx XX" and drawn as a bar of that height
#include "44b.h"
#include "44blib.h"
#include "GUI.h"
#include "LCD.h"

#include <cstdio>

namespace {

constexpr U32 kPenDownBit = 1u << 4;   // port C bit 4, low while the pen touches the panel

void Box(int column, int row, bool on) {
  GUI_SetColorIndex(on ? 15 : 0);
  LCD_FillRect(10 + column * 60, 10 + row * 60, 59 + column * 60, 59 + row * 60);
}

}  // namespace

extern "C" void Main(void) {
  Port_Init();
  Uart_Init(0, 115200);
  Uart_Select(0);
  Uart_Printf("scripted program\n");
  GUI_Init();
  int lastKey = 0xFF;
  bool lastPen = false;
  int bars = 0;
  for (;;) {
    int key = GetKey();   // one sample every Delay(1000)
    if (key != lastKey) {
      if (lastKey != 0xFF) {
        Box(lastKey - 1, 0, false);
        Uart_Printf("key %d up\n", lastKey);
      }
      if (key != 0xFF) {
        Box(key - 1, 0, true);
        Uart_Printf("key %d down\n", key);
      }
      lastKey = key;
    }
    bool pen = (rPDATC & kPenDownBit) == 0;
    if (pen != lastPen) {
      Box(0, 2, pen);
      Uart_Printf(pen ? "pen down\n" : "pen up\n");
      lastPen = pen;
    }
    for (int c; (c = Uart_GetKey()) != 0;) {
      Uart_Printf("rx %02X\n", c & 0xFF);
      GUI_SetColorIndex(15);
      LCD_FillRect(200 + bars * 4, 240 - (c & 0x7F), 202 + bars * 4, 239);
      bars = (bars + 1) % 30;
    }
  }
}
