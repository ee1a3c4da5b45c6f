// The process entry point of every simulator program.
#include "tarvo/src/run.h"

using namespace tarvo::detail;

int main(int argc, char** argv) { return Run(argc, argv); }
