// main() for programs that define Main() and link the simulated board.
#include "Runner.h"

int main(int argc, char **argv) { return sim::frontend::runSimulator(argc, argv); }
