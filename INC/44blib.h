/* 44blib.h: the Nebrin board library. */
#ifndef __44BLIB_H__
#define __44BLIB_H__

#include "def.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Busy wait of time x DELAY_LOOP_TURNS loop turns; 0 or negative returns at once */
void Delay(int time);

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

#ifdef __cplusplus
}
#endif

#endif
