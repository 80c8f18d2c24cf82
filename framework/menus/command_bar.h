// The bottom command bar: a row of large key caps with a caption above each,
// and on the select lists sixteen small letter keys "a" to "p". The bar only
// draws: the screens find the clicked key themselves, store its code in
// command_key and ask the bar to animate it.
//
// A program's build of the bar is the shared drawing below plus its own
// tables (key layouts, bar ids, captions) and the family's entry points that
// hand them over; the shared build's tables are in command_bar_table.cpp.
#pragma once
#include <cstdint>

// ---- The family's entry points (one definition per build) ----
void show_command_bar(int16_t bar_id);
void set_command_bar_layout(int16_t bar_id);
void draw_command_keys(int16_t all, int16_t state);    // state 0 pressed, 3 raised
int16_t bar_key_x_under_20(int16_t all, int16_t index);
int16_t bar_key_x_from_20(int16_t all, int16_t index);
void draw_bar_label_under_14(int16_t all, int16_t state, int16_t index, int16_t x, int16_t y);
void draw_bar_label_from_14(int16_t all, int16_t state, int16_t index, int16_t x, int16_t y);
// label 0 "ESC", 1 "F10", 2..10 "F1".."F9", 20 the digit in command_key.
void draw_key_label(int16_t label, int16_t x, int16_t y, int16_t offset);

// ---- Painters, the same in every build ----
// colour 5 paints the face pressed, any other value raised.
void draw_bar_key(int16_t colour, int16_t x, int16_t y);
void draw_letter_key(int16_t colour, int16_t x, int16_t y);

// ---- A build's tables ----
constexpr int BAR_MAX_KEYS = 8;
constexpr int16_t BAR_LABEL_ESC = 0;
constexpr int16_t BAR_LABEL_F10 = 1;
constexpr int16_t BAR_LABEL_DIGIT = 20;

// One large key: its code (as in command_key) and its pressed x.
struct BarKey {
  uint8_t code;
  int16_t x;
};

// A key layout (`bar_type`). list: the select lists' layout (letter keys,
// labels only while the keycons are shown); caps_always: key caps drawn even
// while the keycons are hidden.
struct BarLayout {
  int16_t type;
  int16_t key_count;   // index of the last key
  int16_t base_y;
  int16_t border;
  int16_t list;
  int16_t caps_always;
  BarKey keys[BAR_MAX_KEYS];
};

// What a bar id sets: its layout, another one on a few screen codes, and
// whether it is the select lists' bar (letters unless in event transfer,
// list caption style, no captions while the keycons are hidden).
struct BarId {
  int16_t bar_id;
  int16_t type;
  int16_t key_count;
  int16_t alt_screens[5];
  int16_t alt_type;
  int16_t alt_key_count;
  int16_t list;
};

struct BarCaption {
  const char* text;
  int16_t x;
};

// The captions of a bar id on one screen code, left to right.
struct BarCaptionRow {
  int16_t bar_id;
  int16_t screen_code;
  BarCaption captions[BAR_MAX_KEYS];
};

// A build's own tables; what they do not hold is taken from the base
// build's (nullptr: none), so that a build names only its differences.
struct CommandBarBuild {
  const BarLayout* layouts;
  int16_t layout_count;
  const BarId* ids;
  int16_t id_count;
  const BarCaptionRow* captions;
  int16_t caption_count;
  const CommandBarBuild* base;
};

// The shared build's tables.
extern const CommandBarBuild shared_command_bar;

// ---- The shared drawing, given a build ----
const BarLayout* bar_find_layout(const CommandBarBuild* build, int16_t type);
void bar_show(const CommandBarBuild* build, int16_t bar_id);
void bar_set_layout(const CommandBarBuild* build, int16_t bar_id);
void bar_draw_keys(const CommandBarBuild* build, int16_t all, int16_t state);
int16_t bar_key_x(const CommandBarBuild* build, int16_t all, int16_t index);
void bar_draw_label(const CommandBarBuild* build, int16_t all, int16_t state, int16_t index, int16_t x,
                    int16_t y);
void bar_draw_key_label(int16_t label, int16_t x, int16_t y, int16_t offset);
