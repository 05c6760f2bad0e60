// The timed build's reset values and its touch timer, which runs but interrupts nothing.
// A program of its own, since the build is chosen by the program's Board_TimedBuild.
#include "../BoardTest.h"

extern "C" const int Board_TimedBuild = 1;

TEST_F(BoardTest, TimedBuildResetsToItsClockAndMemoryTiming) {
  struct Case {
    const char *name;
    U32 value, expect;
  };
  const Case Cases[] = {
      {"rPLLCON", rPLLCON, 0x18031},   {"rBANKCON2", rBANKCON2, 0x7FFC}, {"rREFRESH", rREFRESH, 0x86060E},
      {"rMRSRB6", rMRSRB6, 0x20},      {"rMRSRB7", rMRSRB7, 0x20},       {"rBANKCON1", rBANKCON1, 0x7FFC},
      {"rINTMSK", rINTMSK, 0x03FFFDFF}, {"rWTCON", rWTCON, 0},   // the time base open
      {"rTCNTB4", rTCNTB4, 400},   // 1 ms at 32 MHz / 40 / 2
  };
  for (const Case &c : Cases) {
    EXPECT_EQ(c.value, c.expect) << c.name;
  }
  EXPECT_EQ(Board_CpuClock(), 32000000);
}

TEST_F(BoardTest, TimedBuildTouchTimerCountsWithItsInterruptMasked) {
  const I32 ms0 = OS_TimeMS;
  Timer3_TouchExe_Init();
  EXPECT_EQ(pISR_TIMER3, 0u);
  EXPECT_EQ(rINTMSK, 0x03FFFDFFu) << "only the time base stays open";
  Delay(1000);   // 125 ms at 32 MHz; the timer's period is 100 ms at this clock
  EXPECT_EQ(rINTPND & BIT_TIMER3, (U32)BIT_TIMER3) << "latched, never served";
  EXPECT_EQ(sent(), "");
  EXPECT_NEAR(OS_TimeMS - ms0, 125, 1);
}
