// Moving the keyboard focus on among a window's children, and the focus queries, which windows
// that keep no focus answer through the default handling.
#include "GUI_Protected.h"
#include "WM_Intern.h"

namespace {

int _AskWithDefault(WM_HWIN hWin, int MsgId) {
  WM_MESSAGE Msg = {};
  Msg.MsgId = MsgId;
  WM__SendMessage(hWin, &Msg);
  return Msg.Data.v;
}

bool _IsChildOf(WM_HWIN hChild, WM_HWIN hParent) {
  for (WM_HWIN h = WM_H2P(hParent)->hFirstChild; h; h = WM_H2P(h)->hNext) {
    if (h == hChild) {
      return true;
    }
  }
  return false;
}

// A refused offer still moved the focus variable to the refusing window (it simply ignores
// keys), and the window that had the focus was told it lost it: when no child accepts, that
// window is offered the focus again. The parent itself, or no window, is put back silently: the
// parent may be running this traversal because it is being given the focus, and offering it
// again would start the traversal over.
void _RestoreFocus(WM_HWIN hFocus, WM_HWIN hParent) {
  if (WM__hWinFocus == hFocus) {
    return;
  }
  if (hFocus && hFocus != hParent && WM__IsWindow(hFocus)) {
    WM_SetFocus(hFocus);
  } else {
    WM__hWinFocus = WM__IsWindow(hFocus) ? hFocus : 0;
  }
}

}  // namespace

extern "C" {

WM_HWIN WM_GetFocussedChild(WM_HWIN hWin) {
  return WM__IsWindow(hWin) ? (WM_HWIN)_AskWithDefault(hWin, WM_GET_FOCUSSED_CHILD) : 0;
}

int WM__GetHasFocus(WM_HWIN hWin) { return hWin ? _AskWithDefault(hWin, WM_GET_HAS_FOCUS) : -1; }

// Offers the focus to the children after the focused one (to all, from the first, when none is
// focused), each once and without wrapping round: the result is the child that accepted, or 0
// with the focus left where it was. A caller that remembers the 0 starts again at the first
// child next time.
WM_HWIN WM_SetFocusOnNextChild(WM_HWIN hParent) {
  if (!WM__IsWindow(hParent) || !WM_H2P(hParent)->hFirstChild) {
    return 0;
  }
  const WM_HWIN hFocus = WM__hWinFocus;
  WM_HWIN hFocussedChild = WM_GetFocussedChild(hParent);
  if (!WM__IsWindow(hParent)) {
    return 0;
  }
  WM_HWIN hChild = (hFocussedChild && WM__IsWindow(hFocussedChild) && _IsChildOf(hFocussedChild, hParent))
                       ? WM_H2P(hFocussedChild)->hNext
                       : WM_H2P(hParent)->hFirstChild;
  while (hChild) {
    if (WM_SetFocus(hChild)) {
      return hChild;
    }
    // The refusing child's callback may have deleted it: the walk cannot go on from there.
    hChild = WM__IsWindow(hChild) ? WM_H2P(hChild)->hNext : 0;
  }
  _RestoreFocus(hFocus, hParent);
  return 0;
}

}  // extern "C"
