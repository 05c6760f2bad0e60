// The frame effects widgets draw around themselves: 3D (raised and sunken, two pixels), simple
// (a black line) and none.
#include "GUI_Protected.h"
#include "Widget.h"

namespace {

constexpr GUI_COLOR kFrameOutline = GUI_BLACK;
constexpr GUI_COLOR kLight = GUI_WHITE;          // lit edges: top and left when raised
constexpr GUI_COLOR kRaisedShadow = 0x555555;    // inner shadow of a raised frame
constexpr GUI_COLOR kSunkenOuter = 0x808080;     // outer shadow of a sunken frame
constexpr GUI_COLOR kSunkenInner = GUI_BLACK;    // inner shadow of a sunken frame
constexpr GUI_COLOR kSunkenInnerLit = 0xC0C0C0;  // inner lit edges of a sunken frame

/* 3D */

// The drawing context is kept: a raised frame leaves the caller's colour as it was.
void _DrawUpRect3D(const GUI_RECT *pRect) {
  const int x0 = pRect->x0, y0 = pRect->y0, x1 = pRect->x1, y1 = pRect->y1;
  GUI_CONTEXT Context;
  GUI_SaveContext(&Context);
  GUI_SetColor(kFrameOutline);
  GUI_DrawRect(x0, y0, x1, y1);
  GUI_SetColor(kLight);
  GUI_DrawHLine(y0 + 1, x0 + 1, x1 - 2);
  GUI_DrawVLine(x0 + 1, y0 + 1, y1 - 2);
  GUI_SetColor(kRaisedShadow);
  GUI_DrawHLine(y1 - 1, x0 + 1, x1 - 1);
  GUI_DrawVLine(x1 - 1, y0 + 1, y1 - 2);
  GUI_RestoreContext(&Context);
}

// Callers rely on the sunken frame leaving its last colour (the inner lit edge) selected.
void _DrawDownRect3D(const GUI_RECT *pRect) {
  const int x0 = pRect->x0, y0 = pRect->y0, x1 = pRect->x1, y1 = pRect->y1;
  GUI_SetColor(kSunkenOuter);
  GUI_DrawHLine(y0, x0, x1);
  GUI_DrawVLine(x0, y0 + 1, y1);
  GUI_SetColor(kSunkenInner);
  GUI_DrawHLine(y0 + 1, x0 + 1, x1 - 1);
  GUI_DrawVLine(x0 + 1, y0 + 2, y1 - 1);
  GUI_SetColor(kLight);
  GUI_DrawHLine(y1, x0 + 1, x1);
  GUI_DrawVLine(x1, y0 + 1, y1);
  GUI_SetColor(kSunkenInnerLit);
  GUI_DrawHLine(y1 - 1, x0 + 2, x1 - 1);
  GUI_DrawVLine(x1 - 1, y0 + 2, y1 - 1);
}

/* Simple: the same black line raised and sunken */

void _DrawRectSimple(const GUI_RECT *pRect) {
  GUI_CONTEXT Context;
  GUI_SaveContext(&Context);
  GUI_SetColor(kFrameOutline);
  GUI_DrawRect(pRect->x0, pRect->y0, pRect->x1, pRect->y1);
  GUI_RestoreContext(&Context);
}

/* None */

void _DrawRectNone(const GUI_RECT *) {}

// The effect's frames around the active window's client rectangle, and what lies inside them.
template <void (*pfDrawRect)(const GUI_RECT *)>
void _DrawAroundClient() {
  GUI_RECT r;
  GUI_GetClientRect(&r);
  pfDrawRect(&r);
}

template <int EffectSize>
void _GetInsideRect(GUI_RECT *pRect) {
  GUI_RECT r;
  GUI_GetClientRect(&r);
  GUI__ReduceRect(pRect, &r, EffectSize);
}

}  // namespace

extern "C" {

const WIDGET_EFFECT WIDGET_Effect_3D = {
  _DrawAroundClient<_DrawUpRect3D>, _DrawAroundClient<_DrawDownRect3D>, _DrawUpRect3D, _DrawDownRect3D,
  _GetInsideRect<2>, 2};

const WIDGET_EFFECT WIDGET_Effect_Simple = {
  _DrawAroundClient<_DrawRectSimple>, _DrawAroundClient<_DrawRectSimple>, _DrawRectSimple, _DrawRectSimple,
  _GetInsideRect<1>, 1};

const WIDGET_EFFECT WIDGET_Effect_None = {
  _DrawAroundClient<_DrawRectNone>, _DrawAroundClient<_DrawRectNone>, _DrawRectNone, _DrawRectNone,
  _GetInsideRect<0>, 0};

}  // extern "C"
