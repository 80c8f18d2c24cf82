// The texts of the plan report. An item line is two blanks, the label,
// blanks up to the phase's value column and the item's text; an empty item
// leaves the line ending in those blanks. The layout of every phase body is a
// table of lines; the one-phase and the all-phases reports differ only in the
// blank lines between the groups.
#include <cctype>
#include <cstdio>
#include <cstring>

#include "framework/frame/run_state.h"
#include "programs/planner/phase_screens.h"
#include "programs/planner/plan_records.h"
#include "programs/planner/plan_report.h"

namespace {

const int value_columns[PHASE_COUNT] = {27, 55, 54, 45, 43};
constexpr int NAME_LINE_LIMIT = 61;   // characters of the customer line before it wraps
constexpr int NAME_WRAP_INDENT = 19;

// One line of a phase body: a labelled item, a continuation item (label
// null, set -1) or a run of blank lines (field 0).
struct BodyLine {
  int16_t set, label;   // phase_item_label (label, set); set -1: no label
  int16_t field, item;  // record field and item; field 0: blank lines
  int16_t blanks;       // blank lines, or a separator class (below) when negative
};

// Separator classes: the blank lines after a group differ between the one-
// phase report (first value) and the all-phases report (second value).
constexpr int16_t SEP_GROUP = -1;       // 2 / 1
constexpr int16_t SEP_LAST = -2;        // 0 / 2 (end of the Prospect body)
constexpr int16_t SEP_NAMES_END = -3;   // 2 / 1
constexpr int16_t SEP_CHECK_LAST = -4;  // 2 / 3 (Verify and Commit)

int16_t separator_blanks(int16_t blanks, bool all) {
  switch (blanks) {
    case SEP_GROUP: return all ? 1 : 2;
    case SEP_LAST: return all ? 2 : 0;
    case SEP_NAMES_END: return all ? 1 : 2;
    case SEP_CHECK_LAST: return all ? 3 : 2;
    default: return blanks;
  }
}

constexpr BodyLine END = {0, 0, -1, 0, 0};

const BodyLine prospect_body[] = {
    {-2, 0, 1, 1, 0},  {-1, 0, 1, 2, 0},  {-1, 0, 1, 3, 0},         {-1, 0, 1, 4, 0},
    {-1, 0, 1, 5, 0},  {-1, 0, 1, 6, 0},  {0, 0, 0, 0, SEP_GROUP},  {1, 2, 1, 7, 0},
    {0, 0, 0, 0, SEP_GROUP},  {1, 3, 1, 8, 0},  {1, 4, 1, 9, 0},    {0, 0, 0, 0, SEP_GROUP},
    {1, 5, 1, 10, 0}, {1, 6, 1, 11, 0},  {0, 0, 0, 0, SEP_GROUP},  {1, 7, 1, 12, 0},
    {1, 8, 1, 13, 0}, {0, 0, 0, 0, SEP_GROUP},  {1, 9, 1, 14, 0},  {1, 10, 1, 15, 0},
    {0, 0, 0, 0, SEP_LAST},  END,
};

// set -3 stands for the literal label "Names:".
const BodyLine qualify_body[] = {
    {2, 0, 2, 1, 0},  {0, 0, 0, 0, SEP_GROUP},  {2, 1, 2, 2, 0}, {0, 0, 0, 0, SEP_GROUP},
    {2, 2, 2, 3, 0},  {0, 0, 0, 0, SEP_GROUP},  {2, 3, 2, 4, 0}, {0, 0, 0, 0, SEP_GROUP},
    {2, 4, 2, 5, 0},  {0, 0, 0, 0, 1},          {-3, 0, 3, 1, 0}, {-1, 0, 3, 2, 0},
    {-1, 0, 3, 3, 0}, {0, 0, 0, 0, 2},          {2, 5, 2, 6, 0}, {0, 0, 0, 0, 1},
    {-3, 0, 3, 4, 0}, {-1, 0, 3, 5, 0},         {-1, 0, 3, 6, 0}, {0, 0, 0, 0, SEP_NAMES_END},
    END,
};

const BodyLine verify_body[] = {
    {3, 0, 4, 1, 0}, {0, 0, 0, 0, SEP_GROUP}, {3, 1, 4, 2, 0}, {0, 0, 0, 0, SEP_GROUP},
    {3, 2, 4, 3, 0}, {0, 0, 0, 0, SEP_GROUP}, {3, 3, 4, 4, 0}, {0, 0, 0, 0, SEP_GROUP},
    {3, 4, 4, 5, 0}, {0, 0, 0, 0, SEP_GROUP}, {3, 5, 4, 6, 0}, {0, 0, 0, 0, SEP_GROUP},
    {3, 6, 4, 7, 0}, {0, 0, 0, 0, SEP_GROUP}, {3, 7, 4, 8, 0}, {0, 0, 0, 0, SEP_CHECK_LAST},
    END,
};

const BodyLine commit_body[] = {
    {4, 0, 5, 1, 0}, {0, 0, 0, 0, SEP_GROUP}, {4, 1, 5, 2, 0}, {0, 0, 0, 0, SEP_GROUP},
    {4, 2, 5, 3, 0}, {0, 0, 0, 0, SEP_GROUP}, {4, 3, 5, 4, 0}, {0, 0, 0, 0, SEP_GROUP},
    {4, 4, 5, 5, 0}, {0, 0, 0, 0, SEP_CHECK_LAST}, END,
};

const BodyLine closing_body[] = {
    {5, 0, 6, 1, 0}, {0, 0, 0, 0, SEP_GROUP}, {5, 1, 6, 2, 0}, {0, 0, 0, 0, SEP_GROUP},
    {5, 2, 6, 3, 0}, {0, 0, 0, 0, 1}, END,
};

const BodyLine* const phase_bodies[PHASE_COUNT] = {prospect_body, qualify_body, verify_body, commit_body,
                                                   closing_body};

void put_text(const char* text) { fputs(text, text_file); }

void put_blanks(int count) {
  for (int i = 0; i < count; i++) fputc(' ', text_file);
}

void put_blank_lines(int count) {
  for (int i = 0; i < count; i++) fputc('\n', text_file);
}

const char* body_label(const BodyLine& line, char* buffer, int size) {
  if (line.set == -3) return "Names:";
  if (line.set == -2) {
    snprintf(buffer, size, "%s %s", phase_item_label(0, 1), phase_item_label(1, 1));
    return buffer;
  }
  if (line.set < 0) return nullptr;
  return phase_item_label(line.label, line.set);
}

void write_body(int16_t phase, bool all) {
  int column = value_columns[phase];
  for (const BodyLine* line = phase_bodies[phase]; line->field >= 0; line++) {
    if (line->field == 0) {
      put_blank_lines(separator_blanks(line->blanks, all));
      continue;
    }
    char label_buffer[80];
    const char* label = body_label(*line, label_buffer, sizeof label_buffer);
    int used = 0;
    if (label != nullptr) {
      put_blanks(2);
      put_text(label);
      used = 2 + static_cast<int>(strlen(label));
    }
    put_blanks(column > used ? column - used : 0);
    char item[PLAN_ITEM_SIZE];
    put_text(plan_item_text(&plan_record, line->field, line->item, item, sizeof item));
    put_text("\n");
  }
}

void write_page_head() {
  put_text("\n");
  put_blanks(32);
  put_text("SALES CYCLE PLAN\n");
  put_blank_lines(3);
}

void write_customer_line() {
  char name[PLAN_SHOWN_NAME_MAX + 1];
  plan_key_name(plan_record.key, name, sizeof name, PLAN_SHOWN_NAME_MAX);
  put_text("  ");
  put_text(phase_item_label(0, 0));
  put_blanks(3);
  size_t length = strlen(name);
  if (length <= NAME_LINE_LIMIT) {
    put_text(name);
    put_text("\n");
    return;
  }
  fwrite(name, 1, NAME_LINE_LIMIT, text_file);
  put_text("\n");
  put_blanks(NAME_WRAP_INDENT);
  put_text(name + NAME_LINE_LIMIT);
  put_text("\n");
}

void write_heading_line(int16_t phase) {
  put_blanks(phase == PHASE_PROSPECT ? 33 : 34);
  write_phase_heading(phase + 1);
  put_text("\n");
}

void write_one_phase(int16_t phase) {
  write_page_head();
  write_heading_line(phase);
  put_blank_lines(3);
  write_customer_line();
  put_blank_lines(2);
  write_body(phase, false);
  fputc('\f', text_file);
}

void write_all_phases() {
  write_page_head();
  write_customer_line();
  put_blank_lines(3);
  for (int16_t phase = 0; phase < PHASE_COUNT; phase++) {
    if (phase == 2) {
      fputc('\f', text_file);
      write_page_head();
      write_customer_line();
      put_blank_lines(3);
    }
    write_heading_line(phase);
    put_blank_lines(2);
    write_body(phase, true);
  }
  fputc('\f', text_file);
}

}  // namespace

void write_phase_heading(int16_t phase) {
  char name[16];
  snprintf(name, sizeof name, "%s", phase_name(phase - 1));
  for (char* c = name; *c != '\0'; c++) *c = static_cast<char>(toupper(static_cast<unsigned char>(*c)));
  put_text(name);
  put_text(" PHASE");
  if (run_mode == RUN_MODE_EXPORT) put_text("\n");
}

void write_plan_print_report(uint8_t phase_digit) {
  if (phase_digit >= '1' && phase_digit <= '5')
    write_one_phase(static_cast<int16_t>(phase_digit - '1'));
  else
    write_all_phases();
}

void write_plan_export() {
  char name[PLAN_SHOWN_NAME_MAX + 1];
  plan_key_name(plan_record.key, name, sizeof name, PLAN_SHOWN_NAME_MAX);
  put_text(name);
  put_text("\n");
  for (int16_t phase = 0; phase < PHASE_COUNT; phase++) {
    write_phase_heading(phase + 1);
    for (const BodyLine* line = phase_bodies[phase]; line->field >= 0; line++) {
      if (line->field == 0) continue;
      char item[PLAN_ITEM_SIZE];
      plan_item_text(&plan_record, line->field, line->item, item, sizeof item);
      if (item[0] == '\0') continue;
      put_text(item);
      put_text("\n");
    }
  }
  put_text("\n");
  put_text("\n\n");
}
