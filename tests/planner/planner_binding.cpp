// The planner tests run with the planner's own build record.
#include "programs/planner/planner_build.h"

const ProgramBuild& program_build = planner_build;
