// The clipped device layer: every primitive clips against the context's clip rectangle and
// only then calls the selected device.
#include "GUI_Protected.h"

extern "C" {

// Cuts points, lines and rectangles to GUI_Context.ClipRect and hands what remains to the function
// table at GUI_Context.pDeviceAPI, which must be selected before anything here is called. The same
// context holds the draw mode and the pair of colour indices, so setters, drawing and clipping
// meet only there. Colours become indices through the device as they are set, not as they are
// drawn.
const tLCD_HL_APIList LCD_HL_APIList = {LCD_DrawHLine, LCD_DrawPixel};

/* Clipping */

void LCD_SetClipRectMax(void) {
  GUI_Context.pDeviceAPI->pfGetRect(&GUI_Context.ClipRect);
}

// Returns 0 when pRect misses the device. The clip rectangle is then left inverted, which makes
// the drawing primitives reject everything.
int LCD_SetClipRectEx(const LCD_RECT *pRect) {
  LCD_RECT Device;
  GUI_Context.pDeviceAPI->pfGetRect(&Device);
  return GUI__IntersectRects(&GUI_Context.ClipRect, pRect, &Device);
}

/* Primitives */

static bool _IsInClipRect(int x, int y) {
  const LCD_RECT &r = GUI_Context.ClipRect;
  return x >= r.x0 && x <= r.x1 && y >= r.y0 && y <= r.y1;
}

void LCD_DrawPixel(int x, int y) {
  if (!_IsInClipRect(x, y)) {
    return;
  }
  // Inverting needs no colour; the other modes write entry 1, which REV has already exchanged.
  if (GUI_Context.DrawMode & LCD_DRAWMODE_XOR) {
    GUI_Context.pDeviceAPI->pfXorPixel(x, y);
  } else {
    GUI_Context.pDeviceAPI->pfSetPixelIndex(x, y, GUI_Context.LCD.aColorIndex8[1]);
  }
}

void LCD_DrawHLine(int x0, int y, int x1) {
  const LCD_RECT &r = GUI_Context.ClipRect;
  if (y < r.y0 || y > r.y1) return;
  if (x0 < r.x0) x0 = r.x0;
  if (x1 > r.x1) x1 = r.x1;
  if (x1 < x0) return;
  GUI_Context.pDeviceAPI->pfDrawHLine(x0, y, x1);
}

void LCD_DrawVLine(int x, int y0, int y1) {
  const LCD_RECT &r = GUI_Context.ClipRect;
  if (x < r.x0 || x > r.x1) return;
  if (y0 < r.y0) y0 = r.y0;
  if (y1 > r.y1) y1 = r.y1;
  if (y1 < y0) return;
  GUI_Context.pDeviceAPI->pfDrawVLine(x, y0, y1);
}

// With a clip of x 10..20, a fill of 5..30 becomes 10..20, while 25..30 becomes 25..20 and is
// dropped.
void LCD_FillRect(int x0, int y0, int x1, int y1) {
  const LCD_RECT &r = GUI_Context.ClipRect;
  if (x0 < r.x0) x0 = r.x0;
  if (x1 > r.x1) x1 = r.x1;
  if (x1 < x0) return;
  if (y0 < r.y0) y0 = r.y0;
  if (y1 > r.y1) y1 = r.y1;
  if (y1 < y0) return;
  GUI_Context.pDeviceAPI->pfFillRect(x0, y0, x1, y1);
}

void LCD_SetPixelIndex(int x, int y, int Index) {
  if (_IsInClipRect(x, y)) {
    GUI_Context.pDeviceAPI->pfSetPixelIndex(x, y, Index);
  }
}

// Reading is bounded by the device, not the clip rectangle; outside it the result is 0.
unsigned LCD_GetPixelIndex(int x, int y) {
  LCD_RECT Device;
  GUI_Context.pDeviceAPI->pfGetRect(&Device);
  if (x < Device.x0 || x > Device.x1 || y < Device.y0 || y > Device.y1) {
    return 0;
  }
  return GUI_Context.pDeviceAPI->pfGetPixelIndex(x, y);
}

LCD_COLOR LCD_GetPixelColor(int x, int y) {
  return LCD_Index2Color((int)LCD_GetPixelIndex(x, y));
}

/* Colour state. Entry 1 of the index pair is the foreground, entry 0 the background; REV
   exchanges them, and the setters write the entry that takes the role while REV is on. */

unsigned LCD_Color2Index(LCD_COLOR Color) { return GUI_Context.pDeviceAPI->pfColor2Index(Color); }
LCD_COLOR LCD_Index2Color(int Index) { return GUI_Context.pDeviceAPI->pfIndex2Color(Index); }

static bool _IsRev(void) { return (GUI_Context.DrawMode & LCD_DRAWMODE_REV) != 0; }

void LCD_SetColorIndex(int Index) { GUI_Context.LCD.aColorIndex8[_IsRev() ? 0 : 1] = (U8)Index; }
void LCD_SetBkColorIndex(int Index) { GUI_Context.LCD.aColorIndex8[_IsRev() ? 1 : 0] = (U8)Index; }
void LCD_SetColor(LCD_COLOR Color) { LCD_SetColorIndex((int)LCD_Color2Index(Color)); }
void LCD_SetBkColor(LCD_COLOR Color) { LCD_SetBkColorIndex((int)LCD_Color2Index(Color)); }
// The getters ignore REV: while it is on, this returns the index last set as background.
unsigned LCD_GetColorIndex(void) { return GUI_Context.LCD.aColorIndex8[1]; }
unsigned LCD_GetBkColorIndex(void) { return GUI_Context.LCD.aColorIndex8[0]; }

LCD_DRAWMODE LCD_SetDrawMode(LCD_DRAWMODE dm) {
  LCD_DRAWMODE Prev = GUI_Context.DrawMode;
  // Exchange only when the REV bit changes, so setting the same mode twice keeps the pair: {3, 7}
  // becomes {7, 3} once.
  if ((Prev ^ dm) & LCD_DRAWMODE_REV) {
    U8 t = GUI_Context.LCD.aColorIndex8[0];
    GUI_Context.LCD.aColorIndex8[0] = GUI_Context.LCD.aColorIndex8[1];
    GUI_Context.LCD.aColorIndex8[1] = t;
  }
  GUI_Context.DrawMode = (U8)dm;
  return Prev;
}

void LCD_InitLUT(void) {
  for (int i = 0; i < (1 << LCD_BITSPERPIXEL); i++) {
    LCD_L0_SetLUTEntry((U8)i, LCD_Index2Color(i));
  }
}

/* Start-up: the panel is switched on only once the screen holds the background colour. */

int LCD_Init(void) {
  LCD_SetClipRectMax();
  int r = LCD_L0_Init();
  if (r) {
    return r;
  }
  LCD_InitLUT();
  // REV brings the background index into entry 1 for the fill, whose oversized corner is clipped
  // to the device; mode 0 then exchanges the pair back.
  LCD_SetDrawMode(LCD_DRAWMODE_REV);
  LCD_FillRect(0, 0, 4095, 4095);
  LCD_SetDrawMode(0);
  LCD_L0_On();
  return 0;
}

}
