// The panels of the database import utility: its window title, and what the
// two-button dialogs of the import kinds (file not found, bad file name,
// import more) draw inside their own box before the buttons. The dialog
// routine calls the panel painters; the utility itself draws the title.
//
// Every painter here leaves the text alignment left and the line style solid.
#pragma once
#include <cstdint>

struct TextFont;

// A proportional font of the panels with its inter-character value, face 33
// and the horizontal alignment (TXT_LEFT or TXT_CENTER).
void use_panel_font(TextFont* font, int16_t inter, int16_t align);

// One piece of an embossed line: its text, the gap in pixels before it and
// its colour in the second pass.
struct PanelPiece {
  const char* text;
  int16_t gap;
  int16_t second;
};

// Draws the pieces left to right from x, all in colour first, then again one
// pixel to the right in their own colours; the current font, left-aligned.
void draw_embossed_pieces(int16_t x, int16_t y, const PanelPiece* pieces, int count, int16_t first);
// The width of the pieces with their gaps.
int16_t embossed_pieces_width(const PanelPiece* pieces, int count);

// The database name of kind mod 10 into the title caption: 2 "Phone List",
// 3 "Product Manager", 7 "Calendar", 8 "Activity Tickler", every other
// value "Customer List". Returns the caption.
const char* set_import_database_name(int16_t kind);

// Kind below 10: the utility's window with the title "Action Window";
// 11 to 19: the taller status window (the caller draws its title); 10 and
// 20 or more: no frame. Then the database name and "Database Import
// Utility", embossed and centred on x 319/320.
void draw_import_title(int16_t kind, int16_t x, int16_t y);

// Painters called by the dialog with the origin of its buttons.
void draw_error_heading(int16_t x, int16_t y);
void draw_file_not_found_text(int16_t x, int16_t y);
void draw_bad_file_name_text(int16_t x, int16_t y);
// The counts of the last import for program (the database name of
// program mod 10): found, loaded, duplicates and bad records.
void draw_import_counts(int16_t program, int16_t x, int16_t y);
// "Import Another File ?" blinking nine rounds; x is not used.
void draw_import_again_text(int16_t x, int16_t y);
