// The pieces every "Select ... Menu" list of sixteen entries shares: where
// the entries are pressed, the click taken from the driver's release counts,
// the bar key animation and the hover prompts of the entries, the bar keys,
// the scroll bar and the header.
#pragma once
#include <cstdint>

struct FieldDef;

// The head of a list screen: the title on its plate (centred at centre_x,
// y 50), the Mouse Help icon, the bottom command bar 5 and the keycons of
// the current display; screen_code 99.
void draw_list_screen_header(const char* title, int16_t centre_x);
// The scroll bars' words for a list that starts at its first group.
void reset_list_scroll_state();
// The records of a keyed database read under a read lock (0 when it cannot
// be opened or locked); draws the found badge.
int32_t count_list_records(const char* file, int16_t field_count, const FieldDef* fields);

// The group of sixteen entries the thumbs stand on (1 = entries 1 to 16):
// 111 x list_page + (list_thumb_y - 110).
int32_t shown_list_group();
// True when the group shown holds the list's last entry.
bool last_list_group_shown(int32_t count);
// A thumb dragged below the last group goes back to it on the main bar at
// main_x, so that a list that holds entries never shows an empty group.
void clamp_to_last_list_group(int32_t count, int16_t main_x);

// The entry (0..15) under a press, -1 for none: left column x 62..290,
// right column x 326..554, row r from y 110 + 17r to 123 + 17r.
int16_t list_entry_at(int16_t x, int16_t y);

// A click of either button counts when its release is reported; the click
// is where the button went up. button: 0 left, 1 right.
bool take_list_click(int16_t* x, int16_t* y, int16_t* button);

// The bar key of `code` drawn pressed then raised, while the keycons show.
void animate_list_key(uint8_t code);

enum class ListHoverKind { NONE, ENTRY, KEYS, BAR, HEADER };

struct ListHover {
  ListHoverKind kind;
  int16_t state;   // the prompt code shown, 0 none
};

void erase_list_prompt(ListHover* hover);

// Hover prompts while mouse help is on: the entries (300 + 10 x column +
// row + 1 at (245, 145) with the letter prompt), the four bar keys with the
// codes given (Esc, F4, F6, F10), the main scroll bar of a list longer than
// sixteen and the header icons.
void hover_list_screen(ListHover* hover, int16_t x, int16_t y, int32_t count, const int16_t key_codes[4]);

// The prompt codes of a list: the entries' base (300 names, 320 dates; the
// code is base + 10 x column + row + 1), the four bar keys and the scroll
// bar's up arrow, track and down arrow.
struct ListPromptCodes {
  int16_t entry_base;
  int16_t keys[4];
  int16_t bar[3];
};
void hover_list_screen_codes(ListHover* hover, int16_t x, int16_t y, int32_t count, const ListPromptCodes& codes);
