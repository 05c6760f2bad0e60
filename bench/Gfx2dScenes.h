// The 2D graphics work shared by the timed benchmarks and the instruction counts.
#pragma once

#include "Scenes.h"

namespace bench {

// On S1's background, 1,000 lines between random end points, drawn by pfLine.
inline void RandomLines(void (*pfLine)(int, int, int, int)) {
  SceneS1();
  Prng r;
  for (int i = 0; i < 1000; i++) {
    int x0 = r() % 320, y0 = r() % 240, x1 = r() % 320, y1 = r() % 240;
    pfLine(x0, y0, x1, y1);
  }
}

// Scene S2: the lines of 1 pixel.
inline void SceneS2() { RandomLines(GUI_DrawLine); }

// Scene S5: on S1's background, ten filled circles of radius 50.
inline void SceneS5() {
  SceneS1();
  Prng r;
  for (int i = 0; i < 10; i++) {
    int x = 50 + r() % 221, y = 50 + r() % 141;
    GUI_FillCircle(x, y, 50);
  }
}

// 100 random lines with pen 5 and round ends.
inline void Pen5Lines() {
  U8 Prev = GUI_SetPenSize(5);
  Prng r;
  for (int i = 0; i < 100; i++) {
    int x0 = r() % 320, y0 = r() % 240, x1 = r() % 320, y1 = r() % 240;
    GUI_DrawLine(x0, y0, x1, y1);
  }
  GUI_SetPenSize(Prev);
}

template <int R>
void FilledCircle() {
  GUI_FillCircle(160, 120, R);
}

// A 20-point star around the centre of the screen, radii 110 and 50.
inline const GUI_POINT *Star20() {
  static GUI_POINT aPoint[20];
  for (int i = 0; i < 20; i++) {
    int a = i * 4096 / 20, r = i % 2 ? 50 : 110;
    aPoint[i].x = (I16)(r * GUI_cos(a) / 1024);
    aPoint[i].y = (I16)(r * GUI_sin(a) / 1024);
  }
  return aPoint;
}

inline void Polygon20() {
  static const GUI_POINT *pStar = Star20();
  GUI_FillPolygon(pStar, 20, 160, 120);
}

}  // namespace bench
