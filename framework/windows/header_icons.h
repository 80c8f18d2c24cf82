// The header switches of the list and menu screens (Mouse Help icon,
// keycon-display keycon, help keycon and the restore keycon), and the small
// counters of the list and loading screens.
#pragma once
#include <cstdint>

// Hover state: 0 none, 46 Mouse Help, 47 keycon display, 48 restore keycon,
// 49 help keycon (the prompt code shown). Returns the new state.
int16_t hover_header_icons(int16_t x, int16_t y, int16_t state);

// help_state: 0 mouse help off, 10 on; returns the new one.
int16_t click_header_icons(int16_t x, int16_t y, int16_t help_state);

// "n Records Found" centred on centre_x.
void draw_found_badge(int32_t count, int16_t centre_x, int16_t y);

void play_loading_animation();

// Moves the progress dot (steps 0..9) or adds an animation dot (10 and
// above; 100 and above use the lower box) and counts one more record.
int32_t advance_load_progress(int16_t step);

void draw_records_loaded_label(int32_t count, int16_t x, int16_t y);
