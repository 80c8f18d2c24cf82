// TORVA10's builds of the key, list and icon prompt painters (plain words in colour 8)
// and its empty phase-menu prompts.
#include "programs/tickler/tickler_build.h"

#include "help/mouse_help.h"

namespace {

constexpr int16_t PLAIN = 8;

}  // namespace

void tickler_draw_key_prompt(int16_t code, int16_t x, int16_t y) { draw_day_program_key_prompt(code, x, y, PLAIN); }

void tickler_draw_list_prompt(int16_t code, int16_t x, int16_t y) { draw_day_program_list_prompt(code, x, y, PLAIN); }

void tickler_draw_icon_prompt(int16_t code, int16_t x, int16_t y) { draw_day_program_icon_prompt(code, x, y, PLAIN); }
