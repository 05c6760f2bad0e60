// Grey palette modes: 1, 2 and 4 bits per pixel.
#include "LCD.h"

static unsigned _ChannelSum(LCD_COLOR Color) {
  return (Color & 0xFF) + ((Color >> 8) & 0xFF) + ((Color >> 16) & 0xFF);
}

extern "C" {

// The switch to white comes at a channel sum of 382: grey 127 (381) gives 0, grey 128 (384) gives
// 1.
unsigned LCD_Color2Index_1(LCD_COLOR Color) { return (_ChannelSum(Color) + 383) / 765; }
LCD_COLOR LCD_Index2Color_1(int Index) { return Index ? 0xFFFFFF : 0x000000; }

unsigned LCD_Color2Index_2(LCD_COLOR Color) { return (_ChannelSum(Color) + 127) / 255; }
LCD_COLOR LCD_Index2Color_2(int Index) { return (LCD_COLOR)Index * 0x555555; }

// Averages the high nibbles only, rounded to nearest: pure red gives (15 + 1) / 3 = 5.
unsigned LCD_Color2Index_4(LCD_COLOR Color) {
  unsigned r = (Color >> 4) & 15, g = (Color >> 12) & 15, b = (Color >> 20) & 15;
  return (r + g + b + 1) / 3;
}
// Repeats the level in all six nibbles, so converting back returns the same index.
LCD_COLOR LCD_Index2Color_4(int Index) { return (LCD_COLOR)Index * 0x111111; }

}
