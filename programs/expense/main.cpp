// The process entry of TORVA8 and the binding of its build record.
#include "programs/expense/expense_build.h"

const ProgramBuild& program_build = expense_build;

int main(int argc, char** argv) { expense_main(argc, argv); }
