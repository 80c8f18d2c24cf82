// The shared build's table of the field editor.
#include "framework/forms/field_editor_table.h"

namespace {

const EditorScreenRow SCREENS[] = {DAY_SCREEN_ROW};

}  // namespace

const FieldEditorBuild shared_field_editor = editor_table_with(SCREENS);
