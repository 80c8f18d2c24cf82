// The process entry of TORVA11.
#include "programs/planner/planner_main.h"

int main(int argc, char** argv) { planner_main(argc, argv); }
