// A scale with an automatic memory device: the needle swings across the dial and back while
// only the area it leaves and enters is redrawn; afterwards the time per picture is shown.
#include "Demo.h"
#include "Pictures.h"

#include "MEMDEV.h"

namespace {

const GUI_POINT aNeedle[] = {{0, 375}, {-9, 330}, {-9, 180}, {9, 180}, {9, 330}};   // high-resolution units
constexpr int kNumPoints = sizeof aNeedle / sizeof aNeedle[0];

struct tParam {
  GUI_AUTODEV_INFO AutoDevInfo;
  GUI_POINT aPoints[kNumPoints];
};

// Degrees: from 225 down to 135 in 15 s, back up in 7.5 s, then still.
float _GetAngle(int t) {
  if (t < 15000) return 225.0f - 0.006f * t;
  if (t < 22500) return 135.0f + 0.012f * (t - 15000);
  return 225.0f;
}

void _Draw(void *p) {
  tParam *pParam = static_cast<tParam *>(p);
  if (pParam->AutoDevInfo.DrawFixed) {
    GUI_ClearRect(60, 123, 259, 150);
    GUI_DrawBitmap(&bmScaleR140, 60, 50);
  }
  GUI_SetColor(GUI_WHITE);
  GUI_AA_FillPolygon(pParam->aPoints, kNumPoints, 160 * 3, 190 * 3);
  if (pParam->AutoDevInfo.DrawFixed) {
    GUI_SetTextMode(GUI_TM_TRANS);
    GUI_SetColor(GUI_RED);
    GUI_SetFont(&GUI_Font24B_ASCII);
    GUI_DispStringHCenterAt("RPM / 1000", 160, 110);
  }
}

}  // namespace

void DemoScale(void) {
  GUI_SetColor(GUI_WHITE);
  GUI_SetBkColor(GUI_BLACK);
  GUI_Clear();
  GUI_SetFont(&GUI_Font8x16);
  GUI_DispStringHCenterAt("Scale using GUI_AUTODEV-object", 160, 0);
  GUI_AA_EnableHiRes();
  GUI_AA_SetFactor(3);
  GUI_AUTODEV AutoDev;
  GUI_MEMDEV_CreateAuto(&AutoDev);
  tParam Param;
  int t = 0, Count = 0;
  while (t < 24000) {
    GUI_RotatePolygon(Param.aPoints, aNeedle, kNumPoints, _GetAngle(t) * 0.0174533f);
    GUI_MEMDEV_DrawAuto(&AutoDev, &Param.AutoDevInfo, _Draw, &Param);
    t += 50;
    Count++;
    if (Demo_KeyPressed()) {
      break;
    }
  }
  GUI_SetColor(GUI_WHITE);
  GUI_SetFont(&GUI_Font8x16);
  GUI_DispStringHCenterAt("Milliseconds / picture:", 160, 180);
  GUI_SetTextAlign(GUI_TA_RIGHT);
  GUI_SetTextMode(GUI_TM_NORMAL);
  GUI_DispNextLine();
  GUI_GotoX(160);
  GUI_DispFloatMin((float)t / Count, 2);
  GUI_MEMDEV_DeleteAuto(&AutoDev);
}
