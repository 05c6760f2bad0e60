/* Widget_Intern.h: internal to the library. The pieces every widget type is built from. */
#ifndef WIDGET_INTERN_H
#define WIDGET_INTERN_H

#include "Widget.h"

#ifdef __cplusplus
#include "WM_Intern.h"

#include <stdint.h>
#include <string.h>

/* The record of the window a widget type's own callback serves. The window manager calls the
   callback only for windows of its type, also when the application put a callback of its own
   in front that passes the messages on (where the callback test of WIDGET__H2P below fails). */
template <class Obj>
Obj *WIDGET__Obj(WM_HWIN hObj) {
  return (Obj *)(void *)WM_H2P(hObj);
}

/* The record of a live window of the given type, known by its callback; null for handle 0, for
   a handle that is no window any more and for a window of another type. So every operation on a
   widget begins with one test that covers "nothing for handle 0". */
template <class Obj>
Obj *WIDGET__H2P(WM_HWIN hObj, WM_CALLBACK *cb) {
  if (!WM__IsWindow(hObj) || WM_H2P(hObj)->cb != cb) {
    return nullptr;
  }
  return WIDGET__Obj<Obj>(hObj);
}

/* Stores Value in a field of the widget hObj and invalidates the widget when the field changed;
   returns the previous value. Invalidation does not allocate, so Field stays where it is. */
template <class T>
T WIDGET__Store(WM_HWIN hObj, T &Field, T Value) {
  const T Old = Field;
  if (!(Old == Value)) {
    Field = Value;
    WM_InvalidateWindow(hObj);
  }
  return Old;
}

/* A widget's own copy of a text in a heap block; null means no text. The old copy is freed first
   so that its room can take the new one; the record is found again after the allocation, which
   may move it. A text that does not fit leaves the widget without text. */
template <class Obj>
void WIDGET__SetText(WM_HWIN hObj, GUI_HMEM Obj::*pField, const char *s) {
  GUI_ALLOC_FreePtr(&(WIDGET__Obj<Obj>(hObj)->*pField));
  GUI_HMEM hText = 0;
  if (s) {
    const size_t Len = strlen(s) + 1;
    hText = Len <= (size_t)GUI_ALLOC_SIZE ? GUI_ALLOC_Alloc((int)Len) : 0;
    if (hText) {
      memcpy(GUI_ALLOC_h2p(hText), s, Len);
    }
  }
  WIDGET__Obj<Obj>(hObj)->*pField = hText;
  WM_InvalidateWindow(hObj);
}

/* The text a widget holds, or null */
inline const char *WIDGET__GetText(GUI_HMEM hText) {
  return hText ? (const char *)GUI_ALLOC_h2p(hText) : nullptr;
}

/* A widget window: the window with room for the whole record Obj, its base filled in with the
   default effect, State and Id. The type fills in its own fields. 0 when the heap is full. */
WM_HWIN WIDGET__CreateWindow(int x0, int y0, int xsize, int ysize, WM_HWIN hParent, int Flags,
                             WM_CALLBACK *cb, int ObjSize, U16 State, int Id);
template <class Obj>
WM_HWIN WIDGET__Create(int x0, int y0, int xsize, int ysize, WM_HWIN hParent, int Flags,
                       WM_CALLBACK *cb, U16 State, int Id) {
  return WIDGET__CreateWindow(x0, y0, xsize, ysize, hParent, Flags, cb, (int)sizeof(Obj), State, Id);
}

/* Pixel data of a built-in bitmap written as a picture, one string per row: '.' is value 0, '#'
   value 1, a digit its value. Encoded at compile time, most significant bits leftmost. */
template <int XSize, int YSize, int BitsPerPixel>
struct WIDGET__Pixels {
  static constexpr int BytesPerLine = (XSize * BitsPerPixel + 7) / 8;
  U8 Data[YSize * BytesPerLine] = {};
  constexpr explicit WIDGET__Pixels(const char *const (&Rows)[YSize]) {
    for (int y = 0; y < YSize; y++) {
      for (int x = 0; x < XSize; x++) {
        const char c = Rows[y][x];
        const unsigned v = c == '#' ? 1u : c == '.' ? 0u : (unsigned)(c - '0');
        const int Bit = x * BitsPerPixel;
        Data[y * BytesPerLine + Bit / 8] |= (U8)(v << (8 - BitsPerPixel - Bit % 8));
      }
    }
  }
};

/* The callback of every widget type: the base answers first; then the type paints (and nothing
   else happens), handles the pen, or handles any other message it knows (pfOnOther may be null);
   all but the paint end in the default handling, which passes keys on to the parent. */
void WIDGET__Dispatch(WM_MESSAGE *pMsg, void (*pfPaint)(WM_HWIN hObj),
                      void (*pfOnTouch)(WM_HWIN hObj, const WM_MESSAGE *pMsg),
                      void (*pfOnOther)(WM_HWIN hObj, WM_MESSAGE *pMsg));

/* The callback of the display-only windows without the widget base (text, marquee, terminal):
   they paint, free what they own when deleted, and leave everything else to the default
   handling, so keys pass on to the parent and the identifier query answers 0. */
inline void WIDGET__DispatchPlain(WM_MESSAGE *pMsg, void (*pfPaint)(WM_HWIN hObj),
                                  void (*pfDelete)(WM_HWIN hObj)) {
  switch (pMsg->MsgId) {
  case WM_PAINT:
    pfPaint(pMsg->hWin);
    return;
  case WM_DELETE:
    pfDelete(pMsg->hWin);
    break;
  default:
    break;
  }
  WM_DefaultProc(pMsg);
}

/* A table row's position added to the offset of the creation. Window coordinates keep 16 bits,
   so the sum is taken in those: the window lands where the full sum would put it, and no offset
   makes the addition overflow. */
inline int WIDGET__AddPos(int Offset, int RowPos) { return (I16)(U16)((unsigned)Offset + (unsigned)RowPos); }

/* For the widgets whose values span any int range (scroll bar, slider): a / b rounded to the
   nearest as GUI__DivideRound rounds, with a product of a value and a size in a, which only 64
   bits hold; the quotient may leave I32 before the caller clamps it. 0 for b 0. */
inline int64_t WIDGET__DivideRound(int64_t a, int64_t b) { return b == 0 ? 0 : (a + b / 2) / b; }

/* What a press, a release or a pen leaving the widget means to a widget, from the WM_TOUCH data */
enum WIDGET__TOUCH { WIDGET__TOUCH_MOVED_OUT, WIDGET__TOUCH_PRESSED, WIDGET__TOUCH_RELEASED };
WIDGET__TOUCH WIDGET__GetTouch(const WM_MESSAGE *pMsg);

/* The end of a touch: tells the parent, and after a release puts the identifier into the key
   buffer. The parent may delete the widget in its reply, so nothing of the widget is read after
   the notification: the caller passes the identifier read before. */
void WIDGET__NotifyTouch(WM_HWIN hObj, int Notification, int Id);
#endif

#endif
