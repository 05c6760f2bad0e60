// Colour palette modes: a physical palette searched for the nearest entry, modes that pack
// R, G and B into bit fields, and the 6x6x6 cube with 16 greys.
#include "LCD.h"

namespace {

// How a field's n is widened back to an 8-bit channel; the modes are not uniform about it.
enum class Widen { Top, Mul85, Mul255Div7, Mul17, Shl2, Shl3, Mul255Div31, Mul255Div63 };

// Bits also selects the rounding rule in _Reduce, so How has to suit the same width: Mul17 takes
// the 4-bit maximum 15 to 255.
struct Field {
  int Bits;
  int Shift;
  Widen How;
};

struct Layout {
  Field R, G, B;
};

// Widths 2 and 3 round to the nearest level, the others truncate. For v = 128, 3 bits give (896 +
// 127) / 255 = 4 and 4 bits give 8.
constexpr unsigned _Reduce(unsigned v, int Bits) {
  switch (Bits) {
    case 1: return v >> 7;
    case 2: return (v + 42) / 85;
    case 3: return (v * 7 + 127) / 255;
    case 4: return v >> 4;
    case 5: return v >> 3;
    default: return v >> 2;   // 6 bits
  }
}

// The shifts leave the low bits clear, so a full field stops at 252 (Shl2) or 248 (Shl3); the
// other rules reach 255.
constexpr unsigned _Widen(unsigned n, Widen How) {
  switch (How) {
    case Widen::Top: return n ? 0xFF : 0;
    case Widen::Mul85: return n * 85;
    case Widen::Mul255Div7: return n * 255 / 7;
    case Widen::Mul17: return n * 17;
    case Widen::Shl2: return n << 2;
    case Widen::Shl3: return n << 3;
    case Widen::Mul255Div31: return n * 255 / 31;
    default: return n * 255 / 63;
  }
}

// LCD_COLOR carries red in its low byte, then green, then blue. Pure red 0x0000FF becomes 0x001F
// with k565 and 0xF800 with kM565.
constexpr unsigned _Color2Index(const Layout &L, LCD_COLOR Color) {
  return (_Reduce(Color & 0xFF, L.R.Bits) << L.R.Shift) | (_Reduce((Color >> 8) & 0xFF, L.G.Bits) << L.G.Shift) |
         (_Reduce((Color >> 16) & 0xFF, L.B.Bits) << L.B.Shift);
}

// The mask removes neighbouring fields, so index bits above the layout have no effect.
constexpr unsigned _FieldValue(unsigned Index, const Field &F) {
  return _Widen((Index >> F.Shift) & ((1u << F.Bits) - 1), F.How);
}

constexpr LCD_COLOR _Index2Color(const Layout &L, unsigned Index) {
  return _FieldValue(Index, L.R) | (_FieldValue(Index, L.G) << 8) | (_FieldValue(Index, L.B) << 16);
}

// Each layout lists R, G and B with their width, position from bit 0 and widening rule.
constexpr Layout k111{{1, 0, Widen::Top}, {1, 1, Widen::Top}, {1, 2, Widen::Top}};
// The digits give the field widths from the top bit down. Red is the top field in the M layouts
// and the bottom one in the others.
constexpr Layout kM111{{1, 2, Widen::Top}, {1, 1, Widen::Top}, {1, 0, Widen::Top}};
constexpr Layout k222{{2, 0, Widen::Mul85}, {2, 2, Widen::Mul85}, {2, 4, Widen::Mul85}};
constexpr Layout kM222{{2, 4, Widen::Mul85}, {2, 2, Widen::Mul85}, {2, 0, Widen::Mul85}};
constexpr Layout k233{{3, 0, Widen::Mul255Div7}, {3, 3, Widen::Mul255Div7}, {2, 6, Widen::Mul85}};
constexpr Layout kM233{{2, 6, Widen::Mul85}, {3, 3, Widen::Mul255Div7}, {3, 0, Widen::Mul255Div7}};
constexpr Layout k323{{3, 0, Widen::Mul255Div7}, {2, 3, Widen::Mul85}, {3, 5, Widen::Mul255Div7}};
constexpr Layout kM323{{3, 5, Widen::Mul255Div7}, {2, 3, Widen::Mul85}, {3, 0, Widen::Mul255Div7}};
constexpr Layout k332{{2, 0, Widen::Mul85}, {3, 2, Widen::Mul255Div7}, {3, 5, Widen::Mul255Div7}};
constexpr Layout kM332{{3, 5, Widen::Mul255Div7}, {3, 2, Widen::Mul255Div7}, {2, 0, Widen::Mul85}};
constexpr Layout k444{{4, 0, Widen::Mul17}, {4, 4, Widen::Mul17}, {4, 8, Widen::Mul17}};
// White comes back as 0xF8F8F8 here but as 0xFFFFFF from kM555, which scales instead of shifting.
constexpr Layout k555{{5, 0, Widen::Shl3}, {5, 5, Widen::Shl3}, {5, 10, Widen::Shl3}};
constexpr Layout kM555{{5, 10, Widen::Mul255Div31}, {5, 5, Widen::Mul255Div31}, {5, 0, Widen::Mul255Div31}};
constexpr Layout k565{{5, 0, Widen::Mul255Div31}, {6, 5, Widen::Mul255Div63}, {5, 11, Widen::Mul255Div31}};
// Each channel widens differently, so index 0xFFFF reads back as 0xF8FCFF.
constexpr Layout kM565{{5, 11, Widen::Mul255Div31}, {6, 5, Widen::Shl2}, {5, 0, Widen::Shl3}};

}  // namespace

extern "C" {

// Mode is pasted into both function names and the layout's name, so a new mode needs a matching k
// constant first.
#define LCD_FIELD_MODE(Mode)                                                                       \
  unsigned LCD_Color2Index_##Mode(LCD_COLOR Color) { return _Color2Index(k##Mode, Color); }       \
  LCD_COLOR LCD_Index2Color_##Mode(int Index) { return _Index2Color(k##Mode, (unsigned)Index); }

LCD_FIELD_MODE(111)
LCD_FIELD_MODE(M111)
LCD_FIELD_MODE(222)
LCD_FIELD_MODE(M222)
LCD_FIELD_MODE(233)
LCD_FIELD_MODE(M233)
LCD_FIELD_MODE(323)
LCD_FIELD_MODE(M323)
LCD_FIELD_MODE(332)
LCD_FIELD_MODE(M332)
LCD_FIELD_MODE(444)
LCD_FIELD_MODE(555)
LCD_FIELD_MODE(M555)
LCD_FIELD_MODE(565)
LCD_FIELD_MODE(M565)

unsigned LCD_Color2Index_0(LCD_COLOR Color, const LCD_PHYSPALETTE *pPhysPal) {
  // An exact match ends the search early, and the first of duplicate entries wins.
  int n = pPhysPal->NumEntries;
  const LCD_COLOR *p = pPhysPal->pPalEntries;
  for (int i = 0; i < n; i++) {
    if (p[i] == Color) {
      return (unsigned)i;
    }
  }
  unsigned BestIndex = 0;
  // Above the largest possible distance, 3 * 255 * 255 = 195075, so the first entry always
  // replaces it. An empty palette leaves index 0.
  U32 BestDist = 0xFFFFFF;
  for (int i = 0; i < n; i++) {
    U32 Dist = 0;
    for (int Shift = 0; Shift < 24; Shift += 8) {
      int d = (int)((Color >> Shift) & 0xFF) - (int)((p[i] >> Shift) & 0xFF);
      Dist += (U32)(d * d);
    }
    // The strict comparison keeps the lowest index when distances tie.
    if (Dist < BestDist) {
      BestDist = Dist;
      BestIndex = (unsigned)i;
    }
  }
  return BestIndex;
}

LCD_COLOR LCD_Index2Color_0(int Index, const LCD_PHYSPALETTE *pPhysPal) {
  if (Index < 0 || Index >= pPhysPal->NumEntries) {
    return 0;
  }
  return pPhysPal->pPalEntries[Index];
}

unsigned LCD_Color2Index_8666(LCD_COLOR Color) {
  unsigned R = Color & 0xFF, G = (Color >> 8) & 0xFF, B = (Color >> 16) & 0xFF;
  if (R == G && G == B) {
    // Rounds to the nearest of 16 greys 17 apart: R = 128 gives 120 + 136 / 17 = 128.
    return 120 + (R + 8) / 17;   // the grey run 120..135
  }
  unsigned r = (R * 5 + 127) / 255, g = (G * 5 + 127) / 255, b = (B * 5 + 127) / 255;
  unsigned d = r + 6 * g + 36 * b;
  // Red varies fastest, blue slowest. Blue levels 0 to 2 fill 0..107 and level 3 resumes at 148;
  // pure blue has d = 180 and gets index 220.
  return d < 108 ? d : d + 40;   // the cube skips the 40 indices of the grey run
}

LCD_COLOR LCD_Index2Color_8666(int Index) {
  if (Index >= 120 && Index <= 135) {
    return (LCD_COLOR)(Index - 120) * 0x111111;
  }
  // The greys have already returned, so this catches 108..119 and 136..147, which
  // LCD_Color2Index_8666 never produces.
  if (Index >= 108 && Index <= 147) {
    return 0;
  }
  // Closes the gap again, then splits d into base-6 digits: 220 becomes 180, whose blue digit 5
  // gives 5 * 51 = 255. Index must not exceed 255, or the blue digit passes 5.
  unsigned d = (unsigned)(Index >= 148 ? Index - 40 : Index);
  return (d % 6) * 51 | (((d / 6) % 6) * 51) << 8 | ((d / 36) * 51) << 16;
}

}
