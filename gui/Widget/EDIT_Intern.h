/* EDIT_Intern.h: internal to the library. What the edit field's units share. */
#ifndef EDIT_INTERN_H
#define EDIT_INTERN_H

#include "EDIT.h"

#ifdef __cplusplus
#include "Widget_Intern.h"

/* The record of an edit field, or null (handle 0, no window, a window of another type) */
inline EDIT_Obj *EDIT__H2P(EDIT_Handle hObj) { return WIDGET__H2P<EDIT_Obj>(hObj, EDIT__Callback); }

/* The text buffer; valid until the next allocation */
inline char *EDIT__GetBuffer(const EDIT_Obj *pObj) { return (char *)GUI_ALLOC_h2p(pObj->hpText); }

/* Decimal modes: moves a cursor that rests on the decimal point on to a digit, right where
   there is room, else left; nothing in the other modes */
void EDIT__SkipDecPoint(EDIT_Obj *pObj);
#endif

#endif
