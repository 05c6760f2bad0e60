// Modal entry: an edit field at the current text position that takes the keys until Enter or
// Escape arrives in the key buffer, then returns what was entered and disappears.
#include "GUI_Protected.h"
#include "EDIT_Intern.h"

namespace {

constexpr int kIdModal = 0x1234;
constexpr int kFrameX = 6;   // room for the frame and the margins beside the characters

// The field, in the edit default font, Len characters of 'X' wide unless xsize says otherwise.
EDIT_Handle _CreateModal(int Len, int xsize, int ExtraX) {
  if (xsize == 0) {
    xsize = Len * GUI_GetCharDistX('X') + ExtraX;
  }
  return EDIT_Create(GUI_GetDispPosX(), GUI_GetDispPosY(), xsize, GUI_GetFontSizeY(), kIdModal, Len, 0);
}

// The focused field gets the keys through the window manager; their releases climb to the
// desktop, which puts them into the key buffer. True when the loop ended with Enter.
bool _WaitForEnterOrEscape() {
  for (;;) {
    const int Key = GUI_WaitKey();
    if (Key == GUI_KEY_ENTER || Key == GUI_KEY_ESCAPE) {
      return Key == GUI_KEY_ENTER;
    }
  }
}

// The steps every modal entry but the floating-point one shares; SetMode puts the field into
// its mode, Read takes the result after Enter. A field the heap has no room for ends at once.
template <class SetMode, class Read>
void _Edit(int Len, int xsize, SetMode setMode, Read read) {
  const GUI_FONT *pOldFont = GUI_SetFont(EDIT_GetDefaultFont());
  const EDIT_Handle hEdit = _CreateModal(Len, xsize, kFrameX);
  if (hEdit) {
    setMode(hEdit);
    WM_SetFocus(hEdit);
    const bool Enter = _WaitForEnterOrEscape();
    if (Enter && EDIT__H2P(hEdit)) {
      read(hEdit);
    }
    EDIT_Delete(hEdit);
  }
  GUI_SetFont(pOldFont);
}

}  // namespace

extern "C" {

int GUI_EditDec(I32 Value, I32 Min, I32 Max, int Len, int xsize, int Shift, U8 Flags) {
  int Result = Value;
  _Edit(Len, xsize, [&](EDIT_Handle h) { EDIT_SetDecMode(h, Value, Min, Max, Shift, Flags); },
        [&](EDIT_Handle h) { Result = EDIT_GetValue(h); });
  return Result;
}

U32 GUI_EditHex(U32 Value, U32 Min, U32 Max, int Len, int xsize) {
  U32 Result = Value;
  _Edit(Len, xsize, [&](EDIT_Handle h) { EDIT_SetHexMode(h, Value, Min, Max); },
        [&](EDIT_Handle h) { Result = (U32)EDIT_GetValue(h); });
  return Result;
}

U32 GUI_EditBin(U32 Value, U32 Min, U32 Max, int Len, int xsize) {
  U32 Result = Value;
  _Edit(Len, xsize, [&](EDIT_Handle h) { EDIT_SetBinMode(h, Value, Min, Max); },
        [&](EDIT_Handle h) { Result = (U32)EDIT_GetValue(h); });
  return Result;
}

// At most Len - 1 characters come back: the field's MaxLen is Len, and the copy keeps a byte
// for the terminator.
void GUI_EditString(char *pString, int Len, int xsize) {
  _Edit(Len, xsize, [&](EDIT_Handle h) { EDIT_SetText(h, pString); },
        [&](EDIT_Handle h) { EDIT_GetText(h, pString, EDIT__H2P(h)->MaxLen); });
}

// Without the focus, so with no cursor: the loop hands every key but Escape to the field
// itself, and the value is the result whichever key ended the loop.
float GUI_EditFloat(float Value, float Min, float Max, int Len, int xsize, int Shift, U8 Flags) {
  const GUI_FONT *pOldFont = GUI_SetFont(EDIT_GetDefaultFont());
  const EDIT_Handle hEdit = _CreateModal(Len, xsize, 0);
  float Result = Value;
  if (hEdit) {
    EDIT_SetFloatMode(hEdit, Value, Min, Max, Shift, Flags);
    for (;;) {
      const int Key = GUI_WaitKey();
      if (Key == GUI_KEY_ESCAPE) {
        break;
      }
      EDIT_AddKey(hEdit, Key);
      if (Key == GUI_KEY_ENTER) {
        break;
      }
    }
    if (const EDIT_Obj *pObj = EDIT__H2P(hEdit)) {
      Result = (float)(I32)pObj->CurrentValue / (float)GUI_Pow10[pObj->NumDecs];
    }
    EDIT_Delete(hEdit);
  }
  GUI_SetFont(pOldFont);
  return Result;
}

}  // extern "C"
