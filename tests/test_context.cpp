// The drawing context: start-up defaults, the colour state with the reverse mode, saving and
// restoring, the version string and the diagnostic texts.
#include "OrvaneTest.h"
#include "GUI_X.h"

#include <string>

namespace {

// Holds a copy of the last text handed to the hook, so it stays valid after the caller's buffer is
// gone. Each report replaces the one before.
std::string lastErrorOut;

}  // namespace

// The application's own hook replaces the port's empty one.
extern "C" void GUI_X_ErrorOut(const char *s) { lastErrorOut = s; }

using ContextTest = GuiTest;

TEST_F(ContextTest, InitSetsTheDefaults) {
  EXPECT_EQ(GUI_GetColor(), 0xFFFFFFu);
  EXPECT_EQ(GUI_GetBkColor(), 0x000000u);
  EXPECT_EQ(GUI_GetColorIndex(), 15);
  EXPECT_EQ(GUI_GetBkColorIndex(), 0);
  EXPECT_EQ(GUI_Context.pAFont, &GUI_Font6x8);
  EXPECT_EQ(GUI_Context.PenSize, 1);
  EXPECT_EQ(GUI_Context.AA_Factor, 3);
  EXPECT_EQ(GUI_Context.pDeviceAPI, &LCD_L0_APIList);
  EXPECT_EQ(GUI_Context.pClipRect_HL, &GUI_Context.ClipRect);
  EXPECT_EQ(GUI_Context.pLCD_HL, &LCD_HL_APIList);
  // The clip corners are inclusive, so a 320 by 240 screen ends at 319 and 239.
  EXPECT_EQ(GUI_Context.ClipRect.x1, 319);
  EXPECT_EQ(GUI_Context.ClipRect.y1, 239);
  EXPECT_EQ(GUI_DecChar, '.');
}

TEST_F(ContextTest, VisibleColoursFollowTheGreyPalette) {
  // The top four bits of the channels are 1, 3 and 5. Their mean is grey index 3, which reads back
  // as 3 x 0x11 in each channel.
  EXPECT_EQ(GUI_Color2VisColor(0x123456), 0x333333u);
  EXPECT_EQ(GUI_ColorIsAvailable(0x123456), 0);
  EXPECT_EQ(GUI_ColorIsAvailable(0x777777), 1);
  // A single full channel gives 15 / 3 = 5, so the three pure colours cannot be told apart on this
  // display.
  EXPECT_EQ(GUI_Color2Index(GUI_RED), 5);
  EXPECT_EQ(GUI_Color2Index(GUI_GREEN), 5);
  EXPECT_EQ(GUI_Color2Index(GUI_BLUE), 5);
}

TEST_F(ContextTest, ReverseModeExchangesTheIndicesOnce) {
  GUI_SetColorIndex(12);
  GUI_SetBkColorIndex(3);
  GUI_SetDrawMode(LCD_DRAWMODE_REV);
  EXPECT_EQ(GUI_GetColorIndex(), 3);
  GUI_SetDrawMode(LCD_DRAWMODE_REV);   // already on: no second exchange
  EXPECT_EQ(GUI_GetColorIndex(), 3);
  EXPECT_EQ(GUI_GetBkColorIndex(), 12);
  // Leaving the mode returns the previous one and exchanges the indices back, from 3 and 12 to 12
  // and 3.
  EXPECT_EQ(GUI_SetDrawMode(0), LCD_DRAWMODE_REV);
  EXPECT_EQ(GUI_GetColorIndex(), 12);
  EXPECT_EQ(GUI_GetBkColorIndex(), 3);
}

// Colours set while the mode is on must keep their roles when it ends. Setters that ignored the
// exchange would leave white as the foreground here.
TEST_F(ContextTest, ColoursSetUnderReverseTakeTheirRolesAfterwards) {
  GUI_SetDrawMode(LCD_DRAWMODE_REV);
  GUI_SetBkColor(GUI_WHITE);
  GUI_SetColor(GUI_BLACK);
  GUI_SetDrawMode(0);
  EXPECT_EQ(GUI_GetColor(), GUI_BLACK);
  EXPECT_EQ(GUI_GetBkColor(), (GUI_COLOR)GUI_WHITE);
}

TEST_F(ContextTest, ClearFillsTheScreenAndHomesTheCursor) {
  GUI_SetColorIndex(9);
  // Fills the screen with index 9 first, so a pixel that the clear misses cannot pass as
  // background 6.
  LCD_FillRect(0, 0, 319, 239);
  GUI_SetBkColorIndex(6);
  GUI_GotoXY(17, 23);
  GUI_Clear();
  for (int y = 0; y < 240; y++) {
    for (int x = 0; x < 320; x++) {
      // ASSERT stops at the first wrong pixel instead of reporting up to 76,800 of them.
      ASSERT_EQ(LCD_GetPixelIndex(x, y), 6u) << x << "," << y;
    }
  }
  EXPECT_EQ(GUI_Context.DispPosX, 0);
  EXPECT_EQ(GUI_Context.DispPosY, 0);
  EXPECT_EQ(GUI_Context.DrawMode, 0);
}

TEST_F(ContextTest, SetDefaultResetsTheListedAttributesOnly) {
  GUI_SetColorIndex(3);
  GUI_SetPenSize(7);
  GUI_SetPenShape(GUI_PS_FLAT);
  GUI_SetLineStyle(GUI_LS_DOT);
  GUI_SetTextMode(GUI_TM_XOR);
  GUI_SetTextAlign(1);
  GUI_SetLBorder(5);
  GUI_SetDrawMode(LCD_DRAWMODE_XOR);
  GUI_SetDefault();
  EXPECT_EQ(GUI_GetColorIndex(), 15);
  EXPECT_EQ(GUI_GetBkColorIndex(), 0);
  EXPECT_EQ(GUI_GetPenSize(), 1);
  EXPECT_EQ(GUI_GetLineStyle(), GUI_LS_SOLID);
  EXPECT_EQ(GUI_Context.TextMode, 0);
  EXPECT_EQ(GUI_Context.TextAlign, 0);
  EXPECT_EQ(GUI_Context.DrawMode, 0);
  // The pen shape and the border keep the values set above, as the reset does not cover them.
  EXPECT_EQ(GUI_GetPenShape(), GUI_PS_FLAT);
  EXPECT_EQ(GUI_Context.LBorder, 5);
}

TEST_F(ContextTest, RestoreBringsBackTheSavedContextExactly) {
  GUI_CONTEXT Saved;
  GUI_SaveContext(&Saved);
  GUI_SetColor(GUI_GRAY);
  GUI_SetPenSize(4);
  LCD_RECT r = {10, 10, 20, 20};
  LCD_SetClipRectEx(&r);
  GUI_SetFont(NULL);
  GUI_RestoreContext(&Saved);
  // Compares every byte, pointers included. The context's clip pointer refers to its own ClipRect,
  // and it still holds because the copy goes back into the same object.
  EXPECT_EQ(memcmp(&Saved, &GUI_Context, sizeof Saved), 0);
  EXPECT_EQ(GUI_GetColorIndex(), 15);
  EXPECT_EQ(GUI_Context.ClipRect.x1, 319);
}

TEST_F(ContextTest, SettersReturnThePreviousValue) {
  EXPECT_EQ(GUI_SetPenSize(3), 1);
  EXPECT_EQ(GUI_SetPenSize(5), 3);
  EXPECT_EQ(GUI_SetFont(NULL), &GUI_Font6x8);   // a null font changes nothing
  EXPECT_EQ(GUI_Context.pAFont, &GUI_Font6x8);
  EXPECT_EQ(GUI_SetTextMode(GUI_TM_TRANS), 0);
  EXPECT_EQ(GUI_SetTextMode(0), GUI_TM_TRANS);
}

TEST(Version, IsBuiltFromTheVersionNumber) {
  EXPECT_STREQ(GUI_GetVersionString(), "3.24d");
}

// Values print as 32 bits, so -1 becomes FFFFFFFF. Each has a space before it, even after an empty
// text.
TEST(Diagnostics, ParametersFollowAsEightHexDigits) {
  struct Case {
    // Lambdas without captures convert to plain function pointers, so calls with different
    // parameter counts fit one table.
    void (*pfOut)();
    const char *Expect;
  } Cases[] = {
      {[] { GUI_ErrorOut("plain"); }, "plain"},
      {[] { GUI_ErrorOut1("abc", 31); }, "abc 0000001F"},
      {[] { GUI_ErrorOut2("x", -1, 0); }, "x FFFFFFFF 00000000"},
      {[] { GUI_ErrorOut3("", 1, 2, 3); }, " 00000001 00000002 00000003"},
      {[] { GUI_ErrorOut4("q", 0xA, 0xB, 0xC, 0xDEADBEEF); }, "q 0000000A 0000000B 0000000C DEADBEEF"},
  };
  for (const Case &c : Cases) {
    // Without this, a call that reports nothing would be compared with the previous case's text.
    lastErrorOut.clear();
    c.pfOut();
    EXPECT_EQ(lastErrorOut, c.Expect);
  }
}

TEST(Diagnostics, LongTextsAreCutAt49Characters) {
  const std::string Long(80, 'a');
  GUI_ErrorOut2(Long.c_str(), 1, 2);
  // Only the text is cut, not the parameters: 49 characters plus two groups of 9 give 67.
  EXPECT_EQ(lastErrorOut, std::string(49, 'a') + " 00000001 00000002");
}
