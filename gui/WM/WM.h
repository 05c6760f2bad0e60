/* WM.h: the window manager. */
#ifndef WM_H
#define WM_H

#include "GUI.h"

#ifdef __cplusplus
extern "C" {
#endif

#define WM_HBKWIN 1   /* the desktop window, root of all windows */

/* Messages: a synchronous call of the window's callback; queries answer in Data */
typedef struct {
  int MsgId;
  WM_HWIN hWin;      /* the receiver, filled in by the send operation */
  WM_HWIN hWinSrc;   /* the sending child, for messages to a parent */
  union {
    const void *p;
    int v;
    GUI_COLOR Color;
  } Data;
} WM_MESSAGE;

typedef void WM_CALLBACK(WM_MESSAGE *pMsg);

typedef struct {
  int Key;
  int PressedCnt;   /* 1 pressed, 0 released */
} WM_KEY_INFO;

/* The window record; a widget's heap block continues after it */
typedef struct {
  GUI_RECT Rect;          /* screen coordinates, inclusive */
  GUI_RECT InvalidRect;   /* window coordinates; kept after painting */
  WM_CALLBACK *cb;
  WM_HWIN hNextLin;       /* next in the list of all windows */
  WM_HWIN hParent;
  WM_HWIN hFirstChild;    /* bottom-most child */
  WM_HWIN hNext;          /* next sibling, drawn above this one */
  U16 Status;
} WM_Obj;

/* Message numbers */
#define WM_PAINT                   1
#define WM_COVER                   2
#define WM_CREATE                  3
#define WM_DELETE                  4
#define WM_SIZE                    6
#define WM_MOVE                    7
#define WM_SHOW                    8
#define WM_HIDE                    9
#define WM_FGND                   10
#define WM_BGND                   11
#define WM_TOUCH                  12
#define WM_KEY                    13
#define WM_GETCLIENTRECT         100
#define WM_GETCLIENTRECT_ABS     101
#define WM_GET_INSIDE_RECT       102
#define WM_GETORG                104
#define WM_GET_ID                105
#define WM_GET_CLIENT_WINDOW     106
#define WM_CAPTURE_RELEASED      107
#define WM_INIT_DIALOG           109
#define WM_SET_FOCUS             110
#define WM_GET_ACCEPT_FOCUS      111
#define WM_GET_FOCUSSED_CHILD    112
#define WM_GET_HAS_FOCUS         113
#define WM_GET_BKCOLOR           114
#define WM_SET_ENABLE            115
#define WM_GET_SCROLL_STATE      116
#define WM_ADD_SCROLLBAR         118
#define WM_SET_SCROLL_STATE      119
#define WM_NOTIFY_CHILD_HAS_FOCUS 120
#define WM_NOTIFY_PARENT         121
#define WM_USER                  200

/* Status bits, and the create flags that share their values */
#define WM_SF_HASTRANS   0x01
#define WM_SF_INVALID    0x02
#define WM_SF_INUSE      0x04
#define WM_SF_MEMDEV     0x08
#define WM_SF_STAYONTOP  0x10
#define WM_SF_ISVIS      0x80

#define WM_CF_HASTRANS   0x01
#define WM_CF_HIDE       0
#define WM_CF_SHOW       0x02
#define WM_CF_FGND       0
#define WM_CF_BGND       0x04
#define WM_CF_MEMDEV     0x08
#define WM_CF_STAYONTOP  0x10
#define WM_CF_ACTIVATE   0x20

/* Heap access for window records */
#define WM_ALLOC(size)   GUI_ALLOC_Alloc(size)
#define WM_FREE(h)       GUI_ALLOC_Free(h)
#define WM_HMEM2Ptr(h)   GUI_ALLOC_h2p(h)
#define WM_FREEPTR(ph)   GUI_ALLOC_FreePtr(ph)
#define WM_H2P(h)        ((WM_Obj *)GUI_ALLOC_h2p(h))

#define WM_LOCK()   GUI_LOCK()
#define WM_UNLOCK() GUI_UNLOCK()

/* Global state */
extern U16 WM__NumWindows;
extern U16 WM__NumInvalidWindows;
extern WM_HWIN WM__FirstWin;
extern U8 WM_IsActive;
extern U16 WM__CreateFlags;
extern void (*WM__pfDeleteWindowHook)(WM_HWIN hWin);
extern GUI_COLOR WM__BkColor;
extern WM_HWIN WM__hCapture;
extern WM_HWIN WM__hWinFocus;
extern U8 WM__CaptureReleaseAuto;
extern int (*WM_pfHandleHID)(void);   /* pointer handler, installed with the first pointer state */

/* Creation, deletion and the tree */
WM_HWIN WM_CreateWindow(int x0, int y0, int xsize, int ysize, U16 Style, WM_CALLBACK *cb,
                        int NumExtraBytes);
WM_HWIN WM_CreateWindowAsChild(int x0, int y0, int xsize, int ysize, WM_HWIN hParent, U16 Style,
                               WM_CALLBACK *cb, int NumExtraBytes);
void    WM_DeleteWindow(WM_HWIN hWin);
U16     WM_SetCreateFlags(U16 Flags);
WM_HWIN WM_GetDesktopWindow(void);
int     WM_IsWindow(WM_HWIN hWin);
int     WM__IsWindow(WM_HWIN hWin);
WM_CALLBACK *WM_SetCallback(WM_HWIN hWin, WM_CALLBACK *cb);

/* Activation and the active (drawing) window */
void    WM_Init(void);
void    WM_Activate(void);
void    WM_Deactivate(void);
WM_HWIN WM_SelectWindow(WM_HWIN hWin);
WM_HWIN WM_GetActiveWindow(void);

/* Messages */
void WM_SendMessage(WM_HWIN hWin, WM_MESSAGE *pMsg);
void WM__SendMessage(WM_HWIN hWin, WM_MESSAGE *pMsg);
void WM__SendMessageNoPara(WM_HWIN hWin, int MsgId);
void WM__SendMsgNoData(WM_HWIN hWin, int MsgId);
int  WM_BroadcastMessage(WM_MESSAGE *pMsg);
void WM_DefaultProc(WM_MESSAGE *pMsg);
void WM_SendToParent(WM_HWIN hChild, WM_MESSAGE *pMsg);

/* Sibling and rectangle helpers */
WM_HWIN WM__GetFirstSibling(WM_HWIN hWin);
WM_HWIN WM__GetLastSibling(WM_HWIN hWin);
WM_HWIN WM__GetPrevSibling(WM_HWIN hWin);
void    WM__Client2Screen(const WM_Obj *pWin, GUI_RECT *pRect);
void    WM__Screen2Client(const WM_Obj *pWin, GUI_RECT *pRect);
void    WM__GetClientRectWin(const WM_Obj *pWin, GUI_RECT *pRect);
int     WM__RectIsNZ(const GUI_RECT *pRect);

/* Invalidation and validation */
void WM_InvalidateWindow(WM_HWIN hWin);
void WM_InvalidateRect(WM_HWIN hWin, const GUI_RECT *pRect);
void WM_InvalidateBWinAbs(WM_HWIN hWin, const GUI_RECT *pRect);
void WM_InvalidateArea(const GUI_RECT *pRect);
void WM_ValidateWindow(WM_HWIN hWin);
void WM_ValidateRect(WM_HWIN hWin, const GUI_RECT *pRect);

/* Execution and painting */
int  WM_Exec1(void);
int  WM_Exec(void);
void WM_Paint(WM_HWIN hWin);
void WM_SetDefault(void);

/* Clipping, transparency, memory-device painting and the desktop colour */
const GUI_RECT *WM_SetUserClipRect(const GUI_RECT *pRect);
void      WM_SetHasTrans(WM_HWIN hWin);
void      WM_ClrHasTrans(WM_HWIN hWin);
int       WM_GetHasTrans(WM_HWIN hWin);
void      WM_EnableMemdev(WM_HWIN hWin);
void      WM_DisableMemdev(WM_HWIN hWin);
GUI_COLOR WM_SetDesktopColor(GUI_COLOR Color);

/* Pointer and key dispatch, pointer capture and notifications to the parent */
int     WM_HandleHID(void);
WM_HWIN WM_Screen2hWin(int x, int y);
void    WM_SetCapture(WM_HWIN hWin, int AutoRelease);
void    WM_ReleaseCapture(void);
int     WM_HasCaptured(WM_HWIN hWin);
int     WM_OnKey(int Key, int Pressed);
void    WM_NotifyParent(WM_HWIN hChild, int Notification);

/* Visibility */
void WM_ShowWindow(WM_HWIN hWin);
void WM_HideWindow(WM_HWIN hWin);

/* Position and size, in screen coordinates */
void WM_MoveWindow(WM_HWIN hWin, int dx, int dy);
void WM_MoveTo(WM_HWIN hWin, int x, int y);
void WM_ResizeWindow(WM_HWIN hWin, int dx, int dy);
void WM_SetSize(WM_HWIN hWin, int XSize, int YSize);

/* Stacking order among siblings */
void WM_BringToTop(WM_HWIN hWin);
void WM_BringToBottom(WM_HWIN hWin);

/* Enabled state, kept by widgets */
void WM_EnableWindow(WM_HWIN hWin);
void WM_DisableWindow(WM_HWIN hWin);
void WM_SetEnableState(WM_HWIN hWin, int State);

/* Keyboard focus */
int     WM_SetFocus(WM_HWIN hWin);
WM_HWIN WM_SetFocusOnNextChild(WM_HWIN hParent);
WM_HWIN WM_GetFocussedChild(WM_HWIN hWin);
int     WM__GetHasFocus(WM_HWIN hWin);

/* Scroll state, kept by windows with scroll bars */
typedef struct {
  I32 NumItems;
  I32 v;
  I32 PageSize;
} WM_SCROLL_STATE;

void WM_GetScrollState(WM_HWIN hWin, WM_SCROLL_STATE *pScrollState);
void WM_SetScrollState(WM_HWIN hWin, const WM_SCROLL_STATE *pScrollState);

/* Queries answered by the window's callback */
GUI_COLOR WM_GetBkColor(WM_HWIN hWin);
WM_HWIN   WM_GetClientWindow(WM_HWIN hWin);
int       WM_GetId(WM_HWIN hWin);
void      WM_GetInsideRect(WM_HWIN hWin, GUI_RECT *pRect);
WM_HWIN   WM_GetDialogItem(WM_HWIN hDialog, int Id);

/* Queries of the window record: the tree, position and size (0 for the active window) */
WM_HWIN WM_GetParent(WM_HWIN hWin);
WM_HWIN WM_GetFirstChild(WM_HWIN hWin);
WM_HWIN WM_GetNextSibling(WM_HWIN hWin);
int     WM_GetWindowOrgX(WM_HWIN hWin);
int     WM_GetWindowOrgY(WM_HWIN hWin);
int     WM_GetOrgX(void);
int     WM_GetOrgY(void);
int     WM_GetWindowSizeX(WM_HWIN hWin);
int     WM_GetWindowSizeY(WM_HWIN hWin);
void    WM_GetWindowRect(GUI_RECT *pRect);

/* Visible-rectangle iteration: the body runs once per rectangle, each installed as the clip rectangle */
int  WM__InitIVRSearch(const GUI_RECT *pMaxRect);
int  WM__GetNextIVR(void);
int  WM__GetOrgX(void);
int  WM__GetOrgY(void);
/* x or y plus the active window's origin, held within the int range */
int  WM__AddOrgX(int x);
int  WM__AddOrgY(int y);

#define WM_ITERATE_START(pRect) { if (WM__InitIVRSearch(pRect)) do {
#define WM_ITERATE_END()        } while (WM__GetNextIVR()); }
#define WM_ADDORG(x0, y0)       x0 = WM__AddOrgX(x0); y0 = WM__AddOrgY(y0)
#define WM_SUBORG(x0, y0)       x0 -= WM__GetOrgX(); y0 -= WM__GetOrgY()

#ifdef __cplusplus
}
#endif

#endif
