/* option.h: clock, memory map and delay constants of the Nebrin board. */
#ifndef OPTION_H
#define OPTION_H

#define FIN                 10000000    /* crystal, Hz */
#define MCLK                40000000    /* system clock the serial set-up assumes, Hz */

/* Memory map */
#define SDRAM_START         0x0C000000
#define SDRAM_END           0x0C800000  /* first address past the SDRAM the system uses */
#define FLASH_START         0x00000000
#define HZK16_FLASH_ADDR    0x00100000  /* the GB2312 glyph table, flashed separately */
#define _ISR_STARTADDRESS   0x0C7FFF00  /* 34 handler addresses */
#define STACKSIZE           0xA00
#define HEAPEND             (_ISR_STARTADDRESS - STACKSIZE - 0x500)   /* 0x0C7FF000 */

#define Non_Cache_Start     0x02000000
#define Non_Cache_End       0x0C000000

/* One Delay unit: 400 loop turns of about 10 cycles, 100 us at the 40 MHz reset clock */
#define DELAY_LOOP_TURNS        400
#define DELAY_CYCLES_PER_UNIT   4000

#endif
