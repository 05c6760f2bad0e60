// Circles, ellipses, arcs and pies.
#include "Gfx2dTest.h"

#include <algorithm>
#include <climits>
#include <cmath>

using namespace gfx;

namespace {

class CircleTest : public Gfx2dTest {};

void expectUnionOf(const Screen &Whole, const std::vector<Screen> &Parts, const std::string &What) {
  Screen u(kW * kH, 0);
  for (const Screen &p : Parts)
    for (size_t i = 0; i < u.size(); i++) u[i] |= p[i];
  EXPECT_EQ(diff(Whole, u), "") << What;
}

// Angle of a pixel as seen from the centre, degrees counter-clockwise from east (y up).
double angleOf(int x, int y, int x0, int y0) {
  double a = std::atan2(-(double)(y - y0), (double)(x - x0)) * 180 / M_PI;
  return a < 0 ? a + 360 : a;
}

// The rows of an arc by their definition, one quadrant at a time with nothing merged: the ring
// between the inner and outer radius r -+ (Pen + 1.5) / 2, cut by the radial lines at the two
// local angles 0 <= a0 <= a1 <= 90; rows i count away from the centre, mirrored by xm and ym.
void quadrantByDefinition(Screen &s, int x0, int y0, int r, int Pen, int a0, int a1, int xm, int ym) {
  float ri = (float)(r - (Pen + 1.5) / 2), ro = (float)(r + (Pen + 1.5) / 2);
  float p0 = (float)a0 * 3.1415926f / 180.0f, p1 = (float)a1 * 3.1415926f / 180.0f;
  float s0 = (float)std::sin(p0), c0 = (float)std::cos(p0), s1 = (float)std::sin(p1), c1 = (float)std::cos(p1);
  const unsigned long long Ri = (unsigned long long)(ri * ri), Ro = (unsigned long long)(ro * ro);
  // The largest x, not smaller than the previous row's, with x^2 < R - i^2; 0 outside the circle.
  auto Extent = [](unsigned long long R, long long i, long long &x) {
    unsigned long long ii = (unsigned long long)(i * i);
    if (ii >= R) {
      x = 0;
      return;
    }
    while ((unsigned long long)((x + 1) * (x + 1)) < R - ii) x++;
  };
  auto Radial = [](long long i, float xA, float yA, float xB, float yB) {
    return yA == yB ? (long long)yA : (long long)(xA + ((float)i - yA) * (xB - xA) / (yB - yA));
  };
  long long xi = 0, xo = 0;
  for (long long i = (long long)std::floor(ro * s1); i >= (long long)std::ceil(ri * s0); i--) {
    Extent(Ri, i, xi);
    Extent(Ro, i, xo);
    long long Right = (float)i < ro * s0 ? Radial(i, ri * c0, ri * s0, ro * c0, ro * s0) : xo;
    long long Left = (float)i > ri * s1 ? Radial(i, ri * c1, ri * s1, ro * c1, ro * s1) : xi;
    long long y = y0 + i * ym, xa = xm > 0 ? x0 + Left : x0 - Right, xb = xm > 0 ? x0 + Right : x0 - Left;
    for (long long x = std::max(xa, 0LL); y >= 0 && y < kH && x <= std::min(xb, kW - 1LL); x++) s[y * kW + x] = 15;
  }
}

// Start and end angles brought to the first turn, then the quadrants counter-clockwise from
// east for as long as the range lasts.
Screen arcByDefinition(int x0, int y0, int r, int Pen, int a0, int a1) {
  Screen s(kW * kH, 0);
  a0 += 360;
  a1 += 360;
  for (; a0 >= 360; a0 -= 360) a1 -= 360;
  while (a1 > 0) {
    for (int q = 0; q < 4 && a1 > 0; q++, a0 -= 90, a1 -= 90) {
      if (a0 >= 90) continue;
      int From = std::max(a0, 0), To = std::min(a1, 90);
      if (q == 0) quadrantByDefinition(s, x0, y0, r, Pen, From, To, 1, -1);
      if (q == 1) quadrantByDefinition(s, x0, y0, r, Pen, 90 - To, 90 - From, -1, -1);
      if (q == 2) quadrantByDefinition(s, x0, y0, r, Pen, From, To, -1, 1);
      if (q == 3) quadrantByDefinition(s, x0, y0, r, Pen, 90 - To, 90 - From, 1, 1);
    }
  }
  return s;
}

}  // namespace

TEST_F(CircleTest, SmallCirclesAndEllipses) {
  struct Case {
    std::function<void()> Draw;
    const char *What, *Expect;   // 5 x 5 around (20, 20)
  } Cases[] = {
      {[] { GUI_DrawCircle(20, 20, 0); }, "outline r 0", ".....\n.....\n..#..\n.....\n....."},
      {[] { GUI_DrawCircle(20, 20, 1); }, "outline r 1", ".....\n.###.\n.#.#.\n.###.\n....."},
      {[] { GUI_DrawCircle(20, 20, 2); }, "outline r 2", "#####\n#...#\n#...#\n#...#\n#####"},
      {[] { GUI_FillCircle(20, 20, 0); }, "filled r 0", ".....\n.....\n..#..\n.....\n....."},
      {[] { GUI_FillCircle(20, 20, 1); }, "filled r 1", ".....\n..#..\n.###.\n..#..\n....."},
      {[] { GUI_FillCircle(20, 20, 2); }, "filled r 2", ".###.\n#####\n#####\n#####\n.###."},
      {[] { GUI_FillCircle(20, 20, -3); }, "filled r -3", ".....\n.....\n.....\n.....\n....."},
      {[] { GUI_FillEllipse(20, 20, 2, 1); }, "filled 2 x 1", ".....\n.###.\n#####\n.###.\n....."},
      // Each step is a 1-pixel line, whose halves round away from its left end.
      {[] { GUI_DrawEllipse(20, 20, 2, 1); }, "outline 2 x 1", ".....\n.##..\n#..##\n.##..\n....."},
  };
  for (const Case &c : Cases) {
    GUI_Clear();
    c.Draw();
    std::string Near = region(18, 18, 5, 5);
    EXPECT_EQ(Near, c.Expect) << c.What;
    EXPECT_EQ(count(snapshot()), (int)std::count(Near.begin(), Near.end(), '#')) << c.What << ": nothing outside the 5 x 5";
  }
}

TEST_F(CircleTest, FilledCirclesAreRoundRowsDrawnOnce) {
  for (int r = 0; r <= 160; r += (r < 20 ? 1 : 13)) {
    auto draw = [&] { GUI_FillCircle(160, 120, r); };
    ASSERT_EQ(drawnTwice(draw), "") << "r " << r;
    Screen s = drawn(draw);
    for (int y = 0; y < kH; y++)
      for (int x = 0; x < kW; x++) {
        double d = std::hypot(x - 160, y - 120);
        if (d <= r - 1) {
          ASSERT_TRUE(lit(s, x, y)) << "r " << r << " at " << x << "," << y;
        }
        if (d > r + 1) {
          ASSERT_FALSE(lit(s, x, y)) << "r " << r << " at " << x << "," << y;
        }
      }
    for (int dy = -std::min(r, 119); dy <= std::min(r, 119); dy++) {   // every row, no gaps
      ASSERT_TRUE(lit(s, 160, 120 + dy)) << "r " << r << " row " << dy;
    }
  }
  CallCounter Calls;
  GUI_FillCircle(160, 120, 50);
  EXPECT_EQ(Calls.hlines, 101);   // one run a row
  EXPECT_EQ(Calls.pixels, 0);
}

// A disc wholly inside the clip rectangle goes straight into the frame buffer; with a copy of
// the clipped layer's pair in the context it goes through the clipped layer instead. Both give
// the same words, for every radius the screen holds, from every position in a word, touching
// the screen's or the clip rectangle's edges or one pixel beyond them, over a patterned
// background (in XOR mode a row drawn twice or missed shows).
TEST_F(CircleTest, DiscsInsideTheClipRectangleMatchTheClippedLayer) {
  const tLCD_HL_APIList Copy = LCD_HL_APIList;
  const int kWords = kW * kH / 8;
  auto Words = [&](int x0, int y0, int r, const GUI_RECT *pClip, bool Xor, int Index, bool Clipped) {
    for (int i = 0; i < kWords; i++) frameBuffer16[i] = (U32)i * 0x9E3779B9u;
    GUI_SetDrawMode(Xor ? GUI_DRAWMODE_XOR : GUI_DRAWMODE_NORMAL);
    LCD_SetColorIndex(Index);
    if (Clipped) GUI_Context.pLCD_HL = &Copy;
    WM_SetUserClipRect(pClip);
    GUI_FillCircle(x0, y0, r);
    WM_SetUserClipRect(nullptr);
    GUI_Context.pLCD_HL = &LCD_HL_APIList;
    GUI_SetDrawMode(GUI_DRAWMODE_NORMAL);
    return std::vector<U32>(frameBuffer16, frameBuffer16 + kWords);
  };
  Prng Rng(31);
  for (int r = 0; r < kH / 2; r++) {
    struct Place {
      int x0, y0, Beyond;   // centre; Beyond 1: the clip rectangle one pixel short of the disc
    } Places[] = {{r, r, 0},
                  {kW - 1 - r, kH - 1 - r, 0},
                  {Rng.range(r, kW - 1 - r), Rng.range(r, kH - 1 - r), 0},
                  {Rng.range(r, kW - 1 - r), Rng.range(r, kH - 1 - r), 0},
                  {Rng.range(r, kW - 1 - r), Rng.range(r, kH - 1 - r), 1},
                  {r - 1, Rng.range(r, kH - 1 - r), 0},
                  {Rng.range(r, kW - 1 - r), kH - r, 0}};
    for (const Place &p : Places) {
      const int Side = Rng.range(0, 3);
      GUI_RECT Clip = {(I16)(p.x0 - r), (I16)(p.y0 - r), (I16)(p.x0 + r), (I16)(p.y0 + r)};
      if (p.Beyond) {
        if (Side == 0) Clip.x0++;
        if (Side == 1) Clip.y0++;
        if (Side == 2) Clip.x1--;
        if (Side == 3) Clip.y1--;
      }
      for (const GUI_RECT *pClip : {(const GUI_RECT *)nullptr, (const GUI_RECT *)&Clip}) {
        for (bool Xor : {false, true}) {
          const int Index = Rng.range(0, 15);
          ASSERT_EQ(Words(p.x0, p.y0, r, pClip, Xor, Index, false), Words(p.x0, p.y0, r, pClip, Xor, Index, true))
              << "r " << r << " at " << p.x0 << "," << p.y0 << (pClip ? " in its box" : "")
              << (p.Beyond ? " cut on one side" : "") << (Xor ? " XOR" : "");
        }
      }
    }
  }
}

TEST_F(CircleTest, EllipsesFillOnceAndHoldLargeRadii) {
  Prng r(21);
  for (int n = 0; n < 25; n++) {
    int rx = r.range(0, 150), ry = r.range(0, 110);
    auto draw = [&] { GUI_FillEllipse(160, 120, rx, ry); };
    ASSERT_EQ(drawnTwice(draw), "") << rx << " x " << ry;
    Screen s = drawn(draw);
    for (int y = 0; y < kH; y++)
      for (int x = 0; x < kW; x++) {
        double e = rx && ry ? std::hypot((x - 160) / (double)rx, (y - 120) / (double)ry) : 2;
        double Margin = 1.5 / std::max(1, std::min(rx, ry));
        if (e < 1 - Margin) {
          ASSERT_TRUE(lit(s, x, y)) << rx << " x " << ry << " at " << x << "," << y;
        }
        if (std::abs(x - 160) > rx || std::abs(y - 120) > ry) {
          ASSERT_FALSE(lit(s, x, y));
        }
      }
  }
  // rx * ry beyond 46341: the products need more than 32 bits. The screen lies inside both.
  EXPECT_EQ(count(drawn([] { GUI_FillEllipse(160, 120, 300, 200); })), kW * kH);
  EXPECT_EQ(count(drawn([] { GUI_FillEllipse(160, 120, 40000, 30000); })), kW * kH);
  // An ellipse far larger than the screen whose edge crosses it: 0.7 of rx left of the centre.
  Screen Edge = drawn([] { GUI_FillEllipse(3000, 120, 3000, 2000); });
  EXPECT_TRUE(lit(Edge, 5, 120));
  EXPECT_FALSE(lit(Edge, 0, 0));
  EXPECT_TRUE(lit(Edge, 0, 120));
  EXPECT_TRUE(lit(Edge, 319, 239));
}

TEST_F(CircleTest, EllipseOutlinesUseTheLineStyleButNotThePen) {
  Screen Solid = drawn([] { GUI_DrawEllipse(160, 120, 90, 60); });
  GUI_SetPenSize(5);
  EXPECT_EQ(diff(drawn([] { GUI_DrawEllipse(160, 120, 90, 60); }), Solid), "");
  GUI_SetLineStyle(GUI_LS_DOT);
  Screen Dotted = drawn([] { GUI_DrawEllipse(160, 120, 90, 60); });
  int Extra = 0;
  for (size_t i = 0; i < Solid.size(); i++) Extra += Dotted[i] && !Solid[i];
  EXPECT_EQ(Extra, 0);
  EXPECT_LT(count(Dotted), count(Solid) * 3 / 4);
  EXPECT_GT(count(Dotted), count(Solid) / 4);
  // The outline: every pixel near the ellipse, and the four extreme points.
  for (int y = 0; y < kH; y++)
    for (int x = 0; x < kW; x++)
      if (lit(Solid, x, y)) {
        ASSERT_NEAR(std::hypot((x - 160) / 90.0, (y - 120) / 60.0), 1.0, 0.04) << x << "," << y;
      }
  EXPECT_TRUE(lit(Solid, 70, 120) && lit(Solid, 250, 120) && lit(Solid, 160, 60) && lit(Solid, 160, 180));
  // Radii whose products leave 32 bits: the right half of a 300 x 200 outline centred on x 0.
  GUI_SetLineStyle(GUI_LS_SOLID);
  Screen Large = drawn([] { GUI_DrawEllipse(0, 120, 300, 200); });
  EXPECT_TRUE(lit(Large, 300, 120));
  int n = 0;
  for (int y = 0; y < kH; y++)
    for (int x = 0; x < kW; x++)
      if (lit(Large, x, y)) {
        n++;
        ASSERT_NEAR(std::hypot(x / 300.0, (y - 120) / 200.0), 1.0, 0.01) << x << "," << y;
      }
  EXPECT_GT(n, 240);
}

TEST_F(CircleTest, ArcsSplitIntoQuadrants) {
  auto arc = [](int a0, int a1) { return drawn([=] { GUI_DrawArc(160, 120, 50, 50, a0, a1); }); };
  expectUnionOf(arc(350, 370), {arc(350, 360), arc(0, 10)}, "350..370");
  expectUnionOf(arc(0, 180), {arc(0, 90), arc(90, 180)}, "0..180");
  expectUnionOf(arc(45, 300), {arc(45, 90), arc(90, 180), arc(180, 270), arc(270, 300)}, "45..300");
  expectUnionOf(arc(-30, 30), {arc(330, 360), arc(0, 30)}, "-30..30");
  EXPECT_EQ(diff(arc(0, 900), arc(0, 360)), "") << "more than a turn";
  EXPECT_EQ(count(arc(90, 45)), 0);
  EXPECT_EQ(count(drawn([] { GUI_DrawPie(160, 120, 80, 10, 5); })), 0) << "ending before its start in one quadrant";
  EXPECT_EQ(count(arc(-800, -700)), 0);

  struct Case {
    int a0, a1;
    double From, To;   // the angles the pixels lie in
  } Cases[] = {{0, 90, 0, 90}, {350, 370, 350, 370}, {100, 170, 100, 170}, {200, 330, 200, 330}};
  for (int Pen : {1, 6}) {
    GUI_SetPenSize((U8)Pen);
    for (const Case &c : Cases) {
      Screen s = arc(c.a0, c.a1);
      double Half = (Pen + 1.5) / 2 + 1;
      int n = 0;
      for (int y = 0; y < kH; y++)
        for (int x = 0; x < kW; x++) {
          double a = angleOf(x, y, 160, 120), d = std::hypot(x - 160, y - 120);
          if (a < c.From - 3) a += 360;
          bool InAngle = a >= c.From - 3 && a <= c.To + 3;
          if (lit(s, x, y)) {
            ASSERT_TRUE(InAngle && std::abs(d - 50) <= Half) << c.a0 << ".." << c.a1 << " at " << x << "," << y;
            n++;
          } else if (a >= c.From + 3 && a <= c.To - 3 && std::abs(d - 50) < Half - 1.5) {
            FAIL() << "gap in " << c.a0 << ".." << c.a1 << " at " << x << "," << y;
          }
        }
      EXPECT_GT(n, 0);
    }
  }
}

TEST_F(CircleTest, PiesAreFilledSectorsOfAnyRadius) {
  GUI_SetPenSize(3);
  auto draw = [] { GUI_DrawPie(160, 120, 40, 0, 90); };
  Screen s = drawn(draw);
  EXPECT_EQ(GUI_GetPenSize(), 3);
  for (int y = 0; y < kH; y++)
    for (int x = 0; x < kW; x++) {
      double d = std::hypot(x - 160, y - 120);
      bool Quarter = x >= 160 && y <= 120;
      if (Quarter && d <= 38) {
        ASSERT_TRUE(lit(s, x, y)) << x << "," << y;
      }
      if (!Quarter || d > 42) {
        ASSERT_FALSE(lit(s, x, y)) << x << "," << y;
      }
    }
  EXPECT_EQ(drawnTwice(draw), "");
  // Radius 600 from the lower left corner: the quarter disc covers the whole screen, which a
  // pen width cut to 8 bits (88) would turn into a thin ring.
  EXPECT_EQ(count(drawn([] { GUI_DrawPie(0, 239, 600, 0, 90); })), kW * kH);
}

TEST_F(CircleTest, ArcsAndPiesAreTheRowsOfTheirQuadrantRings) {
  // Seeded arcs of every pen and angle range (also more than a turn, from negative angles and
  // crossing the screen's edges), and pies, which are rings of radius r / 2 and width r.
  Prng r(23);
  for (int n = 0; n < 300; n++) {
    int x0 = r.range(-40, 360), y0 = r.range(-40, 280), Radius = r.range(0, 160), Pen = r.range(1, 40);
    int a0 = r.range(-400, 400), a1 = a0 + r.range(0, 800);
    bool Pie = n % 3 == 0;
    GUI_SetPenSize((U8)Pen);
    Screen Drawn = drawn([&] {
      if (Pie) GUI_DrawPie(x0, y0, Radius, a0, a1); else GUI_DrawArc(x0, y0, Radius, Radius, a0, a1);
    });
    Screen Expect = Pie ? arcByDefinition(x0, y0, Radius / 2, Radius, a0, a1) : arcByDefinition(x0, y0, Radius, Pen, a0, a1);
    ASSERT_EQ(diff(Drawn, Expect), "") << (Pie ? "pie " : "arc ") << x0 << "," << y0 << " r " << Radius << " pen "
                                       << Pen << " " << a0 << ".." << a1;
  }
}

TEST_F(CircleTest, ArcsAreClippedRowByRow) {
  // The clip rectangle's top edge crosses the upper half of the arc.
  GUI_RECT Clip = {0, 100, 319, 239};
  for (int Pen : {1, 8}) {
    GUI_SetPenSize((U8)Pen);
    for (int a1 : {90, 200, 360}) {
      Screen Full = drawn([&] { GUI_DrawArc(160, 120, 60, 60, 10, a1); });
      Screen Clipped = drawn([&] {
        WM_SetUserClipRect(&Clip);
        GUI_DrawArc(160, 120, 60, 60, 10, a1);
        WM_SetUserClipRect(nullptr);
      });
      for (int y = 0; y < kH; y++)
        for (int x = 0; x < kW; x++) ASSERT_EQ(lit(Clipped, x, y), y >= 100 && lit(Full, x, y)) << x << "," << y;
      EXPECT_GT(count(Clipped), 0);
    }
  }
}

TEST_F(CircleTest, ArcsAndPiesAcrossQuadrantsDrawEachPixelOnce) {
  struct Case {
    int Pen, a0, a1;
    bool Pie;
  } Cases[] = {{1, 0, 360, false},  {6, 0, 180, false},  {3, 350, 370, false}, {9, 45, 405, false},
               {1, 0, 360, true},   {1, 30, 300, true},  {1, -90, 90, true},   {1, 170, 190, true}};
  for (const Case &c : Cases) {
    GUI_SetPenSize((U8)c.Pen);
    auto draw = [&] {
      if (c.Pie) GUI_DrawPie(160, 120, 80, c.a0, c.a1); else GUI_DrawArc(160, 120, 70, 70, c.a0, c.a1);
    };
    EXPECT_EQ(drawnTwice(draw), "") << (c.Pie ? "pie " : "arc ") << c.a0 << ".." << c.a1;
  }
  // A full pie is a filled disc of radius about r.
  Screen Disc = drawn([] { GUI_DrawPie(160, 120, 80, 0, 360); });
  for (int y = 0; y < kH; y++)
    for (int x = 0; x < kW; x++) {
      double d = std::hypot(x - 160, y - 120);
      if (d < 78) {
        ASSERT_TRUE(lit(Disc, x, y)) << x << "," << y;
      }
      if (d > 82) {
        ASSERT_FALSE(lit(Disc, x, y)) << x << "," << y;
      }
    }
}

// Circles and ellipses walk only the steps and rows the clip rectangle can see. Without the
// clip rectangle's hint (pClipRect_HL) they walk everything and the clipped layer drops what
// lies outside: both must give the same pixels, also in XOR mode, where a pixel drawn once more
// or less shows.
class BoundedWalkTest : public CircleTest {
 protected:
  struct Shape {
    const char *Name;
    void (*pfDraw)(int x0, int y0, int rx, int ry);
  };
  static constexpr Shape kShapes[] = {{"circle", [](int x0, int y0, int r, int) { GL_DrawCircle(x0, y0, r); }},
                                      {"filled circle", [](int x0, int y0, int r, int) { GL_FillCircle(x0, y0, r); }},
                                      {"ellipse", GL_DrawEllipse},
                                      {"filled ellipse", GL_FillEllipse}};

  // The clip rectangle's pixels after drawing the shape into it, with or without the hint.
  static std::vector<U8> inClip(const Shape &s, const GUI_RECT &Clip, int x0, int y0, int rx, int ry, bool Xor,
                                bool Hint) {
    GUI_Context.ClipRect = Clip;
    GUI_SetDrawMode(GUI_DRAWMODE_NORMAL);
    GUI_ClearRect(Clip.x0, Clip.y0, Clip.x1, Clip.y1);
    GUI_SetDrawMode(Xor ? GUI_DRAWMODE_XOR : GUI_DRAWMODE_NORMAL);
    GUI_Context.ClipRect = Clip;
    GUI_Context.pClipRect_HL = Hint ? &GUI_Context.ClipRect : nullptr;
    s.pfDraw(x0, y0, rx, ry);
    GUI_Context.pClipRect_HL = &GUI_Context.ClipRect;
    GUI_Context.ClipRect = {0, 0, kW - 1, kH - 1};
    GUI_SetDrawMode(GUI_DRAWMODE_NORMAL);
    std::vector<U8> v;
    for (int y = Clip.y0; y <= Clip.y1; y++)
      for (int x = Clip.x0; x <= Clip.x1; x++) v.push_back((U8)LCD_L0_GetPixelIndex(x, y));
    return v;
  }

  // Compares both walks; true when the shape drew anything there.
  static bool expectSameWalks(const GUI_RECT &Clip, int x0, int y0, int rx, int ry) {
    bool Drawn = false;
    for (const Shape &s : kShapes) {
      for (bool Xor : {false, true}) {
        std::vector<U8> Whole = inClip(s, Clip, x0, y0, rx, ry, Xor, false);
        EXPECT_EQ(inClip(s, Clip, x0, y0, rx, ry, Xor, true), Whole)
            << s.Name << " at " << x0 << "," << y0 << " radii " << rx << ", " << ry << " clip " << Clip.x0 << ","
            << Clip.y0 << ".." << Clip.x1 << "," << Clip.y1 << (Xor ? " XOR" : "");
        for (U8 v : Whole) Drawn |= v != 0;
      }
    }
    return Drawn;
  }
};

TEST_F(BoundedWalkTest, SmallClipRectanglesAllRoundSmallShapes) {
  // Every radius up to 120, with a small clip rectangle on the edge every 5 degrees: the walks
  // are cut at every step, the last steps of each eighth included.
  Prng r(77);
  int Drawn = 0;
  for (int Radius = 0; Radius <= 120; Radius++) {
    int rx = Radius, ry = Radius % 3 ? Radius : r.range(0, 120);
    for (int Deg = 0; Deg < 360; Deg += 5) {
      double a = Deg * M_PI / 180;
      int px = 160 + (int)std::lround(rx * std::cos(a)), py = 120 - (int)std::lround(ry * std::sin(a));
      GUI_RECT Clip = {(I16)(px - r.range(0, 4)), (I16)(py - r.range(0, 4)), 0, 0};
      Clip.x1 = (I16)(Clip.x0 + r.range(0, 8));
      Clip.y1 = (I16)(Clip.y0 + r.range(0, 8));
      Drawn += expectSameWalks(Clip, 160, 120, rx, ry);
      if (HasFailure()) return;
    }
  }
  EXPECT_GT(Drawn, 121 * 72 / 2);
}

TEST_F(BoundedWalkTest, ClipRectanglesOnShapesOfEveryRadiusUpTo16Bits) {
  Prng r(2024);
  int Drawn = 0;
  for (int n = 0; n < 400; n++) {
    GUI_RECT Clip;
    Clip.x0 = (I16)r.range(0, 300);
    Clip.y0 = (I16)r.range(0, 220);
    Clip.x1 = (I16)r.range(Clip.x0, std::min(319, Clip.x0 + 60));
    Clip.y1 = (I16)r.range(Clip.y0, std::min(239, Clip.y0 + 60));
    // The edge passes through the clip rectangle (a point of it at a random angle), or the
    // centre lies in or near it.
    auto Radius = [&] { return n % 4 == 0 ? r.range(0, 400) : n % 4 == 1 ? r.range(9000, 11000) : r.range(0, 32767); };
    int rx = n == 0 ? 32767 : Radius(), ry = n % 3 ? Radius() : rx;
    // Circles (every third) often on the end of an eighth, where the walk leaves some rows undrawn.
    double a = (n % 3 == 0 ? 450 + 900 * r.range(0, 3) : r.range(0, 3599)) * M_PI / 1800;
    int px = r.range(Clip.x0, Clip.x1), py = r.range(Clip.y0, Clip.y1);
    int x0 = n % 5 ? px - (int)std::lround(rx * std::cos(a)) : r.range(-50, 370);
    int y0 = n % 5 ? py + (int)std::lround(ry * std::sin(a)) : r.range(-50, 290);
    Drawn += expectSameWalks(Clip, x0, y0, rx, ry);
    if (HasFailure()) return;
  }
  EXPECT_GT(Drawn, 300);
}

// A table of the drawing functions above with radii at the end of the int range: the work
// follows the clip rectangle, not the radius. The calls that reach the driver are counted.
TEST_F(CircleTest, HugeRadiiCostWhatTheScreenShows) {
  static int Calls;
  struct Counter {
    static void Pixel(int x, int y) { Calls++; LCD_HL_APIList.pfDrawPixel(x, y); }
    static void HLine(int x0, int y, int x1) { Calls++; LCD_HL_APIList.pfDrawHLine(x0, y, x1); }
  };
  const tLCD_HL_APIList Counting = {Counter::HLine, Counter::Pixel};
  struct Case {
    const char *Name;
    std::function<void()> Draw;
  } Cases[] = {{"circle", [] { GUI_DrawCircle(160, 120, INT_MAX); }},
               {"filled circle", [] { GUI_FillCircle(160, 120, INT_MAX); }},
               {"ellipse", [] { GUI_DrawEllipse(160, 120, INT_MAX, INT_MAX); }},
               {"filled ellipse", [] { GUI_FillEllipse(160, 120, INT_MAX, INT_MAX); }},
               {"flat ellipse", [] { GUI_FillEllipse(160, 120, INT_MAX, 3); }},
               {"tall ellipse", [] { GUI_DrawEllipse(160, 120, 2, INT_MAX); }},
               {"circle whose edge crosses the screen", [] { GUI_DrawCircle(INT_MAX - 1000, 120, INT_MAX - 1100); }},
               {"disc whose edge crosses the screen", [] { GUI_FillCircle(120, INT_MIN + 1000, INT_MAX - 900); }}};
  for (const Case &c : Cases) {
    Calls = 0;
    GUI_Context.pLCD_HL = &Counting;
    c.Draw();
    GUI_Context.pLCD_HL = &LCD_HL_APIList;
    EXPECT_LT(Calls, 4 * (kW + kH)) << c.Name;
  }
}
