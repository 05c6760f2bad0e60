/* SIM.h: the simulated Nebrin board as a program on the PC sees it, in C. A program can press
   the board keys and the pen itself, read the LEDs and the beeper, and save what the LCD shows.
   Only in the simulator (ORVANE_SIM): the board has no such calls. */
#ifndef SIM_H
#define SIM_H

#ifdef __cplusplus
extern "C" {
#endif

/* Board keys 1..4: Down non-zero holds the key, 0 releases it. Other key numbers are ignored. */
void SIM_SetKey(int Key, int Down);

/* The pen on the touch panel at screen pixel x, y (pressed or moved), and lifted */
void SIM_SetPen(int x, int y);
void SIM_PenUp(void);

/* LEDs 1..3 as bits 0..2 (1 = lit); the beeper: 1 while it sounds, else 0. Both are wired
   active low, as on the board: Led_Display and Beep set a pin to turn its part off. */
int SIM_GetLEDs(void);
int SIM_IsBeeping(void);

/* Writes what the LCD shows now as a 320 x 240 8-bit grey PNG file (0 black .. 255 white,
   the panel's 16 levels as multiples of 17). Returns 0 when the file is written, 1 when it
   cannot be. */
int SIM_SaveScreenPNG(const char *pFileName);

#ifdef __cplusplus
}
#endif

#endif
