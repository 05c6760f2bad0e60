/* GUIConf.h: library configuration of the Nebrin port. */
#ifndef GUICONF_H
#define GUICONF_H

#include "option.h"   /* the board's memory map */

#define GUI_OS                    0     /* single thread of control, no locking */
#define GUI_SUPPORT_TOUCH         1
#define GUI_SUPPORT_MOUSE         0
#define GUI_SUPPORT_CURSOR        GUI_SUPPORT_MOUSE
#define GUI_MAXTASK               4     /* defined for tasks; unused without an operating system */
#define GUI_SUPPORT_MEMDEV        1
#define GUI_SUPPORT_AA            1
#define GUI_WINSUPPORT            1
#define GUI_SUPPORT_UNICODE       1

#define GUI_ALLOC_SIZE            12500 /* bytes of the handle heap */
#define GUI_MAXBLOCKS             (2 + GUI_ALLOC_SIZE / 32)   /* 392 entries of the block table:
                                  the anchor and one handle per 32 bytes */

#define GUI_DEFAULT_FONT          &GUI_Font6x8
#define GUI_DEFAULT_COLOR         GUI_WHITE
#define GUI_DEFAULT_BKCOLOR       GUI_BLACK

/* GUI_Font_HZK16 reads its GB2312 glyph table from the board's flash (INC/option.h), through
   the port's GUI_X_GetFlashData */
#define GUI_HZK16_ADDR            ((unsigned)HZK16_FLASH_ADDR)

#define GUI_DEBUG_LEVEL           1     /* parameter checks only; reporting compiled out */

#endif
