// The visible-rectangle iterator: the part of the active window that no opaque window covers,
// delivered band by band as clip rectangles. Nothing is stored but the last rectangle: every step
// recomputes from the window tree, trading time for the memory a region list would need.
#include "GL_Box.h"
#include "WM_Intern.h"

namespace {

struct WM_IVR_CONTEXT {
  GUI_RECT ClientRect;   // the area to cover, screen coordinates
  GUI_RECT CurRect;      // delivered last
  int Cnt;               // number of the current rectangle, -1 before the first
  int EntranceCnt;       // nesting depth of iterations
};

WM_IVR_CONTEXT ClipContext;

constexpr int kMaxRectIndex = 200;   // at most 201 rectangles per iteration

// Candidate rectangles are kept in int: an obstacle's x1 + 1 must not wrap at the 16-bit edge.
struct Box {
  int x0, y0, x1, y1;
};

bool _Intersects(const Box &r, const GUI_RECT &o) {
  return !(o.y1 < r.y0 || r.y1 < o.y0 || o.x1 < r.x0 || r.x1 < o.x0);
}

bool _IsObstacle(const WM_Obj *p) {
  return (p->Status & (WM_SF_ISVIS | WM_SF_HASTRANS)) == WM_SF_ISVIS;
}

// Calls f(obstacle rect) for every visible opaque window that may cover the active window:
// the siblings above it and above each ancestor, then its own children. f returns true to stop.
template <typename F> bool _ForEachObstacle(const Box &r, F f) {
  WM_HWIN hAWin = GUI_Context.hAWin;
  for (WM_HWIN h = hAWin; h; h = WM_H2P(h)->hParent) {
    for (WM_HWIN s = WM_H2P(h)->hNext; s; s = WM_H2P(s)->hNext) {
      const WM_Obj *p = WM_H2P(s);
      if (_IsObstacle(p) && _Intersects(r, p->Rect) && f(p->Rect)) {
        return true;
      }
    }
  }
  for (WM_HWIN c = WM_H2P(hAWin)->hFirstChild; c; c = WM_H2P(c)->hNext) {
    const WM_Obj *p = WM_H2P(c);
    if (_IsObstacle(p) && _Intersects(r, p->Rect) && f(p->Rect)) {
      return true;
    }
  }
  return false;
}

// Finds the next rectangle after CurRect (or the first one when Cnt is 0).
bool _FindNextRect() {
  const GUI_RECT &CR = ClipContext.ClientRect;
  const GUI_RECT &Cur = ClipContext.CurRect;
  Box r;
  if (ClipContext.Cnt == 0) {
    r = {CR.x0, CR.y0, CR.x1, CR.y1};
  } else {
    r = {Cur.x1 + 1, Cur.y0, CR.x1, Cur.y1};
    if (r.x0 > CR.x1) {
      r.x0 = CR.x0;
      r.y0 = Cur.y1 + 1;
    }
  }
  for (;;) {
    if (r.y0 > CR.y1) {
      return false;
    }
    if (r.x0 == CR.x0) {
      // Band height: afterwards every obstacle covers either all rows of the band or none.
      r.y1 = CR.y1;
      r.x1 = CR.x1;
      _ForEachObstacle(r, [&r](const GUI_RECT &o) {
        if (o.y0 > r.y0) {
          if (o.y0 - 1 < r.y1) r.y1 = o.y0 - 1;
        } else if (o.y1 < r.y1) {
          r.y1 = o.y1;
        }
        return false;
      });
    }
    // Skip covered columns: every jump lands just right of an obstacle that covered the column,
    // so no free column is passed over, whatever order the obstacles come in.
    for (bool Moved = true; Moved;) {
      Moved = false;
      r.x1 = r.x0;
      _ForEachObstacle(r, [&r, &Moved](const GUI_RECT &o) {
        r.x0 = o.x1 + 1;
        r.x1 = r.x0;
        Moved = true;
        return false;
      });
    }
    r.x1 = CR.x1;
    if (r.x1 < r.x0) {
      // Band used up.
      r.x0 = CR.x0;
      r.y0 = r.y1 + 1;
      continue;
    }
    // Cut at the next obstacle to the right.
    _ForEachObstacle(r, [&r](const GUI_RECT &o) {
      r.x1 = o.x0 - 1;
      return false;
    });
    if (ClipContext.Cnt > kMaxRectIndex) {
      return false;
    }
    ClipContext.CurRect = {(I16)r.x0, (I16)r.y0, (I16)r.x1, (I16)r.y1};
    return true;
  }
}

// A restored context may name a window deleted since: such a handle draws nothing.
const WM_Obj *_ActiveWin() {
  WM_HWIN h = GUI_Context.hAWin;
  return WM__IsWindow(h) ? WM_H2P(h) : nullptr;
}

}  // namespace

extern "C" {

// Unchecked beyond 0, as they run for every coordinate pair: a stale handle only yields a wrong
// origin, and the iteration that follows draws nothing for it.
int WM__GetOrgX(void) {
  WM_HWIN h = GUI_Context.hAWin;
  return h > 0 ? WM_H2P(h)->Rect.x0 : 0;
}

int WM__GetOrgY(void) {
  WM_HWIN h = GUI_Context.hAWin;
  return h > 0 ? WM_H2P(h)->Rect.y0 : 0;
}

// They run for every coordinate pair: the sum is held only when it overflows.
static int _AddHeld(int v, int Org) {
  int Sum;
  return __builtin_add_overflow(v, Org, &Sum) ? (v < 0 ? INT_MIN : INT_MAX) : Sum;
}

int WM__AddOrgX(int x) { return _AddHeld(x, WM__GetOrgX()); }
int WM__AddOrgY(int y) { return _AddHeld(y, WM__GetOrgY()); }

// Hidden windows, and windows under a hidden ancestor, draw nothing, inside callbacks too.
int WM__InitIVRSearch(const GUI_RECT *pMaxRect) {
  if (!WM_IsActive) {
    return 1;
  }
  if (++ClipContext.EntranceCnt > 1) {
    return 1;
  }
  ClipContext.Cnt = -1;
  const WM_Obj *pAWin = _ActiveWin();
  if (!pAWin || !(pAWin->Status & WM_SF_ISVIS)) {
    ClipContext.EntranceCnt--;
    return 0;
  }
  GUI_RECT r = pAWin->Rect;
  if (IsInCallback) {
    r = pAWin->InvalidRect;
    WM__Client2Screen(pAWin, &r);
  }
  if (pMaxRect) {
    GUI__IntersectRect(&r, pMaxRect);
  }
  if (const GUI_RECT *pUser = GUI_Context.WM__pUserClipRect) {
    GUI_RECT rUser = *pUser;
    WM__Client2Screen(pAWin, &rUser);
    GUI__IntersectRect(&r, &rUser);
  }
  // A window shows only inside its ancestors, and not at all while one of them is hidden: a
  // child keeps its own flag, so it can be marked visible under a hidden parent.
  bool AncestorsShown = true;
  for (WM_HWIN h = pAWin->hParent; h; h = WM_H2P(h)->hParent) {
    const WM_Obj *p = WM_H2P(h);
    GUI__IntersectRect(&r, &p->Rect);
    AncestorsShown = AncestorsShown && (p->Status & WM_SF_ISVIS);
  }
  if (!AncestorsShown || !WM__RectIsNZ(&r)) {
    ClipContext.EntranceCnt--;
    return 0;
  }
  ClipContext.ClientRect = r;
  return WM__GetNextIVR();
}

int WM__GetNextIVR(void) {
  if (!WM_IsActive) {
    return 0;
  }
  if (ClipContext.EntranceCnt > 1) {
    ClipContext.EntranceCnt--;
    return 0;
  }
  ClipContext.Cnt++;
  if (_FindNextRect()) {
    LCD_SetClipRectEx(&ClipContext.CurRect);
    return 1;
  }
  ClipContext.EntranceCnt--;
  return 0;
}

}  // extern "C"
