// The shared build's differences of the field editor: the bar keys it maps
// to codes, by layout, the screens that take only digits, and the screen
// rows of the mouse zones every program has (the calendar and tickler day
// screens, which open over any form). A program's own table is these plus
// its differences, usually rows of its own screens.
#pragma once
#include "framework/forms/field_editor.h"

inline constexpr BarKeyZone SHARED_BAR_ZONES[] = {
    {4, KEY_ESC, 100, 144}, {4, KEY_F2, 232, 276}, {4, KEY_F3, 364, 408}, {4, KEY_F10, 496, 540},
    {5, KEY_F6, 298, 342},
    {8, KEY_ESC, 219, 263}, {8, KEY_F10, 364, 408},
    {14, KEY_ESC, 45, 89}, {14, KEY_F1, 128, 172}, {14, KEY_F2, 212, 256}, {14, KEY_F4, 294, 338},
    {14, KEY_F8, 376, 420}, {14, KEY_F9, 460, 504}, {14, KEY_F10, 544, 588},
    {30, KEY_ESC, 74, 118}, {30, KEY_F2, 184, 228}, {30, KEY_F8, 294, 338}, {30, KEY_F9, 404, 448},
    {30, KEY_F10, 514, 558},
    {40, KEY_ESC, 164, 208}, {40, KEY_F2, 259, 303}, {40, KEY_F8, 354, 398}, {40, KEY_F9, 449, 493},
    {40, KEY_F10, 544, 588},
    {45, KEY_ESC, 135, 179}, {45, KEY_F1, 206, 250}, {45, KEY_F2, 277, 321}, {45, KEY_F4, 348, 392},
    {45, KEY_F8, 419, 463}, {45, KEY_F9, 490, 534}, {45, KEY_F10, 561, 605},
    {54, KEY_ESC, 61, 105}, {54, KEY_F2, 156, 200}, {54, KEY_F7, 251, 295}, {54, KEY_F8, 346, 390},
    {54, KEY_F9, 441, 485}, {54, KEY_F10, 536, 580},
    {55, KEY_ESC, 39, 84}, {55, KEY_F1, 113, 157}, {55, KEY_F2, 187, 231}, {55, KEY_F4, 261, 305},
    {55, KEY_F7, 335, 379}, {55, KEY_F8, 409, 453}, {55, KEY_F9, 483, 527}, {55, KEY_F10, 557, 601},
};

inline constexpr int16_t SHARED_DIGIT_SCREENS[] = {1111, 2222, 7777, 8888};

// The day screens' line picks and prompts.
inline constexpr EditorScreenRow DAY_SCREEN_ROW = {editor_click_day_lines, editor_hover_day_screens};
// The planner's phase-screen field picks and prompts.
inline constexpr EditorScreenRow PHASE_FIELDS_ROW = {editor_click_phase_fields, editor_hover_phase_fields};

template <typename T, int N>
constexpr int16_t table_count(const T (&)[N]) {
  return static_cast<int16_t>(N);
}

// The shared bar zones and digit-only screens with a program's screen rows
// (and the accessory hot key it does not take, 0 none).
template <int N>
constexpr FieldEditorBuild editor_table_with(const EditorScreenRow (&screens)[N], uint8_t ignored_hot_key = 0) {
  return {
      .bar_zones = SHARED_BAR_ZONES,
      .bar_zone_count = table_count(SHARED_BAR_ZONES),
      .digit_screens = SHARED_DIGIT_SCREENS,
      .digit_screen_count = table_count(SHARED_DIGIT_SCREENS),
      .screens = screens,
      .screen_count = static_cast<int16_t>(N),
      .ignored_hot_key = ignored_hot_key,
      .extended_key = nullptr,
  };
}
