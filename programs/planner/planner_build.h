// The sales cycle planner's build record and the planner's own routines it
// names: the phase screens' bar-key prompts, the header redraw and the
// return to the shell.
#pragma once
#include <cstdint>

#include "framework/frame/program_build.h"

struct EditorCall;

extern const ProgramBuild planner_build;
extern const FieldEditorBuild planner_field_editor;

void hover_plan_bar_keys(EditorCall* call, int16_t x, int16_t y);
void planner_redraw_form_header(int16_t layout, int16_t part);
void planner_return_to_shell(int16_t after_error);
