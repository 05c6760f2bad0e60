// Software timers and the time base they read: order of the due list, wrapping times,
// callbacks that restart or delete timers, and what the operations do with handle 0.
#include "WmTest.h"

#include "44blib.h"
#include "GUI_X.h"

#include <climits>
#include <string>

namespace {

std::string ran;   // the contexts of the callbacks, in the order they ran
std::vector<I32> times;

void _cbLog(GUI_TIMER_MESSAGE *pTM) {
  ran += (char)pTM->Context;
  times.push_back(pTM->Time);
}

class TimerTest : public wmtest::WmTest {
 protected:
  void SetUp() override {
    WmTest::SetUp();
    ran.clear();
    times.clear();
    OS_TimeMS = 0;
  }
  void TearDown() override {
    for (GUI_TIMER_Handle h : made) GUI_TIMER_Delete(h);
    WmTest::TearDown();
  }
  GUI_TIMER_Handle make(int t, char name, GUI_TIMER_CALLBACK *cb = _cbLog) {
    GUI_TIMER_Handle h = GUI_TIMER_Create(cb, t, (U32)name, 0);
    EXPECT_NE(h, 0);
    made.push_back(h);
    return h;
  }
  std::vector<GUI_TIMER_Handle> made;
};

}  // namespace

TEST_F(TimerTest, DueTimersRunInOrderOfTheirTimes) {
  make(30, 'c');
  make(10, 'a');
  make(20, 'b');
  make(20, 'B');   // equal due times: the later timer goes first
  make(40, 'd');
  EXPECT_EQ(GUI_TIMER_Exec(), 0) << "nothing due at 0";
  OS_TimeMS = 25;
  EXPECT_EQ(GUI_TIMER_Exec(), 1);
  EXPECT_EQ(ran, "aBb");
  EXPECT_EQ(times, (std::vector<I32>{25, 25, 25}));
  OS_TimeMS = 100;
  EXPECT_EQ(GUI_Exec1(), 1) << "the execution step runs them";
  EXPECT_EQ(ran, "aBbcd");
  EXPECT_EQ(GUI_TIMER_Exec(), 0) << "a timer that ran has left the list";

  // Restart relinks at now + period; SetTime alone leaves the place in the list.
  GUI_TIMER_Handle a = made[1], c = made[0];
  GUI_TIMER_SetPeriod(a, 50);
  GUI_TIMER_Restart(a);           // due at 150
  GUI_TIMER_SetDelay(c, 120);     // an absolute time: due at 120
  GUI_TIMER_SetTime(a, 110);      // earlier than c, but still behind it in the list
  OS_TimeMS = 115;
  ran.clear();
  EXPECT_EQ(GUI_TIMER_Exec(), 0) << "the head (c at 120) is not due";
  OS_TimeMS = 120;
  EXPECT_EQ(GUI_TIMER_Exec(), 1);
  EXPECT_EQ(ran, "ca");
}

// Due times are compared by their difference: a timer due just after the counter wraps is not
// due before it, and is due after.
TEST_F(TimerTest, ComparisonsSurviveTheTimeBaseWrapping) {
  OS_TimeMS = INT_MAX - 5;
  make((int)(INT_MAX - 2), 'a');
  make((int)((unsigned)INT_MAX + 5u), 'b');   // 10 after now, past the wrap
  make((int)(INT_MAX - 8), 'o');              // already overdue
  EXPECT_EQ(GUI_TIMER_Exec(), 1);
  EXPECT_EQ(ran, "o");
  OS_TimeMS = (I32)((unsigned)INT_MAX + 1u);   // wrapped to INT_MIN
  EXPECT_EQ(GUI_TIMER_Exec(), 1);
  EXPECT_EQ(ran, "oa");
  OS_TimeMS = (I32)((unsigned)INT_MAX + 5u);
  EXPECT_EQ(GUI_TIMER_Exec(), 1);
  EXPECT_EQ(ran, "oab");

  // A restart across the wrap.
  GUI_TIMER_SetPeriod(made[0], 20);
  OS_TimeMS = INT_MAX - 10;
  GUI_TIMER_Restart(made[0]);
  OS_TimeMS = INT_MAX;
  EXPECT_EQ(GUI_TIMER_Exec(), 0);
  OS_TimeMS = (I32)((unsigned)INT_MAX + 10u);
  EXPECT_EQ(GUI_TIMER_Exec(), 1);
  EXPECT_EQ(ran, "oaba");
}

namespace {

GUI_TIMER_Handle hSelf, hCreated;
int selfRuns;
void _cbRestartAtOnce(GUI_TIMER_MESSAGE *) {
  selfRuns++;
  GUI_TIMER_Restart(hSelf);   // period 0: due again at once
}
void _cbDeleteSelf(GUI_TIMER_MESSAGE *pTM) {
  ran += (char)pTM->Context;
  GUI_TIMER_Delete(hSelf);
}
void _cbCreateOther(GUI_TIMER_MESSAGE *) {
  ran += 'x';
  hCreated = GUI_TIMER_Create(_cbLog, 0, 'n', 0);   // due now
}

}  // namespace

// Bad timer use has defined results: each row must neither hang nor leak nor crash.
TEST_F(TimerTest, HarmlessMisuse) {
  // A callback that restarts its timer with period 0 runs once per call, and the others run.
  hSelf = make(0, 's', _cbRestartAtOnce);
  make(0, 'a');
  selfRuns = 0;
  EXPECT_EQ(GUI_TIMER_Exec(), 1);
  EXPECT_EQ(selfRuns, 1);
  EXPECT_EQ(ran, "a");
  EXPECT_EQ(GUI_TIMER_Exec(), 1);
  EXPECT_EQ(selfRuns, 2);
  for (GUI_TIMER_Handle h : made) GUI_TIMER_Delete(h);
  made.clear();

  // A timer deleted from its own callback; a timer created in a callback, due at once.
  const int Free = GUI_ALLOC_GetNumFreeBytes();
  hSelf = GUI_TIMER_Create(_cbDeleteSelf, 0, 'd', 0);
  GUI_TIMER_Handle hCreator = GUI_TIMER_Create(_cbCreateOther, 0, 0, 0);
  ran.clear();
  EXPECT_EQ(GUI_TIMER_Exec(), 1);
  EXPECT_EQ(ran, "xnd");
  GUI_TIMER_Delete(hCreated);
  GUI_TIMER_Delete(hCreator);
  EXPECT_EQ(GUI_ALLOC_GetNumFreeBytes(), Free);

  // A null callback: the timer leaves the list when due, nothing is called.
  GUI_TIMER_Handle hNull = GUI_TIMER_Create(nullptr, 0, 0, 0);
  ASSERT_NE(hNull, 0);
  EXPECT_EQ(GUI_TIMER_Exec(), 1);
  EXPECT_EQ(GUI_TIMER_Exec(), 0);
  GUI_TIMER_Restart(hNull);
  GUI_TIMER_Delete(hNull);
  EXPECT_EQ(GUI_ALLOC_GetNumFreeBytes(), Free);

  // Handle 0 is no timer.
  GUI_TIMER_Delete(0);
  GUI_TIMER_SetPeriod(0, 5);
  GUI_TIMER_SetTime(0, 5);
  GUI_TIMER_SetDelay(0, 5);
  GUI_TIMER_Restart(0);
  EXPECT_EQ(GUI_TIMER_Exec(), 0);
  EXPECT_EQ(GUI_ALLOC_GetNumFreeBytes(), Free);
}

TEST_F(TimerTest, GetTimeReadsTheTimeBaseAndDelayWaitsOnIt) {
  OS_TimeMS = 1234;
  EXPECT_EQ(GUI_GetTime(), 1234);
  EXPECT_EQ(GUI_X_GetTime(), 1234);
  GUI_X_Delay(0);
  GUI_X_Delay(-5);   // returns at once
}
