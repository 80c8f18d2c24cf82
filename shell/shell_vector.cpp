// Building the incoming vector of a program from the chosen work and the
// shell's switches, in the argument layout of that program.
#include "shell/shell.h"

#include <cstdio>

// Blanks travel as the byte 0x1F, so that a name of several words stays one
// argument; the copy is bounded by out_size.
void encode_customer_name(const char* name, char* out, int out_size) {
  if (out_size <= 0) return;
  int i = 0;
  for (; name[i] != '\0' && i < out_size - 1; i++) {
    out[i] = name[i] == ' ' ? SHELL_BLANK_CODE : name[i];
  }
  out[i] = '\0';
}

static void set_number(ShellVector* vector, int index, int value) {
  std::snprintf(vector->entries[index], SHELL_ARG_MAX, "%d", value);
}

static void set_text(ShellVector* vector, int index, const char* text) {
  std::snprintf(vector->entries[index], SHELL_ARG_MAX, "%s", text);
}

// Entry 0 is the program's own name, as a process start on DOS gives it;
// a name that is not asked for is sent as "0" (those programs read it only
// in the run mode that asks for it).
void build_start_vector(const ShellProgram* program, const ShellTask* task,
                        const ShellState* state, const char* name, ShellVector* vector) {
  set_text(vector, 0, program->file);
  set_text(vector, 1, program->file);
  set_text(vector, 2, task->launch_code);
  set_number(vector, 3, task->run_mode);
  switch (program->layout) {
    case LAYOUT_NAMED:
      set_number(vector, 4, state->mouse_help_on);
      set_number(vector, 5, state->printer_state);
      if (task->needs_name) {
        encode_customer_name(name, vector->entries[6], SHELL_ARG_MAX);
      } else {
        set_text(vector, 6, "0");
      }
      set_number(vector, 7, SHELL_NAME_SLOT);
      set_number(vector, 8, state->pointer_shape);
      vector->count = 9;
      break;
    case LAYOUT_EXPENSE:
      set_number(vector, 4, state->mouse_help_on);
      set_number(vector, 5, state->printer_state);
      set_number(vector, 6, state->pointer_shape);
      vector->count = 7;
      break;
    case LAYOUT_ACCESSORY:
      set_number(vector, 4, task->submode);
      set_number(vector, 5, state->mouse_help_on);
      set_number(vector, 6, state->printer_state);
      set_number(vector, 7, 0);
      set_number(vector, 8, state->pointer_shape);
      vector->count = 9;
      break;
  }
  for (int i = 0; i < vector->count; i++) vector->argv[i] = vector->entries[i];
  vector->argv[vector->count] = nullptr;
}
