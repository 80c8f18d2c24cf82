// The planner's own handlers that the shared field editor calls while a
// phase screen is edited. The planner defines them in its own folder; the
// other programs link the empty ones of the framework.
#pragma once
#include <cstdint>

// Bar-key prompts of the entry screens (911..951) and the edit screens
// (912..952): show with the pointer's x, erase when it left (x, y); each
// returns the new hover state (0 = none).
int16_t show_plan_entry_key_help(int16_t x, int16_t hover);
int16_t clear_plan_entry_key_help(int16_t x, int16_t y, int16_t hover);
int16_t show_plan_edit_key_help(int16_t x, int16_t hover);
int16_t clear_plan_edit_key_help(int16_t x, int16_t y, int16_t hover);

// A right click on the header while a field is edited.
void click_editor_icons(int16_t x, int16_t y);
