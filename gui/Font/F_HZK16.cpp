// GUI_Font_HZK16: the 16 x 16 GB2312 font. Its 94 x 94 glyphs of 32 bytes are not part of the
// program: the board keeps them in flash at GUI_HZK16_ADDR, row by row from 0xA1A1 (the table
// is gui/Font/hzk16.bin, made by scripts/regen-fonts from the public-domain X11 gb16st font).
#include "GUI.h"

static const GUI_FONT_MONO _MonoHZK16 = {
    (const U8 *)GUI_HZK16_ADDR, (const U8 *)GUI_HZK16_ADDR, NULL, 0xA1A1, 0xFEFE, 16, 16, 2};

extern "C" const GUI_FONT GUI_Font_HZK16 = {GUI_FONTTYPE_MONO, 16, 16, 1, 1, {&_MonoHZK16}, 0};
