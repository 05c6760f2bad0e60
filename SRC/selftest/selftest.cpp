// Board self-test: brings up the board as the demonstrations do, reports the clock and a
// stopwatch measurement of the delay on serial port 0, draws a test pattern, then runs the
// LEDs as a counter and reports every key press (with a short beep) for ever.
#include "GUI.h"
#include "44b.h"
#include "44blib.h"

namespace {

constexpr int kStopwatchUsPerCount = 16;   // 40 MHz / 40 / 16 with divider 0

void _DrawPattern(void) {
  for (int i = 0; i < 16; i++) {
    GUI_SetColorIndex(i);
    LCD_FillRect(i * 20, 60, i * 20 + 19, 179);
  }
  GUI_SetColorIndex(15);
  LCD_FillRect(0, 0, 319, 1);
  LCD_FillRect(0, 238, 319, 239);
  LCD_FillRect(0, 0, 1, 239);
  LCD_FillRect(318, 0, 319, 239);
}

}  // namespace

extern "C" void Main(void) {
  Port_Init();
  Timer3_TouchExe_Init();
  Uart_Init(0, 115200);
  Uart_Select(0);
  Uart_Printf("\n orvane board self-test, %s build, %d MHz\n", Board_TimedBuild ? "timed" : "touch",
              Board_CpuClock() / 1000000);
  Timer_Start(0);
  Delay(100);
  const int Us = Timer_Stop() * kStopwatchUsPerCount * (MCLK / 1000) / (Board_CpuClock() / 1000);
  Uart_Printf("Delay(100) took %d us\n", Us);
  const int Err = GUI_Init();
  Uart_Printf("GUI_Init: %d\n", Err);
  _DrawPattern();
  int Count = 0;
  for (;;) {
    Led_Display(Count++);
    const int Key = GetKey();   // costs Delay(1000)
    if (Key != 0xFF) {
      Uart_Printf("key %d\n", Key);
      Beep(0);   // the beeper sounds while its pin is low
      Delay(500);
      Beep(1);
      while (GetKey() == Key) {
      }
    }
  }
}
