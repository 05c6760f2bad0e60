// Number formatting: the display routines (read back through a font that records what it is
// given), the appending routines with their chaining, and requests too long for any buffer.
#include "OrvaneTest.h"
#include "TextFakeFont.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

namespace {

// Fixture for the number tests. Every test starts with the recording font selected and an empty
// log, so what a display routine draws can be read back as text instead of pixels.
class NumberTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    GUI_SetFont(&textfake::Font);
    textfake::Log().clear();
  }
  // Returns the text that f draws. The log is emptied first so that nothing from an earlier case
  // is included, and the cursor goes to 0,0 so that each case starts from the same place whatever
  // the last one left.
  static std::string Shown(const std::function<void()> &f) {
    textfake::Log().clear();
    GUI_GotoXY(0, 0);
    f();
    return textfake::Text();
  }
};

// One display call and the exact text it must give, padding and sign included. What names the row
// in a failure message.
struct DispCase {
  const char *What;
  std::function<void()> Disp;
  const char *Expect;
};

TEST_F(NumberTest, DisplayRoutinesShowTheirFormats) {
  // Len counts all characters, sign and point included: -5 in 3 is "-05", and 1234 with Len 5 and
  // Shift 2 is "12.34". With Shift equal to Len the point's place is still taken from the digits
  // although no point appears, so 5 with 4 and 4 gives "005". Halves round upwards, not away from
  // zero: 0.25 becomes 0.3 but -1.25 becomes -1.2. Both values are exact in binary, so these
  // really are ties.
  const DispCase Cases[] = {
      {"dec with zeros", [] { GUI_DispDec(7, 3); }, "007"},
      {"dec negative", [] { GUI_DispDec(-5, 3); }, "-05"},
      {"dec clamps to nines", [] { GUI_DispDec(1000, 3); }, "999"},
      {"dec clamps wider", [] { GUI_DispDec(123456, 4); }, "9999"},
      {"sdec plus", [] { GUI_DispSDec(7, 3); }, "+07"},
      {"sdec zero is plus", [] { GUI_DispSDec(0, 2); }, "+0"},
      {"sdec minus", [] { GUI_DispSDec(-42, 4); }, "-042"},
      {"shift point", [] { GUI_DispDecShift(1234, 5, 2); }, "12.34"},
      {"shift all decimals", [] { GUI_DispDecShift(5, 5, 4); }, ".0005"},
      {"shift equals len, no point", [] { GUI_DispDecShift(5, 4, 4); }, "005"},
      {"sdec shift", [] { GUI_DispSDecShift(-1234, 6, 2); }, "-12.34"},
      {"min negative", [] { GUI_DispDecMin(-42); }, "-42"},
      {"min ten digits", [] { GUI_DispDecMin(1234567890); }, "1234567890"},
      {"min zero", [] { GUI_DispDecMin(0); }, "0"},
      {"space pads", [] { GUI_DispDecSpace(42, 5); }, "   42"},
      {"space minus before padding", [] { GUI_DispDecSpace(-5, 4); }, "-  5"},
      {"space too narrow", [] { GUI_DispDecSpace(12345, 3); }, "12345"},
      {"hex", [] { GUI_DispHex(0x1A, 4); }, "001A"},
      {"hex cut to low digits", [] { GUI_DispHex(0x12345, 3); }, "345"},
      {"hex too long shows nothing", [] { GUI_DispHex(0x1A, 9); }, ""},
      {"bin", [] { GUI_DispBin(5, 4); }, "0101"},
      {"bin cut", [] { GUI_DispBin(0xF5, 3); }, "101"},
      {"float fix", [] { GUI_DispFloatFix(3.14159f, 5, 2); }, "03.14"},
      {"float fix negative rounds up", [] { GUI_DispFloatFix(-1.25f, 5, 1); }, "-01.2"},
      {"float fix half up", [] { GUI_DispFloatFix(0.25f, 3, 1); }, "0.3"},
      {"sfloat fix", [] { GUI_DispSFloatFix(1.5f, 5, 1); }, "+01.5"},
      {"float min", [] { GUI_DispFloatMin(2.5f, 1); }, "2.5"},
      {"float min negative", [] { GUI_DispFloatMin(-12.25f, 2); }, "-12.25"},
      {"float min without decimals", [] { GUI_DispFloatMin(5.0f, 0); }, "5"},
      {"sfloat min", [] { GUI_DispSFloatMin(2.5f, 1); }, "+2.5"},
      {"sfloat min negative", [] { GUI_DispSFloatMin(-2.5f, 1); }, "-2.5"},
      {"float as many decimals as fit", [] { GUI_DispFloat(3.14159f, 6); }, "3.1416"},
      {"float no room for decimals", [] { GUI_DispFloat(123.7f, 3); }, "124"},
  };
  for (const DispCase &c : Cases) {
    EXPECT_EQ(Shown(c.Disp), c.Expect) << c.What;
  }
}

TEST_F(NumberTest, DecimalCharacterIsUsedAndReturned) {
  EXPECT_EQ(GUI_GetDecChar(), '.');
  EXPECT_EQ(GUI_SetDecChar(','), '.');
  EXPECT_EQ(GUI_GetDecChar(), ',');
  EXPECT_EQ(Shown([] { GUI_DispDecShift(1234, 5, 2); }), "12,34");
  EXPECT_EQ(Shown([] { GUI_DispFloatMin(2.5f, 1); }), "2,5");
  // Back to the point, which this test and the tables of the other tests expect at their start.
  GUI_SetDecChar('.');
}

// Lengths beyond the stack buffers, Len 0 (which must not wrap), INT32_MIN and floats that no
// integer holds: all stay inside the buffers (the sanitizer build checks) and show clamped values.
TEST_F(NumberTest, OversizedRequestsAreClamped) {
  const std::string Eleven(11, '9');
  // The expected texts show the limits: decimal output stops at 11 characters, the length of
  // "-2147483648", and binary at 32 digits. Floats outside I32 end at its nearest limit and NaN
  // counts as 0. A negative number of decimals acts as none, so 2.6 rounds to "003".
  const DispCase Cases[] = {
      {"dec len 0", [] { GUI_DispDec(5, 0); }, ""},
      {"sdec len 0 keeps the sign only", [] { GUI_DispSDec(5, 0); }, "+"},
      {"sdec shift len 0", [] { GUI_DispSDecShift(5, 0, 1); }, "+"},
      {"dec len 255", [] { GUI_DispDec(42, 255); }, "00000000042"},
      {"dec negative len 200", [] { GUI_DispDec(-42, 200); }, "-0000000042"},
      {"dec INT32_MIN", [] { GUI_DispDec(INT32_MIN, 11); }, "-2147483648"},
      {"min INT32_MIN", [] { GUI_DispDecMin(INT32_MIN); }, "-2147483648"},
      {"sdec INT32_MIN", [] { GUI_DispSDec(INT32_MIN, 11); }, "-2147483648"},
      {"sdec INT32_MAX", [] { GUI_DispSDec(INT32_MAX, 30); }, "+2147483647"},
      {"space len 200", [] { GUI_DispDecSpace(7, 200); }, "          7"},
      {"space INT32_MIN", [] { GUI_DispDecSpace(INT32_MIN, 11); }, "-2147483648"},
      {"bin len 40", [] { GUI_DispBin(0xFFFFFFFFu, 40); }, "11111111111111111111111111111111"},
      {"float beyond I32", [] { GUI_DispFloatFix(1e20f, 11, 0); }, "02147483647"},
      {"float below I32", [] { GUI_DispFloatFix(-1e20f, 11, 0); }, "-2147483648"},
      {"float NaN", [] { GUI_DispFloatFix(std::nanf(""), 3, 0); }, "000"},
      {"float decimals beyond the table", [] { GUI_DispFloatFix(2.0f, 12, 12); }, "2.000000000"},
      {"float negative decimals", [] { GUI_DispFloatFix(2.6f, 3, -4); }, "003"},
      {"float min huge", [] { GUI_DispFloatMin(1e20f, 0); }, "2147483647"},
  };
  for (const DispCase &c : Cases) {
    EXPECT_EQ(Shown(c.Disp), c.Expect) << c.What;
  }
  // Len 12 is cut to 11, which leaves one leading zero before the ten digits.
  EXPECT_EQ(Shown([] { GUI_DispDec(INT32_MAX, 12); }), "0" + std::to_string(INT32_MAX));
  // Ten digits do not fit in 9, so nines fill the length.
  EXPECT_EQ(Shown([] { GUI_DispDec(INT32_MAX, 9); }), Eleven.substr(0, 9));
}

// The At variants draw from the given position; the cursor ends after the number.
TEST_F(NumberTest, AtVariantsStartAtThePosition) {
  struct Case {
    std::function<void()> Disp;
    const char *Expect;
  };
  const Case Cases[] = {
      {[] { GUI_DispDecAt(42, 10, 20, 3); }, "042"},
      {[] { GUI_DispHexAt(0xBEEF, 10, 20, 4); }, "BEEF"},
      {[] { GUI_DispBinAt(6, 10, 20, 3); }, "110"},
  };
  for (const Case &c : Cases) {
    EXPECT_EQ(Shown(c.Disp), c.Expect);
    // Stops the test here if nothing was drawn, since the next check reads the first entry.
    ASSERT_FALSE(textfake::Log().empty());
    // Shown has put the cursor at 0,0, so a first character at 10,20 proves that the routine moved
    // it.
    EXPECT_EQ(textfake::Log()[0], (textfake::Drawn{(U16)c.Expect[0], 10, 20})) << c.Expect;
    // The recording font advances 6 pixels a character: "042" ends at 10 + 18 = 28.
    EXPECT_EQ(GUI_GetDispPosX(), 10 + 6 * (int)strlen(c.Expect)) << c.Expect;
  }
  GUI_GotoXY(3, 4);
  GUI_DispHexAt(1, 10, 20, 9);   // nothing at all for more than 8 digits, not even the move
  EXPECT_EQ(GUI_GetDispPosX(), 3);
}

// Each routine writes at *ps, moves *ps past its text and leaves a terminator there.
TEST_F(NumberTest, AppendingRoutinesChain) {
  char Buf[40];
  // The filler makes a missing terminator visible and later shows which bytes stayed untouched.
  memset(Buf, 'x', sizeof Buf);
  char *s = Buf;
  GUI_AddDec(12, 4, &s);
  GUI_AddHex(0xAB, 2, &s);
  GUI_AddBin(2, 3, &s);
  // Only the sign goes into the buffer; the magnitude is returned. That is why the text below has
  // two minus signs in a row, the second from -3.14.
  EXPECT_EQ(GUI_AddSign(-7, &s), 7);
  GUI_AddDecShift(-314, 5, 2, &s);
  GUI_AddDecMin(-90, &s);
  GUI__AddSpaceHex(0xBEEF, 4, &s);
  EXPECT_STREQ(Buf, "0012AB010--3.14-90 BEEF");
  EXPECT_EQ(s, Buf + strlen(Buf));

  // A hexadecimal length above 8 writes nothing, not even the terminator.
  char *t = s;
  GUI_AddHex(1, 9, &t);
  EXPECT_EQ(t, s);
  // Even a single digit would have put its terminator here, over the filler.
  EXPECT_EQ(s[1], 'x');

  // Digits beyond the ten of the power table are leading zeros.
  char Wide[40];
  char *w = Wide;
  GUI_AddDec(42, 14, &w);
  EXPECT_STREQ(Wide, "00000000000042");
  w = Wide;
  // 32 bits and two leading zeros, so the lowest bit lands at index 33.
  GUI_AddBin(1, 34, &w);
  EXPECT_EQ(std::string(Wide, 2), "00");
  EXPECT_EQ(w - Wide, 34);
  EXPECT_EQ(Wide[33], '1');
}

TEST_F(NumberTest, SignLengthAndRounding) {
  char Buf[4];
  struct SignCase { I32 v; int Abs; char Sign; };
  // Zero takes a plus. INT32_MIN has no positive counterpart in I32, so its magnitude is
  // INT32_MAX, one less than the true value.
  for (const SignCase &c : {SignCase{-7, 7, '-'}, {0, 0, '+'}, {9, 9, '+'}, {INT32_MIN, INT32_MAX, '-'}}) {
    char *s = Buf;
    EXPECT_EQ(GUI_AddSign(c.v, &s), c.Abs) << c.v;
    EXPECT_EQ(Buf[0], c.Sign) << c.v;
    EXPECT_EQ(s, Buf + 1);
  }
  struct LenCase { I32 v; int Len; };
  // The minus sign counts as a character: -10 needs 3. The values sit on both sides of a change in
  // length.
  for (const LenCase &c : {LenCase{0, 1}, {9, 1}, {10, 2}, {-1, 2}, {-10, 3}, {999999999, 9},
                           {1000000000, 10}, {INT32_MAX, 10}, {INT32_MIN, 11}}) {
    EXPECT_EQ(GUI_Long2Len(c.v), c.Len) << c.v;
  }
  struct DivCase { I32 a, r, q; };
  // Halves round upwards: 7/2 gives 4 and -7/2 gives -3. A zero divisor gives 0. The last two rows
  // reach the edge of I32: adding half the divisor to INT32_MAX would overflow in 32 bits, and
  // INT32_MIN / -1 is clamped.
  for (const DivCase &c : {DivCase{7, 2, 4}, {-7, 2, -3}, {5, 0, 0}, {6, 4, 2}, {-9, -4, 2},
                           {INT32_MAX, 2, 1073741824}, {INT32_MIN, -1, INT32_MAX}}) {
    EXPECT_EQ(GUI__DivideRound(c.a, c.r), c.q) << c.a << "/" << c.r;
  }
  // Ten entries cover U32 completely, as 10^9 is the largest power of ten it holds.
  for (int i = 0; i < 10; i++) {
    EXPECT_EQ(GUI_Pow10[i], (U32)std::pow(10.0, i));
  }
}

}  // namespace
