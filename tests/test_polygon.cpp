// The polygon filler, polygon outlines and graphs.
#include "Gfx2dTest.h"
#include "GL_FillPolygon.h"

#include <algorithm>
#include <climits>
#include <cmath>

using namespace gfx;

namespace {

class PolygonTest : public Gfx2dTest {};

using Points = std::vector<GUI_POINT>;

Screen filled(const Points &p, int x0 = 0, int y0 = 0, bool Xor = false) {
  return drawn([&] { GUI_FillPolygon(p.data(), (int)p.size(), x0, y0); }, Xor);
}

// Every start and both directions of the same point list.
std::vector<Points> orderings(const Points &p) {
  std::vector<Points> All;
  for (int Reverse = 0; Reverse < 2; Reverse++) {
    Points q = p;
    if (Reverse) std::reverse(q.begin(), q.end());
    for (size_t k = 0; k < q.size(); k++) {
      All.push_back(q);
      std::rotate(q.begin(), q.begin() + 1, q.end());
    }
  }
  return All;
}

// Even-odd containment of a pixel centre and its distance to the outline, in doubles.
struct Geometry {
  bool Inside;
  double Dist;
};
Geometry geometry(const Points &p, double x, double y) {
  bool In = false;
  double d = 1e18;
  for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
    double ax = p[j].x, ay = p[j].y, bx = p[i].x, by = p[i].y;
    if ((ay > y) != (by > y) && x < ax + (y - ay) * (bx - ax) / (by - ay)) In = !In;
    double vx = bx - ax, vy = by - ay, L2 = vx * vx + vy * vy;
    double t = L2 ? std::clamp(((x - ax) * vx + (y - ay) * vy) / L2, 0.0, 1.0) : 0;
    d = std::min(d, std::hypot(x - ax - t * vx, y - ay - t * vy));
  }
  return {In, d};
}

Points randomPolygon(Prng &r, int n, int Grid) {
  Points p;
  for (int i = 0; i < n; i++) {
    // A coarse grid makes shared rows, horizontal edges and repeated points common.
    p.push_back({(I16)(r.range(-20, 340) / Grid * Grid), (I16)(r.range(-20, 260) / Grid * Grid)});
  }
  return p;
}

}  // namespace

TEST_F(PolygonTest, EdgeCasesOfTheFiller) {
  GUI_FillPolygon(Points{{10, 9}, {10, 11}, {20, 11}, {20, 9}}.data(), 4, 30, 30);
  EXPECT_EQ(region(39, 38, 13, 5), picture({".............", ".###########.", ".###########.", ".###########.",
                                            "............."}));
  GUI_Clear();
  GUI_FillPolygon(Points{{0, 0}, {10, 0}, {5, 10}}.data(), 3, 30, 30);
  EXPECT_EQ(region(29, 30, 13, 1), ".###########.");
  EXPECT_EQ(region(29, 40, 13, 1), "......#......");
  EXPECT_EQ(region(29, 41, 13, 1), ".............");
  GUI_Clear();
  GUI_FillPolygon(Points{{0, 0}, {10, 10}, {10, 0}, {0, 10}}.data(), 4, 30, 30);   // even-odd
  EXPECT_EQ(region(29, 32, 13, 1), ".###.....###.");
  EXPECT_EQ(region(29, 35, 13, 1), ".###########.");
  // A thin spike: where both edges cross a row on the same pixel, that pixel is the pair's run,
  // so the spike reaches its tip without a gap.
  GUI_Clear();
  GUI_FillPolygon(Points{{0, 0}, {2, 0}, {1, 10}}.data(), 3, 30, 30);
  EXPECT_EQ(region(29, 33, 5, 9), picture({".###.", ".###.", "..##.", "..#..", "..#..", "..#..", "..#..", "..#..",
                                           "....."}));
  // Fewer than three points: a dot, a segment, nothing.
  GUI_Clear();
  GUI_FillPolygon(Points{{5, 5}}.data(), 1, 0, 0);
  GUI_FillPolygon(Points{{10, 7}, {14, 7}}.data(), 2, 0, 0);
  GUI_FillPolygon(Points{{1, 1}}.data(), 0, 0, 0);
  GUI_FillPolygon(nullptr, 3, 0, 0);
  EXPECT_EQ(region(0, 5, 16, 3), picture({".....#..........", "................", "..........#####."}));
}

TEST_F(PolygonTest, FillDoesNotDependOnStartOrDirection) {
  // A vertex whose pixel meets another edge's crossing on the same row (row 10 here).
  std::vector<Points> Polygons = {{{0, 0}, {5, 10}, {0, 20}, {6, 30}, {5, 0}}};
  Prng r(5);
  for (int n = 0; n < 40; n++) Polygons.push_back(randomPolygon(r, 3 + n % 10, n % 2 ? 20 : 1));
  for (const Points &p : Polygons) {
    int x0 = p.size() == 5 && p[1].x == 5 ? 100 : 0, y0 = x0 ? 100 : 0;
    Screen First = filled(p, x0, y0);
    for (const Points &q : orderings(p)) {
      ASSERT_EQ(diff(filled(q, x0, y0), First), "") << "start " << q[0].x << "," << q[0].y;
      ASSERT_EQ(diff(filled(q, x0, y0, true), First), "") << "drawn twice";
    }
    // Pixel centres inside by the even-odd rule and clear of the outline are filled, those
    // outside and clear of it are not.
    for (int y = 0; y < kH; y++)
      for (int x = 0; x < kW; x++) {
        Geometry g = geometry(p, x - x0, y - y0);
        if (g.Dist > 1.0) {
          ASSERT_EQ(lit(First, x, y), g.Inside) << x << "," << y;
        }
      }
  }
  // The first one: row 10 holds the vertex only, not a run to the clip edge.
  Screen s = filled(Polygons[0], 100, 100);
  int n = 0;
  for (int x = 0; x < kW; x++) n += lit(s, x, 110);
  EXPECT_EQ(n, 1);
  EXPECT_TRUE(lit(s, 105, 110));
}

TEST_F(PolygonTest, LargeCoordinatesAndOffsets) {
  Points Big = {{-30000, -30000}, {30000, -30000}, {30000, 30000}, {-30000, 30000}};
  EXPECT_EQ(count(filled(Big)), kW * kH);
  // A thin sliver across the screen from far away: long edges whose products leave 32 bits.
  Points Sliver = {{-32000, -20000}, {32000, 20100}, {32000, 20300}, {-32000, -19800}};
  Screen s = filled(Sliver);
  for (int x = 0; x < kW; x += 7) {
    double yc = -20000 + (x + 32000) * (40100.0 / 64000) + 100;   // centre line of the sliver
    if (yc >= 2 && yc < kH - 2) {
      EXPECT_TRUE(lit(s, x, (int)yc)) << x;
    }
  }
  EXPECT_EQ(diff(filled(Sliver, 0, 0, true), s), "");
  EXPECT_EQ(count(filled(Big, 1 << 30, 0)), 0);
  EXPECT_EQ(count(filled(Big, -(1 << 30), 1 << 30)), 0);
  EXPECT_EQ(count(filled(Points{{0, 0}, {10, 0}, {0, 10}}, INT_MAX, INT_MIN)), 0);
}

TEST_F(PolygonTest, FillIsClippedToTheClipRectangle) {
  GUI_RECT Clip = {40, 30, 200, 150};
  Prng r(9);
  for (int n = 0; n < 20; n++) {
    Points p = randomPolygon(r, 3 + n / 2, 1);
    if (n % 2) {   // each vertex repeated: the same shape, through the walk for long lists
      Points q;
      for (const GUI_POINT &v : p) q.insert(q.end(), gl::kBufferedEdges / p.size() + 1, v);
      p = q;
    }
    Screen Full = filled(p);
    Screen Clipped = drawn([&] {
      WM_SetUserClipRect(&Clip);
      GUI_FillPolygon(p.data(), (int)p.size(), 0, 0);
      WM_SetUserClipRect(nullptr);
    });
    for (int y = 0; y < kH; y++)
      for (int x = 0; x < kW; x++) {
        bool Inside = x >= Clip.x0 && x <= Clip.x1 && y >= Clip.y0 && y <= Clip.y1;
        ASSERT_EQ(lit(Clipped, x, y), Inside && lit(Full, x, y)) << x << "," << y;
      }
  }
}

TEST_F(PolygonTest, OutlinesCloseOnlyWhenTheyAreOpen) {
  // In XOR a second line over the same pixels would show.
  Points Open = {{10, 10}, {30, 10}, {20, 25}};
  Points Closed = {{10, 10}, {30, 10}, {20, 25}, {10, 10}};
  Screen Polygon = drawn([&] { GUI_DrawPolygon(Closed.data(), 4, 0, 0); }, true);
  Screen PolyLine = drawn([&] { GUI_DrawPolyLine(Closed.data(), 4, 0, 0); }, true);
  EXPECT_EQ(diff(Polygon, PolyLine), "");
  Screen Closing = drawn([&] { GUI_DrawPolygon(Open.data(), 3, 0, 0); }, true);
  EXPECT_EQ(diff(Closing, PolyLine), "");
  EXPECT_EQ(GUI_Context.DrawPosX, 10);
  EXPECT_EQ(GUI_Context.DrawPosY, 10);
  // No points: nothing read, nothing drawn.
  Screen None = drawn([&] {
    GUI_DrawPolygon(Open.data(), 0, 0, 0);
    GUI_DrawPolygon(nullptr, 3, 0, 0);
  });
  EXPECT_EQ(count(None), 0);
}

TEST_F(PolygonTest, GraphsAreHalfStepsMeetingAtTheMeanHeight) {
  struct Case {
    std::vector<I16> Y;
    const char *Expect;   // 6 x 7 at (9, 20)
  } Cases[] = {
      {{0, 4}, ".#....\n.#....\n.##...\n..#...\n..#...\n......\n......"},
      {{4, 0}, "..#...\n..#...\n.##...\n.#....\n.#....\n......\n......"},
      {{2, 2, 2, 2}, "......\n......\n.####.\n......\n......\n......\n......"},   // a constant: one row
      {{0, 5, 1}, ".#....\n.#.#..\n.###..\n..##..\n..#...\n..#...\n......"},
  };
  for (const Case &c : Cases) {
    GUI_Clear();
    GUI_DrawGraph(c.Y.data(), (int)c.Y.size(), 10, 20);
    EXPECT_EQ(region(9, 20, 6, 7), c.Expect) << c.Y.size() << " values from " << c.Y[0];
  }
  // Clipped on the left: the first visible point is not joined to its hidden predecessor.
  GUI_Clear();
  GUI_RECT Clip = {12, 0, 319, 239};
  WM_SetUserClipRect(&Clip);
  const I16 Y[] = {0, 8, 8, 8};
  GUI_DrawGraph(Y, 4, 10, 20);
  WM_SetUserClipRect(nullptr);
  EXPECT_EQ(region(9, 20, 6, 10), picture({"......", "......", "......", "......", "......", "......", "......",
                                           "......", "...##.", "......"}));
  // No points: nothing read, nothing drawn.
  Screen None = drawn([&] {
    GUI_DrawGraph(Y, 0, 10, 20);
    GUI_DrawGraph(Y, -3, 10, 20);
    GUI_DrawGraph(nullptr, 4, 10, 20);
  });
  EXPECT_EQ(count(None), 0);
}

TEST_F(PolygonTest, EdgeCrossingsRoundToTheNearestPixelHalvesUp) {
  struct Case {
    GUI_POINT a, b;
    int y, x;
  } Cases[] = {
      {{0, 0}, {3, 2}, 1, 2},    {{0, 0}, {-3, 2}, 1, -1},  {{0, 0}, {-2, 3}, 1, -1}, {{0, 0}, {-2, 3}, 2, -1},
      {{5, 0}, {4, 1}, 0, 5},    {{5, 0}, {4, 1}, 1, 4},    {{0, 0}, {10, 4}, 1, 3}, {{0, 0}, {-10, 4}, 1, -2},
      {{0, 0}, {-10, 4}, 3, -7}, {{7, 3}, {7, 9}, 5, 7},    {{0, 0}, {3, 2}, 3, 4096}, {{0, 0}, {3, 2}, -1, 4096},
  };
  for (const Case &c : Cases) {
    EXPECT_EQ(GL_CheckYInterSect(c.y, &c.a, &c.b), c.x)
        << c.a.x << "," << c.a.y << " " << c.b.x << "," << c.b.y << " row " << c.y;
    EXPECT_EQ(GL_CheckYInterSect(c.y, &c.b, &c.a), c.x) << "reversed";
  }
}

TEST_F(PolygonTest, LargePolygonsFillLikeSmallOnes) {
  // Each vertex given twice adds nothing to the shape, but takes the filler past the size it
  // handles with sorted crossings, onto its memory-less walk: both must agree.
  Prng r(31);
  for (int n = 0; n < 30; n++) {
    Points p = randomPolygon(r, 13 + n % 12, n % 3 ? 1 : 16), Doubled;
    for (const GUI_POINT &q : p) {
      Doubled.push_back(q);
      Doubled.push_back(q);
    }
    ASSERT_EQ(diff(filled(Doubled), filled(p)), "") << p.size() << " points";
    ASSERT_EQ(diff(filled(Doubled, 0, 0, true), filled(p)), "") << "drawn twice";
  }
}
