/* LCDConf.h: the Nebrin panel, 320 x 240 pixels of 16 grey levels in a 4-bit frame buffer. */
#ifndef LCDCONF_H
#define LCDCONF_H

#define LCDG16                    1
#define LCD_CONTROLLER            0
#define LCD_INTERFACEBITS         4
#define LCD_BITSPERPIXEL          4
#define LCD_XSIZE                 320
#define LCD_YSIZE                 240
#define LCD_VXSIZE                LCD_XSIZE
#define LCD_VYSIZE                LCD_YSIZE
#define SCR_XSIZE                 LCD_XSIZE
#define SCR_YSIZE                 LCD_YSIZE
#define LCD_FIXEDPALETTE          4     /* grey palette mode: 16 levels */
#define LCD_NUM_DISPLAYS          1
#define LCD_MIRROR_X              0
#define LCD_MIRROR_Y              0
#define LCD_SWAP_XY               0
#define LCD_XMAG                  1
#define LCD_YMAG                  1
#define LCD_SIZEOF_COLORCACHE     0

#endif
