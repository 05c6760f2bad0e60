/* 44blib.h: the Nebrin board library. */
#ifndef __44BLIB_H__
#define __44BLIB_H__

#include "def.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Busy wait of time x DELAY_LOOP_TURNS loop turns; 0 or negative returns at once */
void Delay(int time);
/* An empty counting loop of the given number of turns (about 10 CPU cycles each) */
void Board_Spin(int turns);

/* Bump allocator between the end of the program's data and HEAPEND. On the host the C
   library keeps malloc and free, so the board allocator answers to its own names there. */
#ifdef ORVANE_SIM
void *Board_malloc(unsigned nbyte);
void  Board_free(void *pt);
#else
#define Board_malloc malloc
#define Board_free   free
void *malloc(unsigned nbyte);
void  free(void *pt);
#endif

/* Ports, cache and power */
void Port_Init(void);
void Cache_Flush(void);
void ChangePllValue(int mdiv, int pdiv, int sdiv);
void EnterPWDN(int clkcon);

/* Serial ports: whichUart selects the port of the character functions */
extern int whichUart;
void Uart_Init(int mclk, int baud);   /* mclk 0: the clock the PLL is set to */
void Uart_Select(int ch);
void Uart_TxEmpty(int ch);
void Uart_SendByte(int data);
void Uart_SendString(const char *pt);
void Uart_Printf(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
char Uart_Getch(void);
char Uart_GetKey(void);
/* Reads a line into string (at most size - 1 characters, always terminated) */
void Uart_GetString(char *string, int size);
int  Uart_GetIntNum(void);

/* Keys, LEDs and beeper */
int  GetKey(void);
int  WaitKey(void);
void Led_Display(int LedStatus);
void Beep(int BeepStatus);

/* The watchdog as a stopwatch */
void Timer_Start(int divider);
int  Timer_Stop(void);

/* Interrupts: the dispatcher pISR_IRQ points to, and the 80 ms touch-sampling timer whose
   handler Timer3_TouchExe the touch driver provides */
void IsrIRQ(void);
void Timer3_TouchExe_Init(void);
void Timer3_TouchExe(void);

/* The millisecond time base on timer 4, started by the reset path before Main: OS_TimeMS
   counts from 0. Board_TimeBaseFollowClock keeps the millisecond after a clock change. */
extern volatile I32 OS_TimeMS;
void Board_TimeBase_Init(void);
void Board_TimeBaseFollowClock(void);
void Timer4_TimeBase(void);

/* The system clock the PLL produces from the crystal, in Hz */
int Board_CpuClock(void);

/* 1 in the timed demonstration build (its clock, memory timing and the touch timer left
   masked), 0 in the touch-screen build. On the board the start-up code of the chosen memory
   map defines it; on the host a program of the timed build defines it as 1. */
extern const int Board_TimedBuild;

/* The program's entry, called by the reset handler */
void Main(void);

#ifdef ORVANE_SIM
/* The reset handler's register writes on the simulated board (sim::resetAndRunMain) */
void Board_Reset(void);
#endif

#ifdef __cplusplus
}
#endif

#endif
