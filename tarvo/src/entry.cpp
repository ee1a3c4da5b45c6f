// The process entry point of every simulator program.
#include "tarvo/src/run.h"

int main(int argc, char** argv) { return Tarvo_Run(argc, argv); }
