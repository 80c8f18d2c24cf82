// TORVA9's builds of the key, list and icon prompt painters (plain words in colour 5, as the help routines draw them)
// and its empty phase-menu prompts.
#include "programs/calendar/calendar_build.h"

#include "help/mouse_help.h"

namespace {

constexpr int16_t PLAIN = 5;

}  // namespace

void calendar_draw_key_prompt(int16_t code, int16_t x, int16_t y) { draw_day_program_key_prompt(code, x, y, PLAIN); }

void calendar_draw_list_prompt(int16_t code, int16_t x, int16_t y) { draw_day_program_list_prompt(code, x, y, PLAIN); }

void calendar_draw_icon_prompt(int16_t code, int16_t x, int16_t y) { draw_day_program_icon_prompt(code, x, y, PLAIN); }
