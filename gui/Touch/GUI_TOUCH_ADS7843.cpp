// The board's touch sampling: every 80 ms the timer 3 interrupt reads the ADS7843 over port C
// by toggling pins, and passes the converted position to the touch filter.
#include "GUITouch.h"

#include "44b.h"
#include "44blib.h"

/* Port C pins of the controller */
#define TP_IRQ  (1u << 4)   /* pen interrupt line, in: 1 = pen up */
#define TP_CS   (1u << 5)   /* chip select, active low */
#define TP_DIN  (1u << 6)   /* serial data to the controller */
#define TP_DOUT (1u << 7)   /* serial data from the controller, in */
#define TP_DCLK (1u << 9)   /* serial clock through an inverter: 0 raises the clock */

namespace {

// Wait lengths of the transfer, in empty loop turns.
constexpr int kBitWait = 25, kSampleWait = 5, kConversionWait = 5;

// The readings of the last sample, -1 while the pen is up. The main program reads these
// instead of starting a transfer of its own that the interrupt could break into.
volatile int _xPhys = -1, _yPhys = -1;

void _Set(U32 Pin, bool High) { rPDATC = High ? (rPDATC | Pin) : (rPDATC & ~Pin); }
void _ClockHigh() { _Set(TP_DCLK, false); }
void _ClockLow() { _Set(TP_DCLK, true); }

// "\nx=123,y=45" without the C library's formatter, which needs more stack than the
// interrupt has to spare.
void _PrintPosition(int x, int y) {
  char acBuffer[32];
  char *s = acBuffer;
  *s++ = '\n';
  *s++ = 'x';
  *s++ = '=';
  GUI_AddDecMin(x, &s);
  *s++ = ',';
  *s++ = 'y';
  *s++ = '=';
  GUI_AddDecMin(y, &s);
  Uart_SendString(acBuffer);
}

}  // namespace

extern "C" {

void WR_CMD(U8 cmd) {
  _Set(TP_CS, true);
  _Set(TP_DIN, false);
  _ClockLow();
  _Set(TP_CS, false);
  for (int Bit = 7; Bit >= 0; Bit--) {
    _Set(TP_DIN, (cmd >> Bit) & 1);
    Board_Spin(kBitWait);
    _ClockHigh();
    Board_Spin(kBitWait);
    _ClockLow();
  }
}

// Twelve result bits, most significant first, then four clocks that end the conversion.
int RD_AD(void) {
  _Set(TP_DIN, false);
  _ClockHigh();
  int Value = 0;
  for (int i = 0; i < 12; i++) {
    Board_Spin(kBitWait);
    _ClockLow();
    Board_Spin(kSampleWait);
    Value = Value << 1 | ((rPDATC & TP_DOUT) ? 1 : 0);
    Board_Spin(kBitWait);
    _ClockHigh();
  }
  for (int i = 0; i < 4; i++) {
    Board_Spin(kBitWait);
    _ClockHigh();
    Board_Spin(kBitWait);
    _ClockLow();
  }
  _Set(TP_CS, true);
  return Value;
}

int Read_X(void) {
  WR_CMD(CHX);
  Board_Spin(kConversionWait);
  return RD_AD();
}

int Read_Y(void) {
  WR_CMD(CHY);
  Board_Spin(kConversionWait);
  return RD_AD();
}

void TP_GetAdXY(int *px, int *py) {
  *px = Read_X();
  *py = Read_Y();
}

int GUI_TOUCH_GetxPhys(void) { return _xPhys; }
int GUI_TOUCH_GetyPhys(void) { return _yPhys; }

// The timer 3 interrupt: acknowledge, heartbeat on serial port 0 (without waiting for the
// transmitter), then one sample.
void Timer3_TouchExe(void) {
  rI_ISPC = BIT_TIMER3;
  WrUTXH0('+');
  if (rPDATC & TP_IRQ) {
    _xPhys = _yPhys = -1;
    GUI_TOUCH_StoreState(-1, -1);
    return;
  }
  int xAd, yAd;
  TP_GetAdXY(&xAd, &yAd);
  _xPhys = xAd;
  _yPhys = yAd;
  int x, y;
  if (GUI_TOUCH__StoreReadings(xAd, yAd, &x, &y)) {
    _PrintPosition(x, y);
  }
}

}  // extern "C"
