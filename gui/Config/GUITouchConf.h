/* GUITouchConf.h: the analog touch panel of the Nebrin board. */
#ifndef GUITOUCHCONF_H
#define GUITOUCHCONF_H

#include "LCDConf.h"

/* AD readings at the panel's edges (12 bits) */
#define GUI_TOUCH_AD_LEFT    270
#define GUI_TOUCH_AD_RIGHT   3800
#define GUI_TOUCH_AD_TOP     250
#define GUI_TOUCH_AD_BOTTOM  3680

/* Orientation: the y readings fall from the top of the screen to its bottom */
#define GUI_TOUCH_SWAP_XY    0
#define GUI_TOUCH_MIRROR_X   0
#define GUI_TOUCH_MIRROR_Y   1

#define GUI_TOUCH_XSIZE      LCD_XSIZE
#define GUI_TOUCH_YSIZE      LCD_YSIZE

#endif
