// The board library: ports, serial console, keys, LEDs and beeper, the watchdog stopwatch,
// clock change, cache flush and power-down.
#include "44b.h"
#include "44blib.h"

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>

namespace {

constexpr U32 kRxReady = 0x1, kTxBufferEmpty = 0x2, kTxEmpty = 0x4;   // rUTRSTATn
constexpr int kSerialPause = 100;   // loop turns for the UART to settle after set-up
constexpr int kPrintfBuffer = 256;
constexpr int kNumberBuffer = 32;

volatile U32 &_Utrstat(int ch) { return ch ? rUTRSTAT1 : rUTRSTAT0; }

void _PutByte(int ch) {
  while (!(_Utrstat(whichUart) & kTxBufferEmpty)) {
  }
  Delay(10);
  if (whichUart) {
    WrUTXH1(ch);
  } else {
    WrUTXH0(ch);
  }
}

// The character in the selected port's receive buffer; the caller has seen it ready.
char _ReadRx() { return (char)(whichUart ? RdURXH1() : RdURXH0()); }

int _HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

extern "C" {

int whichUart = 0;

void Port_Init(void) {
  // Port A: address lines; B: bus and chip-select functions.
  rPCONA = 0x1FF;
  rPDATB = 0x3FF;
  rPCONB = 0x3FF;
  // Port C: LEDs C1..C3, touch controller C4..C7 and C9, panel power C8 (all high: panel off),
  // UART 1 on C12/C13.
  rPDATC = 0xFFFF;
  rPCONC = 0x0F051455;
  rPUPC = 0x3000;
  // Port D: LCD signals.
  rPDATD = 0xFF;
  rPCOND = 0x8AAA;
  rPUPD = 0xBF;
  // Port E: UART 0 on E1/E2, beeper E5.
  rPDATE = 0x1FF;
  rPCONE = 0x20428;
  rPUPE = 0x6;
  rPDATF = 0x1FF;
  rPCONF = 0x20900A;
  rPUPF = 0x163;
  // Port G: external interrupts on G0..G3, the four keys on G4..G7 as inputs with pull-ups.
  rPDATG = 0xFF;
  rPCONG = 0xFF;
  rPUPG = 0x0;
  rSPUCR = 0x7;
  rEXTINT = 0x0;
  // Nothing between the I/O space and the SDRAM is cached.
  rNCACHBE0 = ((Non_Cache_End >> 12) << 16) | (Non_Cache_Start >> 12);
}

int Board_CpuClock(void) {
  const U32 Pll = rPLLCON;
  const U32 Mdiv = (Pll >> 12) & 0xFF, Pdiv = (Pll >> 4) & 0x3F, Sdiv = Pll & 0x3;
  return (int)((unsigned long long)(Mdiv + 8) * FIN / ((Pdiv + 2) << Sdiv));
}

void Uart_Init(int mclk, int baud) {
  // The divisor follows the clock the PLL is set to, so that a build running faster than
  // MCLK still talks at the intended rate.
  if (mclk == 0) {
    mclk = Board_CpuClock();
  }
  if (baud <= 0) {
    return;
  }
  const int Div = (int)(mclk / 16.0 / baud + 0.5) - 1;
  rUFCON0 = 0x0;
  rUMCON0 = 0x0;
  rULCON0 = 0x3;     // 8 data bits, no parity, 1 stop bit
  rUCON0 = 0x245;    // receive and transmit by polling or interrupt, error interrupt, Tx level
  rUBRDIV0 = Div;
  rUFCON1 = 0x0;
  rUMCON1 = 0x0;
  rULCON1 = 0x3;
  rUCON1 = 0x245;
  rUBRDIV1 = Div;
  Board_Spin(kSerialPause);
}

void Uart_Select(int ch) { whichUart = ch; }

void Uart_TxEmpty(int ch) {
  while (!(_Utrstat(ch) & kTxEmpty)) {
  }
}

void Uart_SendByte(int data) {
  if (data == '\n') {
    _PutByte('\r');
  }
  _PutByte(data);
}

void Uart_SendString(const char *pt) {
  while (*pt) {
    Uart_SendByte(*pt++);
  }
}

void Uart_Printf(const char *fmt, ...) {
  char Buffer[kPrintfBuffer];
  va_list ap;
  va_start(ap, fmt);
  vsnprintf(Buffer, sizeof Buffer, fmt, ap);   // longer output is cut, not overrun
  va_end(ap);
  Uart_SendString(Buffer);
}

char Uart_Getch(void) {
  while (!(_Utrstat(whichUart) & kRxReady)) {
  }
  return _ReadRx();
}

char Uart_GetKey(void) {
  if (!(_Utrstat(whichUart) & kRxReady)) {
    return 0;
  }
  return _ReadRx();
}

void Uart_GetString(char *string, int size) {
  if (!string || size <= 0) {
    return;
  }
  int Len = 0;
  for (;;) {
    const char c = Uart_Getch();
    if (c == '\r') {
      break;
    }
    if (c == '\b') {
      if (Len > 0) {
        Len--;
        Uart_SendString("\b \b");
      }
    } else if (Len < size - 1) {   // a full buffer ignores further characters
      string[Len++] = c;
      Uart_SendByte(c);
    }
  }
  string[Len] = 0;
  Uart_SendByte('\n');
}

int Uart_GetIntNum(void) {
  char Str[kNumberBuffer];
  Uart_GetString(Str, sizeof Str);
  const char *p = Str;
  bool Negative = false;
  if (*p == '-') {
    Negative = true;
    p++;
  }
  int Len = 0;
  while (p[Len]) {
    Len++;
  }
  bool Hex = false;
  if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
    Hex = true;
    p += 2;
    Len -= 2;
  } else if (Len > 0 && (p[Len - 1] == 'h' || p[Len - 1] == 'H')) {
    Hex = true;
    Len--;
  }
  unsigned Value = 0;
  if (Hex) {
    for (int i = 0; i < Len && _HexDigit(p[i]) >= 0; i++) {
      Value = Value * 16 + (unsigned)_HexDigit(p[i]);
    }
  } else {
    Value = (unsigned)atoi(p);
  }
  return (int)(Negative ? 0u - Value : Value);
}

int GetKey(void) {
  const U32 Keys = rPDATG;
  Delay(1000);   // debounce; the second reading is not used
  (void)rPDATG;
  switch ((Keys >> 4) & 0xF) {
    case 0xE: return 1;
    case 0xD: return 2;
    case 0xB: return 3;
    case 0x7: return 4;
    default: return 0xFF;
  }
}

int WaitKey(void) {
  int Key;
  while ((Key = GetKey()) == 0xFF) {
  }
  return Key;
}

void Led_Display(int LedStatus) { rPDATC = (rPDATC & 0x1F1) | ((LedStatus & 7) << 1); }

void Beep(int BeepStatus) {
  if (BeepStatus) {
    rPDATE = rPDATE | 0x20;
  } else {
    rPDATE = rPDATE & ~0x20u;
  }
}

void Timer_Start(int divider) {
  // Watchdog clock: MCLK / (39 + 1) / (16 << divider), no interrupt, no reset.
  rWTCON = (divider << 3) | 0x2700;
  rWTDAT = 0xFFFF;
  rWTCNT = 0xFFFF;
  rWTCON = rWTCON | (1 << 5);
}

int Timer_Stop(void) {
  rWTCON = 0x2700;
  return 0xFFFF - (int)rWTCNT;
}

void ChangePllValue(int mdiv, int pdiv, int sdiv) {
  rPLLCON = (mdiv << 12) | (pdiv << 4) | sdiv;
  Board_TimeBaseFollowClock();
}

void Cache_Flush(void) {
  const U32 Saved = rSYSCFG;
  rSYSCFG = 0x8;   // cache off while its tags are cleared
  for (U32 Tag = 0x10004000; Tag < 0x10004800; Tag += 16) {
    S3C_WORD(Tag) = 0;
  }
  rSYSCFG = Saved;
}

void EnterPWDN(int clkcon) {
  const U32 Saved = rREFRESH;
  rREFRESH = Saved | (1 << 22);   // SDRAM in self-refresh while the clocks stop
  rCLKCON = clkcon;
  Board_Spin(16);
  rREFRESH = Saved;
}

}  // extern "C"
