// Capability queries of the display; a second display does not exist.
#include "GUI_Protected.h"

extern "C" {

int LCD_GetXSize(void) { return LCD_XSIZE; }
int LCD_GetYSize(void) { return LCD_YSIZE; }
int LCD_GetVXSize(void) { return LCD_VXSIZE; }
int LCD_GetVYSize(void) { return LCD_VYSIZE; }
int LCD_GetBitsPerPixel(void) { return LCD_BITSPERPIXEL; }
// The count follows from the depth: at the configured 4 bits per pixel this is 1 << 4 = 16, so
// valid colour indices run from 0 to 15.
int LCD_GetNumColors(void) { return 1 << LCD_BITSPERPIXEL; }
int LCD_GetXMag(void) { return LCD_XMAG; }
int LCD_GetYMag(void) { return LCD_YMAG; }
int LCD_GetFixedPalette(void) { return LCD_FIXEDPALETTE; }
int LCD_GetNumDisplays(void) { return LCD_NUM_DISPLAYS; }

int LCD_GetXSize_1(void) { return 0; }
int LCD_GetYSize_1(void) { return 0; }
int LCD_GetVXSize_1(void) { return 0; }
int LCD_GetVYSize_1(void) { return 0; }
int LCD_GetBitsPerPixel_1(void) { return 0; }
int LCD_GetNumColors_1(void) { return 0; }
int LCD_GetXMag_1(void) { return 0; }
int LCD_GetYMag_1(void) { return 0; }
int LCD_GetFixedPalette_1(void) { return 0; }

// Single-valued queries are settled by the switch; what falls through is tried as a palette query
// before 0 is returned.
int LCD_GetDevCap(int Index) {
  switch (Index) {
    case LCD_DEVCAP_NUMCOLORS: return LCD_GetNumColors();
    case LCD_DEVCAP_XSIZE: return LCD_GetXSize();
    case LCD_DEVCAP_YSIZE: return LCD_GetYSize();
    case LCD_DEVCAP_VXSIZE: return LCD_VXSIZE;
    case LCD_DEVCAP_VYSIZE: return LCD_VYSIZE;
    case LCD_DEVCAP_BITSPERPIXEL: return LCD_BITSPERPIXEL;
    default: break;
  }
  // Palette queries form a range, one per colour index: LCD_DEVCAP_COLOR + 3 asks for the colour
  // of index 3. The exclusive upper bound keeps the index below the colour count.
  if (Index >= LCD_DEVCAP_COLOR && Index < LCD_DEVCAP_COLOR + LCD_GetNumColors()) {
    return (int)LCD_Index2Color(Index - LCD_DEVCAP_COLOR);
  }
  return 0;   // origins, controller, pages and unknown queries
}

}
