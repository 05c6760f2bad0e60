/* Start-up of the Nebrin board (ARM7TDMI, S3C44B0X): exception vectors, reset handler, mode
   stacks, the IRQ entry and the copying and clearing of the data areas before Main.
   ORVANE_TIMED_BUILD selects the clock and memory timing of the timed build. */
        .syntax unified
        .arm

        .equ    ISR_START,  0x0C7FFF00          /* handler table, 34 words */
        .equ    WTCON,      0x01D30000
        .equ    INTMSK,     0x01E0000C
        .equ    LOCKTIME,   0x01D8000C
        .equ    PLLCON,     0x01D80000
        .equ    CLKCON,     0x01D80004
        .equ    BDIDES0,    0x01F80008
        .equ    BDIDES1,    0x01F80028
        .equ    BWSCON,     0x01C80000
        .equ    MRSRB6,     0x01C8002C
        .equ    MRSRB7,     0x01C80030

        .equ    MODE_USR_MASK, 0x1F
        .equ    MODE_UND,   0x1B
        .equ    MODE_ABT,   0x17
        .equ    MODE_IRQ,   0x12
        .equ    MODE_FIQ,   0x11
        .equ    MODE_SVC,   0x13
        .equ    NO_INT,     0xC0                /* I and F bits */

        .equ    UND_STACK,  0x0C7FFC00
        .equ    ABT_STACK,  0x0C7FFD00
        .equ    IRQ_STACK,  0x0C7FFE00
        .equ    FIQ_STACK,  0x0C7FFF00
        .equ    SVC_STACK,  0x0C7FFB00

#ifdef ORVANE_TIMED_BUILD
        .equ    PLL_VALUE,  0x18031             /* MDIV 24, PDIV 3, SDIV 1: 32 MHz */
        .equ    BANKCON2_VALUE, 0x7FFC
        .equ    REFRESH_VALUE,  0x86060E
#else
        .equ    PLL_VALUE,  0x48032             /* MDIV 72, PDIV 3, SDIV 2: 40 MHz */
        .equ    BANKCON2_VALUE, 0x86FC
        .equ    REFRESH_VALUE,  0xA60591
#endif

/* Jump through one handler-table entry, leaving every register as the exception found it. */
        .macro  THROUGH slot
        sub     sp, sp, #4
        stmfd   sp!, {r0}
        ldr     r0, =ISR_START + 4 * \slot
        ldr     r0, [r0]
        str     r0, [sp, #4]
        ldmfd   sp!, {r0, pc}
        .endm

        .section .vectors, "ax"
        .global _start
_start:
        b       ResetHandler
        b       HandlerUndef
        b       HandlerSWI
        b       HandlerPabort
        b       HandlerDabort
        b       .
        b       HandlerIRQ
        b       HandlerFIQ
/* Vectored mode branches, at the addresses the controller uses for each source; unused, as
   the controller runs non-vectored. Slot numbers are handler-table entries (8 + bit). */
        b       HandlerEINT0            /* 0x20 */
        b       HandlerEINT1
        b       HandlerEINT2
        b       HandlerEINT3
        b       HandlerEINT4567
        b       HandlerTICK             /* 0x34 */
        b       .
        b       .
        b       HandlerZDMA0            /* 0x40 */
        b       HandlerZDMA1
        b       HandlerBDMA0
        b       HandlerBDMA1
        b       HandlerWDT
        b       HandlerUERR01           /* 0x54 */
        b       .
        b       .
        b       HandlerTIMER0           /* 0x60 */
        b       HandlerTIMER1
        b       HandlerTIMER2
        b       HandlerTIMER3
        b       HandlerTIMER4
        b       HandlerTIMER5           /* 0x74 */
        b       .
        b       .
        b       HandlerURXD0            /* 0x80 */
        b       HandlerURXD1
        b       HandlerIIC
        b       HandlerSIO
        b       HandlerUTXD0
        b       HandlerUTXD1            /* 0x94 */
        b       .
        b       .
        b       HandlerRTC              /* 0xA0 */
        b       .
        b       .
        b       .
        b       .
        b       .
        b       .
        b       .
        b       HandlerADC              /* 0xC0 */

        .text
HandlerUndef:   THROUGH 1
HandlerSWI:     THROUGH 2
HandlerPabort:  THROUGH 3
HandlerDabort:  THROUGH 4
HandlerIRQ:     THROUGH 6
HandlerFIQ:     THROUGH 7
HandlerADC:     THROUGH 8
HandlerRTC:     THROUGH 9
HandlerUTXD1:   THROUGH 10
HandlerUTXD0:   THROUGH 11
HandlerSIO:     THROUGH 12
HandlerIIC:     THROUGH 13
HandlerURXD1:   THROUGH 14
HandlerURXD0:   THROUGH 15
HandlerTIMER5:  THROUGH 16
HandlerTIMER4:  THROUGH 17
HandlerTIMER3:  THROUGH 18
HandlerTIMER2:  THROUGH 19
HandlerTIMER1:  THROUGH 20
HandlerTIMER0:  THROUGH 21
HandlerUERR01:  THROUGH 22
HandlerWDT:     THROUGH 23
HandlerBDMA1:   THROUGH 24
HandlerBDMA0:   THROUGH 25
HandlerZDMA1:   THROUGH 26
HandlerZDMA0:   THROUGH 27
HandlerTICK:    THROUGH 28
HandlerEINT4567: THROUGH 29
HandlerEINT3:   THROUGH 30
HandlerEINT2:   THROUGH 31
HandlerEINT1:   THROUGH 32
HandlerEINT0:   THROUGH 33
        .ltorg

/* The IRQ dispatcher pISR_IRQ points to: saves what C code may change, lets IsrIRQ serve the
   lowest pending source (the handler clears its own pending bit) and returns from the
   exception. Handlers are ordinary C functions, ARM or Thumb. */
        .global IsrIRQ_Entry
IsrIRQ_Entry:
        sub     lr, lr, #4
        stmfd   sp!, {r0-r3, r12, lr}
        ldr     r0, =IsrIRQ
        mov     lr, pc
        bx      r0
        ldmfd   sp!, {r0-r3, r12, pc}^

ResetHandler:
        ldr     r0, =WTCON              /* watchdog off */
        mov     r1, #0
        str     r1, [r0]
        ldr     r0, =INTMSK             /* every source and the global bit masked */
        ldr     r1, =0x07FFFFFF
        str     r1, [r0]
        ldr     r0, =LOCKTIME
        ldr     r1, =0xFFF
        str     r1, [r0]
        ldr     r0, =PLLCON
        ldr     r1, =PLL_VALUE
        str     r1, [r0]
        ldr     r0, =CLKCON             /* every peripheral clock on */
        ldr     r1, =0x7FF8
        str     r1, [r0]
        ldr     r1, =0x40000000         /* the bridge DMA's required initial destination */
        ldr     r0, =BDIDES0
        str     r1, [r0]
        ldr     r0, =BDIDES1
        str     r1, [r0]

        /* Memory controller: eleven registers in one burst */
        adr     r0, MemoryTiming
        ldmia   r0, {r1-r11}
        ldr     r0, =BWSCON
        stmia   r0, {r1-r11}
#ifdef ORVANE_TIMED_BUILD
        mov     r1, #0x20
        ldr     r0, =MRSRB6
        str     r1, [r0]
        ldr     r0, =MRSRB7
        str     r1, [r0]
#endif

        /* One stack per exception mode, interrupts off while switching */
        mrs     r0, cpsr
        bic     r0, r0, #MODE_USR_MASK
        orr     r1, r0, #MODE_UND | NO_INT
        msr     cpsr_c, r1
        ldr     sp, =UND_STACK
        orr     r1, r0, #MODE_ABT | NO_INT
        msr     cpsr_c, r1
        ldr     sp, =ABT_STACK
        orr     r1, r0, #MODE_IRQ | NO_INT
        msr     cpsr_c, r1
        ldr     sp, =IRQ_STACK
        orr     r1, r0, #MODE_FIQ | NO_INT
        msr     cpsr_c, r1
        ldr     sp, =FIQ_STACK
        bic     r0, r0, #NO_INT         /* supervisor mode, IRQ and FIQ enabled */
        orr     r1, r0, #MODE_SVC
        msr     cpsr_c, r1
        ldr     sp, =SVC_STACK

        ldr     r0, =ISR_START + 4 * 6  /* pISR_IRQ */
        ldr     r1, =IsrIRQ_Entry
        str     r1, [r0]

        /* Initialised data to its run address (the same address in this image), then the
           zero-initialised data cleared word by word */
        ldr     r0, =__data_load
        ldr     r1, =__data_start
        ldr     r2, =__data_end
        cmp     r0, r1
        beq     2f
1:      cmp     r1, r2
        ldrcc   r3, [r0], #4
        strcc   r3, [r1], #4
        bcc     1b
2:      ldr     r1, =__bss_start__
        ldr     r2, =__bss_end__
        mov     r3, #0
3:      cmp     r1, r2
        strcc   r3, [r1], #4
        bcc     3b

        /* Constructors, if any object has one */
        ldr     r4, =__init_array_start
        ldr     r5, =__init_array_end
4:      cmp     r4, r5
        bcs     5f
        ldr     r0, [r4], #4
        mov     lr, pc
        bx      r0
        b       4b

5:      ldr     r0, =Board_TimeBase_Init    /* the millisecond time base on timer 4 */
        mov     lr, pc
        bx      r0
        ldr     r0, =Main
        mov     lr, pc
        bx      r0
        b       .                       /* Main does not return */

MemoryTiming:
        .word   0x11111110              /* BWSCON */
        .word   0x600                   /* BANKCON0 */
        .word   0x7FFC                  /* BANKCON1 */
        .word   BANKCON2_VALUE
        .word   0x7FFC                  /* BANKCON3 */
        .word   0x7FFC                  /* BANKCON4 */
        .word   0x7FFC                  /* BANKCON5 */
        .word   0x18000                 /* BANKCON6: SDRAM */
        .word   0x18000                 /* BANKCON7: SDRAM */
        .word   REFRESH_VALUE
        .word   0x10                    /* BANKSIZE */
        .ltorg

/* Which build this image is, for the board library */
        .section .rodata.Board_TimedBuild, "a"
        .align  2
        .global Board_TimedBuild
Board_TimedBuild:
#ifdef ORVANE_TIMED_BUILD
        .word   1
#else
        .word   0
#endif
