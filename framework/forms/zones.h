// Mouse zones: inclusive pixel rectangles tested in a fixed order, the
// first that holds the pointer winning; the prompts shown over a table of
// zones while the pointer rests on one; the click read when its button has
// gone up; and the press flash of the bar key a click or key chose.
#pragma once
#include <cstdint>

struct Zone {
  int16_t x1, y1, x2, y2;
};

constexpr bool zone_holds(const Zone& z, int16_t x, int16_t y) {
  return x >= z.x1 && x <= z.x2 && y >= z.y1 && y <= z.y2;
}

// The index of the first entry of `table` whose `zone` holds (x, y), or -1.
template <typename Entry>
int zone_under(const Entry* table, int count, int16_t x, int16_t y) {
  for (int i = 0; i < count; ++i)
    if (zone_holds(table[i].zone, x, y)) return i;
  return -1;
}

// A zone that shows a prompt, with the corner of the prompt's box.
struct ZonePrompt {
  Zone zone;
  int16_t code;
  int16_t box_x, box_y;
};

// The prompts of a table of zones, hover state first_state + the index of
// the zone whose prompt is shown (0 none). While none is shown and no key
// waits, the prompt of the zone under the pointer opens; while one is
// shown, it is erased once the pointer has left its zone and no key waits.
// Returns the new hover state; a state outside the table is left as it is.
int16_t hover_prompt_zones(const ZonePrompt* zones, int count, int16_t first_state, int16_t x, int16_t y,
                           int16_t hover);

// A left click counts when the driver reports its release; the click is
// where the button went up. False when no release is reported.
bool take_click(int16_t* x, int16_t* y);
// The same for the right button.
bool take_right_click(int16_t* x, int16_t* y);

// Waits until the left button has gone up and takes its release (a tap's
// release already taken counts as gone up).
void wait_for_release();

// The two-step press animation of the bar key of command_key.
void flash_bar_key();
