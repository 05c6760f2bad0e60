// Integer trigonometry: a turn is 4096 units, sine and cosine are scaled by 1024. Tables hold
// one quarter (sine) and one eighth (arc tangent) in 16 steps; values between are interpolated.
#include "GUI_Protected.h"

namespace {

// sin(k * 90 / 16 degrees) * 1024
constexpr U16 aSin[17] = {0,   100, 200, 297, 392, 483, 569, 650, 724,
                          792, 851, 903, 946, 980, 1004, 1019, 1024};

// atan(k / 16) in angle units
constexpr I16 aTan[17] = {0,   41,  81,  121, 160, 197, 234, 269, 302,
                          334, 364, 393, 419, 445, 469, 491, 512};

// q in 0..1024 stands for the tangent q / 1024; the result is 0..512 (0 to 45 degrees).
int _atan0_45(int q) {
  int a = q >> 2;
  int i = a >> 4;
  int f = a & 15;
  int t = (16 - f) * aTan[i];
  if (f) t += f * aTan[i + 1];
  return (t + 8) / 16;
}

}  // namespace

extern "C" {

int GUI_sin(int Angle) {
  int a = Angle & 0xFFF;
  bool Negate = false;
  if (a > 2048) {
    a -= 2048;
    Negate = true;
  }
  if (a > 1024) a = 2048 - a;
  int i = a >> 6;
  int f = a & 63;
  int s = (64 - f) * aSin[i];
  if (f) s += f * aSin[i + 1];
  int r = (s + 32) >> 6;
  return Negate ? -r : r;
}

// Only the angle within its turn counts, so the quarter turn is added to that.
int GUI_cos(int Angle) { return GUI_sin((Angle & 0xFFF) + 1024); }

int GUI__atan2(int x, int y) {
  // 64 bits: callers pass coordinate differences, which may use the whole int range.
  long long lx = x, ly = y;
  int Flags = 0;
  if (lx < 0) {
    lx = -lx;
    Flags |= 1;
  }
  if (ly < 0) {
    ly = -ly;
    Flags |= 2;
  }
  if (ly > lx) {
    long long t = lx;
    lx = ly;
    ly = t;
    Flags |= 4;
  }
  if (lx == 0) return 0;   // no direction: the zero vector
  int q = (int)((ly * 1024 + lx / 2) / lx);
  int r = _atan0_45(q);
  if (Flags & 4) r = 1024 - r;
  if (Flags & 1) r = 2048 - r;
  if (Flags & 2) r = 4096 - r;
  return r;
}

}
