// The board library against the simulated board: reset and port values, serial console,
// keys, the watchdog stopwatch and the cache flush.
#include "BoardTest.h"

#include <cstring>
#include <initializer_list>
#include <vector>

namespace {

struct RegisterValue {
  const char *name;
  volatile U32 &(*reg)();
  U32 value;
};
#define REG(r) #r, []() -> volatile U32 & { return r; }

}  // namespace

TEST_F(BoardTest, ResetAndPortInitLeaveTheDocumentedRegisterValues) {
  Port_Init();
  const RegisterValue Expect[] = {
      // the reset handler (touch-screen build), then the time base: timers 4 and 5 at
      // 40 MHz / 40 / 2, timer 4 counting 1 ms with the only open interrupt, timer 5 free
      {REG(rWTCON), 0}, {REG(rINTMSK), 0x03FFFDFF}, {REG(rLOCKTIME), 0xFFF},
      {REG(rINTCON), 0x5}, {REG(rTCFG0), 0x270000}, {REG(rTCFG1), 0}, {REG(rTCNTB4), 500},
      {REG(rTCNTB5), 0xFFFF}, {REG(rTCON), 0x5900000},
      {REG(rPLLCON), 0x48032}, {REG(rCLKCON), 0x7FF8}, {REG(rBDIDES0), 0x40000000},
      {REG(rBDIDES1), 0x40000000}, {REG(rBWSCON), 0x11111110}, {REG(rBANKCON0), 0x600},
      {REG(rBANKCON1), 0x7FFC}, {REG(rBANKCON2), 0x86FC}, {REG(rBANKCON3), 0x7FFC},
      {REG(rBANKCON4), 0x7FFC}, {REG(rBANKCON5), 0x7FFC}, {REG(rBANKCON6), 0x18000},
      {REG(rBANKCON7), 0x18000}, {REG(rREFRESH), 0xA60591}, {REG(rBANKSIZE), 0x10},
      // Port_Init; with no key held and the pen up every input pin reads high
      {REG(rPCONA), 0x1FF}, {REG(rPDATB), 0x3FF}, {REG(rPCONB), 0x3FF},
      {REG(rPDATC), 0xFFFF}, {REG(rPCONC), 0x0F051455}, {REG(rPUPC), 0x3000},
      {REG(rPDATD), 0xFF}, {REG(rPCOND), 0x8AAA}, {REG(rPUPD), 0xBF},
      {REG(rPDATE), 0x1FF}, {REG(rPCONE), 0x20428}, {REG(rPUPE), 0x6},
      {REG(rPDATF), 0x1FF}, {REG(rPCONF), 0x20900A}, {REG(rPUPF), 0x163},
      {REG(rPDATG), 0xFF}, {REG(rPCONG), 0xFF}, {REG(rPUPG), 0},
      {REG(rSPUCR), 7}, {REG(rEXTINT), 0}, {REG(rNCACHBE0), 0xC0002000},
  };
  for (const RegisterValue &r : Expect) {
    EXPECT_EQ(r.reg(), r.value) << r.name;
  }
  EXPECT_EQ(pISR_TIMER4, (uintptr_t)Timer4_TimeBase);
  // The pins are inputs: a held key and the touched panel pull theirs low.
  sim::setKey(3, true);
  EXPECT_EQ(rPDATG, 0xBFu);
  sim::setPen(10, 10);
  EXPECT_EQ(rPDATC & 0x10, 0u);
}

TEST_F(BoardTest, GetKeyAnswersOneKeyAndRejectsSeveral) {
  Port_Init();
  struct Case {
    std::vector<int> held;
    int key;
  };
  const Case Cases[] = {{{}, 0xFF},  {{1}, 1},      {{2}, 2},         {{3}, 3},
                        {{4}, 4},    {{1, 2}, 0xFF}, {{2, 4}, 0xFF}, {{1, 2, 3, 4}, 0xFF}};
  for (const Case &c : Cases) {
    for (int k : c.held) sim::setKey(k, true);
    const uint64_t t0 = sim::nowNs();
    EXPECT_EQ(GetKey(), c.key) << c.held.size() << " keys";
    EXPECT_GE(sim::nowNs() - t0, 100'000'000u);   // Delay(1000) at 40 MHz debounces
    for (int k : c.held) sim::setKey(k, false);
  }
}

TEST_F(BoardTest, WaitKeyReturnsOnceAKeyGoesDown) {
  Port_Init();
  sim::setTimeHook([](uint64_t now, void *) { sim::setKey(2, now >= 500'000'000); }, nullptr);
  EXPECT_EQ(WaitKey(), 2);
  EXPECT_GE(sim::nowNs(), 500'000'000u);
}

// The LEDs and the beeper are wired active low: Port_Init's all-high port data leaves the board
// dark and silent, a 0 bit lights an LED, and the beeper sounds while E5 is low.
TEST_F(BoardTest, LedsAndBeeperAreActiveLow) {
  Port_Init();
  EXPECT_EQ(sim::leds(), 0) << "dark after Port_Init";
  EXPECT_FALSE(sim::beeperOn()) << "silent after Port_Init";
  struct Case {
    int Status, Lit;
  };
  const Case Cases[] = {{7, 0}, {0, 7}, {5, 2}, {2, 5}, {6, 1}};
  for (const Case &c : Cases) {
    Led_Display(c.Status);
    EXPECT_EQ(sim::leds(), c.Lit) << "Led_Display(" << c.Status << ")";
    EXPECT_EQ(rPDATC & 0x1F1, 0x1F1u) << "the LED write keeps C0 and C4..C8";
  }
  Beep(0);
  EXPECT_TRUE(sim::beeperOn());
  Beep(1);
  EXPECT_FALSE(sim::beeperOn());
}

TEST_F(BoardTest, SendByteTurnsNewlineIntoCarriageReturnLineFeed) {
  Uart_Init(0, 115200);
  Uart_Select(0);
  Uart_SendByte('\n');
  EXPECT_EQ(sent(), "\r\n");
  Uart_SendString("a\nb");
  Uart_Printf("%d-%s", 42, "x");
  EXPECT_EQ(sent(), "\r\na\r\nb42-x");
}

TEST_F(BoardTest, PrintfCutsLongOutputAt255Characters) {
  Uart_Init(0, 115200);
  const std::string Long(400, 'y');
  Uart_Printf("%s", Long.c_str());
  EXPECT_EQ(sent(), std::string(255, 'y'));
}

// The divisor comes from the clock the PLL runs at: 115200 baud within the divisor's rounding.
TEST_F(BoardTest, SerialRateIs115200AtEveryClock) {
  struct Case {
    int mdiv, pdiv, sdiv;
    int expectDiv;   // (int)(f / 16 / 115200 + 0.5) - 1
  };
  const Case Cases[] = {{72, 3, 2, 21}, {56, 3, 1, 34}, {24, 3, 1, 16}};   // 40, 64, 32 MHz
  for (const Case &c : Cases) {
    ChangePllValue(c.mdiv, c.pdiv, c.sdiv);
    Uart_Init(0, 115200);
    // Both ports alike: no FIFO or modem control, 8N1, polling or interrupt with error interrupt.
    const RegisterValue Expect[] = {
        {REG(rUFCON0), 0}, {REG(rUMCON0), 0}, {REG(rULCON0), 3}, {REG(rUCON0), 0x245},
        {REG(rUBRDIV0), (U32)c.expectDiv}, {REG(rUFCON1), 0}, {REG(rUMCON1), 0}, {REG(rULCON1), 3},
        {REG(rUCON1), 0x245}, {REG(rUBRDIV1), (U32)c.expectDiv},
    };
    for (const RegisterValue &r : Expect) {
      EXPECT_EQ(r.reg(), r.value) << r.name << " at mdiv " << c.mdiv;
    }
    WrUTXH0('u');
    const uint64_t t0 = sim::nowNs();
    Uart_TxEmpty(0);
    const double Baud = 10 / ((sim::nowNs() - t0) * 1e-9);
    EXPECT_NEAR(Baud, 115200, 115200 * 0.03) << c.mdiv;
  }
}

TEST_F(BoardTest, GetIntNumReadsDecimalAndBothHexForms) {
  Uart_Init(0, 115200);
  struct Case {
    const char *typed;
    int value;
  };
  const Case Cases[] = {{"0x1F\r", 31}, {"1Fh\r", 31},   {"-12\r", -12}, {"0Xff\r", 255},
                        {"-0x10\r", -16}, {"7fH\r", 127}, {"12\b3\r", 13}, {"\r", 0}};
  for (const Case &c : Cases) {
    type(c.typed);
    EXPECT_EQ(Uart_GetIntNum(), c.value) << c.typed;
  }
}

TEST_F(BoardTest, GetStringEditsAndStopsAtItsBuffer) {
  Uart_Init(0, 115200);
  struct Case {
    const char *typed;
    int size;
    const char *stored, *echo;
  };
  const Case Cases[] = {
      {"abc\r", 8, "abc", "abc\r\n"},
      {"ab\b\bxy\r", 8, "xy", "ab\b \b\b \bxy\r\n"},
      {"\bq\r", 8, "q", "q\r\n"},                      // backspace on nothing sends nothing
      {"abcdef\r", 4, "abc", "abc\r\n"},                // the rest is ignored, not stored
      {"abcd\b\bxyz\r", 4, "axy", "abc\b \b\b \bxy\r\n"},
  };
  for (const Case &c : Cases) {
    serial.clear();
    char Buffer[16];
    std::memset(Buffer, '#', sizeof Buffer);
    type(c.typed);
    Uart_GetString(Buffer, c.size);
    EXPECT_STREQ(Buffer, c.stored) << c.typed;
    EXPECT_EQ(sent(), c.echo) << c.typed;
    EXPECT_EQ(Buffer[c.size], '#') << "nothing written past the buffer";
  }
}

TEST_F(BoardTest, WatchdogStopwatchCountsItsDividedClock) {
  struct Case {
    int divider;
    int usPerCount;   // 40 MHz / 40 / (16 << divider)
  };
  const Case Cases[] = {{0, 16}, {1, 32}, {3, 128}};
  for (const Case &c : Cases) {
    Timer_Start(c.divider);
    Delay(100);   // 10 ms
    const int Counts = Timer_Stop();
    EXPECT_GE(Counts, 10000 / c.usPerCount) << c.divider;
    EXPECT_LE(Counts, 10000 / c.usPerCount + 1) << c.divider;
  }
}

TEST_F(BoardTest, CacheFlushClearsEveryTagAndRestoresTheConfiguration) {
  rSYSCFG = 0xE;
  U32 *Tags = (U32 *)sim_host_ptr(0x10004000, 0x800);
  ASSERT_NE(Tags, nullptr);
  for (int i = 0; i < 0x200; i++) Tags[i] = 0xFFFFFFFF;
  Cache_Flush();
  for (int i = 0; i < 0x200; i++) {
    EXPECT_EQ(Tags[i], i % 4 ? 0xFFFFFFFFu : 0u) << i;   // one tag word per 16 bytes
  }
  EXPECT_EQ(rSYSCFG, 0xEu);
}
