// The entry points of the command bar family: each draws with the tables of
// the running program's build record.
#include "framework/frame/program_build.h"
#include "framework/menus/command_bar.h"

// Binds the shared bar drawing to the running program: each call passes its arguments on
// unchanged, adding the tables from program_build where the drawing needs them. Callers thus never
// name a build, and the state kept between calls lives in the bar's globals.
void show_command_bar(int16_t bar_id) { bar_show(program_build.command_bar.tables, bar_id); }

void set_command_bar_layout(int16_t bar_id) { bar_set_layout(program_build.command_bar.tables, bar_id); }

void draw_command_keys(int16_t all, int16_t state) { bar_draw_keys(program_build.command_bar.tables, all, state); }

int16_t bar_key_x_under_20(int16_t all, int16_t index) { return bar_key_x(program_build.command_bar.tables, all, index); }

int16_t bar_key_x_from_20(int16_t all, int16_t index) { return bar_key_x(program_build.command_bar.tables, all, index); }

void draw_bar_label_under_14(int16_t all, int16_t state, int16_t index, int16_t x, int16_t y) {
  bar_draw_label(program_build.command_bar.tables, all, state, index, x, y);
}

void draw_bar_label_from_14(int16_t all, int16_t state, int16_t index, int16_t x, int16_t y) {
  bar_draw_label(program_build.command_bar.tables, all, state, index, x, y);
}

// Needs no tables, because the label code alone decides the text.
void draw_key_label(int16_t label, int16_t x, int16_t y, int16_t offset) {
  bar_draw_key_label(label, x, y, offset);
}
