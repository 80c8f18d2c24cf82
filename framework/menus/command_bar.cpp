// The bottom command bar's drawing: captions, key cells, key caps, labels and
// letter keys, for the layouts of a build's tables.
//
// Drawing a key's label leaves that key's index in bar_key_count, and a
// single letter leaves its index in bar_letter_count: a screen sets the
// layout again before it redraws the whole bar.
#include "framework/menus/command_bar.h"

#include "framework/frame/run_state.h"
#include "framework/windows/paint.h"
#include "platform/display.h"
#include "platform/text.h"
#include "platform/timer.h"

namespace {

// Draws the command bar from the tables of the build it is given, falling back along the chain of
// base builds. bar_show writes the captions and hands over to bar_set_layout, which turns a bar id
// into bar_type and the key counts and draws every key raised. To animate one key, a screen stores
// its code in command_key and calls bar_draw_keys once for each state. The state doubles as a
// pixel offset: 0 is pressed, 3 is raised, moved right and up. Drawing also changes the shared
// counts, so the order of calls matters.
constexpr int16_t STATE_RAISED = 3;

// The label code of a key code: 0 ESC, 1 F10, 2..10 F1..F9, 20 a digit.
int16_t label_of(uint8_t code) {
  if (code == 27) return BAR_LABEL_ESC;
  if (code == 0x44) return BAR_LABEL_F10;
  // F6 is 0x40: 2 + 0x40 - 0x3B gives 7, and bar_draw_key_label then reads FKEYS[7 - 2], "F6".
  if (code >= 0x3B && code <= 0x43) return static_cast<int16_t>(2 + code - 0x3B);
  return BAR_LABEL_DIGIT;
}

const BarLayout* current_layout(const CommandBarBuild* build) { return bar_find_layout(build, bar_type); }

// key_count is the last index, hence the inclusive test; the second bound keeps the loop inside
// the array. Returns -1 when the layout lacks the key.
int16_t key_index(const BarLayout* layout, uint8_t code) {
  for (int16_t i = 0; i <= layout->key_count && i < BAR_MAX_KEYS; ++i)
    if (layout->keys[i].code == code) return i;
  return -1;
}

void draw_label_text(const char* text, int x, int y, int16_t offset) {
  txt_set_font(font_hlv13);
  txt_set_face(32);
  txt_set_inter(1);
  txt_set_align(TXT_LEFT, TXT_TOP);
  // The text contrasts with the face painted by draw_key_cap: colour 5 on the light raised face,
  // 15 on the pressed face of colour 5.
  txt_set_colors(offset == STATE_RAISED ? 5 : 15, 15);
  txt_draw(x + offset, y - offset + 5, text);
}

// One large key at its pressed place: cell, cap and label.
void draw_one_key(const CommandBarBuild* build, const BarLayout* layout, int16_t index, int16_t state) {
  const int x = layout->keys[index].x;
  const int y = layout->base_y;
  // The cell covers the cap in both its raised and pressed places, so clearing it first removes
  // the picture of the other state.
  paint_fill(15, x - 8, y - 7, x + 44, y + 32);
  if (layout->border) {
    gfx_set_color(5);
    gfx_rect(x - 8, y - 7, x + 44, y + 32);
  }
  // With the keycons hidden, an ordinary layout keeps its labels without caps, while a list layout
  // is left with an empty cell. state + 5 gives 5 for pressed and 8 for raised, and draw_key_cap
  // tests only for 5.
  if (keycon_display != KEYCONS_HIDDEN || layout->caps_always)
    draw_bar_key(static_cast<int16_t>(state + 5), static_cast<int16_t>(x + state),
                 static_cast<int16_t>(y - state));
  if (!layout->list || keycon_display != KEYCONS_HIDDEN)
    bar_draw_label(build, 1, state, index, static_cast<int16_t>(x), static_cast<int16_t>(y));
}

void draw_one_letter(int16_t index, int16_t state) {
  // Even indexes go in the left column, odd ones in the right, with rows 17 pixels apart: 'f' is
  // index 5, so x is 327 and y is 112 + 17 * 2 = 146.
  const int x = (index % 2 == 0) ? 63 : 327;
  const int y = 112 + 17 * (index / 2);
  // The small caps rise by 2 pixels, not by the state's 3.
  const int t = state == STATE_RAISED ? 2 : 0;
  paint_fill(15, x - 4, y - 5, x + 19, y + 13);
  draw_letter_key(static_cast<int16_t>(state + 5), static_cast<int16_t>(x + t), static_cast<int16_t>(y - t));
  const char letter[2] = {static_cast<char>('a' + index), '\0'};
  txt_set_font(font_bit5x8);
  txt_set_spacing(2);
  txt_set_face(48);
  txt_set_align(TXT_LEFT, TXT_TOP);
  txt_set_colors(state == STATE_RAISED ? 5 : 15, 15);
  // Narrow letters start one pixel further right to sit centred on the cap.
  const int narrow = (letter[0] == 'i' || letter[0] == 'l') ? 1 : 0;
  txt_draw(x + t + 3 + narrow, y - t + 1, letter);
}

void end_pause(int16_t state) { tmr_delay_ticks(state == 0 ? 9 : 5); }

}  // namespace

namespace {

// Offsets from the cap's top left corner. They fit a cap of 30 by 22 only, so a change to the size
// in BAR_KEY needs new points.
const int16_t BAR_KEY_CORNERS[][2] = {{28, 0}, {29, 0}, {30, 0}, {29, 1},  {30, 1},  {30, 2},  {0, 0},
                                      {1, 0},  {2, 0},  {0, 1},  {0, 22},  {1, 22},  {2, 22},  {0, 20},
                                      {0, 21}, {28, 22}, {29, 22}, {30, 22}, {30, 20}, {30, 21}};
const int16_t LETTER_KEY_CORNERS[][2] = {{1, 1}, {8, 0}, {9, 0}, {10, 0}, {9, 1}, {10, 1}, {10, 2}, {0, 0},
                                         {1, 0}, {2, 0}, {0, 1}, {0, 2},  {0, 8}, {1, 8},  {2, 8},  {0, 6},
                                         {0, 7}, {8, 8}, {9, 8}, {10, 8}, {10, 6}, {10, 7}};

// The picture of a raised key cap: the cap (x, y)-(x + width, y + height)
// on a plate that reaches `depth` pixels past it at each side, with bevels
// at the sides and under it and the cap's corners rounded off in colour 7.
struct KeyCapShape {
  const int16_t (*corners)[2];
  size_t corner_count;
  int16_t width, height, depth;
  int16_t plate_top, shade_top, plate_bottom;   // rows below y
  // bottom_rows counts the widening lines under the cap, side_length is the height of each side
  // line, and top_left is where the top edge line starts.
  int16_t bottom_rows, side_length, top_left;
};

const KeyCapShape BAR_KEY = {BAR_KEY_CORNERS, sizeof(BAR_KEY_CORNERS) / sizeof(BAR_KEY_CORNERS[0]),
                             30, 22, 7, 12, 21, 31, 9, 19, 2};
const KeyCapShape LETTER_KEY = {LETTER_KEY_CORNERS, sizeof(LETTER_KEY_CORNERS) / sizeof(LETTER_KEY_CORNERS[0]),
                                10, 8, 3, 5, 4, 11, 4, 6, 3};

// Later fills cover earlier ones: plate, shaded lower part, face, then corners and bevels in
// colour 7. Changing the order would hide the finer parts.
void draw_key_cap(const KeyCapShape& k, int16_t colour, int x, int y) {
  const int right = x + k.width;
  gfx_set_line_style(0xFFFF);
  paint_fill(15, x - k.depth, y + k.plate_top, right + k.depth, y + k.plate_bottom);
  paint_fill(10, x - k.depth, y + k.shade_top, right + k.depth, y + k.plate_bottom);
  paint_fill(colour == 5 ? 5 : 15, x, y, right, y + k.height);
  gfx_set_color(7);
  paint_points(k.corners, static_cast<int>(k.corner_count), x, y);
  // Each row is one pixel longer at both ends. On the large key the last row, j = 8, runs from x -
  // 7 to right + 7, exactly the plate's edges.
  for (int j = 0; j < k.bottom_rows; ++j)
    gfx_line(x + 1 - j, y + k.height + 1 + j, right - 1 + j, y + k.height + 1 + j);
  for (int i = 1; i <= k.depth; ++i) {
    gfx_line(x - i, y + i, x - i, y + k.side_length + i);
    gfx_line(right + i, y + i, right + i, y + k.side_length + i);
  }
  gfx_line(x + k.top_left, y, right - 3, y);
}

}  // namespace

void draw_bar_key(int16_t colour, int16_t x, int16_t y) { draw_key_cap(BAR_KEY, colour, x, y); }

void draw_letter_key(int16_t colour, int16_t x, int16_t y) { draw_key_cap(LETTER_KEY, colour, x, y); }

// A build's own rows are searched before its base's, so a row of the same type replaces the
// inherited one. Returns null when no build in the chain has the type.
const BarLayout* bar_find_layout(const CommandBarBuild* build, int16_t type) {
  for (; build != nullptr; build = build->base)
    for (int16_t i = 0; i < build->layout_count; ++i)
      if (build->layouts[i].type == type) return &build->layouts[i];
  return nullptr;
}

namespace {

const BarId* find_bar_id(const CommandBarBuild* build, int16_t bar_id) {
  for (; build != nullptr; build = build->base)
    for (int16_t i = 0; i < build->id_count; ++i)
      if (build->ids[i].bar_id == bar_id) return &build->ids[i];
  return nullptr;
}

// The captions of a bar id: on a list, whatever the screen code.
const BarCaptionRow* find_captions(const CommandBarBuild* build, int16_t bar_id, int16_t list) {
  for (; build != nullptr; build = build->base)
    for (int16_t i = 0; i < build->caption_count; ++i) {
      const BarCaptionRow& row = build->captions[i];
      // A list takes the first row with its bar id, so one row serves every list screen.
      if (row.bar_id == bar_id && (row.screen_code == screen_code || list)) return &row;
    }
  return nullptr;
}

}  // namespace

// An unknown bar id is treated as a non-list bar, and the layout call still follows and draws with
// whatever bar_type already holds.
void bar_show(const CommandBarBuild* build, int16_t bar_id) {
  shown_bar_id = bar_id;
  const BarId* id = find_bar_id(build, bar_id);
  const int16_t list = id ? id->list : 0;
  if (!(list && keycon_display == KEYCONS_HIDDEN)) {
    txt_set_font(font_bit5x8);
    txt_set_spacing(6);
    txt_set_face(list ? 49 : 48);
    txt_set_align(TXT_LEFT, TXT_TOP);
    txt_set_colors(list ? 5 : 13, 15);
    if (const BarCaptionRow* row = find_captions(build, bar_id, list))
      for (const BarCaption& c : row->captions)
        if (c.text) txt_draw(c.x, 291, c.text);
  }
  bar_set_layout(build, bar_id);
}

// For an unknown id only the letter count is reset; layout and key count stay as they were. Bar
// 11, for example, sets type 30 with last index 4, but on screen 912 type 14 with last index 6.
void bar_set_layout(const CommandBarBuild* build, int16_t bar_id) {
  bar_letter_count = -2;
  if (const BarId* id = find_bar_id(build, bar_id)) {
    bar_type = id->type;
    bar_key_count = id->key_count;
    for (int16_t s : id->alt_screens) {
      // Zero only pads alt_screens, so it must not match a screen code of 0.
      if (s != 0 && s == screen_code) {
        bar_type = id->alt_type;
        bar_key_count = id->alt_key_count;
      }
    }
    if (id->list && run_mode != RUN_MODE_EVENT_TRANSFER) bar_letter_count = 15;
  }
  bar_draw_keys(build, 1, STATE_RAISED);
}

// Only all == 1 draws the whole bar; any other value draws the key in command_key. The pause comes
// even when nothing is drawn.
void bar_draw_keys(const CommandBarBuild* build, int16_t all, int16_t state) {
  const BarLayout* layout = current_layout(build);
  if (!layout) {
    end_pause(state);
    return;
  }
  if (all == 1) {
    // Copied because drawing a label overwrites bar_key_count with that key's index: a loop
    // testing the global would stop after key 0.
    const int16_t last = bar_key_count;
    for (int16_t i = 0; i <= last && i < BAR_MAX_KEYS; ++i) draw_one_key(build, layout, i, state);
    if (layout->list && bar_letter_count > 0 && bar_letters_off != 20)
      for (int16_t i = 0; i <= bar_letter_count && i < 16; ++i) draw_one_letter(i, state);
  } else if (command_key >= 'a' && command_key <= 'p') {
    if (layout->list && bar_letters_off != 20) {
      const int16_t index = static_cast<int16_t>(command_key - 'a');
      draw_one_letter(index, state);
      // After a single letter other than 'i' or 'l', the -2 means a whole-bar draw shows no large
      // keys until the layout is set again.
      if (command_key != 'i' && command_key != 'l') {
        bar_letter_count = index;
        bar_key_count = -2;
      }
    }
  } else {
    const int16_t index = key_index(layout, command_key);
    if (index >= 0) draw_one_key(build, layout, index, state);
  }
  end_pause(state);
}

// Returns the key's pressed x, or 0 when there is no layout or no such key. When all is 0, the
// index argument is ignored and command_key is looked up instead.
int16_t bar_key_x(const CommandBarBuild* build, int16_t all, int16_t index) {
  const BarLayout* layout = current_layout(build);
  if (!layout) return 0;
  if (all == 0) index = key_index(layout, command_key);
  if (index < 0 || index >= BAR_MAX_KEYS || index > layout->key_count) return 0;
  return layout->keys[index].x;
}

void bar_draw_label(const CommandBarBuild* build, int16_t all, int16_t state, int16_t index, int16_t x,
                    int16_t y) {
  const BarLayout* layout = current_layout(build);
  if (!layout) return;
  if (all == 0) index = key_index(layout, command_key);
  if (index < 0 || index >= BAR_MAX_KEYS || index > layout->key_count) return;
  const uint8_t code = layout->keys[index].code;
  const int16_t label = label_of(code);
  if (label == BAR_LABEL_DIGIT) {
    // The digit comes from the layout, not from command_key, so drawing the whole bar shows each
    // key's own digit.
    const char digit[2] = {static_cast<char>(code), '\0'};
    draw_label_text(digit, x + 11, y, state);
  } else {
    bar_draw_key_label(label, x, y, state);
  }
  bar_key_count = index;
}

// Shorter labels start further right, which keeps them near the middle of the cap. A digit label
// is drawn only while command_key holds a digit.
void bar_draw_key_label(int16_t label, int16_t x, int16_t y, int16_t offset) {
  static const char* const FKEYS[] = {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9"};
  if (label == BAR_LABEL_ESC) {
    draw_label_text("ESC", x + 3, y, offset);
  } else if (label == BAR_LABEL_F10) {
    draw_label_text("F10", x + 5, y, offset);
  } else if (label >= 2 && label <= 10) {
    draw_label_text(FKEYS[label - 2], x + 8, y, offset);
  } else if (label == BAR_LABEL_DIGIT && command_key >= '0' && command_key <= '9') {
    const char digit[2] = {static_cast<char>(command_key), '\0'};
    draw_label_text(digit, x + 11, y, offset);
    // In the digit layouts ESC is index 0, so the digit's value is also its key index: '3' is key
    // 3.
    bar_key_count = static_cast<int16_t>(command_key - '0');
  }
}
