/* EDIT.h: the edit field, a one-line text entry with a block cursor, its numeric modes
   (decimal, floating point, hexadecimal, binary) and the modal entry functions built on them. */
#ifndef EDIT_H
#define EDIT_H

#include "Widget.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef WM_HWIN EDIT_Handle;

/* Defaults; colour entry 0 is the disabled look, entry 1 the enabled one */
#ifndef EDIT_TEXTCOLOR0_DEFAULT
#define EDIT_TEXTCOLOR0_DEFAULT 0x000000
#endif
#ifndef EDIT_TEXTCOLOR1_DEFAULT
#define EDIT_TEXTCOLOR1_DEFAULT 0x000000
#endif
#ifndef EDIT_BKCOLOR0_DEFAULT
#define EDIT_BKCOLOR0_DEFAULT 0xC0C0C0
#endif
#ifndef EDIT_BKCOLOR1_DEFAULT
#define EDIT_BKCOLOR1_DEFAULT 0xFFFFFF
#endif
#ifndef EDIT_BORDER_DEFAULT
#define EDIT_BORDER_DEFAULT 1
#endif
#ifndef EDIT_ALIGN_DEFAULT
#define EDIT_ALIGN_DEFAULT (GUI_TA_RIGHT | GUI_TA_VCENTER)
#endif
#ifndef EDIT_FONT_DEFAULT
#define EDIT_FONT_DEFAULT (&GUI_Font13_1)
#endif
#define EDIT_XOFF 2   /* left- and right-aligned text keeps Border + EDIT_XOFF from the edge */

/* Decimal mode flags and the two edit modes */
#define GUI_EDIT_NORMAL         0
#define GUI_EDIT_SIGNED         1
#define GUI_EDIT_MODE_INSERT    0
#define GUI_EDIT_MODE_OVERWRITE 1

/* The record. A numeric mode installs a key handler and a routine that rewrites the text from
   CurrentValue; both are null in text mode. */
typedef struct EDIT_Obj_struct EDIT_Obj;
typedef void EDIT_ADDKEY_EX(EDIT_Obj *pObj, EDIT_Handle hObj, int Key);
typedef void EDIT_UPDATE_BUFFER(EDIT_Obj *pObj);
struct EDIT_Obj_struct {
  WIDGET Widget;
  GUI_HMEM hpText;          /* MaxLen + 1 bytes, zero-terminated; the bytes after the text are 0 */
  I16 MaxLen;               /* characters, the terminator not counted */
  GUI_COLOR aTextColor[2];  /* paint uses entry 0 */
  GUI_COLOR aBkColor[2];    /* disabled, enabled */
  I16 Border;
  I32 Min, Max;             /* bounds of the numeric value, compared as signed numbers */
  U8 NumDecs;               /* decimal mode: digits after the decimal point */
  U32 CurrentValue;
  I32 CursorPos;            /* 0 to MaxLen - 1 */
  U8 EditMode;              /* GUI_EDIT_MODE_INSERT or GUI_EDIT_MODE_OVERWRITE */
  U8 XSizeCursor;
  U8 Flags;                 /* decimal mode: GUI_EDIT_NORMAL or GUI_EDIT_SIGNED */
  EDIT_ADDKEY_EX *pfAddKeyEx;
  EDIT_UPDATE_BUFFER *pfUpdateBufer;
  U8 Align;                 /* GUI_TA_ bits */
  const GUI_FONT *pFont;
};

/* Creation; MaxLen 0 means 8. Note the order of MaxLen and Flags in EDIT_Create. */
EDIT_Handle EDIT_CreateAsChild(int x0, int y0, int xsize, int ysize, WM_HWIN hParent, int Id, int Flags,
                               int MaxLen);
EDIT_Handle EDIT_Create(int x0, int y0, int xsize, int ysize, int Id, int MaxLen, int Flags);
EDIT_Handle EDIT_CreateIndirect(const GUI_WIDGET_CREATE_INFO *pCreateInfo, WM_HWIN hWinParent, int x0,
                                int y0, WM_CALLBACK *cb);
void EDIT__Callback(WM_MESSAGE *pMsg);

#define EDIT_Delete(h)        WM_DeleteWindow(h)
#define EDIT_Paint(h)         WM_Paint(h)
#define EDIT_Invalidate(h)    WM_InvalidateWindow(h)
#define EDIT_EnableMemdev(h)  WM_EnableMemdev(h)
#define EDIT_DisableMemdev(h) WM_DisableMemdev(h)

/* Editing, text and value */
void EDIT_AddKey(EDIT_Handle hObj, int Key);
void EDIT_SetText(EDIT_Handle hObj, const char *sNew);
void EDIT_GetText(EDIT_Handle hObj, char *sDest, int MaxLen);
int  EDIT_GetValue(EDIT_Handle hObj);
void EDIT_SetValue(EDIT_Handle hObj, int Value);
void EDIT_SetMaxLen(EDIT_Handle hObj, int MaxLen);

/* Looks */
void EDIT_SetFont(EDIT_Handle hObj, const GUI_FONT *pFont);
void EDIT_SetBkColor(EDIT_Handle hObj, int Index, GUI_COLOR Color);
void EDIT_SetTextColor(EDIT_Handle hObj, int Index, GUI_COLOR Color);
void EDIT_SetTextAlign(EDIT_Handle hObj, int Align);
void EDIT_SetDefaultFont(const GUI_FONT *pFont);
const GUI_FONT *EDIT_GetDefaultFont(void);
void EDIT_SetDefaultTextAlign(int Align);

/* Numeric modes: the text shows the value in exactly MaxLen characters */
void EDIT_SetDecMode(EDIT_Handle hEdit, I32 Value, I32 Min, I32 Max, int Shift, U8 Flags);
void EDIT_SetFloatMode(EDIT_Handle hEdit, float Value, float Min, float Max, int Shift, U8 Flags);
void EDIT_SetHexMode(EDIT_Handle hEdit, U32 Value, U32 Min, U32 Max);
void EDIT_SetBinMode(EDIT_Handle hEdit, U32 Value, U32 Min, U32 Max);

/* Modal entry at the current text position, ended by Enter or Escape */
int   GUI_EditDec(I32 Value, I32 Min, I32 Max, int Len, int xsize, int Shift, U8 Flags);
float GUI_EditFloat(float Value, float Min, float Max, int Len, int xsize, int Shift, U8 Flags);
U32   GUI_EditHex(U32 Value, U32 Min, U32 Max, int Len, int xsize);
U32   GUI_EditBin(U32 Value, U32 Min, U32 Max, int Len, int xsize);
void  GUI_EditString(char *pString, int Len, int xsize);

#ifdef __cplusplus
}
#endif

#endif
