/* GUI_Protected.h: internal to the library. What the library's modules share beyond the public API. */
#ifndef GUI_PROTECTED_H
#define GUI_PROTECTED_H

#include "GUI.h"
#include "GUI_Private.h"
#include "LCD_Private.h"
#include "WM.h"

#endif
