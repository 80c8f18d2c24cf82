// Timer ticks at 18.2 a second. Real time in the window backend; virtual time
// headless (a pause returns at once and moves time forward).
#pragma once
#include <cstdint>

uint32_t tmr_ticks();              // ticks since midnight
void tmr_delay_ticks(int ticks);   // pause
