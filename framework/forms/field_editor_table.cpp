// The shared build's table of the field editor.
#include "framework/forms/field_editor_table.h"

namespace {

const EditorScreenRow SCREENS[] = {DAY_SCREEN_ROW};

}  // namespace

const FieldEditorBuild shared_field_editor = {
    SHARED_BAR_ZONES, table_count(SHARED_BAR_ZONES),
    SHARED_DIGIT_SCREENS, table_count(SHARED_DIGIT_SCREENS),
    SCREENS, table_count(SCREENS),
};
