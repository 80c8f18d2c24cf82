// Sales cycle plans: the records of SALESPLN.TDB / SALESPLN.TDX.
//
// A plan is one 1192-byte record of seven text fields. Field 0 is the key:
// the customer name, the byte 0x7F and the plan number as five digits
// (00001..09999), then NUL. Every other field is a run of 26-byte items, each
// a text of at most 25 characters with a terminating NUL.
#pragma once
#include <cstdint>

#include "engine/keyed_db.h"

constexpr int PLAN_RECORD_SIZE = 1192;
constexpr int PLAN_FIELD_COUNT = 7;
constexpr int PLAN_KEY_SIZE = 74;
constexpr int PLAN_ITEM_SIZE = 26;
constexpr int PLAN_NAME_MAX = 67;          // name + 0x7F + five digits fit 73 characters
constexpr int PLAN_NUMBER_MAX = 9999;
constexpr char PLAN_KEY_SEPARATOR = 0x7F;
constexpr int PLAN_SHOWN_NAME_MAX = 70;    // characters of a name shown or printed

struct PlanRecord {
  char key[PLAN_KEY_SIZE];
  char prospect[15][PLAN_ITEM_SIZE];
  char qualify_answers[6][PLAN_ITEM_SIZE];
  char qualify_names[6][PLAN_ITEM_SIZE];
  char verify[8][PLAN_ITEM_SIZE];
  char commit[5][PLAN_ITEM_SIZE];
  char closing[3][PLAN_ITEM_SIZE];
};
static_assert(sizeof(PlanRecord) == PLAN_RECORD_SIZE, "a plan record is 1192 bytes");

// Database error codes of the plan file.
constexpr int16_t PLAN_DBE_OPEN = 9;
constexpr int16_t PLAN_DBE_LOCK = 19;
constexpr int16_t PLAN_DBE_CLOSE = 39;
constexpr int16_t PLAN_DBE_CREATE = 49;
constexpr int16_t PLAN_DBE_INSERT = 53;
constexpr int16_t PLAN_DBE_SEARCH = 100;
constexpr int16_t PLAN_DBE_FIRST = 106;
constexpr int16_t PLAN_DBE_NEXT = 107;

// The database error box with `code`, then back to the shell after an error.
[[noreturn]] void fail_plan_db(int16_t code);

// Opens the plan file in `mode`; null only when the file does not exist. A
// file that exists and cannot be opened gives the error box of the opening
// and the return to the shell.
KeyedDb* open_plans(const char* mode);

extern const FieldDef plan_field_table[PLAN_FIELD_COUNT];
extern PlanRecord plan_record;

// Record field 1..6 of the plan: its item n (1-based); null outside the field.
char* plan_item(PlanRecord* plan, int16_t field, int16_t item);
const char* plan_item_text(const PlanRecord* plan, int16_t field, int16_t item,
                           char* out, int size);

// The customer name of a key: its characters up to 0x7F, at most `max`.
void plan_key_name(const char* key, char* out, int size, int max);
// Builds a full key in `key` (PLAN_KEY_SIZE bytes, cleared first).
void build_plan_key(char* key, const char* name, int16_t number);

// Stores, replaces or deletes the plan by run_mode (15, 5, 50). Returns 0
// when the file was changed, 1 when nothing was stored (the user declined
// the deletion, or every plan number of the customer is taken).
int16_t save_plan();
// Reads the plan whose key is in plan_record into plan_record.
void load_plan();
// Reads the first plan in key order into plan_record; 0 when there is none.
int16_t load_first_plan();
// Number of plans in the file, also drawn as the found badge; 0 when the
// file cannot be opened or locked.
int32_t count_plan_records();
