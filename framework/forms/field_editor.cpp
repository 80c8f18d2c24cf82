// The shared build of edit_field: the shared editor with the shared tables.
// A program with an editor of its own defines edit_field in its own folder.
#include "framework/forms/field_editor.h"

int16_t edit_field(int16_t max_chars, int16_t x, int16_t y, int16_t x_right) {
  return edit_field_with(&shared_field_editor, max_chars, x, y, x_right);
}
