// The entry points of the program hooks, each calling the routine of the
// running program's build record, and the neutral hooks.
#include "framework/frame/program_hooks.h"

#include "framework/frame/program_build.h"

// Each entry point reads the hooks pointer of program_build at the moment of the call, so nothing
// is cached here. Neither the pointer nor the chosen entry is tested for null: the record must
// carry a table with every hook filled before the shared date code runs.
void mark_days_with_records() { program_build.hooks->mark_days_with_records(); }

int16_t take_range_date() { return program_build.hooks->take_range_date(); }

int16_t hover_date_menu_icons(int16_t x, int16_t y, int16_t hover) {
  return program_build.hooks->hover_date_menu_icons(x, y, hover);
}

void draw_range_caption() { program_build.hooks->draw_range_caption(); }

void set_call_date() { program_build.hooks->set_call_date(); }

int16_t draw_call_date(int16_t unused, int16_t x, int16_t y) { return program_build.hooks->draw_call_date(unused, x, y); }

void set_record_date(int16_t unused) { program_build.hooks->set_record_date(unused); }

void build_date_heading() { program_build.hooks->build_date_heading(); }

int16_t draw_date_heading(int16_t x, int16_t y) { return program_build.hooks->draw_date_heading(x, y); }

int16_t import_database(int16_t kind) { return program_build.hooks->import_database(kind); }

int16_t import_orders_quotes(int16_t kind) { return program_build.hooks->import_orders_quotes(kind); }

void hook_does_nothing() {}

void hook_does_nothing_with(int16_t) {}

// Bound to take_range_date, -1 is neither 1 (go on choosing) nor 2 (start over), so the date menu
// ends.
int16_t hook_refuses() { return -1; }

int16_t hook_refuses_at(int16_t, int16_t) { return -1; }

int16_t hook_refuses_at_with(int16_t, int16_t, int16_t) { return -1; }

int16_t hook_imports_nothing(int16_t) { return 0; }

// The entries are matched by position, so their order must follow the members of ProgramHooks.
// Hooks with the same signature, such as the two import hooks, could be swapped without a compile
// error; the names at the right are the only check.
const ProgramHooks neutral_hooks = {
    hook_does_nothing,      // mark_days_with_records
    hook_refuses,           // take_range_date
    hook_refuses_at_with,   // hover_date_menu_icons
    hook_does_nothing,      // draw_range_caption
    hook_does_nothing,      // set_call_date
    hook_refuses_at_with,   // draw_call_date
    hook_does_nothing_with, // set_record_date
    hook_does_nothing,      // build_date_heading
    hook_refuses_at,        // draw_date_heading
    hook_imports_nothing,   // import_database
    hook_imports_nothing,   // import_orders_quotes
};
