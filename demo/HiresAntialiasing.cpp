// High-resolution anti-aliasing: the same pointer swinging twice, once placed in sub-pixels and
// once in whole pixels, each through an automatic memory device that redraws only where the
// pointer was and is.
#include "Demo.h"

#include "MEMDEV.h"

namespace {

constexpr int kFactor = 3;
const GUI_POINT aPointer[] = {{0, 3}, {85, 1}, {90, 0}, {85, -1}, {0, -3}};
constexpr int kNumPoints = sizeof aPointer / sizeof aPointer[0];
GUI_POINT aPointerHiRes[kNumPoints];

struct tParam {
  GUI_AUTODEV_INFO AutoDevInfo;   // filled by the automatic device before each drawing
  GUI_POINT aPoints[kNumPoints];  // the pointer, turned
};

void _DrawHiRes(void *p) {
  tParam *pParam = static_cast<tParam *>(p);
  if (pParam->AutoDevInfo.DrawFixed) {
    GUI_ClearRect(0, 0, 99, 99);
  }
  GUI_AA_FillPolygon(pParam->aPoints, kNumPoints, 5 * kFactor, 95 * kFactor);
}

void _Draw(void *p) {
  tParam *pParam = static_cast<tParam *>(p);
  if (pParam->AutoDevInfo.DrawFixed) {
    GUI_ClearRect(100, 0, 199, 99);
  }
  GUI_AA_FillPolygon(pParam->aPoints, kNumPoints, 105, 95);
}

}  // namespace

void ShowHiresAntialiasing(void) {
  GUI_DispStringHCenterAt("Using\nhigh\nresolution\nmode", 50, 120);
  GUI_DispStringHCenterAt("Not using\nhigh\nresolution\nmode", 150, 120);
  GUI_AUTODEV aAuto[2];
  GUI_MEMDEV_CreateAuto(&aAuto[0]);
  GUI_MEMDEV_CreateAuto(&aAuto[1]);
  for (int i = 0; i < kNumPoints; i++) {
    aPointerHiRes[i].x = (I16)(aPointer[i].x * kFactor);
    aPointerHiRes[i].y = (I16)(aPointer[i].y * kFactor);
  }
  GUI_AA_SetFactor(kFactor);
  tParam Param;
  for (;;) {
    for (int a = 0; a < 1800; a += 10) {
      const float Angle = (a < 900 ? a : 1800 - a) * 0.001745329f;   // tenths of a degree
      GUI_AA_EnableHiRes();
      GUI_RotatePolygon(Param.aPoints, aPointerHiRes, kNumPoints, Angle);
      GUI_MEMDEV_DrawAuto(&aAuto[0], &Param.AutoDevInfo, _DrawHiRes, &Param);
      GUI_AA_DisableHiRes();
      GUI_RotatePolygon(Param.aPoints, aPointer, kNumPoints, Angle);
      GUI_MEMDEV_DrawAuto(&aAuto[1], &Param.AutoDevInfo, _Draw, &Param);
      if (Demo_KeyPressed()) {
        GUI_MEMDEV_DeleteAuto(&aAuto[0]);
        GUI_MEMDEV_DeleteAuto(&aAuto[1]);
        return;
      }
    }
  }
}
