// The touch-screen build's screens at the start of every round: a two-point calibration of the
// touch screen, a drawing test that paints where the pen is, and an on-screen keyboard.
#include "Demo.h"

#if !DEMO_TIMED

#include "BUTTON.h"
#include "EDIT.h"
#include "GUITouch.h"

#include "44blib.h"

namespace {

// The targets: near the lower-left and near the upper-right corner.
const int ax[2] = {15, 304};
const int ay[2] = {224, 15};
int ax_Phys[2], ay_Phys[2];

GUI_HID_STATE StateLast;   // the pen of the drawing test's previous turn, kept across rounds

bool _PenIsDown() {
  GUI_HID_STATE State;
  GUI_TOUCH_GetState(&State);
  return State.Pressed != 0;
}

// Waits for the pen and takes the raw readings. The pointer state runs one sample behind the
// readings, so a quick tap may already be lifted when the state says pressed: the readings are
// then -1 and polling goes on.
void _WaitForPen(int *pxPhys, int *pyPhys) {
  for (;;) {
    if (_PenIsDown()) {
      const int xPhys = GUI_TOUCH_GetxPhys();
      const int yPhys = GUI_TOUCH_GetyPhys();
      if (xPhys >= 0 && yPhys >= 0) {
        *pxPhys = xPhys;
        *pyPhys = yPhys;
        return;
      }
    }
    GUI_Delay(100);
  }
}

void _DrawTarget(int x, int y) {
  GUI_SetColor(GUI_WHITE);
  GUI_FillCircle(x, y, 10);
  GUI_SetColor(GUI_RED);
  GUI_FillCircle(x, y, 5);
  GUI_SetColor(GUI_WHITE);
}

// The raw value at logical coordinate l, on the line through (l0, p0) and (l1, p1).
int _Log2Phys(int l, int l0, int l1, int p0, int p1) { return p0 + (l - l0) * (p1 - p0) / (l1 - l0); }

// The raw values at the first and the last pixel of an axis.
void _Calibrate(int Coord, int Log0, int Log1, int Phys0, int Phys1, int *p0, int *p1) {
  const int Last = (Coord == GUI_COORD_X ? LCD_XSIZE : LCD_YSIZE) - 1;
  *p0 = _Log2Phys(0, Log0, Log1, Phys0, Phys1);
  *p1 = _Log2Phys(Last, Log0, Log1, Phys0, Phys1);
}

void _DispResult(const char *pLabel, int Value) {
  GUI_DispString(pLabel);
  GUI_DispDec(Value, 4);
  GUI_DispNextLine();
}

// Two targets, the readings taken there calibrate both axes; the raw values at the screen's
// edges are shown until the pen touches the screen again.
void _ExecCalibration() {
  GUI_TOUCH_SetDefaultCalibration();   // readings undistorted by an earlier round's calibration
  GUI_SetBkColor(GUI_RED);
  GUI_Clear();
  _DrawTarget(ax[0], ay[0]);
  GUI_DispStringAt("Press here", ax[0] + 20, ay[0]);
  _WaitForPen(&ax_Phys[0], &ay_Phys[0]);
  GUI_Clear();
  GUI_DispStringAt("OK", ax[0] + 20, ay[0]);
  while (_PenIsDown()) {
    GUI_Delay(100);
  }

  GUI_SetBkColor(GUI_RED);
  GUI_Clear();
  _DrawTarget(ax[1], ay[1]);
  GUI_SetTextAlign(GUI_TA_RIGHT);
  GUI_DispStringAt("Press here", ax[1] - 20, ay[1]);
  _WaitForPen(&ax_Phys[1], &ay_Phys[1]);

  GUI_TOUCH_Calibrate(GUI_COORD_X, ax[0], ax[1], ax_Phys[0], ax_Phys[1]);
  GUI_TOUCH_Calibrate(GUI_COORD_Y, ay[0], ay[1], ay_Phys[0], ay_Phys[1]);

  // The results read from the left edge, and the screens after this one align left as well.
  GUI_SetTextAlign(GUI_TA_LEFT);
  GUI_Clear();
  int x0, x1, y0, y1;
  _Calibrate(GUI_COORD_X, ax[0], ax[1], ax_Phys[0], ax_Phys[1], &x0, &x1);
  _Calibrate(GUI_COORD_Y, ay[0], ay[1], ay_Phys[0], ay_Phys[1], &y0, &y1);
  GUI_GotoXY(0, 0);
  _DispResult("x0: ", x0);
  _DispResult("x1: ", x1);
  _DispResult("y0: ", y0);
  _DispResult("y1: ", y1);
  GUI_DispString("Please touch display to continue...");
  GUI_Delay(1000);
  while (!_PenIsDown()) {
    GUI_Delay(10);
  }
}

// A dot wherever the pen is; lifting the pen wipes the drawing. Nothing runs the window manager
// here, so the button is never painted: the test ends after 50 turns without the pen, or when
// the key buffer holds a key.
void _TestCalibration() {
  GUI_SetBkColor(GUI_RED);
  GUI_SetColor(GUI_WHITE);
  GUI_Clear();
  BUTTON_Handle hButton = BUTTON_Create(225, 15, 80, 40, 1, WM_CF_SHOW);
  BUTTON_SetText(hButton, "ABORT");
  BUTTON_SetFont(hButton, &GUI_FontComic18B_ASCII);
  int IdleCnt = 0;
  while (IdleCnt < 50 && GUI_GetKey() == 0) {
    GUI_HID_STATE State;
    GUI_TOUCH_GetState(&State);
    if (StateLast.Pressed && !State.Pressed) {
      GUI_Clear();
    }
    if (State.x != StateLast.x || State.y != StateLast.y) {
      if (State.Pressed) {
        GUI_FillCircle(State.x, State.y, 5);
      }
      StateLast = State;
    }
    IdleCnt = State.Pressed ? 0 : IdleCnt + 1;
    GUI_Delay(100);
  }
  BUTTON_Delete(hButton);
}

// The keyboard's keys, in order: four rows of letters and digits, then seven keys of the last
// row, eight of them blank and two without text.
const char _acText[] = "1234567890=" "\0" "QWERTYUIOP" "\0" "ASDFGHJKLQ" "\0" "ZXCVBNM" "        " "\0" "\0";
constexpr int kNumKeys = sizeof _acText - 1;   // 51
static_assert(kNumKeys == 51, "one entry per key");

// Five rows of 25 x 25 keys at a pitch of 28; the last row leaves columns 3 to 6 to the space
// bar. Nothing runs the window manager while the board's key wait blocks, so the keys are
// never painted: board key 2 ends the screen, the others reach the edit field.
int _ExecKeyboard() {
  GUI_SetBkColor(GUI_BLUE);
  GUI_SetColor(GUI_WHITE);
  GUI_Clear();
  GUI_SetFont(&GUI_Font16B_1);
  GUI_RECT rText = {0, 0, 320, 20};
  GUI_DispStringInRect("Orvane", &rText, GUI_TA_RIGHT | GUI_TA_VCENTER);
  rText.y0 += 20;
  rText.y1 += 20;
  GUI_DispStringInRect("Touch screen demo", &rText, GUI_TA_RIGHT | GUI_TA_VCENTER);

  BUTTON_Handle ahButton[kNumKeys + 1];
  for (int i = 0; i < kNumKeys; i++) {
    const int Pos = i < 47 ? i : i + 4;
    const int x = 5 + 28 * (Pos % 11), y = 100 + 28 * (Pos / 11);
    const char c = _acText[i];
    const char acKey[2] = {c, 0};
    ahButton[i] = BUTTON_Create(x, y, 25, 25, c ? c : 1, WM_CF_SHOW);
    BUTTON_SetText(ahButton[i], acKey);
    WM_EnableMemdev(ahButton[i]);
  }
  ahButton[kNumKeys] = BUTTON_Create(89, 212, 109, 25, ' ', WM_CF_SHOW);   // the space bar
  BUTTON_Handle hButtonESC = BUTTON_Create(230, 40, 80, 25, GUI_ID_CANCEL, WM_CF_SHOW);
  BUTTON_SetText(hButtonESC, "ESC");
  EDIT_Handle hEdit = EDIT_Create(5, 70, 310, 25, ' ', 80, 0);
  EDIT_SetFont(hEdit, &GUI_Font8x16);
  BUTTON_SetBkColor(ahButton[49], 0, GUI_RED);   // index 0: released
  BUTTON_SetBkColor(ahButton[50], 0, GUI_BLUE);

  int Key;
  do {
    Key = WaitKey();
    if (Key != 0 && Key != 2) {
      EDIT_AddKey(hEdit, Key);
    }
  } while (Key != 'N' && Key != 2 && Key != 0);

  for (BUTTON_Handle hButton : ahButton) {
    BUTTON_Delete(hButton);
  }
  BUTTON_Delete(hButtonESC);
  EDIT_Delete(hEdit);
  return Key;
}

}  // namespace

void TouchScreens(void) {
  _ExecCalibration();
  WaitKey();
  _TestCalibration();
  WaitKey();
  _ExecKeyboard();
  WaitKey();
}

#endif
