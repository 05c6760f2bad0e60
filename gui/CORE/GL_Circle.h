// Internal to the library (C++ only): the eighth-circle walk of the circle outline and the
// filled circle, and the rows of a filled circle, shared by GL_FillCircle and the round ends of
// wide lines.
#pragma once

#include "GUI_Protected.h"

namespace gl {

// The steps or rows of a walk that a clip rectangle can see: a few intervals; the walk skips
// the others. Without any interval everything is walked.
struct Steps {
  long long aLo[4], aHi[4];
  int n = 0;
  bool All = true;
  void Add(long long Lo, long long Hi);
  // Offsets d with c + d or c - d in Lo..Hi.
  void AddBothSides(long long c, long long Lo, long long Hi) {
    Add(Lo - c, Hi - c);
    Add(c - Hi, c - Lo);
  }
  // f(v) for the needed v in From..To, in increasing order, each once.
  template <class F>
  void ForEach(long long From, long long To, F &&f) const {
    if (All) {
      for (long long v = From; v <= To; v++) f(v);
      return;
    }
    for (int i = 0; i < n; i++) {
      long long Hi = aHi[i] < To ? aHi[i] : To;
      for (long long v = aLo[i] > From ? aLo[i] : From; v <= Hi; v++) f(v);
      if (Hi >= From) From = Hi + 1;
    }
  }
};

// The largest v in 1..v0 with v^2 <= S, else 0.
long long Root(long long v0, long long S);

// The eighth-circle walk of radius r: for x = 1..xEnd, when x^2 + y^2 > L (L = r^2 + r/2 places
// the boundary half a pixel out) y goes down by one (Dropped), then Step(x, y, Dropped); y
// starts at r. Steps outside Needed are skipped: y after a step j is then the largest y with
// j^2 + y^2 <= L. The walk gives the same while it never has to drop by two, which holds up to
// the first x > y; the steps skipped end before the eighth's last one, at 0.707 r at most.
template <class Sink>
void CircleWalk(long long r, long long xEnd, const Steps &Needed, Sink &&Step) {
  // 64 bits: r^2 leaves 32 bits from r = 46341 on.
  const long long L = r * r + r / 2;
  long long y = r, x = 1;   // y after the steps before x
  auto Walk = [&](long long To) {
    for (; x <= To; x++) {
      bool Dropped = x * x + y * y > L;
      if (Dropped) y--;
      Step(x, y, Dropped);
    }
  };
  if (Needed.All || r < 0) {
    Walk(xEnd);
    return;
  }
  for (int i = 0; i < Needed.n && Needed.aLo[i] <= xEnd; i++) {
    long long j = Needed.aLo[i] - 1;   // the step before the interval
    if (j >= x) {
      y = Root(y, L - j * j);
      x = j + 1;
    }
    Walk(Needed.aHi[i] < xEnd ? Needed.aHi[i] : xEnd);
  }
}

// Calls Row(dy, w) for the rows y0 + dy and y0 - dy of a filled circle of radius r, which span
// x0 - w .. x0 + w (w < 0 for none; the centre row is reported once with dy 0). Only one eighth
// is computed: N steps cover it, each drawing the rows x and, when y drops past the eighth
// (y > N), the row y it leaves.
template <class Sink>
void CircleRows(int r, Sink &&Row) {
  Row(0, r);
  long long N = 707LL * r / 1000 + 1;
  CircleWalk(r, N, Steps(), [&](long long x, long long y, bool Dropped) {
    if (Dropped && y + 1 > N) Row((int)(y + 1), (int)(x - 1));
    Row((int)x, (int)y);
  });
}

}  // namespace gl
