// The process entry of TORVA10 and the binding of its build record.
#include "programs/tickler/tickler_build.h"

const ProgramBuild& program_build = tickler_build;

int main(int argc, char** argv) { tickler_main(argc, argv); }
