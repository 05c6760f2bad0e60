// PS/2 mouse packets: three bytes of buttons and signed movement, fed one received byte at a
// time. The first byte always has bit 3 set and no overflow bits, which resynchronises a stream
// that lost a byte.
#include "GUI_Protected.h"

namespace {

int _ScreenX, _ScreenY;   // the pointer position
int _NumBytesInBuffer;
U8 _Buttons;
U8 _abInBuffer[3];

int _Clamp(int v, int Max) { return v < 0 ? 0 : v > Max ? Max : v; }

void _EvaluatePacket() {
  _Buttons = _abInBuffer[0] & 3;
  // Movement is nine-bit two's complement: the sign bits sit in the first byte. Rows grow
  // downwards on the screen, upwards for the mouse.
  if (_abInBuffer[0] & 0x10) {
    _ScreenX -= (-_abInBuffer[1]) & 0xFF;
  } else {
    _ScreenX += _abInBuffer[1];
  }
  if (_abInBuffer[0] & 0x20) {
    _ScreenY += (-_abInBuffer[2]) & 0xFF;
  } else {
    _ScreenY -= _abInBuffer[2];
  }
  _ScreenX = _Clamp(_ScreenX, LCD_XSIZE - 1);
  _ScreenY = _Clamp(_ScreenY, LCD_YSIZE - 1);
  GUI_HID_STATE s;
  s.x = _ScreenX;
  s.y = _ScreenY;
  s.Pressed = _Buttons;
  GUI_MOUSE_StoreState(&s);
}

}  // namespace

extern "C" {

void GUI_MOUSE_DRIVER_PS2_Init(void) { _NumBytesInBuffer = 0; }

void GUI_MOUSE_DRIVER_PS2_OnRx(unsigned char Data) {
  if (_NumBytesInBuffer == 0 && (Data & 0x0C) != 0x08) {
    return;
  }
  _abInBuffer[_NumBytesInBuffer++] = Data;
  if (_NumBytesInBuffer == 3) {
    _NumBytesInBuffer = 0;
    _EvaluatePacket();
  }
}

}  // extern "C"
