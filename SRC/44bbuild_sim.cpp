// Which build a program on the simulated board is: the touch-screen build unless the program
// defines Board_TimedBuild itself. A file of its own, so that no reader sees this value as a
// constant.
#ifdef ORVANE_SIM

#include "44blib.h"

extern "C" __attribute__((weak)) const int Board_TimedBuild = 0;

#endif
