/* Widget.h: the widget base. Every widget is a window whose record begins with WIDGET. */
#ifndef WIDGET_H
#define WIDGET_H

#include "WM.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef WM_HWIN WIDGET_Handle;

/* Frame effects: a table of drawing functions and the frame width */
typedef struct {
  void (*pfDrawUp)(void);                        /* raised frame around the active window */
  void (*pfDrawDown)(void);                      /* sunken frame around the active window */
  void (*pfDrawUpRect)(const GUI_RECT *pRect);   /* window coordinates */
  void (*pfDrawDownRect)(const GUI_RECT *pRect);
  void (*pfGetRect)(GUI_RECT *pRect);            /* client rectangle reduced by the frame */
  int EffectSize;
} WIDGET_EFFECT;

extern const WIDGET_EFFECT WIDGET_Effect_3D;
extern const WIDGET_EFFECT WIDGET_Effect_Simple;
extern const WIDGET_EFFECT WIDGET_Effect_None;

/* The record every widget's block begins with */
typedef struct {
  WM_Obj Win;
  const WIDGET_EFFECT *pEffect;
  I16 Id;      /* answered to WM_GET_ID */
  U16 State;   /* WIDGET_STATE_ bits */
} WIDGET;

/* State bits */
#define WIDGET_STATE_FOCUS           0x0001
#define WIDGET_STATE_CHILD_HAS_FOCUS 0x0002
#define WIDGET_STATE_ENABLED         0x0004
#define WIDGET_STATE_VERTICAL        0x0008   /* drawn rotated: the widget's x axis runs down */
#define WIDGET_STATE_FOCUSSABLE      0x0010
#define WIDGET_STATE_USER0           0x0100   /* type-specific */
#define WIDGET_STATE_USER1           0x0200
#define WIDGET_STATE_USER2           0x0400

#define WIDGET_CF_VERTICAL           WIDGET_STATE_VERTICAL

/* Notification codes, Data.v of WM_NOTIFY_PARENT */
#define WM_NOTIFICATION_CLICKED       1   /* pressed */
#define WM_NOTIFICATION_RELEASED      2   /* released while pressed over the widget */
#define WM_NOTIFICATION_MOVED_OUT     3   /* the pressed pointer left the widget */
#define WM_NOTIFICATION_SEL_CHANGED   4
#define WM_NOTIFICATION_VALUE_CHANGED 5

/* One row of a dialog's resource table */
struct GUI_WIDGET_CREATE_INFO_struct;
typedef WM_HWIN GUI_WIDGET_CREATE_FUNC(const struct GUI_WIDGET_CREATE_INFO_struct *pCreateInfo,
                                       WM_HWIN hWinParent, int x0, int y0, WM_CALLBACK *cb);
typedef struct GUI_WIDGET_CREATE_INFO_struct {
  GUI_WIDGET_CREATE_FUNC *pfCreateIndirect;
  const char *pName;   /* caption, button text, label; may be null */
  I16 Id;
  I16 x0, y0;          /* row 0: relative to the parent; the others: to the dialog's client */
  I16 xSize, ySize;
  U16 Flags;           /* type-specific creation flags */
  I32 Para;            /* type-specific parameter */
} GUI_WIDGET_CREATE_INFO;

/* Identifiers */
#define GUI_ID_OK          1
#define GUI_ID_CANCEL      2
#define GUI_ID_YES         3
#define GUI_ID_NO          4
#define GUI_ID_CLOSE       5
#define GUI_ID_HELP        6
#define GUI_ID_VSCROLL     0xFE
#define GUI_ID_HSCROLL     0xFF
#define GUI_ID_EDIT0       0x100
#define GUI_ID_EDIT1       0x101
#define GUI_ID_EDIT2       0x102
#define GUI_ID_EDIT3       0x103
#define GUI_ID_EDIT4       0x104
#define GUI_ID_EDIT5       0x105
#define GUI_ID_EDIT6       0x106
#define GUI_ID_EDIT7       0x107
#define GUI_ID_EDIT8       0x108
#define GUI_ID_EDIT9       0x109
#define GUI_ID_LISTBOX0    0x110
#define GUI_ID_LISTBOX1    0x111
#define GUI_ID_LISTBOX2    0x112
#define GUI_ID_LISTBOX3    0x113
#define GUI_ID_LISTBOX4    0x114
#define GUI_ID_LISTBOX5    0x115
#define GUI_ID_LISTBOX6    0x116
#define GUI_ID_LISTBOX7    0x117
#define GUI_ID_LISTBOX8    0x118
#define GUI_ID_LISTBOX9    0x119
#define GUI_ID_CHECK0      0x120
#define GUI_ID_CHECK1      0x121
#define GUI_ID_CHECK2      0x122
#define GUI_ID_CHECK3      0x123
#define GUI_ID_CHECK4      0x124
#define GUI_ID_CHECK5      0x125
#define GUI_ID_CHECK6      0x126
#define GUI_ID_CHECK7      0x127
#define GUI_ID_CHECK8      0x128
#define GUI_ID_SLIDER0     0x130
#define GUI_ID_SLIDER1     0x131
#define GUI_ID_SLIDER2     0x132
#define GUI_ID_SLIDER3     0x133
#define GUI_ID_SLIDER4     0x134
#define GUI_ID_SLIDER5     0x135
#define GUI_ID_SLIDER6     0x136
#define GUI_ID_SLIDER7     0x137
#define GUI_ID_SLIDER8     0x138
#define GUI_ID_SLIDER9     0x139
#define GUI_ID_SCROLLBAR0  0x140
#define GUI_ID_SCROLLBAR1  0x141
#define GUI_ID_SCROLLBAR2  0x142
#define GUI_ID_SCROLLBAR3  0x142
#define GUI_ID_RADIO0      0x150
#define GUI_ID_RADIO1      0x151
#define GUI_ID_RADIO2      0x152
#define GUI_ID_RADIO3      0x152
#define GUI_ID_USER        0x800   /* the first identifier for applications */

/* State; each operation invalidates the widget when the state changes */
void WIDGET_SetState(WIDGET_Handle hObj, int State);
void WIDGET_OrState(WIDGET_Handle hObj, int Bits);
void WIDGET_AndState(WIDGET_Handle hObj, int Bits);
void WIDGET_Enable(WIDGET_Handle hObj);
void WIDGET_Disable(WIDGET_Handle hObj);

/* The effect given to widgets created from now on */
void WIDGET_SetDefaultEffect(const WIDGET_EFFECT *pEffect);
void WIDGET_SetDefaultEffect_3D(void);
void WIDGET_SetDefaultEffect_Simple(void);
void WIDGET_SetDefaultEffect_None(void);

/* The messages all widgets answer alike: 0 when handled, 1 when the widget's own callback goes on */
int WIDGET_HandleActive(WIDGET_Handle hObj, WM_MESSAGE *pMsg);

/* For the widget types: the record, sizes and rectangles in the widget's own orientation */
void      WIDGET__Init(WIDGET *pWidget, U16 State);
int       WIDGET__IsEnabled(const WIDGET *pWidget);
void      WIDGET__GetInsideRect(WIDGET *pWidget, GUI_RECT *pRect);
void      WIDGET__GetClientRect(WIDGET *pWidget, GUI_RECT *pRect);
int       WIDGET__GetXSize(const WIDGET *pWidget);
int       WIDGET__GetYSize(const WIDGET *pWidget);
int       WIDGET__GetWindowSizeX(WM_HWIN hWin);
GUI_COLOR WIDGET__GetBkColor(WM_HWIN hObj);

/* For windows with attached scroll bars: sends each state to the bar GUI_ID_VSCROLL or
   GUI_ID_HSCROLL among the window's children; a bar that does not exist is skipped */
void WIDGET__SetScrollState(WM_HWIN hWin, const WM_SCROLL_STATE *pV, const WM_SCROLL_STATE *pH);

/* For the widget types: drawing in the widget's own orientation */
void WIDGET__DrawFocusRect(WIDGET *pWidget, const GUI_RECT *pRect, int Dist);
void WIDGET__DrawVLine(WIDGET *pWidget, int x, int y0, int y1);
void WIDGET__FillRectEx(WIDGET *pWidget, const GUI_RECT *pRect);
void WIDGET__EFFECT_DrawUpRect(WIDGET *pWidget, const GUI_RECT *pRect);
void WIDGET__EFFECT_DrawDownRect(WIDGET *pWidget, const GUI_RECT *pRect);
void WIDGET__EFFECT_DrawDown(WIDGET *pWidget);

#ifdef __cplusplus
}
#endif

#endif
