// Public bitmap drawing: plain, magnified and from explicit parameters, once per visible
// rectangle of the active window.
#include "GL_Box.h"

namespace {

// Beyond this a bitmap's extent no longer fits the coordinates clipping works in.
constexpr long long kMaxExtent = 0x7FFF;

bool _FitsCoordinates(int x0, int y0, int XSize, int YSize, int xMul, int yMul) {
  if (XSize <= 0 || YSize <= 0 || xMul <= 0 || yMul <= 0) return false;
  const long long w = (long long)XSize * xMul, h = (long long)YSize * yMul;
  return w <= kMaxExtent && h <= kMaxExtent && x0 >= -kMaxExtent && x0 <= kMaxExtent &&
         y0 >= -kMaxExtent && y0 <= kMaxExtent;
}

// The bitmap's own drawing function where it has one (compressed data), else its rows as they are.
void _DrawData(const GUI_BITMAP *pBitmap, int x0, int y0, int xMul, int yMul) {
  if (pBitmap->pfDraw) {
    pBitmap->pfDraw(x0, y0, pBitmap->XSize, pBitmap->YSize, pBitmap->pData, pBitmap->pPal, xMul, yMul);
  } else {
    LCD_DrawBitmap(x0, y0, pBitmap->XSize, pBitmap->YSize, xMul, yMul, pBitmap->BitsPerPixel,
                   pBitmap->BytesPerLine, pBitmap->pData, pBitmap->pPal);
  }
}

// Magnified drawing ignores XOR and REV: the mode is exactly TRANS or normal for the call.
void _DrawMag(const GUI_BITMAP *pBitmap, int x0, int y0, int xMul, int yMul) {
  const GUI_LOGPALETTE *pPal = pBitmap->pPal;
  const LCD_DRAWMODE Prev = LCD_SetDrawMode(pPal && pPal->HasTrans ? LCD_DRAWMODE_TRANS : 0);
  WM_ADDORG(x0, y0);
  GUI_RECT r;
  GUI__GetBitmapRect(&r, x0, y0, pBitmap->XSize * xMul, pBitmap->YSize * yMul);
  WM_ITERATE_START(&r) {
    _DrawData(pBitmap, x0, y0, xMul, yMul);
  } WM_ITERATE_END();
  LCD_SetDrawMode(Prev);
}

}  // namespace

extern "C" {

void GUI__GetBitmapRect(GUI_RECT *pRect, int x0, int y0, int w, int h) {
  *pRect = gl::Box(x0, y0, (long long)x0 + w - 1, (long long)y0 + h - 1);
}

void GL_DrawBitmap(const GUI_BITMAP *pBitmap, int x0, int y0) {
  const GUI_LOGPALETTE *pPal = pBitmap->pPal;
  // Only the TRANS bit follows the palette; XOR and REV stay as the caller set them.
  const LCD_DRAWMODE Prev = GUI_Context.DrawMode;
  LCD_SetDrawMode(pPal && pPal->HasTrans ? (Prev | LCD_DRAWMODE_TRANS) : (Prev & ~LCD_DRAWMODE_TRANS));
  _DrawData(pBitmap, x0, y0, 1, 1);
  LCD_SetDrawMode(Prev);
}

void GUI_DrawBitmap(const GUI_BITMAP *pBitmap, int x0, int y0) {
  if (!pBitmap || !pBitmap->pData || !_FitsCoordinates(x0, y0, pBitmap->XSize, pBitmap->YSize, 1, 1)) return;
  GUI_LOCK();
  WM_ADDORG(x0, y0);
  GUI_RECT r;
  GUI__GetBitmapRect(&r, x0, y0, pBitmap->XSize, pBitmap->YSize);
  WM_ITERATE_START(&r) {
    GL_DrawBitmap(pBitmap, x0, y0);
  } WM_ITERATE_END();
  GUI_UNLOCK();
}

void GUI_DrawBitmapMag(const GUI_BITMAP *pBitmap, int x0, int y0, int xMul, int yMul) {
  if (!pBitmap || !pBitmap->pData || !_FitsCoordinates(x0, y0, pBitmap->XSize, pBitmap->YSize, xMul, yMul)) return;
  GUI_LOCK();
  _DrawMag(pBitmap, x0, y0, xMul, yMul);
  GUI_UNLOCK();
}

void GUI_DrawBitmapExp(int x0, int y0, int XSize, int YSize, int XMul, int YMul, int BitsPerPixel,
                       int BytesPerLine, const U8 *pData, const GUI_LOGPALETTE *pPal) {
  if (!pData || !_FitsCoordinates(x0, y0, XSize, YSize, XMul, YMul) || BytesPerLine > 0xFFFF ||
      BytesPerLine < 0 || BitsPerPixel < 0 || BitsPerPixel > 0xFFFF) {
    return;
  }
  GUI_BITMAP Bitmap = {(U16)XSize, (U16)YSize, (U16)BytesPerLine, (U16)BitsPerPixel, pData, pPal, NULL};
  GUI_LOCK();
  _DrawMag(&Bitmap, x0, y0, XMul, YMul);
  GUI_UNLOCK();
}

}
