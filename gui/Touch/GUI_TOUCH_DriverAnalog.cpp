// The analog touch driver: the per-axis calibration that maps AD readings onto screen
// coordinates, and the generic two-phase executor for boards that read the panel through hooks.
#include "GUITouch.h"

#include <stdint.h>

namespace {

struct tMinMax {
  int Min, Max;   // the readings at screen coordinate 0 and at the last one
};

// The y pair is stored mirrored (GUI_TOUCH_MIRROR_Y): readings fall towards the bottom.
tMinMax xyMinMax[2] = {{GUI_TOUCH_AD_LEFT, GUI_TOUCH_AD_RIGHT}, {GUI_TOUCH_AD_BOTTOM, GUI_TOUCH_AD_TOP}};
constexpr int kLast[2] = {GUI_TOUCH_XSIZE - 1, GUI_TOUCH_YSIZE - 1};
constexpr int kMinDistance = 20;   // calibration points closer than this are refused
constexpr int kMaxPoint = 1 << 24;

int xMin, xMax, yMin, yMax;   // the calibrated ranges, recomputed before every check

U8 ReadState;
int xPhys, yPhys;

void _Range(const tMinMax &m, int &Lo, int &Hi) {
  Lo = m.Min < m.Max ? m.Min : m.Max;
  Hi = m.Min < m.Max ? m.Max : m.Min;
}

// The main program may calibrate while the interrupt converts: the table is read once into
// Table, and the ranges and the conversion use that copy.
void _ComputeRanges(tMinMax (&Table)[2]) {
  Table[0] = xyMinMax[0];
  Table[1] = xyMinMax[1];
  _Range(Table[0], xMin, xMax);
  _Range(Table[1], yMin, yMax);
}

// Phys lies between Min and Max, and the calibration keeps |Max - Min| x Last within an int,
// so that the interrupt converts in 32 bits.
int _Convert(int Phys, const tMinMax &m, int Last) { return (Phys - m.Min) * Last / (m.Max - m.Min); }

int64_t _Abs(int64_t v) { return v < 0 ? -v : v; }
bool _IsPoint(int v) { return v >= -kMaxPoint && v <= kMaxPoint; }

}  // namespace

extern "C" {

int GUI_TOUCH__StoreReadings(int xAd, int yAd, int *px, int *py) {
  tMinMax Table[2];
  _ComputeRanges(Table);
  // A range of one reading would divide by zero: such a calibration accepts nothing.
  if (xAd < xMin || xAd > xMax || yAd < yMin || yAd > yMax || xMin == xMax || yMin == yMax) {
    GUI_TOUCH_StoreState(-1, -1);
    return 0;
  }
  const int x = _Convert(xAd, Table[0], kLast[0]);
  const int y = _Convert(yAd, Table[1], kLast[1]);
  GUI_TOUCH_StoreState(x, y);
  if (px) *px = x;
  if (py) *py = y;
  return 1;
}

// The readings extrapolated to the first and the last screen coordinate of the axis.
int GUI_TOUCH_Calibrate(int Coord, int Log0, int Log1, int Phys0, int Phys1) {
  if (Coord != 0 && Coord != 1) {
    return 1;
  }
  // Points and readings beyond kMaxPoint lie on no screen and come from no converter; within
  // it the extrapolation below cannot overflow.
  if (!_IsPoint(Log0) || !_IsPoint(Log1) || !_IsPoint(Phys0) || !_IsPoint(Phys1)) {
    return 1;
  }
  if (_Abs(Phys0 - Phys1) < kMinDistance || _Abs(Log0 - Log1) < kMinDistance) {
    return 1;
  }
  auto f = [&](int l) { return (int64_t)Phys0 + (int64_t)(l - Log0) * (Phys1 - Phys0) / (Log1 - Log0); };
  const int64_t Min = f(0), Max = f(kLast[Coord]);
  if (Min < INT32_MIN || Min > INT32_MAX || Max < INT32_MIN || Max > INT32_MAX ||
      _Abs(Max - Min) > INT32_MAX / kLast[Coord]) {
    return 1;   // ends outside an int, or a span the conversion could not take in 32 bits
  }
  xyMinMax[Coord].Min = (int)Min;
  xyMinMax[Coord].Max = (int)Max;
  return 0;
}

// The configured edges, without the mirroring of the start values.
void GUI_TOUCH_SetDefaultCalibration(void) {
  xyMinMax[0].Min = GUI_TOUCH_AD_LEFT;
  xyMinMax[0].Max = GUI_TOUCH_AD_RIGHT;
  xyMinMax[1].Min = GUI_TOUCH_AD_TOP;
  xyMinMax[1].Max = GUI_TOUCH_AD_BOTTOM;
}

// Phase 0 measures y and prepares x, phase 1 measures x, prepares y and stores the sample (the
// ranges are recomputed there).
void GUI_TOUCH_Exec(void) {
  if (ReadState == 0) {
    yPhys = TOUCH_X_MeasureY();
    TOUCH_X_ActivateY();
    ReadState = 1;
    return;
  }
  xPhys = TOUCH_X_MeasureX();
  TOUCH_X_ActivateX();
  GUI_TOUCH__StoreReadings(xPhys, yPhys, NULL, NULL);
  ReadState = 0;
}

/* The hooks of the generic executor: this board reads its panel through the ADS7843 */

void TOUCH_X_ActivateX(void) {}
void TOUCH_X_ActivateY(void) {}
void TOUCH_X_Disable(void) {}
int TOUCH_X_MeasureX(void) { return 0; }
int TOUCH_X_MeasureY(void) { return 0; }

}  // extern "C"
