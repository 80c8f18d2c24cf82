// The shared build's table of the field editor.
#include "framework/forms/field_editor_table.h"

namespace {

const EditorScreenRow SCREENS[] = {DAY_SCREEN_ROW};

}  // namespace

const FieldEditorBuild shared_field_editor = {
    .bar_zones = SHARED_BAR_ZONES,
    .bar_zone_count = table_count(SHARED_BAR_ZONES),
    .digit_screens = SHARED_DIGIT_SCREENS,
    .digit_screen_count = table_count(SHARED_DIGIT_SCREENS),
    .screens = SCREENS,
    .screen_count = table_count(SCREENS),
    .ignored_hot_key = 0,
};
