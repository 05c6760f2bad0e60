// Polygon outlines and the polygon transformations: enlarge (miter offset), magnify, rotate.
#include "GL_Box.h"

#include <math.h>

namespace {

// Working vector of the enlargement, in single precision as on the board.
struct tfPoint {
  float x, y;
};

tfPoint _Normalised(tfPoint v) {
  float Len = sqrtf(v.x * v.x + v.y * v.y);
  if (Len != 0) {
    v.x /= Len;
    v.y /= Len;
  }
  return v;
}

// Half away from zero. The miter of a nearly reversing corner is long, and any Len may scale it:
// the value is held to +-2^40 first, which leaves every in-range result as it is and keeps the
// conversion defined; the caller keeps its 16 bits.
long long _Round(float v) {
  const float Max = 1099511627776.0f;   // 2^40
  if (!(v == v)) return 0;
  if (v > Max) v = Max;
  if (v < -Max) v = -Max;
  return v >= 0 ? (long long)(v + 0.5f) : -(long long)(0.5f - v);
}

}  // namespace

extern "C" {

void GUI_DrawPolygon(const GUI_POINT *pPoints, int NumPoints, int x0, int y0) {
  if (!pPoints || NumPoints < 1) return;
  GUI_LOCK();
  WM_ADDORG(x0, y0);
  const GUI_POINT &First = pPoints[0], &Last = pPoints[NumPoints - 1];
  bool Close = First.x != Last.x || First.y != Last.y;
  WM_ITERATE_START(NULL) {
    GL_DrawPolyLine(pPoints, NumPoints, x0, y0, Close);
  } WM_ITERATE_END();
  const GUI_POINT &End = Close ? First : Last;   // the pen rests where the outline ended
  GL_MoveTo(gl::Offset(End.x, x0), gl::Offset(End.y, y0));
  GUI_UNLOCK();
}

void GUI_EnlargePolygon(GUI_POINT *pDest, const GUI_POINT *pSrc, int NumPoints, int Len) {
  if (!pDest || !pSrc || NumPoints < 1) return;
  // Each vertex depends on its neighbours: keep the originals that later vertices still need,
  // so that pDest may be pSrc as well.
  const GUI_POINT First = pSrc[0];
  GUI_POINT Prev = pSrc[NumPoints - 1];
  for (int k = 0; k < NumPoints; k++) {
    const GUI_POINT Cur = pSrc[k];
    const GUI_POINT Next = k + 1 < NumPoints ? pSrc[k + 1] : First;
    tfPoint e0 = _Normalised({(float)(Cur.x - Prev.x), (float)(Cur.y - Prev.y)});
    tfPoint e1 = _Normalised({(float)(Next.x - Cur.x), (float)(Next.y - Cur.y)});
    tfPoint v = {e0.x + e1.x, e0.y + e1.y};
    // Divided twice by the half-length: the bisector, 1 / cos(angle / 2) long.
    float d = (v.x * v.x + v.y * v.y) / 2;
    if (d != 0) {
      v.x /= d;
      v.y /= d;
    }
    pDest[k].x = (I16)(Cur.x + _Round((float)Len * v.y));
    pDest[k].y = (I16)(Cur.y - _Round((float)Len * v.x));
    Prev = Cur;
  }
}

void GUI_MagnifyPolygon(GUI_POINT *pDest, const GUI_POINT *pSrc, int NumPoints, int Mag) {
  if (!pDest || !pSrc) return;
  for (int i = 0; i < NumPoints; i++) {
    pDest[i].x = (I16)((long long)pSrc[i].x * Mag);
    pDest[i].y = (I16)((long long)pSrc[i].y * Mag);
  }
}

void GUI_RotatePolygon(GUI_POINT *pDest, const GUI_POINT *pSrc, int NumPoints, float Angle) {
  if (!pDest || !pSrc) return;
  float c = (float)cos((double)Angle);
  float s = (float)sin((double)Angle);
  for (int i = 0; i < NumPoints; i++) {
    float x = pSrc[i].x, y = pSrc[i].y;
    // Truncated towards zero; beyond 16 bits the value is cut to 16 bits like every coordinate.
    pDest[i].x = (I16)(long long)(x * c + y * s);
    pDest[i].y = (I16)(long long)(-x * s + y * c);
  }
}

}
