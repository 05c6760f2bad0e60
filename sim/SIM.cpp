// The C face of the simulated board (SIM.h), over the front ends' interface in Board.h.
#include "SIM.h"

#include "Board.h"
#include "Chip.h"
#include "LcdController.h"

extern "C" {

void SIM_SetKey(int Key, int Down) { sim::setKey(Key, Down != 0); }
void SIM_SetPen(int x, int y) { sim::setPen(x, y); }
void SIM_PenUp(void) { sim::penUp(); }
int SIM_GetLEDs(void) { return sim::leds(); }
int SIM_IsBeeping(void) { return sim::beeperOn() ? 1 : 0; }

int SIM_SaveScreenPNG(const char *pFileName) {
  if (!pFileName) {
    return 1;
  }
  return sim::writePng(pFileName, sim::scanPanel(sim::Chip::get())) ? 0 : 1;
}

}
