// The activity tickler program's build record and the routines of its own
// that it names.
#pragma once
#include <cstdint>

#include "framework/frame/program_build.h"

extern const ProgramBuild tickler_build;

// Its builds of the field input (tickler_input.cpp).
struct FieldEditorBuild;
extern const FieldEditorBuild tickler_field_editor;
int16_t tickler_edit_field(int16_t max_chars, int16_t x, int16_t y, int16_t x_right);
int16_t tickler_hover_editor_icons(int16_t x, int16_t y, int16_t hover);
void tickler_click_editor_icons(int16_t x, int16_t y);
void tickler_redraw_form_header(int16_t layout, int16_t part);
int16_t tickler_toggle_header_icon(int16_t shown, int16_t icon);

// Its prompt painters (tickler_prompts.cpp).
void tickler_draw_key_prompt(int16_t code, int16_t x, int16_t y);
void tickler_draw_list_prompt(int16_t code, int16_t x, int16_t y);
void tickler_draw_icon_prompt(int16_t code, int16_t x, int16_t y);

// The start-up sequence and the decoding of the argument vector; never
// returns.
[[noreturn]] void tickler_main(int argc, char** argv);
