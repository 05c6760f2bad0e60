/* GUITouch.h: the analog touch driver: calibration, raw readings, the two executors and the
   ADS7843 touch controller on port C. */
#ifndef GUITOUCH_H
#define GUITOUCH_H

#include "GUI.h"
#include "GUITouchConf.h"

#ifdef __cplusplus
extern "C" {
#endif

#define GUI_COORD_X 0
#define GUI_COORD_Y 1

/* Calibration of one axis (Coord 0 = x, 1 = y) from two screen coordinates and the readings
   taken there; 0 on success, 1 when refused (points closer than 20 pixels or 20 AD steps) */
int  GUI_TOUCH_Calibrate(int Coord, int Log0, int Log1, int Phys0, int Phys1);
void GUI_TOUCH_SetDefaultCalibration(void);

/* The readings the sampling interrupt took last; -1 while the pen is up */
int GUI_TOUCH_GetxPhys(void);
int GUI_TOUCH_GetyPhys(void);

/* Internal: one pair of readings through the calibration into the touch filter. Readings
   outside the calibrated range count as pen up; 1 and the position when inside. */
int GUI_TOUCH__StoreReadings(int xPhys, int yPhys, int *px, int *py);

/* The generic executor, two calls per sample, and its hardware hooks (empty on this board) */
void GUI_TOUCH_Exec(void);
void TOUCH_X_ActivateX(void);
void TOUCH_X_ActivateY(void);
void TOUCH_X_Disable(void);
int  TOUCH_X_MeasureX(void);
int  TOUCH_X_MeasureY(void);

/* The ADS7843: commands, 12-bit results, and both readings of one sample */
#define CHX 0x90   /* measure X */
#define CHY 0xD0   /* measure Y */
void WR_CMD(U8 cmd);
int  RD_AD(void);
int  Read_X(void);
int  Read_Y(void);
void TP_GetAdXY(int *px, int *py);

#ifdef __cplusplus
}
#endif

#endif
