// The process entry of TORVA11 and the binding of its build record.
#include "programs/planner/planner_build.h"
#include "programs/planner/planner_main.h"

const ProgramBuild& program_build = planner_build;

int main(int argc, char** argv) { planner_main(argc, argv); }
