// The process entry of TORVA9 and the binding of its build record.
#include "programs/calendar/calendar_build.h"

const ProgramBuild& program_build = calendar_build;

int main(int argc, char** argv) { calendar_main(argc, argv); }
