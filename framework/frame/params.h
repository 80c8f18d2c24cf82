// The organizer parameters: one record with key "2" in TRVPARAM.TDB, shared
// by all programs (keycon display, saved video mode, local area code, spare
// word, printer state, mileage rate). No program creates the file; when it
// is missing the settings stay zero and nothing is written.
#pragma once
#include <cstdint>

#include "engine/keyed_db.h"

constexpr const char* PARAMS_FILE = "TRVPARAM.TDB";
constexpr const char* PARAMS_INDEX_FILE = "TRVPARAM.TDX";

// The record's fields: the key (the only indexed field), keycon display,
// video mode, area code, spare word, printer state and mileage rate.
constexpr int16_t PARAMS_FIELD_COUNT = 7;
inline constexpr FieldDef PARAMS_FIELDS[PARAMS_FIELD_COUNT] = {
    {0, 2, FT_STRING, FIELD_KEY | FIELD_UNIQUE, "TRVPARAM.TDX"},
    {2, 2, FT_STRING, 0, ""},
    {4, 2, FT_STRING, 0, ""},
    {6, 4, FT_STRING, 0, ""},
    {10, 2, FT_STRING, 0, ""},
    {12, 2, FT_STRING, 0, ""},
    {14, 3, FT_STRING, 0, ""},
};

void load_parameters();
// Any non-zero argument asks for the digit check of rate and area code.
void save_parameters(int16_t a, int16_t b, int16_t c, int16_t d);
void restore_video_mode();
void draw_rate_box(int16_t kind, int16_t x, int16_t y);
