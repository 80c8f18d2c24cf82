// The expense report program's build record and the routines of its own
// that it names.
#pragma once
#include <cstdint>

#include "framework/frame/program_build.h"

extern const ProgramBuild expense_build;

// Its message catalogue (the shared rows with its date-range painter) and
// its program hooks.
struct MessageCatalogue;
extern const MessageCatalogue expense_program_messages;
extern const ProgramHooks expense_hooks;

// Its build of the field input (expense_input.cpp).
struct FieldEditorBuild;
extern const FieldEditorBuild expense_field_editor;
int16_t expense_edit_field(int16_t max_chars, int16_t x, int16_t y, int16_t x_right);
void expense_right_click_editor_icons(int16_t x, int16_t y);
// Its header of the forms drawn again (expense_header.cpp).
void expense_redraw_form_header(int16_t layout, int16_t part);

// The start-up sequence and the decoding of the argument vector; never
// returns.
[[noreturn]] void expense_main(int argc, char** argv);
// The program's return to the shell.
[[noreturn]] void expense_return_to_shell(int16_t after_error);
