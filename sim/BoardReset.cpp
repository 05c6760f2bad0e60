// The host's reset: a powered-up chip, the reset handler's writes, then the program.
#include "Board.h"

#include "Chip.h"

extern "C" {
void Board_Reset(void);
void Main(void);
}

namespace sim {

void resetAndRunMain() {
  Chip::get().powerUp();
  Board_Reset();
  Main();
  // Main does not return on the board; if it does, the CPU idles and time still passes.
  for (;;) {
    Chip::get().spendCycles(Chip::get().cpuHz() / 1000);
  }
}

}  // namespace sim
