// The organizer parameters: one record with key "2" in TRVPARAM.TDB, shared
// by all programs (keycon display, saved video mode, local area code, spare
// word, printer state, mileage rate). No program creates the file; when it
// is missing the settings stay zero and nothing is written.
#pragma once
#include <cstdint>

constexpr const char* PARAMS_FILE = "TRVPARAM.TDB";

void load_parameters();
// Any non-zero argument asks for the digit check of rate and area code.
void save_parameters(int16_t a, int16_t b, int16_t c, int16_t d);
void restore_video_mode();
void draw_rate_box(int16_t kind, int16_t x, int16_t y);
