// Interrupt dispatch and the timers on the simulated board: sources latched while masked,
// the dispatcher's order, and the touch timer's period at the clocks the builds use.
#include "BoardTest.h"

#include <vector>

namespace {

struct Entry {
  int source;
  U32 pendingAtEntry;
};
std::vector<Entry> entries;

template <int Bit>
void recordAndAcknowledge() {
  entries.push_back({Bit, rI_ISPR});
  rI_ISPC = 1u << Bit;
}

// A one-shot timer that runs out after a few microseconds.
void startOneShot(int timer) {
  if (timer == 0) rTCNTB0 = 10;
  if (timer == 3) rTCNTB3 = 10;
  if (timer == 5) rTCNTB5 = 10;
  const int Start = timer == 0 ? 0 : 4 + 4 * timer;
  rTCON = rTCON | (2u << Start);                  // manual update
  rTCON = (rTCON & ~(2u << Start)) | (1u << Start);   // start, no auto-reload
}

}  // namespace

TEST_F(BoardTest, DispatcherServesTheLowestPendingSourceFirstOnePerEntry) {
  stopTimeBase();   // the test sets the prescalers of every timer
  entries.clear();
  rINTCON = 0x5;
  rINTMOD = 0;
  pISR_TIMER0 = (uintptr_t)recordAndAcknowledge<13>;
  pISR_TIMER3 = (uintptr_t)recordAndAcknowledge<10>;
  pISR_TIMER5 = (uintptr_t)recordAndAcknowledge<8>;
  rTCFG0 = 0;
  rTCFG1 = 0;
  for (int t : {0, 3, 5}) startOneShot(t);
  Delay(1);
  // Latched while masked, none served yet.
  EXPECT_EQ(rINTPND & (BIT_TIMER0 | BIT_TIMER3 | BIT_TIMER5), BIT_TIMER0 | BIT_TIMER3 | BIT_TIMER5);
  EXPECT_TRUE(entries.empty());
  rINTMSK = ~(BIT_GLOBAL | BIT_TIMER0 | BIT_TIMER3 | BIT_TIMER5);
  Delay(1);
  const std::vector<std::pair<int, U32>> Expect = {
      {8, BIT_TIMER5 | BIT_TIMER3 | BIT_TIMER0}, {10, BIT_TIMER3 | BIT_TIMER0}, {13, BIT_TIMER0}};
  ASSERT_EQ(entries.size(), Expect.size());
  for (size_t i = 0; i < Expect.size(); i++) {
    EXPECT_EQ(entries[i].source, Expect[i].first) << i;
    EXPECT_EQ(entries[i].pendingAtEntry, Expect[i].second) << i;
  }
  EXPECT_EQ(rINTPND, 0u);
}

TEST_F(BoardTest, GlobalMaskAndCpuEnableHoldInterruptsBack) {
  stopTimeBase();
  entries.clear();
  rINTCON = 0x5;
  pISR_TIMER0 = (uintptr_t)recordAndAcknowledge<13>;
  rTCFG0 = 0;
  rTCFG1 = 0;
  rINTMSK = ~BIT_TIMER0;   // the source open, the global bit still masking
  startOneShot(0);
  Delay(1);
  EXPECT_TRUE(entries.empty());
  EXPECT_EQ(rI_ISPR, (U32)BIT_TIMER0);
  sim_cpu_enable_interrupts(0, 0);
  rINTMSK = ~(BIT_GLOBAL | BIT_TIMER0);
  Delay(1);
  EXPECT_TRUE(entries.empty());
  sim_cpu_enable_interrupts(1, 1);
  Delay(1);
  ASSERT_EQ(entries.size(), 1u);
}

// Timer 3 as Timer3_TouchExe_Init programs it: 50000 counts of MCLK / 16 / 4.
TEST_F(BoardTest, TouchTimerTicksEvery80MsAndFollowsThePll) {
  struct Case {
    int mdiv, pdiv, sdiv;
    uint64_t periodNs;
  };
  const Case Cases[] = {{72, 3, 2, 80'000'000}, {56, 3, 1, 50'000'000}, {24, 3, 1, 100'000'000}};
  static std::vector<uint64_t> Ticks;
  for (const Case &c : Cases) {
    ChangePllValue(c.mdiv, c.pdiv, c.sdiv);
    Ticks.clear();
    Timer3_TouchExe_Init();
    const uint64_t t0 = sim::nowNs();   // the timer starts with the next register access
    EXPECT_EQ(rINTMSK, 0x03FFF9FFu) << "timer 3 opened beside the time base";
    EXPECT_EQ(pISR_TIMER3, (uintptr_t)Timer3_TouchExe);
    pISR_TIMER3 = (uintptr_t) + [] {
      Ticks.push_back(sim::nowNs());
      rI_ISPC = BIT_TIMER3;
    };
    while (sim::nowNs() - t0 < 5 * c.periodNs - c.periodNs / 2) Delay(7);
    ASSERT_EQ(Ticks.size(), 4u) << c.mdiv;
    // The dispatcher's own register read comes before the handler's clock reading.
    EXPECT_GE(Ticks[0] - t0, c.periodNs) << c.mdiv;
    EXPECT_LT(Ticks[0] - t0, c.periodNs + 1000) << c.mdiv;
    for (size_t i = 1; i < Ticks.size(); i++) {
      EXPECT_EQ(Ticks[i] - Ticks[0], i * c.periodNs) << c.mdiv << " tick " << i;
    }
    rTCON = 0;
  }
}

// The reset path's time base: OS_TimeMS counts milliseconds of virtual time, also after the
// clock changes, and also while the touch timer runs beside it.
TEST_F(BoardTest, TimeBaseCountsMillisecondsAtEveryClock) {
  struct Case {
    int mdiv, pdiv, sdiv;
  };
  const Case Cases[] = {{72, 3, 2}, {56, 3, 1}, {24, 3, 1}};
  for (const Case &c : Cases) {
    ChangePllValue(c.mdiv, c.pdiv, c.sdiv);
    Delay(1);   // the new count takes over at the next reload
    const I32 ms0 = OS_TimeMS;
    const uint64_t t0 = sim::nowNs();
    while (sim::nowNs() - t0 < 250'000'000) Delay(10);
    const int64_t Expect = (int64_t)((sim::nowNs() - t0) / 1'000'000);
    EXPECT_NEAR(OS_TimeMS - ms0, Expect, 1) << c.mdiv;
  }
  ChangePllValue(72, 3, 2);
  Timer3_TouchExe_Init();
  const I32 ms0 = OS_TimeMS;
  Delay(2000);   // 200 ms
  EXPECT_NEAR(OS_TimeMS - ms0, 200, 1);
}

// While the pen is down, each touch sample holds the processor for about 15 ms (the transfer
// and a coordinate line at 1 ms a character): the time base still counts every millisecond.
TEST_F(BoardTest, TimeBaseKeepsTimeThroughLongInterrupts) {
  Port_Init();
  Uart_Init(0, 115200);
  Timer3_TouchExe_Init();
  const I32 ms0 = OS_TimeMS;
  const uint64_t t0 = sim::nowNs();
  for (int i = 0; i < 40; i++) {
    sim::setPen(160 + (i & 1), 120);   // a moving pen: a coordinate line every sample
    Delay(500);
  }
  const int64_t Elapsed = (int64_t)((sim::nowNs() - t0) / 1'000'000);
  EXPECT_GT(Elapsed, 2000 + 25 * 15) << "the samples held the processor";
  EXPECT_NEAR(OS_TimeMS - ms0, Elapsed, 1);
}

// Delay units last 4000 CPU cycles, so they shorten as the clock rises.
TEST_F(BoardTest, DelayFollowsTheCpuClock) {
  struct Case {
    int mdiv, pdiv, sdiv;
    uint64_t nsPer100Units;
  };
  const Case Cases[] = {{72, 3, 2, 10'000'000}, {56, 3, 1, 6'250'000}, {24, 3, 1, 12'500'000}};
  stopTimeBase();
  for (const Case &c : Cases) {
    ChangePllValue(c.mdiv, c.pdiv, c.sdiv);
    EXPECT_EQ(Board_CpuClock(), (int)(400'000'000'000'000ull / c.nsPer100Units)) << c.mdiv;
    const uint64_t t0 = sim::nowNs();
    Delay(100);
    const uint64_t Spent = sim::nowNs() - t0;
    EXPECT_GE(Spent, c.nsPer100Units) << c.mdiv;
    EXPECT_LT(Spent, c.nsPer100Units + 1000) << c.mdiv;   // plus the access that set the clock
  }
}

TEST_F(BoardTest, IdleModeSleepsUntilTheNextInterrupt) {
  stopTimeBase();
  Timer3_TouchExe_Init();
  static uint64_t TickAt;
  static U32 RefreshInSleep;
  pISR_TIMER3 = (uintptr_t) + [] {
    TickAt = sim::nowNs();
    RefreshInSleep = rREFRESH;
    rI_ISPC = BIT_TIMER3;
  };
  const uint64_t t0 = sim::nowNs();
  EnterPWDN(0x7FF8 | 0x4);
  EXPECT_GE(sim::nowNs() - t0, 80'000'000u);
  EXPECT_GE(TickAt - t0, 80'000'000u);
  EXPECT_LT(TickAt - t0, 80'001'000u);
  EXPECT_EQ(rCLKCON, 0x7FF8u);   // the chip clears IDLE on waking
  EXPECT_EQ(RefreshInSleep, 0xA60591u | 1u << 22);   // SDRAM self-refresh while asleep
  EXPECT_EQ(rREFRESH, 0xA60591u);
}

TEST_F(BoardTest, ReceivedCharacterRaisesItsInterrupt) {
  entries.clear();
  Uart_Init(0, 115200);
  rINTCON = 0x5;
  static char Got;
  pISR_URXD0 = (uintptr_t) + [] {
    Got = (char)RdURXH0();
    recordAndAcknowledge<7>();
  };
  rINTMSK = ~(BIT_GLOBAL | BIT_URXD0);
  Delay(1);
  EXPECT_TRUE(entries.empty());
  sim::receive(0, 'k');
  Delay(1);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(Got, 'k');
  EXPECT_EQ(Uart_GetKey(), 0) << "the handler took the character";
}
