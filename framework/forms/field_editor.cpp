// The shared build of edit_field: the shared editor with the field editor
// table of the running program's build record.
#include "framework/forms/field_editor.h"
#include "framework/frame/program_build.h"

int16_t shared_edit_field(int16_t max_chars, int16_t x, int16_t y, int16_t x_right) {
  return edit_field_with(program_build.field_editor.table, max_chars, x, y, x_right);
}
