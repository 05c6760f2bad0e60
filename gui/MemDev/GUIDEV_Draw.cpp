// Banding and automatic devices: a picture of any size drawn flicker-free through a memory
// device smaller than it, and a picture with moving parts redrawn only where they moved.
#include "GUI_Protected.h"
#include "MEMDEV.h"

namespace {

// Without room for a device the picture goes to the display directly, kept to the area as the
// bands keep it: the area (screen coordinates) joins the user clip rectangle (the active
// window's coordinates) for the call.
void _DrawDirect(const GUI_RECT &Area, GUI_CALLBACK_VOID_P *pfDraw, void *pData) {
  const GUI_RECT *pOld = GUI_Context.WM__pUserClipRect;
  GUI_RECT Clip = Area;
  GUI_MoveRect(&Clip, -WM__GetOrgX(), -WM__GetOrgY());
  if (pOld) {
    GUI__IntersectRect(&Clip, pOld);
  }
  WM_SetUserClipRect(&Clip);
  pfDraw(pData);
  WM_SetUserClipRect(pOld);
}

}  // namespace

extern "C" {

// The callback draws its whole picture for every band; clipping to the device keeps the band.
int GUI_MEMDEV_Draw(GUI_RECT *pRect, GUI_CALLBACK_VOID_P *pfDraw, void *pData, int NumLines, int Flags) {
  GUI_RECT r = {0, 0, (I16)(LCD_GetXSize() - 1), (I16)(LCD_GetYSize() - 1)};
  if (pRect) {
    GUI__IntersectRect(&r, pRect);
  }
  const int xsize = r.x1 - r.x0 + 1, ysize = r.y1 - r.y0 + 1;
  if (xsize <= 0 || ysize <= 0) {
    return 0;
  }
  const GUI_MEMDEV_Handle hMem = GUI_MEMDEV_CreateEx(r.x0, r.y0, xsize, NumLines ? NumLines : -ysize, Flags);
  if (!hMem) {
    _DrawDirect(r, pfDraw, pData);
    return 1;
  }
  const int BandLines = GUI_MEMDEV_GetYSize(hMem);
  GUI_MEMDEV_Select(hMem);
  for (int i = 0; i < ysize; i += BandLines) {
    if (ysize - i < BandLines) {
      GUI_MEMDEV_ReduceYSize(hMem, ysize - i);
    }
    if (i) {
      GUI_MEMDEV_SetOrg(hMem, r.x0, r.y0 + i);
      GUI_MEMDEV_Clear(hMem);
    }
    pfDraw(pData);
    GUI_MEMDEV_CopyToLCD(hMem);
  }
  GUI_MEMDEV_Delete(hMem);
  GUI_SelectLCD();
  return 0;
}

int GUI_MEMDEV_CreateAuto(GUI_AUTODEV *pAutoDev) {
  pAutoDev->FirstCall = 1;
  return 0;
}

void GUI_MEMDEV_DeleteAuto(GUI_AUTODEV *pAutoDev) { (void)pAutoDev; }

// The moving parts are measured (on the first call the fixed ones too); then the union of where
// they were and where they are is band-drawn with everything in it.
int GUI_MEMDEV_DrawAuto(GUI_AUTODEV *pAutoDev, GUI_AUTODEV_INFO *pAutoDevInfo, GUI_CALLBACK_VOID_P *pfDraw,
                        void *pData) {
  const GUI_MEASDEV_Handle hMeas = GUI_MEASDEV_Create();
  if (!hMeas) {
    return 1;
  }
  GUI_MEASDEV_Select(hMeas);
  if (pAutoDev->FirstCall) {
    pAutoDevInfo->DrawFixed = 1;
    pfDraw(pData);
    GUI_MEASDEV_GetRect(hMeas, &pAutoDev->rView);
    GUI_MEASDEV_ClearRect(hMeas);
    pAutoDevInfo->DrawFixed = 0;
    pfDraw(pData);
    GUI_MEASDEV_GetRect(hMeas, &pAutoDev->rPrev);
  } else {
    pfDraw(pData);
    GUI_RECT rMoving;
    GUI_MEASDEV_GetRect(hMeas, &rMoving);
    GUI_MergeRect(&pAutoDev->rView, &rMoving, &pAutoDev->rPrev);
    pAutoDev->rPrev = rMoving;
  }
  GUI_MEASDEV_Delete(hMeas);
  pAutoDevInfo->DrawFixed = 1;
  if (GUI_MEMDEV_Draw(&pAutoDev->rView, pfDraw, pData, 0, GUI_MEMDEV_NOTRANS)) {
    return 1;
  }
  pAutoDevInfo->DrawFixed = 0;
  pAutoDev->FirstCall = 0;
  return 0;
}

}  // extern "C"
