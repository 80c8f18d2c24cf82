// The scroll bars of the list screens (the main bar at x 600, the page bar at
// x 25 for long lists), their hover prompts, the prompts of a list screen's
// bottom keycons and the prompt box that explains how to pick an entry.
#pragma once
#include <cstdint>

// A list longer than the main bar can reach (111 groups of 16) gets the page
// bar as well.
constexpr int32_t LIST_GROUPS_PER_PAGE = 111;
constexpr int32_t LONG_LIST_ENTRIES = LIST_GROUPS_PER_PAGE * 16;

int16_t list_is_long(int32_t entry_count);
int16_t list_last_page(int32_t entry_count);

void draw_scroll_bar_frame(int16_t x);
// The frame of a scroll bar at x whose track runs from top to top + track,
// with its arrow boxes of 15 pixels above and below.
void draw_scroll_bar_box(int16_t x, int16_t top, int16_t track);

// Repaints the track around the bar's previous thumb and draws the thumb;
// returns 1 when a highlighted thumb was asked at an end of the track.
int16_t draw_scroll_thumb(int16_t mode, int16_t x);

void scroll_list_up(int16_t x, int16_t y, int16_t main_x, int16_t page_x, int32_t entry_count);
void scroll_list_down(int16_t x, int16_t y, int16_t main_x, int16_t page_x, int32_t entry_count);

// Follows the pointer while the left button holds the thumb: 0 when it was
// dragged to an end of its track, 9999 otherwise.
int16_t drag_scroll_thumb(int16_t x, int16_t y, int16_t main_x, int16_t page_x);

void refresh_scroll_lists(int16_t main_x, int16_t page_x);

int16_t hover_scroll_bar(int16_t x, int16_t y, int16_t state, int16_t up_code, int16_t bar_code,
                         int16_t down_code);
int16_t hover_four_keycons(int16_t x, int16_t y, int16_t state, int16_t c1, int16_t c2, int16_t c3,
                           int16_t c4);
int16_t hover_five_keycons(int16_t x, int16_t y, int16_t state, int16_t c1, int16_t c2, int16_t c3,
                           int16_t c4, int16_t c5);

void show_letter_prompt(int16_t code, int16_t unused, int16_t x, int16_t y);
