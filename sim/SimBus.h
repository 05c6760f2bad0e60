/* SimBus.h: how board code reaches the simulated S3C44B0X. Register accesses, memory
   translation and the passing of virtual time; C linkage so that C programs can use it. */
#ifndef SIMBUS_H
#define SIMBUS_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The register at a bus address. The chip sees a write at the next access to any register
   or when time passes, which is the order in which board code can observe its effect. */
volatile void *sim_io(uint32_t BusAddr);

/* Simulated memory: SDRAM and flash at their bus addresses. sim_host_ptr gives null when
   the Size bytes from BusAddr do not lie in one region; sim_bus_addr gives 0 for a pointer
   outside the simulated memory. */
void     *sim_host_ptr(uint32_t BusAddr, uint32_t Size);
uint32_t  sim_bus_addr(const volatile void *p);

/* One slot of the interrupt handler table */
volatile uintptr_t *sim_isr_slot(int Index);

/* Virtual time: the CPU spends Cycles at its current clock */
void sim_spend_cycles(unsigned long long Cycles);

/* The processor: the IRQ and FIQ enable bits of its status register (both off after power-up),
   and a jump through a handler-table entry, which stops the simulation when the entry is empty */
void sim_cpu_enable_interrupts(int Irq, int Fiq);
void sim_call_isr(uintptr_t Handler);

#ifdef __cplusplus
}
#endif

#endif
