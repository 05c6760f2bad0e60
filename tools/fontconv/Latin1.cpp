// The shared ISO 8859-1 layout of the monospaced fonts, derived from the source font's glyphs.
#include "FontConv.h"

namespace fontconv {

Latin1 buildLatin1(const Font &f, const Options &o, const std::vector<Glyph> &ascii) {
  auto g = [&](long c) { return monoGlyph(f, o, c); };
  auto A = [&](char c) { return ascii[(size_t)(c - 32)]; };
  auto common = [&](long first, long last) {
    Glyph r = g(first);
    for (long c = first + 1; c <= last; c++) r = intersect(r, g(c));
    return r;
  };
  const int kSymbolSlots[29] = {108, 109, 110, 111, 112, 120, 134, 135, 136, 137, 138, 139, 140, 141, 142,
                                143, 144, 145, 146, 147, 148, 149, 150, 151, 152, 153, 154, 155, 156};
  std::vector<long> symbols;
  for (long c = 161; c <= 191; c++) {
    if (c != 173 && c != 184) symbols.push_back(c);
  }
  std::map<int, Glyph> at;
  // Accents are what an accented letter has beyond the body all its variants share; that body
  // may sit lower than the plain letter where the source shortens accented letters.
  // Where the body stands shifted against the plain letter, the accents move with the letter.
  const int bl = f.baseline();
  const Glyph lowerA = common(0xE0, 0xE5);
  const int dxA = alignX(lowerA, A('a'));
  for (int i = 0; i < 6; i++) {   // grave acute circ tilde diaer ring
    at[96 + i] = shifted(accentOf(g(0xE0 + i), lowerA, false, bl), -dxA, 0);
  }
  at[102] = g(0xE6);
  at[103] = g(0xF0);
  at[104] = g(0xF8);
  at[105] = g(0xFE);
  at[106] = g(0xDF);
  at[107] = common(0xEC, 0xEF);   // dotless i: what the four accented i have in common
  at[113] = common(0xC8, 0xCB);   // E, A, I, O, U under a capital accent
  at[114] = common(0xC0, 0xC5);
  at[115] = common(0xCC, 0xCF);
  at[116] = common(0xD2, 0xD6);
  at[117] = common(0xD9, 0xDC);
  at[121] = accentOf(g(0xC8), at[113], false, bl);
  at[122] = accentOf(g(0xC9), at[113], false, bl);
  at[123] = accentOf(g(0xCA), at[113], false, bl);
  at[124] = accentOf(g(0xC3), at[114], false, bl);
  // The cedilla of the small letter: capitals are more often redrawn around it.
  const int dxC = alignX(g(0xE7), A('c'));
  at[125] = shifted(accentOf(g(0xE7), shifted(A('c'), dxC, 0), true, bl), -dxC, 0);
  at[126] = accentOf(g(0xCB), at[113], false, bl);
  at[127] = accentOf(g(0xC5), at[114], false, bl);
  at[118] = minus(g(0xD1), at[124]);
  at[119] = minus(g(0xDD), at[122]);
  at[128] = g(0xC6);
  at[129] = g(0xD0);
  at[130] = g(0xD8);
  at[131] = g(0xDE);
  at[132] = g(0xD7);
  at[133] = g(0xF7);
  for (size_t i = 0; i < symbols.size(); i++) at[kSymbolSlots[i]] = g(symbols[i]);
  for (int i = 0; i < 6; i++) at[157 + i] = g(144 + i);
  std::map<int, std::string> role = {
      {96, "grave accent"}, {97, "acute accent"}, {98, "circumflex"}, {99, "tilde"}, {100, "diaeresis"},
      {101, "ring"}, {102, "U+00E6"}, {103, "U+00F0"}, {104, "U+00F8"}, {105, "U+00FE"}, {106, "U+00DF"},
      {107, "dotless i"}, {113, "E under an accent"}, {114, "A under an accent"}, {115, "I under an accent"},
      {116, "O under an accent"}, {117, "U under an accent"}, {118, "N under an accent"},
      {119, "Y under an accent"}, {121, "capital grave accent"}, {122, "capital acute accent"},
      {123, "capital circumflex"}, {124, "capital tilde"}, {125, "cedilla"}, {126, "capital diaeresis"},
      {127, "capital ring"}, {128, "U+00C6"}, {129, "U+00D0"}, {130, "U+00D8"}, {131, "U+00DE"},
      {132, "U+00D7"}, {133, "U+00F7"}};
  for (size_t i = 0; i < symbols.size(); i++) role[kSymbolSlots[i]] = "U+00" + Font::hex(symbols[i]).substr(4);
  for (int i = 0; i < 6; i++) role[157 + i] = "for code " + std::to_string(144 + i);
  Latin1 l;
  for (int i = 96; i <= 162; i++) {
    if (!at.count(i)) fail("internal: ISO 8859-1 layout has no glyph " + std::to_string(i));
    l.extra.push_back(at[i]);
    l.roles.push_back(role[i]);
  }
  std::map<long, std::pair<int, int>> e;
  for (int i = 0; i < 6; i++) e[144 + i] = {157 + i, -1};
  for (long c = 150; c <= 159; c++) e[c] = {-1, -1};
  e[160] = {0, -1};
  e[173] = {'-' - 32, -1};
  e[184] = {125, -1};
  for (size_t i = 0; i < symbols.size(); i++) e[symbols[i]] = {kSymbolSlots[i], -1};
  const int capAcc[6] = {121, 122, 123, 124, 126, 127};   // grave acute circ tilde diaer ring
  const int capAcc4[4] = {121, 122, 123, 126};            // grave acute circ diaer
  const int capAcc5[5] = {121, 122, 123, 124, 126};
  const int lowAcc4[4] = {96, 97, 98, 100};
  for (int i = 0; i < 6; i++) e[0xC0 + i] = {114, capAcc[i]};
  e[0xC6] = {128, -1};
  e[0xC7] = {'C' - 32, 125};
  for (int i = 0; i < 4; i++) e[0xC8 + i] = {113, capAcc4[i]};
  for (int i = 0; i < 4; i++) e[0xCC + i] = {115, capAcc4[i]};
  e[0xD0] = {129, -1};
  e[0xD1] = {118, 124};
  for (int i = 0; i < 5; i++) e[0xD2 + i] = {116, capAcc5[i]};
  e[0xD7] = {132, -1};
  e[0xD8] = {130, -1};
  for (int i = 0; i < 4; i++) e[0xD9 + i] = {117, capAcc4[i]};
  e[0xDD] = {119, 122};
  e[0xDE] = {131, -1};
  e[0xDF] = {106, -1};
  for (int i = 0; i < 6; i++) e[0xE0 + i] = {'a' - 32, 96 + i};
  e[0xE6] = {102, -1};
  e[0xE7] = {'c' - 32, 125};
  for (int i = 0; i < 4; i++) e[0xE8 + i] = {'e' - 32, lowAcc4[i]};
  for (int i = 0; i < 4; i++) e[0xEC + i] = {107, lowAcc4[i]};
  e[0xF0] = {103, -1};
  e[0xF1] = {'n' - 32, 99};
  for (int i = 0; i < 5; i++) e[0xF2 + i] = {'o' - 32, 96 + i};
  e[0xF7] = {133, -1};
  e[0xF8] = {104, -1};
  for (int i = 0; i < 4; i++) e[0xF9 + i] = {'u' - 32, lowAcc4[i]};
  e[0xFD] = {'y' - 32, 97};
  e[0xFE] = {105, -1};
  e[0xFF] = {'y' - 32, 100};
  for (long c = 144; c <= 255; c++) {
    if (!e.count(c)) fail("internal: ISO 8859-1 layout misses code " + std::to_string(c));
    l.list.push_back(e[c]);
  }
  return l;
}

}  // namespace fontconv
