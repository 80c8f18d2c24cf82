// The Phone Dialer desk accessory: the "Select Name Menu" over PHONE.TDB and
// the " Dial Phone Number " screen that shows the chosen person and dials
// the number. The suite only reads PHONE.TDB; its records are delivered.
#pragma once
#include <cstdint>

#include "engine/keyed_db.h"

constexpr const char* PHONE_FILE = "PHONE.TDB";
constexpr const char* PHONE_INDEX_FILE = "PHONE.TDX";

constexpr int PHONE_NAME_SIZE = 26;
constexpr int PHONE_TITLE_SIZE = 26;
constexpr int PHONE_COMPANY_SIZE = 71;
constexpr int PHONE_NUMBER_SIZE = 26;

// One record of PHONE.TDB, 175 bytes as stored; every field a text with
// its NUL.
struct PhoneRecord {
  char name[PHONE_NAME_SIZE];   // the key, unique
  char title[PHONE_TITLE_SIZE];
  char company[PHONE_COMPANY_SIZE];
  char phone[PHONE_NUMBER_SIZE];
  char fax[PHONE_NUMBER_SIZE];
};
static_assert(sizeof(PhoneRecord) == 175, "a phone record is 175 bytes");

constexpr int16_t PHONE_FIELD_COUNT = 5;
inline constexpr FieldDef PHONE_FIELDS[PHONE_FIELD_COUNT] = {
    {0, 26, FT_STRING, FIELD_KEY | FIELD_UNIQUE, "PHONE.TDX"},
    {26, 26, FT_STRING, 0, ""},
    {52, 71, FT_STRING, 0, ""},
    {123, 26, FT_STRING, 0, ""},
    {149, 26, FT_STRING, 0, ""},
};

// The record the dial window read; the dialer reads its Phone Number.
extern PhoneRecord phone_record;

// The list. On return run_mode is 99 (left, or no file) or name_slot holds
// the letter 'a'..'p' of the chosen entry, whose shown name is that slot's
// second text.
void phone_list();
// Records of PHONE.TDB (0 when it cannot be opened or locked); draws the
// found badge.
int32_t count_phone_records();

// Reads the chosen person's record, draws the form and runs the dialer.
int16_t dial_phone_window();
void draw_phone_form(int16_t x, int16_t y);
// item up to 10: the four values; 12..15 only Title, Company, Phone Number
// or FAX Number, its box blanked first.
void draw_phone_values(int16_t item, int16_t x, int16_t y);

// The phone list's entry of a letter: the slot's second text.
const char* phone_entry_text(uint8_t letter);
