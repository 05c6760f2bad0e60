// Software timers: heap blocks in one list sorted by due time, run by the execution step. Times
// are compared through their difference, so a wrapping time base still orders them correctly.
#include "GUI_Protected.h"
#include "GUI_X.h"

extern "C" {
int (*GUI_pfTimerExec)(void);
}

namespace {

struct GUI_TIMER_Obj {
  GUI_TIMER_CALLBACK *cb;
  GUI_TIMER_Handle hNext;   // next in the due list, 0 at the end
  I32 Flags;                // accepted at creation, not interpreted
  U32 Context;
  I32 t0;                   // due time
  I32 Period;               // interval for GUI_TIMER_Restart
};

GUI_TIMER_Handle hFirstTimer;

GUI_TIMER_Obj *_h2p(GUI_TIMER_Handle h) { return h ? (GUI_TIMER_Obj *)GUI_ALLOC_h2p(h) : NULL; }

// a - b as the time base counts: negative when a comes first, also across a wrap.
I32 _Diff(I32 a, I32 b) { return (I32)((U32)a - (U32)b); }

// A new timer goes before the timers due at the same time.
void _Link(GUI_TIMER_Handle hNew) {
  GUI_TIMER_Obj *pNew = _h2p(hNew);
  if (!hFirstTimer || _Diff(pNew->t0, _h2p(hFirstTimer)->t0) <= 0) {
    pNew->hNext = hFirstTimer;
    hFirstTimer = hNew;
    return;
  }
  for (GUI_TIMER_Handle h = hFirstTimer;;) {
    GUI_TIMER_Obj *p = _h2p(h);
    if (!p->hNext || _Diff(pNew->t0, _h2p(p->hNext)->t0) <= 0) {
      pNew->hNext = p->hNext;
      p->hNext = hNew;
      return;
    }
    h = p->hNext;
  }
}

// A timer that is not in the list is left alone.
void _Unlink(GUI_TIMER_Handle hTimer) {
  GUI_TIMER_Obj *pTimer = _h2p(hTimer);
  if (hFirstTimer == hTimer) {
    hFirstTimer = pTimer->hNext;
    return;
  }
  for (GUI_TIMER_Handle h = hFirstTimer; h; h = _h2p(h)->hNext) {
    GUI_TIMER_Obj *p = _h2p(h);
    if (p->hNext == hTimer) {
      p->hNext = pTimer->hNext;
      return;
    }
  }
}

void _Relink(GUI_TIMER_Handle hTimer) {
  _Unlink(hTimer);
  _Link(hTimer);
}

// Handles run by one GUI_TIMER_Exec, one bit each.
struct RunSet {
  U8 aBit[(GUI_MAXBLOCKS + 7) / 8] = {};
  bool Has(GUI_TIMER_Handle h) const { return aBit[h >> 3] & (1u << (h & 7)); }
  void Add(GUI_TIMER_Handle h) { aBit[h >> 3] = (U8)(aBit[h >> 3] | (1u << (h & 7))); }
};

// The first timer due at t that has not run in this call yet; the due timers lead the list.
GUI_TIMER_Handle _NextDue(I32 t, const RunSet &Ran) {
  for (GUI_TIMER_Handle h = hFirstTimer; h; h = _h2p(h)->hNext) {
    const GUI_TIMER_Obj *p = _h2p(h);
    if (_Diff(p->t0, t) > 0) {
      return 0;
    }
    if (!Ran.Has(h)) {
      return h;
    }
  }
  return 0;
}

}  // namespace

extern "C" {

GUI_TIMER_Handle GUI_TIMER_Create(GUI_TIMER_CALLBACK *cb, int Time, U32 Context, int Flags) {
  GUI_pfTimerExec = GUI_TIMER_Exec;
  const GUI_TIMER_Handle hObj = GUI_ALLOC_Alloc((int)sizeof(GUI_TIMER_Obj));
  if (!hObj) {
    return 0;
  }
  GUI_TIMER_Obj *pObj = _h2p(hObj);   // zero-filled by the heap
  pObj->cb = cb;
  pObj->Context = Context;
  pObj->t0 = Time;
  (void)Flags;
  _Link(hObj);
  return hObj;
}

void GUI_TIMER_Delete(GUI_TIMER_Handle hObj) {
  if (!hObj) {
    return;
  }
  _Unlink(hObj);
  GUI_ALLOC_Free(hObj);
}

void GUI_TIMER_SetPeriod(GUI_TIMER_Handle hObj, int Period) {
  if (hObj) {
    _h2p(hObj)->Period = Period;
  }
}

// Takes effect on the list only when the timer is relinked.
void GUI_TIMER_SetTime(GUI_TIMER_Handle hObj, int Time) {
  if (hObj) {
    _h2p(hObj)->t0 = Time;
  }
}

// The value is the new due time itself, not a delay added to the current time.
void GUI_TIMER_SetDelay(GUI_TIMER_Handle hObj, int Delay) {
  if (hObj) {
    _h2p(hObj)->t0 = Delay;
    _Relink(hObj);
  }
}

void GUI_TIMER_Restart(GUI_TIMER_Handle hObj) {
  if (hObj) {
    GUI_TIMER_Obj *pObj = _h2p(hObj);
    pObj->t0 = (I32)((U32)GUI_GetTime() + (U32)pObj->Period);
    _Relink(hObj);
  }
}

// A timer leaves the list before its callback runs, and runs at most once per call: a callback
// that restarts its timer with period 0 makes it due again at once, which must not hold this
// loop. Callbacks may create, restart and delete timers, their own included.
int GUI_TIMER_Exec(void) {
  const I32 t = GUI_GetTime();
  RunSet Ran;
  int r = 0;
  for (GUI_TIMER_Handle h; (h = _NextDue(t, Ran)) != 0;) {
    Ran.Add(h);
    GUI_TIMER_Obj *p = _h2p(h);
    GUI_TIMER_MESSAGE Msg;
    Msg.Time = t;
    Msg.Context = p->Context;
    GUI_TIMER_CALLBACK *cb = p->cb;
    _Unlink(h);
    if (cb) {
      cb(&Msg);
    }
    r = 1;
  }
  return r;
}

}  // extern "C"
