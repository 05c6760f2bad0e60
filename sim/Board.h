// The board around the simulated chip, as the front ends see it: the outside world's inputs
// (keys, pen, serial receive), the serial output, virtual time and the reset path.
#pragma once

#include <cstdint>

namespace sim {

// Board keys 1..4 on port G: a held key pulls its pin low.
void setKey(int key, bool down);
// A key pressed until the program has read the key port `reads` times (GetKey reads it twice,
// the second time after its debounce delay), then let go.
void tapKey(int key, int reads);
// How often the program has read the key port (port G data), a count that only grows: a front
// end holds a short tap until the program has looked.
uint64_t keyPortReads();

// The pen on the touch panel, in screen pixels; the touch controller turns it into readings.
void setPen(int x, int y);
void penUp();

// What the board shows: LEDs 1..3 as bits 0..2 (1 = lit, port C bits 1..3 low) and the
// beeper (port E bit 5 low = sounding). Both are wired active low: the state Port_Init writes
// leaves them dark and silent.
int leds();
bool beeperOn();

// Serial ports 0 and 1: what the program sends on a port goes to its sink (stdout until one
// is set; a null sink sets stdout again); receive() queues a character for the program to read.
// Other port numbers are ignored.
using SerialSink = void (*)(char c, void *ctx);
void setSerialSink(int port, SerialSink sink, void *ctx);
void receive(int port, char c);

// Called whenever virtual time has advanced, after the peripherals have seen the new time;
// interrupts due by then have been delivered. At most once per millisecond of virtual time,
// never from inside an interrupt handler. One hook; null removes it.
using TimeHook = void (*)(uint64_t nowNs, void *ctx);
void setTimeHook(TimeHook hook, void *ctx);
uint64_t nowNs();

// The host reset path: the register writes of the board's reset handler, then Main().
[[noreturn]] void resetAndRunMain();

}  // namespace sim
