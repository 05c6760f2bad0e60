// The demonstration: start-up, then an endless round of screens. The touch-screen build
// advances on a board key, the timed build after a fixed delay.
#include "Demo.h"
#include "Pictures.h"

#include "44b.h"
#include "44blib.h"

#if DEMO_TIMED && defined(ORVANE_SIM)
// On the board the timed build's start-up code says which build runs; in the simulator the
// program does.
extern "C" const int Board_TimedBuild = 1;
#endif

namespace {

// The touch-screen build waits for any board key (it does not wait for the key's release, so
// a held key runs through several screens); the timed build waits 50,000 delay units, 3.125 s
// at its 64 MHz clock.
void _Wait() {
#if DEMO_TIMED
  Delay(50000);
#else
  WaitKey();
#endif
}

void _StartUp() {
  rSYSCFG = 0xE;   // 8 KB cache and write buffer on
  Port_Init();
#if DEMO_TIMED
  ChangePllValue(56, 3, 1);
  Uart_Init(0, 115200);
  Delay(0);
#else
  Timer3_TouchExe_Init();
  Uart_Init(0, 115200);
  Delay(1000);
#endif
  Uart_Select(0);
  Uart_Printf("\n orvane demo");
  GUI_Init();
}

// The anti-aliased lines screen.
void _AntialiasingScreen() {
  GUI_Clear();
  DemoAntialiasing();
  _Wait();
}

// The sample sequence, beginning with the message box.
void _Samples() {
  GUIDEMO_Messagebox();
  choicemodule();
  Dialog_SliderClolor();
  Dialog_All();
  GUI_Clear();
  ShowHiresAntialiasing();
  Widget_Progbar();
  DemoListbox();
  DemoButton();
  DemoScale();
  GUI_Clear();
  DemoBandingMemdev();
  GUI_Clear();
  Demo_DrawGraph();
}

void _Logo() {
  GUI_Clear();
  GUI_DrawBitmap(&bmNebrinLogo, 0, 0);
  _Wait();
}

void _HelloWorld() {
  GUI_Clear();
  GUI_SetBkColor(GUI_BLUE);
  GUI_SetColor(GUI_WHITE);
  GUI_SetFont(&GUI_Font16B_ASCII);
  GUI_DispString("\nHello,World!");
#if DEMO_TIMED
  GUI_Clear();
#else
  GUI_SetFont(&GUI_Font_HZK16);
  GUI_DispString("\n\n\xc4\xe3\xba\xc3\xa3\xac\xca\xc0\xbd\xe7\xa3\xa1");   // 你好，世界！ (hello, world!)
  GUI_DispString("\n\nNebrin \xb5\xe7\xd7\xd3\xbf\xc6\xbc\xbc\xd3\xd0\xcf\xde\xb9\xab\xcb\xbe");   // Nebrin 电子科技有限公司 (Nebrin Electronics Ltd.)
  GUI_DispString("\n\n\xc6\xf4\xc3\xf7\xb5\xe7\xd7\xd3\xd3\xd0\xcf\xde\xb9\xab\xcb\xbe");   // 启明电子有限公司 (Qiming Electronics Ltd.)
  GUI_DispString("\n\nNebrin S3C44B0X \xbf\xaa\xb7\xa2\xcc\xd7\xbc\xfe");   // Nebrin S3C44B0X 开发套件 (development kit)
  GUI_DispString("\n\nOrvane \xcd\xbc\xd0\xce\xbf\xe2\xd1\xdd\xca\xbe\xb3\xcc\xd0\xf2");   // Orvane 图形库演示程序 (graphics library demonstration)
  _Wait();
#endif
}

void _Fonts() {
  static const struct {
    const GUI_FONT *pFont;
    const char *pText;
  } aFont[] = {
      {&GUI_Font6x8, "\nGUI_Font6x8"},
      {&GUI_Font8x8, "\nGUI_Font8x8"},
      {&GUI_Font8_ASCII, "\nGUI_Font8_ASCII"},
      {&GUI_Font8x16, "\nGUI_Font8x16"},
      {&GUI_Font16_ASCII, "\nGUI_Font16_ASCII"},
      {&GUI_Font16B_ASCII, "\nGUI_Font16B_ASCII"},
      {&GUI_Font16B_ASCII, "\nGUI_Font16B_ASCII"},
      {&GUI_Font24_ASCII, "\nGUI_Font24_ASCII"},
      {&GUI_FontComic24B_ASCII, "\nGUI_FontComic24B_ASCII"},
      {&GUI_Font32_ASCII, "\nGUI_Font32_ASCII"},
      {&GUI_Font32B_ASCII, "\nGUI_Font32B_ASCII"},
  };
  GUI_Clear();
#if !DEMO_TIMED
  GUI_SetFont(&GUI_Font_HZK16);
  GUI_DispString("\xd7\xd6\xcc\xe5\xd1\xdd\xca\xbe\n");   // 字体演示 (font demonstration)
#endif
  for (const auto &f : aFont) {
    GUI_SetFont(f.pFont);
    GUI_DispString(f.pText);
  }
  _Wait();
}

void _Colors() {
  GUI_Clear();
#if !DEMO_TIMED
  GUI_SetFont(&GUI_Font_HZK16);
  // 色彩演示（此屏最高支持256色） (colour demonstration, this screen supports up to 256 colours)
  GUI_DispString("\xc9\xab\xb2\xca\xd1\xdd\xca\xbe\xa3\xa8\xb4\xcb\xc6\xc1\xd7\xee\xb8\xdf\xd6\xa7"
                 "\xb3\xd6" "256" "\xc9\xab\xa3\xa9");
#endif
  ShowColorBar();
  _Wait();
}

void _Bitmaps() {
  static const struct {
    const GUI_BITMAP *pBitmap;
    int x, y;
  } aSmall[] = {
      {&bmPictureA, 0, 0}, {&bmPictureB, 219, 0}, {&bmPictureC, 0, 160},
      {&bmPictureD, 219, 160}, {&bmPictureE, 110, 80},
  };
  GUI_Clear();
  GUI_SetBkColor(GUI_BLUE);
  GUI_SetColor(GUI_WHITE);
#if !DEMO_TIMED
  GUI_SetFont(&GUI_Font_HZK16);
  GUI_DispStringAt("\xce\xbb\xcd\xbc\xd1\xdd\xca\xbe", 120, 20);   // 位图演示 (bitmap demonstration)
  _Wait();
#endif
  for (const auto &b : aSmall) {
    GUI_DrawBitmap(b.pBitmap, b.x, b.y);
    _Wait();
  }
  static const GUI_BITMAP *const apPicture[] = {&bmPicture1, &bmPicture2, &bmPicture3};
  for (const GUI_BITMAP *pPicture : apPicture) {
    GUI_Clear();
    GUI_DrawBitmap(pPicture, 0, 0);
    _Wait();
  }
}

// From here to the dialog heading everything is drawn in XOR.
void _Shapes() {
  GUI_Clear();
  GUI_SetBkColor(GUI_BLUE);
  GUI_SetColor(GUI_WHITE);
#if !DEMO_TIMED
  GUI_SetFont(&GUI_Font_HZK16);
  GUI_DispString("\xbb\xe6\xcd\xbc\xba\xaf\xca\xfd\xd1\xdd\xca\xbe");   // 绘图函数演示 (drawing functions demonstration)
#endif
  GUI_SetDrawMode(GUI_DRAWMODE_NORMAL);
  GUI_FillCircle(120, 64, 40);
  GUI_SetDrawMode(LCD_DRAWMODE_XOR);
  GUI_FillCircle(140, 84, 40);
  _Wait();

  GUI_Clear();
  DrawPolygon();
  _Wait();

  GUI_Clear();
  for (int r = 10; r < 50; r++) GUI_DrawCircle(100, 100, r);
  _Wait();

  GUI_Clear();
  GUI_SetColor(GUI_RED);
  GUI_FillEllipse(100, 100, 50, 70);
  GUI_SetColor(GUI_BLACK);
  GUI_DrawEllipse(100, 100, 50, 70);
  GUI_SetColor(GUI_BLACK);
  GUI_FillEllipse(100, 100, 10, 50);
  _Wait();
}

void _DialogHeading() {
  GUI_SetDefault();
  GUI_Clear();
#if !DEMO_TIMED
  GUI_SetFont(&GUI_Font_HZK16);
  GUI_DispString("\xb6\xd4\xbb\xb0\xbf\xf2\xd1\xdd\xca\xbe");   // 对话框演示 (dialog demonstration)
#endif
  GUI_SetFont(&GUI_Font6x8);
}

}  // namespace

void Main(void) {
  _StartUp();
  for (;;) {
    _Logo();
#if !DEMO_TIMED
    TouchScreens();
#endif
    _HelloWorld();
    _Fonts();
    _Colors();
    _Bitmaps();
    _Shapes();
    _AntialiasingScreen();
    _DialogHeading();
    _Samples();
  }
}
