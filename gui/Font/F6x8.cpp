// GUI_Font6x8, the default font. Its glyphs and the font type's functions arrive with the font
// catalogue; until then the record carries only the metrics, and no text function exists to use it.
#include "GUI.h"

extern "C" const GUI_FONT GUI_Font6x8 = {NULL, NULL, NULL, NULL, NULL, 8, 8, 1, 1, {NULL}, 0};
