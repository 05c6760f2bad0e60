// The analog touch driver: conversion and calibration, and the sampling interrupt on the
// simulated board from the pen to the pointer state and the serial line.
#include "BoardTest.h"

#include "GUITouch.h"
#include "Peripherals.h"
#include "WM.h"

#include <climits>

namespace {

struct Position {
  int ok, x, y;
  bool operator==(const Position &o) const { return ok == o.ok && (!ok || (x == o.x && y == o.y)); }
};
std::ostream &operator<<(std::ostream &os, const Position &p) {
  return p.ok ? os << "(" << p.x << "," << p.y << ")" : os << "pen up";
}
constexpr Position kUp = {0, 0, 0};

Position convert(int xAd, int yAd) {
  Position p = {0, -1, -1};
  p.ok = GUI_TOUCH__StoreReadings(xAd, yAd, &p.x, &p.y);
  return p;
}

class TouchTest : public BoardTest {
 protected:
  // Back to the start table: x as the defaults, y mirrored.
  void TearDown() override {
    GUI_TOUCH_SetDefaultCalibration();
    GUI_TOUCH_Calibrate(1, 0, 239, GUI_TOUCH_AD_BOTTOM, GUI_TOUCH_AD_TOP);
    GUI_TOUCH_StoreState(-1, -1);
    BoardTest::TearDown();
  }
};

}  // namespace

TEST_F(TouchTest, ReadingsConvertThroughTheCalibration) {
  struct Case {
    int xAd, yAd;
    Position expect;
  };
  const Case StartTable[] = {
      {270, 3680, {1, 0, 0}}, {3800, 250, {1, 319, 239}}, {2035, 1965, {1, 159, 119}},
      {269, 2000, kUp},   // left of the calibrated range
      {3801, 2000, kUp}, {2000, 3681, kUp}, {2000, 249, kUp},
  };
  for (const Case &c : StartTable) EXPECT_EQ(convert(c.xAd, c.yAd), c.expect) << c.xAd << "," << c.yAd;

  GUI_TOUCH_SetDefaultCalibration();   // y no longer mirrored
  EXPECT_EQ(convert(270, 250), (Position{1, 0, 0}));
  EXPECT_EQ(convert(270, 3680), (Position{1, 0, 239}));

  // x Min = 500 + (0 - 20) * 3000 / 280 = 286, Max = 500 + (319 - 20) * 3000 / 280 = 3703.
  EXPECT_EQ(GUI_TOUCH_Calibrate(0, 20, 300, 500, 3500), 0);
  EXPECT_EQ(convert(286, 250), (Position{1, 0, 0}));
  EXPECT_EQ(convert(3703, 250), (Position{1, 319, 0}));
  EXPECT_EQ(convert(285, 250), kUp);
  EXPECT_EQ(convert(3704, 250), kUp);

  // Refused calibrations leave the table as it was.
  struct Refused {
    int coord, log0, log1, phys0, phys1;
  };
  const Refused Refusals[] = {
      {0, 20, 30, 500, 3500},    // screen points 10 apart
      {0, 20, 300, 500, 510},    // readings 10 apart
      {2, 20, 300, 500, 3500},   // no such axis
      {0, INT_MIN, INT_MAX, INT_MIN, INT_MAX},   // points on no screen, readings of no converter
      {1, 0, 20, 0, INT_MAX},
      {0, 0, 20, 0, (1 << 24) + 1},
      {0, 1 << 24, (1 << 24) - 20, 0, 1 << 24},        // the ends lie outside the int range
      {0, 0, 20, 0, 500000},     // 8 million readings across the screen: beyond any converter
  };
  for (const Refused &r : Refusals) {
    EXPECT_EQ(GUI_TOUCH_Calibrate(r.coord, r.log0, r.log1, r.phys0, r.phys1), 1) << r.coord << " " << r.log0;
    EXPECT_EQ(convert(286, 250), (Position{1, 0, 0}));
    EXPECT_EQ(convert(3703, 3680), (Position{1, 319, 239}));
  }

  // A calibration whose two ends round to one reading accepts nothing, without dividing by 0.
  EXPECT_EQ(GUI_TOUCH_Calibrate(0, 0, 100000, 1000, 1020), 0);
  EXPECT_EQ(convert(1000, 250), kUp);
  EXPECT_EQ(convert(999, 250), kUp);
}

// The pen on the simulated panel, sampled every 80 ms: the raw readings, the pointer state a
// sample late and pressed from the second sample, the heartbeat and the coordinate lines.
TEST_F(TouchTest, SamplingInterruptTakesThePenToThePointerState) {
  Port_Init();
  Uart_Init(0, 115200);
  Timer3_TouchExe_Init();
  EXPECT_EQ(GUI_TOUCH_GetxPhys(), -1);
  Delay(1000);   // 100 ms: one pen-up sample
  sim::setPen(160, 120);
  Delay(800);    // the sample at 160 ms
  EXPECT_EQ(GUI_TOUCH_GetxPhys(), sim::Ads7843::rawX(160));
  EXPECT_EQ(GUI_TOUCH_GetyPhys(), sim::Ads7843::rawY(120));
  GUI_HID_STATE s;
  EXPECT_EQ(GUI_HID_GetState(&s), 0) << "the first valid sample publishes the pen-up state";
  sim::setPen(100, 200);
  Delay(800);    // 240 ms
  EXPECT_EQ(GUI_HID_GetState(&s), 1);
  EXPECT_EQ(s.x, 160);
  EXPECT_EQ(s.y, 120);
  sim::penUp();
  Delay(800);    // 320 ms: released where the pen was last
  EXPECT_EQ(GUI_HID_GetState(&s), 0);
  EXPECT_EQ(s.x, 100);
  EXPECT_EQ(s.y, 200);
  EXPECT_EQ(GUI_TOUCH_GetxPhys(), -1);
  EXPECT_EQ(GUI_TOUCH_GetyPhys(), -1);
  EXPECT_EQ(sent(), "++\r\nx=160,y=120+\r\nx=100,y=200+");
  EXPECT_EQ(WM_pfHandleHID, WM_HandleHID) << "the first stored state installs the handler";
}

// Readings outside the calibrated range (a touch beyond the calibration points) are pen up;
// the raw readings stay readable for the calibration screens.
TEST_F(TouchTest, ReadingsOutsideTheRangeCountAsPenUp) {
  Port_Init();
  Uart_Init(0, 115200);
  Timer3_TouchExe_Init();
  sim::board().touch.setRaw(100, 2000);
  Delay(2000);   // two samples
  GUI_HID_STATE s;
  EXPECT_EQ(GUI_TOUCH_GetState(&s), 0);
  EXPECT_EQ(GUI_TOUCH_GetxPhys(), 100);
  EXPECT_EQ(GUI_TOUCH_GetyPhys(), 2000);
  EXPECT_EQ(sent(), "++");
}

TEST_F(TouchTest, GenericExecutorReadsThroughItsEmptyHooks) {
  GUI_TOUCH_StoreState(50, 50);
  GUI_TOUCH_StoreState(50, 50);
  GUI_HID_STATE s;
  ASSERT_EQ(GUI_TOUCH_GetState(&s), 1);
  GUI_TOUCH_Exec();   // measures y
  EXPECT_EQ(GUI_TOUCH_GetState(&s), 1) << "half a sample stores nothing";
  GUI_TOUCH_Exec();   // measures x: readings 0, outside the range, so the pen is up
  EXPECT_EQ(GUI_TOUCH_GetState(&s), 0);
}
