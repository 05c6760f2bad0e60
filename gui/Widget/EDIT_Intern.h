/* EDIT_Intern.h: internal to the library. What the edit field's units share. */
#ifndef EDIT_INTERN_H
#define EDIT_INTERN_H

#include "EDIT.h"

#ifdef __cplusplus
#include "Widget_Intern.h"

/* The record of an edit field, or null (handle 0, no window, a window of another type) */
inline EDIT_Obj *EDIT__H2P(EDIT_Handle hObj) { return WIDGET__H2P<EDIT_Obj>(hObj, EDIT__Callback); }

/* The record inside the field's own callback, which may sit behind an application's callback */
inline EDIT_Obj *EDIT__Obj(EDIT_Handle hObj) { return WIDGET__Obj<EDIT_Obj>(hObj); }

/* The text buffer; valid until the next allocation */
inline char *EDIT__GetBuffer(const EDIT_Obj *pObj) { return (char *)GUI_ALLOC_h2p(pObj->hpText); }

/* One key on the field, and the value rule (clamp, store, rewrite the text, repaint, notify);
   the notification is the last thing either does */
void EDIT__AddKey(EDIT_Obj *pObj, EDIT_Handle hObj, int Key);
void EDIT__SetValue(EDIT_Obj *pObj, EDIT_Handle hObj, I32 Value);

/* Decimal modes: moves a cursor that rests on the decimal point on to a digit, right where
   there is room, else left; nothing in the other modes */
void EDIT__SkipDecPoint(EDIT_Obj *pObj);
#endif

#endif
