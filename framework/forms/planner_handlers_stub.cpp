// The planner handlers for the programs that have no planner screens.
#include "framework/forms/planner_handlers.h"

int16_t show_plan_entry_key_help(int16_t, int16_t hover) { return hover; }

int16_t clear_plan_entry_key_help(int16_t, int16_t, int16_t hover) { return hover; }

int16_t show_plan_edit_key_help(int16_t, int16_t hover) { return hover; }

int16_t clear_plan_edit_key_help(int16_t, int16_t, int16_t hover) { return hover; }

void click_editor_icons(int16_t, int16_t) {}
