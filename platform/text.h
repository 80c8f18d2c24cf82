// The text kit: bitmap fonts from .GFT files and text output on the active page.
// Text is transparent: only glyph pixels are set, in the foreground colour.
// Face bit 0x10 means fixed pitch (spacing is every character's advance);
// otherwise each character advances by its own width plus the inter value,
// and a spacing given for a proportional face counts as an inter value.
// Other face bits do not change the output. Horizontal alignment 1 left,
// 2 centred (x less half the string width, integer division); vertical
// alignment 8 puts the top of the characters at y (every vertical value
// does). The background colour is kept but never painted.
#pragma once
#include <cstdint>

constexpr int TXT_LEFT = 1;
constexpr int TXT_CENTER = 2;
constexpr int TXT_TOP = 8;

struct TextFont;   // opaque, owned by the text kit

TextFont* txt_load_font(const char* file_name);   // nullptr when missing or damaged
void txt_free_font(TextFont* font);

void txt_set_font(TextFont* font);
void txt_set_colors(int foreground, int background);
void txt_set_spacing(int spacing);
void txt_set_inter(int inter);
void txt_set_face(int face);
void txt_set_align(int horizontal, int vertical);
void txt_set_clip(int x1, int y1, int x2, int y2);   // inclusive; whole screen by default
void txt_clear_clip();

int txt_string_width(const char* text);          // in pixels with the current settings
int txt_font_height();
void txt_draw(int x, int y, const char* text);   // one text-log line per call
