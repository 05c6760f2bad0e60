// Rectangle helpers shared by the core and the window manager; bounds are inclusive.
#include "GUI_Protected.h"

extern "C" {

// Cuts, tests, joins, moves and shrinks rectangles held as 16-bit corners. Intersection works in
// place by pulling each edge of pDest inwards, so rectangles that don't overlap leave x1 below x0
// or y1 below y0, which the two-source form reports as 0.
void GUI__IntersectRect(GUI_RECT *pDest, const GUI_RECT *pr0) {
  if (pDest->x0 < pr0->x0) pDest->x0 = pr0->x0;
  if (pDest->y0 < pr0->y0) pDest->y0 = pr0->y0;
  if (pDest->x1 > pr0->x1) pDest->x1 = pr0->x1;
  if (pDest->y1 > pr0->y1) pDest->y1 = pr0->y1;
}

// pDest may be pr0 itself but not pr1, whose bounds the copy would overwrite before they are read.
int GUI__IntersectRects(GUI_RECT *pDest, const GUI_RECT *pr0, const GUI_RECT *pr1) {
  *pDest = *pr0;
  GUI__IntersectRect(pDest, pr1);
  return pDest->x1 >= pDest->x0 && pDest->y1 >= pDest->y0;
}

int GUI_RectsIntersect(const GUI_RECT *pr0, const GUI_RECT *pr1) {
  if (pr1->y1 < pr0->y0 || pr0->y1 < pr1->y0) return 0;
  if (pr1->x1 < pr0->x0 || pr0->x1 < pr1->x0) return 0;
  return 1;
}

// A null source is skipped; with both null, pDest keeps its value.
void GUI_MergeRect(GUI_RECT *pDest, const GUI_RECT *pr0, const GUI_RECT *pr1) {
  if (!pDest) {
    return;
  }
  if (pr0 && pr1) {
    GUI_RECT r;
    r.x0 = pr0->x0 < pr1->x0 ? pr0->x0 : pr1->x0;
    r.y0 = pr0->y0 < pr1->y0 ? pr0->y0 : pr1->y0;
    r.x1 = pr0->x1 > pr1->x1 ? pr0->x1 : pr1->x1;
    r.y1 = pr0->y1 > pr1->y1 ? pr0->y1 : pr1->y1;
    *pDest = r;
  } else if (pr0 || pr1) {
    *pDest = pr0 ? *pr0 : *pr1;
  }
}

void GUI_MoveRect(GUI_RECT *pRect, int dx, int dy) {
  if (pRect) {
    pRect->x0 = (I16)(pRect->x0 + (long long)dx);
    pRect->x1 = (I16)(pRect->x1 + (long long)dx);
    pRect->y0 = (I16)(pRect->y0 + (long long)dy);
    pRect->y1 = (I16)(pRect->y1 + (long long)dy);
  }
}

// Bounds 0..9 reduced by 2 become 2..7; a negative Dist enlarges.
void GUI__ReduceRect(GUI_RECT *pDest, const GUI_RECT *pRect, int Dist) {
  pDest->x0 = (I16)(pRect->x0 + (long long)Dist);
  pDest->y0 = (I16)(pRect->y0 + (long long)Dist);
  pDest->x1 = (I16)(pRect->x1 - (long long)Dist);
  pDest->y1 = (I16)(pRect->y1 - (long long)Dist);
}

}
