// Internal to the library (C++ only): the scan-line core of the polygon filler, shared by
// GL_FillPolygon and the wide lines.
//
// A row's pixels are the union of three sets, each defined by one edge or vertex alone, so the
// result does not depend on where the point list starts or which way it runs:
//   - between an odd and the following even crossing, both boundary pixels included (even-odd
//     rule); a non-horizontal edge crosses the rows from its upper end down to, but not
//     including, its lower end, so a vertex passed through counts once, a local top twice and
//     a local bottom not at all;
//   - every horizontal edge;
//   - every vertex (this keeps local bottoms, which the crossings leave out).
// Short point lists sort a row's crossings in a small buffer; longer ones walk the row from
// event to event (vertices and crossings) without working memory. Either way each maximal run
// is reported once, so no pixel is drawn twice (XOR mode stays exact).
#pragma once

#include "GL_Spans.h"
#include "GUI_Protected.h"

#include <climits>

namespace gl {

// A vertex with wider coordinates than GUI_POINT, for shapes built inside the library; the
// coordinates stay within +-2^30 so that their differences fit an int.
struct Point32 {
  int x, y;
};

// x of the edge A-B (A the upper end, A.y < B.y) on row y, rounded half up from A.x. Below
// zero the offset is brought up by (d - 1) / 2 before the division truncates: for an odd d a
// bias of d / 2 - 1 would be one short, moving the crossing one pixel right (for d = 1 even off
// the edge's own end point).
template <class Point>
int EdgeX(int y, const Point &A, const Point &B) {
  int d = B.y - A.y;
  int dx = B.x - A.x;
  if (dx > -32768 && dx < 32768 && d < 65536) {   // the product fits 32 bits
    int m = (y - A.y) * dx;
    if (m > 0) {
      m += d >> 1;
    } else {
      m -= (d - 1) >> 1;
    }
    return A.x + m / d;
  }
  long long m = (long long)(y - A.y) * dx;
  if (m > 0) {
    m += d >> 1;
  } else {
    m -= (d - 1) >> 1;
  }
  return A.x + (int)(m / d);
}

template <class Point>
class PolygonRow {
 public:
  PolygonRow(const Point *pPoints, int NumPoints, int y) : _p(pPoints), _n(NumPoints), _y(y) {}

  // Reports each maximal run of the row within lo..hi as Run(x0, x1), left to right.
  template <class Sink>
  void Walk(int lo, int hi, Sink &&Run) const {
    int x = lo;
    while (x <= hi) {
      if (!_Covered(x)) {
        x = _NextEvent(x);
        continue;
      }
      int Start = x;
      int End;
      for (;;) {
        // Coverage is constant between two events, and an uncovered event leaves the
        // pixels up to the next event uncovered as well.
        int e = _NextEvent(x);
        if (e == INT_MAX || (e > x + 1 && !_Covered(x + 1))) {
          End = x;
          break;
        }
        if (e > hi || !_Covered(e)) {
          End = e - 1;
          break;
        }
        x = e;
      }
      Run(Start, End < hi ? End : hi);
      if (End >= hi) return;
      x = End + 1;
    }
  }

  // For a convex polygon the row is one run from its leftmost to its rightmost boundary pixel,
  // found in one pass over the edges. Returns false for a row the polygon does not reach.
  bool ConvexSpan(int &x0, int &x1) const {
    int Lo = INT_MAX, Hi = INT_MIN;
    for (int j = 0; j < _n; j++) {
      const Point &a = _p[j];
      int x;
      if (a.y == _y) {
        if (a.x < Lo) Lo = a.x;
        if (a.x > Hi) Hi = a.x;
      }
      if (_Crossing(a, _Next(j), x)) {
        if (x < Lo) Lo = x;
        if (x > Hi) Hi = x;
      }
    }
    x0 = Lo;
    x1 = Hi;
    return Lo <= Hi;
  }

 private:
  const Point &_Next(int j) const { return _p[j + 1 < _n ? j + 1 : 0]; }

  // Crossing of the edge a-b when it counts on this row.
  bool _Crossing(const Point &a, const Point &b, int &xc) const {
    if (a.y < b.y) {
      if (_y < a.y || _y >= b.y) return false;
      xc = EdgeX(_y, a, b);
      return true;
    }
    if (b.y < a.y) {
      if (_y < b.y || _y >= a.y) return false;
      xc = EdgeX(_y, b, a);
      return true;
    }
    return false;
  }

  bool _Covered(int x) const {
    bool Odd = false;
    for (int j = 0; j < _n; j++) {
      const Point &a = _p[j];
      const Point &b = _Next(j);
      if (a.y == _y && a.x == x) return true;
      if (a.y == b.y) {
        if (a.y == _y && (a.x < b.x ? (x >= a.x && x <= b.x) : (x >= b.x && x <= a.x))) return true;
        continue;
      }
      int xc;
      if (_Crossing(a, b, xc)) {
        if (xc == x) return true;
        if (xc < x) Odd = !Odd;
      }
    }
    return Odd;
  }

  // The smallest event x greater than x, INT_MAX when there is none.
  int _NextEvent(int x) const {
    int Best = INT_MAX;
    for (int j = 0; j < _n; j++) {
      const Point &a = _p[j];
      if (a.y == _y && a.x > x && a.x < Best) Best = a.x;
      int xc;
      if (_Crossing(a, _Next(j), xc) && xc > x && xc < Best) Best = xc;
    }
    return Best;
  }

  const Point *_p;
  int _n;
  int _y;
};

// The same rows for polygons of up to kBufferedEdges edges, faster: the crossings of a row are
// collected and sorted once, the spans of the three sets merged, in under 500 bytes of stack.
constexpr int kBufferedEdges = 24;

template <class Point, class Sink>
void BufferedRow(const Point *p, int n, int y, int lo, int hi, Sink &&Run) {
  int aCross[kBufferedEdges];
  XSpan aSpan[2 * kBufferedEdges];   // crossing pairs, horizontal edges and local bottoms
  int nCross = 0, nSpan = 0;
  for (int j = 0; j < n; j++) {
    const Point &a = p[j];
    const Point &b = p[j + 1 < n ? j + 1 : 0];
    // Of the vertices only local bottoms need a span of their own: the crossings or a
    // horizontal edge hold every other one.
    if (a.y == y && p[j ? j - 1 : n - 1].y < y && b.y < y) aSpan[nSpan++] = {a.x, a.x};
    if (a.y == b.y) {
      if (a.y == y) aSpan[nSpan++] = a.x < b.x ? XSpan{a.x, b.x} : XSpan{b.x, a.x};
      continue;
    }
    const Point *pA = &a, *pB = &b;
    if (pA->y > pB->y) {
      pA = &b;
      pB = &a;
    }
    if (y < pA->y || y >= pB->y) continue;   // counted from the upper end, without the lower
    int xc = EdgeX(y, *pA, *pB);
    int k = nCross++;
    for (; k > 0 && aCross[k - 1] > xc; k--) aCross[k] = aCross[k - 1];
    aCross[k] = xc;
  }
  for (int k = 0; k + 1 < nCross; k += 2) aSpan[nSpan++] = {aCross[k], aCross[k + 1]};
  MergeSpans(aSpan, nSpan, [&](int x0, int x1) {
    if (x0 < lo) x0 = lo;
    if (x1 > hi) x1 = hi;
    if (x0 <= x1) Run(x0, x1);
  });
}

// Rows yMin..yMax of the polygon that lie in the clip rectangle, in polygon coordinates (the
// clip rectangle moved by -Off). Returns false when no row is left. lo/hi: the columns likewise.
template <class Point>
bool PolygonBounds(const Point *p, int n, int xOff, int yOff, int &lo, int &hi, int &yMin,
                          int &yMax) {
  if (n <= 0) return false;
  int x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (int i = 1; i < n; i++) {
    if (p[i].x < x0) x0 = p[i].x;
    if (p[i].x > x1) x1 = p[i].x;
    if (p[i].y < y0) y0 = p[i].y;
    if (p[i].y > y1) y1 = p[i].y;
  }
  if (const GUI_RECT *c = GUI_Context.pClipRect_HL) {
    // 64 bits: the offsets may be anywhere in the int range.
    long long cx0 = (long long)c->x0 - xOff, cx1 = (long long)c->x1 - xOff;
    long long cy0 = (long long)c->y0 - yOff, cy1 = (long long)c->y1 - yOff;
    if (cx0 > x0) x0 = cx0 > x1 ? x1 + 1 : (int)cx0;
    if (cx1 < x1) x1 = cx1 < x0 ? x0 - 1 : (int)cx1;
    if (cy0 > y0) y0 = cy0 > y1 ? y1 + 1 : (int)cy0;
    if (cy1 < y1) y1 = cy1 < y0 ? y0 - 1 : (int)cy1;
  }
  lo = x0;
  hi = x1;
  yMin = y0;
  yMax = y1;
  return lo <= hi && yMin <= yMax;
}

}  // namespace gl
