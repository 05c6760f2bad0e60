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
      {"rINTMSK", rINTMSK, 0x07FFFFFF}, {"rWTCON", rWTCON, 0},
  };
  for (const Case &c : Cases) {
    EXPECT_EQ(c.value, c.expect) << c.name;
  }
  EXPECT_EQ(Board_CpuClock(), 32000000);
}

TEST_F(BoardTest, TimedBuildTouchTimerCountsWithEverythingMasked) {
  Timer3_TouchExe_Init();
  EXPECT_EQ(pISR_TIMER3, 0u);
  EXPECT_EQ(rINTMSK & BIT_GLOBAL, (U32)BIT_GLOBAL);
  Delay(1000);   // 125 ms at 32 MHz; the timer's period is 100 ms at this clock
  EXPECT_EQ(rINTPND & BIT_TIMER3, (U32)BIT_TIMER3) << "latched, never served";
  EXPECT_EQ(sent(), "");
}
