// The plan list, "Sales Cycle Plan Select Customer Menu": sixteen stored
// plans at a time in key order, picked by letter 'a'..'p' or by a click.
#pragma once
#include <cstdint>

// On return run_mode is 99 (the user left with Esc) or name_slot holds the
// index of the chosen plan, whose full key is the text of that name slot.
int16_t plan_list();
void draw_plan_list_title();
