// The process entry of TORVA7 and the binding of its build record.
#include "programs/callreport/callreport_build.h"

const ProgramBuild& program_build = callreport_build;

int main(int argc, char** argv) { call_report_main(argc, argv); }
