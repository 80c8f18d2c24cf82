// The planner's own notices, drawn in the standard message box in the style
// of the message catalogue: an "Error" heading over two lines, the bell, and
// the Any Key wait.
#pragma once
#include <cstdint>

constexpr int16_t PLAN_NOTICE_UNREADABLE = 571;      // the plan cannot be read back
constexpr int16_t PLAN_NOTICE_NUMBERS_TAKEN = 572;   // all 9999 numbers of the customer used
constexpr int16_t PLAN_NOTICE_NO_REPORT_FILE = 573;  // the print or export file cannot be made

void show_plan_notice(int16_t code);
