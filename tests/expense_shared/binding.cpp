// The tests of the expense program's shared builds run with TORVA8's record,
// which carries all four of them.
#include "programs/expense/expense_build.h"

const ProgramBuild& program_build = expense_build;
