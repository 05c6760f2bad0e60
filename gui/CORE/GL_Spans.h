// Internal to the library (C++ only): runs of one row from several parts of a shape, merged so
// that each pixel is drawn once (XOR mode shows any pixel drawn twice).
#pragma once

namespace gl {

struct XSpan {
  int x0, x1;
};

// Sorts the n spans by their start (insertion sort: a row holds a handful) and calls
// Run(x0, x1) for each maximal run of their union, overlapping or touching spans joined.
template <class Sink>
void MergeSpans(XSpan *a, int n, Sink &&Run) {
  for (int i = 1; i < n; i++) {
    XSpan s = a[i];
    int k = i;
    for (; k > 0 && a[k - 1].x0 > s.x0; k--) a[k] = a[k - 1];
    a[k] = s;
  }
  for (int i = 0; i < n;) {
    int x0 = a[i].x0, x1 = a[i].x1;
    for (i++; i < n && a[i].x0 - 1 <= x1; i++) {   // x0 - 1: x1 may be INT_MAX, x0 is above INT_MIN
      if (a[i].x1 > x1) x1 = a[i].x1;
    }
    Run(x0, x1);
  }
}

}  // namespace gl
