// The calendar program's build record and the routines of its own
// that it names.
#pragma once
#include <cstdint>

#include "framework/frame/program_build.h"

extern const ProgramBuild calendar_build;

// Its builds of the field input (calendar_input.cpp).
struct FieldEditorBuild;
extern const FieldEditorBuild calendar_field_editor;
int16_t calendar_edit_field(int16_t max_chars, int16_t x, int16_t y, int16_t x_right);
int16_t calendar_hover_editor_icons(int16_t x, int16_t y, int16_t hover);
void calendar_click_editor_icons(int16_t x, int16_t y);
void calendar_redraw_form_header(int16_t layout, int16_t part);
int16_t calendar_toggle_header_icon(int16_t shown, int16_t icon);

// Its prompt painters (calendar_prompts.cpp).
void calendar_draw_key_prompt(int16_t code, int16_t x, int16_t y);
void calendar_draw_list_prompt(int16_t code, int16_t x, int16_t y);
void calendar_draw_icon_prompt(int16_t code, int16_t x, int16_t y);

// The start-up sequence and the decoding of the argument vector; never
// returns.
[[noreturn]] void calendar_main(int argc, char** argv);
