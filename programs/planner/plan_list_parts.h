// The pieces of the plan list shared by its drawing and its input loop.
#pragma once
#include <cstdint>

int16_t plan_entry_x(int16_t i);   // left edge of entry i's text
int16_t plan_entry_y(int16_t i);   // top of entry i's row
int16_t plan_entry_end(int16_t i); // rightmost x entry i's text may reach
// Clears the sixteen name slots and fills them with the group's keys.
void fill_plan_list(int32_t count);
// True when slot i holds no plan.
bool plan_slot_empty(int16_t i);
