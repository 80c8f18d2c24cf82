// The rows of the message catalogue and the routine that shows a row.
// Each program's build of show_message passes its own catalogue (a list of
// row tables searched in order, so a build can put its own rows in front of
// shared ones).
#pragma once
#include <cstdint>

#include "framework/windows/screen.h"

constexpr int MESSAGE_LINES = 4;
constexpr int LINE_PIECES = 4;

// One line of a row, centred on the box's middle; pieces of one line are
// centred as one. dy is relative to the box's top.
struct MessageLine {
  int16_t dy;
  int16_t style;   // STYLE_LINE, STYLE_BODY or STYLE_HEADING; 0 ends the lines
  int16_t inter;
  TextPiece pieces[LINE_PIECES];
};

// Row flags.
constexpr uint8_t MSG_STAYS_OPEN = 0x01;      // busy notice: "Please Wait", hourglass, box left open
constexpr uint8_t MSG_STATUS_TITLE = 0x02;    // "Status Window" instead of "Action Window"
constexpr uint8_t MSG_EXTRA_BELLS = 0x04;     // the row's own two bells
constexpr uint8_t MSG_NO_SELECTION = 0x08;    // lines of draw_no_selection_text
constexpr uint8_t MSG_NOT_INFLUENCER = 0x10;  // lines of draw_not_influencer_text
constexpr uint8_t MSG_DATE_RANGE = 0x20;      // lines of the build's date-range painter

struct MessageRow {
  int16_t code;
  int16_t nav;     // the row holds only for this nav_code (0: any)
  uint8_t flags;
  MessageLine lines[MESSAGE_LINES];
  int16_t program = 0;   // the row holds only while program_number is this (0: any)
};

struct MessageTable {
  const MessageRow* rows;
  int count;
};

struct MessageCatalogue {
  const MessageTable* tables;
  int count;
  // The painter of the rows flagged MSG_DATE_RANGE (box corner, code);
  // nullptr draws nothing.
  void (*draw_date_range_text)(int16_t box_x, int16_t box_y, int16_t code) = nullptr;
};

// The start message of a build: the program names shown after "Error " +
// "Starting the" (code 0 names the organizer's main menu), and whether the
// mileage prompts 197 to 199 carry their own lines.
struct DbName;
struct StartMessageBuild {
  const DbName* programs;
  int program_count;
  bool mileage_prompts;
};
void show_start_message_from(const StartMessageBuild* build, int16_t code);

// Shows code from the catalogue: box, title, lines, then the busy notice,
// the confirm question or the Any Key wait; code 100 closes the box.
void show_message_from(const MessageCatalogue* catalogue, int16_t code);

// Draws a row's lines centred on centre_x, each at top_y + its dy.
void draw_message_lines(const MessageRow* row, int16_t centre_x, int16_t top_y);

// Confirm questions wait with Yes / No, Save / Exit or Save / Print.
int is_confirm_code(int16_t code);

// ---- Row builders for the common layouts ----
constexpr int16_t INK = COLOUR_TEXT;
constexpr int16_t RED_INK = COLOUR_RED;

// "Creating" / "Loading the" / "Returning To", the red name, the last line.
constexpr MessageRow busy_row(int16_t code, const char* top, const char* name, const char* bottom) {
  return {code, 0, MSG_STAYS_OPEN,
          {{16, STYLE_LINE, 3, {{top, INK}}}, {32, STYLE_LINE, 3, {{name, RED_INK}}}, {48, STYLE_LINE, 3, {{bottom, INK}}}}};
}

// "Loading " and the red name on the first line, then two more lines.
constexpr MessageRow loading_row(int16_t code, const char* name, TextPiece second_a, TextPiece second_b,
                                 const char* bottom) {
  return {code, 0, MSG_STAYS_OPEN,
          {{16, STYLE_LINE, 3, {{"Loading ", INK}, {name, RED_INK}}},
           {32, STYLE_LINE, 3, {second_a, second_b}},
           {48, STYLE_LINE, 3, {{bottom, INK}}}}};
}

// "Error" heading over two lines at +33 and +50.
constexpr MessageRow error_row(int16_t code, MessageLine second, MessageLine third) {
  return {code, 0, 0, {{13, STYLE_HEADING, 3, {{"Error", RED_INK}}}, second, third}};
}

constexpr MessageLine line_at(int16_t dy, TextPiece a, TextPiece b = {}, TextPiece c = {}, TextPiece d = {}) {
  return {dy, STYLE_LINE, 3, {a, b, c, d}};
}

// "No " + red subject (+ more) over a second line, with the row's bells.
constexpr MessageRow none_on_file_row(int16_t code, MessageLine first, MessageLine second) {
  return {code, 0, MSG_EXTRA_BELLS, {first, second}};
}
