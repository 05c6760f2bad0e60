/* GUI_Private.h: internal to the library. Helpers shared between the core's units. */
#ifndef GUI_PRIVATE_H
#define GUI_PRIVATE_H

#include "GUI.h"

#ifdef __cplusplus
extern "C" {
#endif

#define GUI_LOCK()
#define GUI_UNLOCK()

/* Appends " " and Value as 8 upper-case hexadecimal digits; *ps is advanced past the text */
void GUI__AddSpaceHex(U32 Value, U8 Len, char **ps);

/* Bitmaps: the search area of a w x h picture at x0, y0, held within the range of GUI_RECT */
void GUI__GetBitmapRect(GUI_RECT *pRect, int x0, int y0, int w, int h);

#ifdef __cplusplus
}
#endif

#endif
