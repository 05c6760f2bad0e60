// The simulator's main program for any board program: reads the command line, connects the
// window or the headless runner to the board and resets the board into Main().
#pragma once

namespace sim::frontend {

// Returns only for --help and wrong arguments; otherwise the run ends in exit().
int runSimulator(int argc, char **argv);

}  // namespace sim::frontend
