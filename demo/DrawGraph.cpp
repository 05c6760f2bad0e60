// Curves: a random waveform, a moving pair of sine waves and sine waves piling up, each drawn
// over a labelled grid. The values live in the heap; the drawing functions get their handle,
// since drawing through a memory device allocates and may move the block.
#include "Demo.h"

#include "MEMDEV.h"

#include <math.h>
#include <stdlib.h>

namespace {

GUI_RECT _rCurve = {19, 80, 318, 219};
constexpr int kNumPoints = 300;    // one value per column of the curve area
constexpr int kNumSine = 405;      // enough to move the start by 90 and draw a second curve 15 on
constexpr int kYOrigin = 80;

struct tCurve {
  GUI_HMEM hValues;
  int Start;   // index of the first value drawn
};

const I16 *_Values(const tCurve &Curve) {
  return static_cast<const I16 *>(GUI_ALLOC_h2p(Curve.hValues)) + Curve.Start;
}

void _Label() {
  GUI_SetBkColor(GUI_RED);
  GUI_Clear();
  GUI_SetPenSize(1);
  GUI_ClearRect(0, 79, 319, 239);
  GUI_DrawRect(18, 79, 319, 220);
  GUI_SetFont(&GUI_Font6x8);
  for (int x = 0; x <= 280; x += 40) {
    GUI_DrawLine(18 + x, 220, 18 + x, 226);
    GUI_DispDecAt(x / 40, 16 + x, 231, 1);
  }
  for (int y = 0; y <= 60; y += 20) {
    GUI_DrawLine(13, 150 + y, 18, 150 + y);
    if (y == 0) {
      GUI_DispCharAt('0', 7, 146);
      continue;
    }
    GUI_GotoXY(1, 146 + y);
    GUI_DispSDec(-y / 20, 2);
    GUI_DrawLine(13, 150 - y, 18, 150 - y);
    GUI_GotoXY(1, 146 - y);
    GUI_DispSDec(y / 20, 2);
  }
}

// The grid and the curve in green.
void _Draw(void *pData) {
  const tCurve &Curve = *static_cast<const tCurve *>(pData);
  GUI_SetBkColor(GUI_BLACK);
  GUI_SetColor(0x404040);
  GUI_ClearRect(_rCurve.x0, _rCurve.y0, _rCurve.x1, _rCurve.y1);
  for (int y = -60; y <= 60; y += 20) {
    GUI_DrawHLine(150 + y, _rCurve.x0, _rCurve.x1);
  }
  for (int k = 1; k <= 7; k++) {
    GUI_DrawVLine(18 + 40 * k, _rCurve.y0, _rCurve.y1);
  }
  GUI_SetColor(GUI_GREEN);
  GUI_DrawGraph(_Values(Curve), kNumPoints, _rCurve.x0, kYOrigin);
}

// The same, with a second curve in yellow 15 values further on.
void _Draw2(void *pData) {
  _Draw(pData);
  GUI_SetColor(GUI_YELLOW);
  GUI_DrawGraph(_Values(*static_cast<const tCurve *>(pData)) + 15, kNumPoints, _rCurve.x0, kYOrigin);
}

// Each value 1 to m away from the one before, m growing and shrinking with the time over a
// period of five seconds; all within 0 to 140.
void _GetRandomData(I16 *paY, int Time, int n) {
  if (Time >= 5000) {
    Time -= 5000;
  }
  if (Time > 2500) {
    Time = 5000 - Time;
  }
  const int v = Time / 200;
  const int m = v * v + 1;
  paY[0] = (I16)(rand() % 140);
  for (int i = 1; i < n; i++) {
    const int d = m - rand() % m;
    I16 y = (I16)((rand() & 1) ? paY[i - 1] + d : paY[i - 1] - d);
    if (y > 140) {
      y = (I16)(y - d);
    } else if (y < 0) {
      y = (I16)(y + d);
    }
    paY[i] = y;
  }
}

// Four periods over 360 values, from 0 to 140.
void _GetSineData(I16 *paY, int n) {
  for (int i = 0; i < n; i++) {
    paY[i] = (I16)(sin(4 * i * 0.0174533) * 140 / 2 + 70);
  }
}

void _Header(const char *pText, int x) {
  GUI_SetColor(GUI_WHITE);
  GUI_SetBkColor(GUI_RED);
  GUI_ClearRect(0, 0, 320, 60);
  GUI_SetFont(&GUI_Font_HZK16);
  GUI_DispStringAt(pText, x, 20);
  GUI_SetFont(&GUI_Font6x8);
}

// Ten seconds of pictures, at most one per 100 units of delay; a key ends them early. Before
// each picture pfPrepare sets up the values for round k.
template <typename Prepare>
void _TimedPictures(tCurve &Curve, GUI_CALLBACK_VOID_P *pfDraw, Prepare &&pfPrepare) {
  const int t0 = GUI_GetTime();
  for (int k = 0; GUI_GetTime() - t0 < 10000; k++) {
    pfPrepare(k, GUI_GetTime() - t0);
    const int t1 = GUI_GetTime();
    GUI_MEMDEV_Draw(&_rCurve, pfDraw, &Curve, 0, 0);
    const int t2 = GUI_GetTime();
    if (t2 - t1 > 99) {
      continue;
    }
    GUI_Delay(100 - (t2 - t1));
    if (Demo_KeyPressed()) {
      break;
    }
  }
}

void _DemoRandomGraph() {
  tCurve Curve = {GUI_ALLOC_Alloc(kNumPoints * sizeof(I16)), 0};
  _Header("\xcb\xe6\xbb\xfa\xb2\xa8\xd0\xce", 10);   // 随机波形 (random waveform)
  _TimedPictures(Curve, _Draw, [&](int, int Time) {
    _GetRandomData(static_cast<I16 *>(GUI_ALLOC_h2p(Curve.hValues)), Time, kNumPoints);
  });
  GUI_ALLOC_Free(Curve.hValues);
}

void _DemoSineWave() {
  tCurve Curve = {GUI_ALLOC_Alloc(kNumSine * sizeof(I16)), 0};
  _Header("\xd5\xfd\xcf\xd2\xb2\xa8", 10);   // 正弦波 (sine wave)
  _GetSineData(static_cast<I16 *>(GUI_ALLOC_h2p(Curve.hValues)), kNumSine);
  _TimedPictures(Curve, _Draw2, [&](int k, int) { Curve.Start = k % 90 == 0 ? 0 : Curve.Start + 1; });
  GUI_ALLOC_Free(Curve.hValues);
}

void _DemoOrData() {
  tCurve Curve = {GUI_ALLOC_Alloc(kNumSine * sizeof(I16)), 0};
  _Header("\xb5\xfe\xbc\xd3\xb2\xa8\xd0\xce", 0);   // 叠加波形 (superimposed waveforms)
  _GetSineData(static_cast<I16 *>(GUI_ALLOC_h2p(Curve.hValues)), kNumSine);
  GUI_MEMDEV_Draw(&_rCurve, _Draw, &Curve, 0, 0);
  for (int i = 0; i < 90; i++) {
    Curve.Start++;
    GUI_SetColor(GUI_GREEN);
    GUI_DrawGraph(_Values(Curve), kNumPoints, _rCurve.x0, kYOrigin);
    GUI_Delay(10);
  }
  GUI_ALLOC_Free(Curve.hValues);
}

}  // namespace

void Demo_DrawGraph(void) {
  GUI_Init();
  _Label();
  _DemoRandomGraph();
  _DemoSineWave();
  _DemoOrData();
}
