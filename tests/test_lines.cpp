// Lines, pens, line styles, rectangles and the integer trigonometry.
#include "Gfx2dTest.h"

#include <cmath>

using namespace gfx;

namespace {

class LinesTest : public Gfx2dTest {};

// The pixels of a 1-pixel line by its definition: one division per pixel, 64 bits, pattern
// counted from the end with the smaller major coordinate. Only steps on the screen are taken.
bool styleDraws(int Style, long long i) {
  switch (Style) {
    case GUI_LS_DASH: return (i + 6) % 16 >= 12;
    case GUI_LS_DOT: return i % 4 >= 2;
    case GUI_LS_DASHDOT: { long long k = i % 20; return (k >= 12 && k <= 15) || k >= 18; }
    case GUI_LS_DASHDOTDOT: {
      long long k = i % 24;
      return (k >= 12 && k <= 15) || k == 18 || k == 19 || k == 22 || k == 23;
    }
    default: return true;
  }
}

Screen lineByDefinition(long long x0, long long y0, long long x1, long long y1, int Style) {
  Screen s(kW * kH, 0);
  auto set = [&](long long x, long long y) {
    if (x >= 0 && y >= 0 && x < kW && y < kH) s[y * kW + x] = 15;
  };
  long long dx = x1 - x0, dy = y1 - y0;
  if (dx == 0 && dy == 0) {
    set(x0, y0);
    return s;
  }
  bool Swap = std::llabs(dx) < std::llabs(dy);
  if (Swap) {
    std::swap(dx, dy);
    std::swap(x0, y0);
    std::swap(x1, y1);
  }
  if (dx < 0) {
    dx = -dx;
    dy = -dy;
    std::swap(x0, x1);
    std::swap(y0, y1);
  }
  long long o = dy < 0 ? -(dx / 2) : dx / 2;
  long long Size = Swap ? kH : kW;
  for (long long i = std::max(0LL, -x0); i <= dx && x0 + i < Size; i++) {
    long long m = y0 + (i * dy + o) / dx;
    if (!styleDraws(Style, i)) continue;
    if (Swap) set(m, x0 + i); else set(x0 + i, m);
  }
  return s;
}

}  // namespace

TEST_F(LinesTest, SmallLinesInBothDirections) {
  struct Case {
    int x0, y0, x1, y1, Pen;
    const char *Expect;   // 7 x 5 at (9, 9)
  } Cases[] = {
      {10, 10, 14, 12, 1, ".......\n.#.....\n..##...\n....##.\n......."},
      {14, 12, 10, 10, 1, ".......\n.#.....\n..##...\n....##.\n......."},
      {10, 10, 12, 13, 1, ".......\n.#.....\n..#....\n..#....\n...#..."},
      {12, 13, 10, 10, 1, ".......\n.#.....\n..#....\n..#....\n...#..."},
      {10, 10, 10, 10, 1, ".......\n.#.....\n.......\n.......\n......."},
      {10, 10, 10, 10, 5, ".......\n.......\n.......\n.......\n......."},
  };
  for (const Case &c : Cases) {
    GUI_Clear();
    GUI_SetPenSize((U8)c.Pen);
    GUI_DrawLine(c.x0, c.y0, c.x1, c.y1);
    EXPECT_EQ(region(9, 9, 7, 5), c.Expect) << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1;
  }
}

TEST_F(LinesTest, StylesCountFromTheLeftEndAndRestartOnEveryLine) {
  struct Case {
    int Style, Len;
    const char *Expect;
  } Cases[] = {
      {GUI_LS_DOT, 20, "..##..##..##..##..##"},
      {GUI_LS_DASH, 16, "......####......"},
      {GUI_LS_DASHDOT, 20, "............####..##"},
      {GUI_LS_DASHDOTDOT, 24, "............####..##..##"},
      {GUI_LS_SOLID, 5, "#####"},
      {9, 5, "#####"},   // an unknown style draws every pixel
  };
  for (const Case &c : Cases) {
    GUI_SetLineStyle((U8)c.Style);
    for (int Reverse = 0; Reverse < 2; Reverse++) {
      GUI_Clear();
      if (Reverse) GUI_DrawLine(c.Len - 1, 3, 0, 3); else GUI_DrawLine(0, 3, c.Len - 1, 3);
      EXPECT_EQ(region(0, 3, c.Len, 1), c.Expect) << "style " << c.Style << " reverse " << Reverse;
    }
  }
  // A rectangle is four lines: the dot pattern starts again on each side.
  GUI_Clear();
  GUI_SetLineStyle(GUI_LS_DOT);
  GUI_DrawRect(20, 20, 29, 29);
  EXPECT_EQ(region(20, 20, 10, 10), picture({"..##..##..", "..........", "#........#", "#........#", "..........",
                                              "..........", "#........#", "#........#", "..........",
                                              "..##..##.."}));
}

TEST_F(LinesTest, RandomLinesFollowTheRoundingRuleInBothDirectionsAndDrawEachPixelOnce) {
  struct Line {
    long long x0, y0, x1, y1;
  };
  std::vector<Line> Lines = {
      // Far outside the screen: the products of the stepping leave 32 bits.
      {-50000, -25000, 50000, 25000},  {-100000, 120, 100000, 121},      {160, -70000, 161, 70000},
      {40000, 30000, -40000, -29000},  {-2000000000, -1000000000, 2000000000, 1000000000},
      {-30, 5, 350, 7},                {100, -20, 90, 260},
  };
  Prng r(7);
  for (int i = 0; i < 150; i++) Lines.push_back({r.range(-40, 360), r.range(-40, 280), r.range(-40, 360), r.range(-40, 280)});
  for (const Line &l : Lines) {
    for (int Style = 0; Style <= 4; Style += 2) {
      GUI_SetLineStyle((U8)Style);
      Screen Expect = lineByDefinition(l.x0, l.y0, l.x1, l.y1, Style);
      int x0 = (int)l.x0, y0 = (int)l.y0, x1 = (int)l.x1, y1 = (int)l.y1;
      EXPECT_EQ(diff(drawn([&] { GUI_DrawLine(x0, y0, x1, y1); }), Expect), "")
          << l.x0 << "," << l.y0 << " -> " << l.x1 << "," << l.y1 << " style " << Style;
      EXPECT_EQ(diff(drawn([&] { GUI_DrawLine(x1, y1, x0, y0); }, true), Expect), "")
          << "reversed, in XOR: " << l.x0 << "," << l.y0 << " -> " << l.x1 << "," << l.y1;
    }
  }
}

TEST_F(LinesTest, LinesWrittenStraightIntoTheFrameBufferEqualThoseThroughTheDeviceLayers) {
  // On the display, solid 1-pixel lines are walked in the frame buffer itself; through any other
  // device table they pass the clipped layer run by run. Both must give the same pixels, in
  // both draw modes and under clip rectangles that cut the lines anywhere.
  Prng r(11);
  int LayeredCalls = 0, Drawn = 0;
  for (int n = 0; n < 60; n++) {
    GUI_RECT Clip = {(I16)r.range(0, 200), (I16)r.range(0, 150), 0, 0};
    Clip.x1 = (I16)r.range(Clip.x0, 319);
    Clip.y1 = (I16)r.range(Clip.y0, 239);
    int x0 = r.range(-100, 420), y0 = r.range(-100, 340), x1 = r.range(-100, 420), y1 = r.range(-100, 340);
    for (bool Xor : {false, true}) {
      auto draw = [&] {
        WM_SetUserClipRect(&Clip);
        GUI_FillRect(0, 0, 319, 239);   // a background that XOR visibly inverts
        GUI_SetColorIndex(9);
        GUI_DrawLine(x0, y0, x1, y1);
        GUI_DrawLine(x1, y0, x0, y1);
        GUI_SetColorIndex(15);
        WM_SetUserClipRect(nullptr);
      };
      GUI_SetColorIndex(15);
      Screen Direct = drawn(draw, Xor);
      CallCounter Layered;
      Screen ThroughLayers = drawn(draw, Xor);
      LayeredCalls += Layered.hlines + Layered.vlines + Layered.pixels;
      Drawn += Direct != drawn([&] {
        WM_SetUserClipRect(&Clip);
        GUI_FillRect(0, 0, 319, 239);
        WM_SetUserClipRect(nullptr);
      }, Xor);
      EXPECT_EQ(diff(Direct, ThroughLayers), "") << x0 << "," << y0 << " -> " << x1 << "," << y1 << (Xor ? " XOR" : "");
    }
  }
}

// The frame-buffer walk gathers the pixels of a flat line word by word and turns the pixel mask
// of a steep one column by column: short lines from every position in a word, in every
// direction and of every length up to 19, each in a cell of its own, on a background of
// another grey (so that a pixel set in the wrong word or row shows), must match the layered
// path in both draw modes.
TEST_F(LinesTest, ShortLinesFromEveryPositionInAWordMatchTheDeviceLayers) {
  Prng r(23);
  for (int Screenful = 0; Screenful < 12; Screenful++) {
    struct Seg { int x0, y0, x1, y1; };
    std::vector<Seg> Segs;
    for (int c = 0; c < 48; c++) {
      int x0 = c % 8 * 40 + 16 + (c + Screenful) % 8, y0 = c / 8 * 40 + 20;
      Segs.push_back({x0, y0, x0 + r.range(-19, 19), y0 + r.range(-19, 19)});
    }
    for (bool Xor : {false, true}) {
      auto draw = [&] {
        GUI_SetColorIndex(6);
        GUI_FillRect(0, 0, 319, 239);
        GUI_SetColorIndex(11);
        for (const Seg &l : Segs) GUI_DrawLine(l.x0, l.y0, l.x1, l.y1);
        GUI_SetColorIndex(15);
      };
      Screen Direct = drawn(draw, Xor);
      Screen ThroughLayers;
      {
        CallCounter Layered;
        ThroughLayers = drawn(draw, Xor);
        EXPECT_GT(Layered.pixels + Layered.hlines + Layered.vlines, 48);
      }
      EXPECT_EQ(diff(Direct, ThroughLayers), "") << "screen " << Screenful << (Xor ? " XOR" : "");
    }
  }
}

TEST_F(LinesTest, HorizontalStretchesReachTheDriverAsRuns) {
  CallCounter Calls;
  GUI_DrawLine(0, 50, 299, 50);
  EXPECT_EQ(Calls.hlines, 1);
  EXPECT_EQ(Calls.pixels, 0);
  Calls.hlines = 0;
  GUI_DrawLine(0, 60, 299, 70);   // 11 rows
  EXPECT_EQ(Calls.hlines, 11);
  EXPECT_EQ(Calls.pixels, 0);
}

TEST_F(LinesTest, PenThreeBandWithRoundEnds) {
  GUI_SetPenSize(3);
  for (int Shape : {GUI_PS_ROUND, GUI_PS_FLAT}) {
    GUI_SetPenShape((U8)Shape);
    for (int Reverse = 0; Reverse < 2; Reverse++) {
      auto draw = [&] { if (Reverse) GUI_DrawLine(20, 10, 10, 10); else GUI_DrawLine(10, 10, 20, 10); };
      GUI_Clear();
      draw();
      const char *Round = "...............\n..###########..\n.#############.\n..###########..\n...............";
      const char *Flat = "...............\n..###########..\n..###########..\n..###########..\n...............";
      EXPECT_EQ(region(8, 8, 15, 5), Shape == GUI_PS_ROUND ? Round : Flat) << "shape " << Shape;
      EXPECT_EQ(drawnTwice(draw), "") << "shape " << Shape;
    }
  }
}

TEST_F(LinesTest, WideLinesCoverTheirBandOnceEach) {
  Prng r(11);
  for (int n = 0; n < 64; n++) {
    int Pen = r.range(2, 15), Shape = n % 3;
    int x0 = r.range(20, 300), y0 = r.range(20, 220), x1 = r.range(20, 300), y1 = r.range(20, 220);
    if (n % 7 == 0) y1 = y0;   // horizontal and vertical ones too
    if (n % 7 == 1) x1 = x0;
    if (n >= 60) {   // far longer than 16 bits reach
      const int Far[4][4] = {{-50000, 100, 50000, 140}, {160, -90000, 100, 90000},
                             {-40000, -30000, 40000, 30000}, {300, 200, 300 - 70000, 200 - 3000}};
      x0 = Far[n - 60][0], y0 = Far[n - 60][1], x1 = Far[n - 60][2], y1 = Far[n - 60][3];
    }
    GUI_SetPenSize((U8)Pen);
    GUI_SetPenShape((U8)Shape);
    auto draw = [&] { GUI_DrawLine(x0, y0, x1, y1); };
    EXPECT_EQ(drawnTwice(draw), "") << x0 << "," << y0 << " -> " << x1 << "," << y1 << " pen " << Pen;
    Screen s = drawn(draw);
    // Geometry: pixels well inside the band are set, pixels well outside it are not.
    double vx = x1 - x0, vy = y1 - y0, L2 = vx * vx + vy * vy;
    for (int y = 0; y < kH; y++) {
      for (int x = 0; x < kW; x++) {
        double t = L2 ? ((x - x0) * vx + (y - y0) * vy) / L2 : 0;
        double Len = std::sqrt(L2);
        bool NearEnd = t * Len < 1.5 || (1 - t) * Len < 1.5;   // a flat end is cut square at the end point
        double tc = std::min(1.0, std::max(0.0, t));
        double d = std::hypot(x - (x0 + tc * vx), y - (y0 + tc * vy));
        if (d > Pen / 2.0 + 1.5) {
          ASSERT_FALSE(lit(s, x, y)) << x << "," << y << " pen " << Pen;
        }
        if (d < (Pen - 1) / 2.0 - 1.0 && (Shape == GUI_PS_ROUND || !NearEnd)) {
          ASSERT_TRUE(lit(s, x, y)) << x << "," << y << " pen " << Pen << " line " << x0 << "," << y0
                                    << " -> " << x1 << "," << y1 << " shape " << Shape;
        }
      }
    }
  }
}

TEST_F(LinesTest, PenMovesAndPolyLines) {
  GUI_MoveTo(10, 10);
  GUI_DrawLineRel(5, 0);
  GUI_DrawLineTo(15, 13);
  GUI_MoveRel(-5, 0);
  GUI_DrawLineRel(0, -1);
  EXPECT_EQ(region(9, 9, 8, 6), picture({"........", ".######.", "......#.", ".#....#.", ".#....#.", "........"}));
  EXPECT_EQ(GUI_Context.DrawPosX, 10);
  EXPECT_EQ(GUI_Context.DrawPosY, 12);

  const GUI_POINT Zig[] = {{0, 0}, {3, 0}, {3, 2}};
  GUI_Clear();
  GUI_DrawPolyLine(Zig, 3, 30, 30);   // not closed
  EXPECT_EQ(region(30, 30, 4, 3), picture({"####", "...#", "...#"}));
  EXPECT_EQ(GUI_Context.DrawPosX, 33);
  EXPECT_EQ(GUI_Context.DrawPosY, 32);
  // Fewer than one point: nothing is read and nothing is drawn.
  GUI_Clear();
  GUI_DrawPolyLine(Zig, 0, 30, 30);
  GUI_DrawPolyLine(nullptr, 3, 30, 30);
  GUI_DrawPolyLine(Zig, -5, 30, 30);
  EXPECT_EQ(count(snapshot()), 0);
}

TEST_F(LinesTest, LinesAreClippedToTheClipRectangle) {
  GUI_RECT Clip = {50, 40, 120, 90};
  Prng r(3);
  for (int Pen : {1, 4}) {
    GUI_SetPenSize((U8)Pen);
    for (int n = 0; n < 30; n++) {
      int x0 = r.range(0, 319), y0 = r.range(0, 239), x1 = r.range(0, 319), y1 = r.range(0, 239);
      Screen Full = drawn([&] { GUI_DrawLine(x0, y0, x1, y1); });
      Screen Clipped = drawn([&] {
        WM_SetUserClipRect(&Clip);
        GUI_DrawLine(x0, y0, x1, y1);
        WM_SetUserClipRect(nullptr);
      });
      for (int y = 0; y < kH; y++)
        for (int x = 0; x < kW; x++) {
          bool Inside = x >= Clip.x0 && x <= Clip.x1 && y >= Clip.y0 && y <= Clip.y1;
          ASSERT_EQ(lit(Clipped, x, y), Inside && lit(Full, x, y)) << x << "," << y;
        }
    }
  }
}

TEST_F(LinesTest, PixelsPointsAndStraightLines) {
  GUI_DrawHLine(5, 0, 10);
  GUI_DrawVLine(12, 3, 6);
  GUI_DrawPixel(14, 4);
  EXPECT_EQ(region(0, 3, 16, 4), picture({"............#...", "............#.#.", "###########.#...",
                                          "............#..."}));
  GUI_Clear();
  GUI_SetPenSize(5);   // a thick point is a filled circle of radius 2
  GUI_SetLineStyle(GUI_LS_DOT);   // which pen and style do not change for straight lines
  GUI_DrawPoint(20, 20);
  GUI_DrawHLine(30, 0, 3);
  EXPECT_EQ(region(17, 17, 7, 7), picture({".......", "..###..", ".#####.", ".#####.", ".#####.", "..###..", "......."}));
  EXPECT_EQ(region(0, 30, 5, 1), "####.");
}

TEST_F(LinesTest, FilledInvertedAndFocusRectangles) {
  GUI_FillRect(2, 2, 5, 3);
  Screen Before = snapshot();
  GUI_InvertRect(0, 0, 3, 3);
  EXPECT_EQ(region(0, 0, 7, 5), picture({"####...", "####...", "##..##.", "##..##.", "......."}));
  EXPECT_EQ(GUI_Context.DrawMode, LCD_DRAWMODE_NORMAL);
  GUI_InvertRect(0, 0, 3, 3);
  EXPECT_EQ(diff(snapshot(), Before), "");

  GUI_RECT r = {9, 9, 17, 15};
  GUI_Clear();
  GUI_DrawFocusRect(&r, 1);   // shrunk to 10,10 .. 16,14
  const char *Plain = "#.#.#.#\n.......\n#.....#\n.......\n#.#.#.#";
  EXPECT_EQ(region(10, 10, 7, 5), Plain);
  GUI_Clear();
  GUI_SetDrawMode(GUI_DRAWMODE_XOR);
  GUI_DrawFocusRect(&r, 1);   // the corners are hit by both passes and cancel
  EXPECT_EQ(region(10, 10, 7, 5), "..#.#..\n.......\n#.....#\n.......\n..#.#..");
  GUI_DrawFocusRect(&r, 1);
  EXPECT_EQ(count(snapshot()), 0);
}

TEST_F(LinesTest, SineCosineAndArcTangent) {
  struct Case {
    int Angle, Sin, Cos;
  } Cases[] = {
      {0, 0, 1024},    {1024, 1024, 0}, {2048, 0, -1024}, {3072, -1024, 0}, {512, 724, 724},
      {4096, 0, 1024}, {-1024, -1024, 0}, {256, 392, 946}, {32, 50, 1022}, {5120, 1024, 0},
  };
  for (const Case &c : Cases) {
    EXPECT_EQ(GUI_sin(c.Angle), c.Sin) << c.Angle;
    EXPECT_EQ(GUI_cos(c.Angle), c.Cos) << c.Angle;
  }
  // Everywhere within two units of the exact value, and odd.
  for (int a = 0; a < 4096; a++) {
    ASSERT_NEAR(GUI_sin(a), 1024 * std::sin(a * 2 * M_PI / 4096), 2.0) << a;
    ASSERT_EQ(GUI_sin(-a), -GUI_sin(a)) << a;
  }
  // The arc tangent: the eight axis and diagonal directions, and a few between.
  struct Dir {
    int x, y, Angle;
  } Dirs[] = {{10, 0, 0},      {10, 10, 512},   {0, 10, 1024},  {-10, 10, 1536}, {-10, 0, 2048},
              {-10, -10, 2560}, {0, -10, 3072}, {10, -10, 3584}, {16, 1, 41},    {1, 16, 983}};
  for (const Dir &d : Dirs) EXPECT_EQ(GUI__atan2(d.x, d.y), d.Angle) << d.x << "," << d.y;
}

TEST_F(LinesTest, PolygonTransformations) {
  const GUI_POINT Square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  GUI_POINT Out[4];
  GUI_EnlargePolygon(Out, Square, 4, 2);
  const GUI_POINT Bigger[] = {{-2, -2}, {12, -2}, {12, 12}, {-2, 12}};
  for (int i = 0; i < 4; i++) {
    EXPECT_EQ(Out[i].x, Bigger[i].x) << i;
    EXPECT_EQ(Out[i].y, Bigger[i].y) << i;
  }
  GUI_POINT InPlace[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  GUI_EnlargePolygon(InPlace, InPlace, 4, -2);   // in place, and smaller
  const GUI_POINT Smaller[] = {{2, 2}, {8, 2}, {8, 8}, {2, 8}};
  for (int i = 0; i < 4; i++) {
    EXPECT_EQ(InPlace[i].x, Smaller[i].x) << i;
    EXPECT_EQ(InPlace[i].y, Smaller[i].y) << i;
  }

  GUI_POINT P[2] = {{3, -4}, {-7, 5}};
  GUI_MagnifyPolygon(P, P, 2, 3);
  EXPECT_EQ(P[0].x, 9);
  EXPECT_EQ(P[0].y, -12);
  EXPECT_EQ(P[1].x, -21);
  EXPECT_EQ(P[1].y, 15);

  // A quarter turn: x' = x cos + y sin, y' = -x sin + y cos, truncated.
  const GUI_POINT Q[] = {{10, 0}, {0, 10}, {7, 3}};
  GUI_POINT R[3];
  GUI_RotatePolygon(R, Q, 3, 3.1415926f / 2);
  const GUI_POINT Turned[] = {{0, -10}, {9, 0}, {2, -6}};   // 10 sin(a) lies just below 10 as a float
  for (int i = 0; i < 3; i++) {
    float c = (float)std::cos((double)(3.1415926f / 2)), s = (float)std::sin((double)(3.1415926f / 2));
    EXPECT_EQ(R[i].x, (int)(Q[i].x * c + Q[i].y * s)) << i;
    EXPECT_EQ(R[i].y, (int)(-Q[i].x * s + Q[i].y * c)) << i;
    EXPECT_NEAR(R[i].x, Turned[i].x, 1) << i;
    EXPECT_NEAR(R[i].y, Turned[i].y, 1) << i;
  }
}

TEST_F(LinesTest, AWideLineIsTheFilledBandOfItsPerpendicularOffsetsAndItsRoundEnds) {
  // The band by its definition: offset r = PenSize - 1 along the angle + 90 degrees, rounded,
  // split into the parts p and n, filled as a quadrilateral; a round pen adds a filled circle
  // of radius (PenSize - 1) / 2 at each end.
  auto Round1024 = [](int v) { return v >= 0 ? (v + 512) >> 10 : -((512 - v) >> 10); };
  auto Split = [](int d, int &p, int &n) {
    p = d > 0 ? (d + 1) / 2 : d / 2;
    n = d > 0 ? d / 2 : (d - 1) / 2;
  };
  Prng r(17);
  for (int k = 0; k < 200; k++) {
    int Shape = k % 2 ? GUI_PS_ROUND : GUI_PS_FLAT;
    int Pen = r.range(2, 30);
    int x0 = r.range(-20, 340), y0 = r.range(-20, 260), x1 = r.range(-20, 340), y1 = r.range(-20, 260);
    if (k >= 160) {   // short ones, where the band is wider than long
      x1 = x0 + r.range(-3, 3);
      y1 = y0 + r.range(-3, 3);
      if (x1 == x0 && y1 == y0) x1++;   // a wide line of no length draws nothing
    }
    int Angle = GUI__atan2(x0 - x1, y0 - y1) + 1024;
    int px, nx, py, ny;
    Split(Round1024((Pen - 1) * GUI_cos(Angle)), px, nx);
    Split(Round1024((Pen - 1) * GUI_sin(Angle)), py, ny);
    const GUI_POINT Quad[4] = {{(I16)(x0 + px), (I16)(y0 + py)},
                               {(I16)(x0 - nx), (I16)(y0 - ny)},
                               {(I16)(x1 - nx), (I16)(y1 - ny)},
                               {(I16)(x1 + px), (I16)(y1 + py)}};
    Screen Expect = drawn([&] {
      GL_FillPolygon(Quad, 4, 0, 0);
      if (Shape == GUI_PS_ROUND) {
        GL_FillCircle(x0, y0, (Pen - 1) / 2);
        GL_FillCircle(x1, y1, (Pen - 1) / 2);
      }
    });
    GUI_SetPenSize((U8)Pen);
    GUI_SetPenShape((U8)Shape);
    EXPECT_EQ(diff(drawn([&] { GUI_DrawLine(x0, y0, x1, y1); }), Expect), "")
        << x0 << "," << y0 << " -> " << x1 << "," << y1 << " pen " << Pen << " shape " << Shape;
    GUI_SetPenSize(1);
  }
}

namespace {
int heldRuns, heldPixels;
void _HeldHLine(int x0, int y, int x1) { heldRuns++; LCD_DrawHLine(x0, y, x1); }
void _HeldPixel(int x, int y) { heldPixels++; LCD_DrawPixel(x, y); }
const tLCD_HL_APIList HeldPair = {_HeldHLine, _HeldPixel};
}  // namespace

TEST_F(LinesTest, ShapesSendTheirPixelsThroughTheContextsPair) {
  // What anti-aliasing relies on: with the pair taken over, every pixel of a shape goes through
  // it, and the picture is the same as with the default pair.
  const GUI_POINT Tri[] = {{0, 0}, {40, 10}, {10, 30}};
  auto Shapes = [&] {
    GUI_DrawLine(10, 10, 30, 200);   // steep: vertical runs by default
    GUI_DrawLine(5, 100, 300, 130);
    GUI_FillCircle(200, 60, 25);
    GUI_FillPolygon(Tri, 3, 100, 150);
    GUI_DrawArc(250, 180, 40, 40, 30, 250);
    GUI_SetPenSize(4);
    GUI_DrawLine(60, 20, 150, 90);
    GUI_SetPenSize(1);
  };
  Screen Default = drawn(Shapes);
  heldRuns = heldPixels = 0;
  Screen Held = drawn([&] {
    CallCounter Calls;
    GUI_Context.pLCD_HL = &HeldPair;
    Shapes();
    GUI_Context.pLCD_HL = &LCD_HL_APIList;
    EXPECT_EQ(Calls.vlines, 0);
  });
  EXPECT_EQ(diff(Held, Default), "");
  EXPECT_GT(heldRuns, 0);
  EXPECT_GT(heldPixels, 100);
}
