// Colour ramps: thirteen bands of 15 lines from line 40, one column per shade, to the right of
// their labels.
#include "Demo.h"

namespace {

constexpr int kLeft = 60;
constexpr int kTop = 40;
constexpr int kBandHeight = 15;

// Colour of each band for the shade v (0..255), 0x00BBGGRR.
GUI_COLOR _BandColor(int Band, U32 v) {
  switch (Band) {
    case 0:  return v;                          // black to red
    case 1:  return 0xFFFFFF - v * 0x010100;    // white to red
    case 2:  return v * 0x100;                  // black to green
    case 3:  return 0xFFFFFF - v * 0x010001;    // white to green
    case 4:  return v * 0x10000;                // black to blue
    case 5:  return 0xFFFFFF - v * 0x0101;      // white to blue
    case 6:  return v * 0x010101;               // black to white
    case 7:  return v * 0x0101;                 // black to yellow
    case 8:  return 0xFFFFFF - v * 0x10000;     // white to yellow
    case 9:  return v * 0x010100;               // black to cyan
    case 10: return 0xFFFFFF - v;               // white to cyan
    case 11: return v * 0x010001;               // black to magenta
    default: return 0xFFFFFF - v * 0x100;       // white to magenta
  }
}
constexpr int kNumBands = 13;

#if DEMO_TIMED
#define LABEL_FONT GUI_Font16_ASCII
const char *const _apLabel[] = {"red", "green", "blue", "gray", "yellow", "cyan", "purple"};
#else
#define LABEL_FONT GUI_Font_HZK16
const char *const _apLabel[] = {
    "\xba\xec",   // red
    "\xc2\xcc",   // green
    "\xc0\xb6",   // blue
    "\xbb\xd2",   // grey
    "\xbb\xc6",   // yellow
    "\xb5\xe5",   // indigo
    "\xd7\xcf",   // purple
};
#endif
const int _aLabelY[] = {55, 85, 115, 130, 160, 190, 220};

}  // namespace

void ShowColorBar(void) {
  const int NumColumns = LCD_GetDevCap(LCD_DEVCAP_XSIZE) - kLeft;
  GUI_SetFont(&LABEL_FONT);
  for (int i = 0; i < (int)(sizeof(_aLabelY) / sizeof(_aLabelY[0])); i++) {
    GUI_DispStringAt(_apLabel[i], 0, _aLabelY[i]);
  }
  for (int i = 0; i < NumColumns; i++) {
    const U16 v = (U16)(255 * i / NumColumns);
    const int x = kLeft + i;
    for (int Band = 0; Band < kNumBands; Band++) {
      GUI_SetColor(_BandColor(Band, v));
      GUI_DrawVLine(x, kTop + kBandHeight * Band, kTop + kBandHeight * Band + kBandHeight - 1);
    }
  }
}
