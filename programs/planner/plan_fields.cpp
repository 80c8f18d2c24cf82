// The field table of SALESPLN.TDB, the plan in memory, and the helpers that
// read and build plan keys and items. Every copy into a fixed field is
// bounded by the field's size.
#include <cstdio>
#include <cstring>

#include "programs/planner/plan_records.h"

const FieldDef plan_field_table[PLAN_FIELD_COUNT] = {
    {0, 74, FT_STRING, FIELD_KEY | FIELD_UNIQUE, "SALESPLN.TDX"},
    {74, 390, FT_STRING, 0, ""},
    {464, 156, FT_STRING, 0, ""},
    {620, 156, FT_STRING, 0, ""},
    {776, 208, FT_STRING, 0, ""},
    {984, 130, FT_STRING, 0, ""},
    {1114, 78, FT_STRING, 0, ""},
};

PlanRecord plan_record;

namespace {

struct ItemRun {
  int16_t offset;   // byte offset of the field in the record
  int16_t items;
};

const ItemRun item_runs[PLAN_FIELD_COUNT] = {
    {0, 0}, {74, 15}, {464, 6}, {620, 6}, {776, 8}, {984, 5}, {1114, 3},
};

}  // namespace

char* plan_item(PlanRecord* plan, int16_t field, int16_t item) {
  if (field < 1 || field >= PLAN_FIELD_COUNT || item < 1 || item > item_runs[field].items) return nullptr;
  return reinterpret_cast<char*>(plan) + item_runs[field].offset + PLAN_ITEM_SIZE * (item - 1);
}

const char* plan_item_text(const PlanRecord* plan, int16_t field, int16_t item, char* out, int size) {
  const char* stored = plan_item(const_cast<PlanRecord*>(plan), field, item);
  if (size <= 0) return out;
  out[0] = '\0';
  if (stored == nullptr) return out;
  size_t length = strnlen(stored, PLAN_ITEM_SIZE - 1);
  if (length >= static_cast<size_t>(size)) length = size - 1;
  memcpy(out, stored, length);
  out[length] = '\0';
  return out;
}

void plan_key_name(const char* key, char* out, int size, int max) {
  if (size <= 0) return;
  int n = 0;
  while (n < max && n < PLAN_KEY_SIZE && n < size - 1 && key[n] != '\0' && key[n] != PLAN_KEY_SEPARATOR) {
    out[n] = key[n];
    n++;
  }
  out[n] = '\0';
}

void build_plan_key(char* key, const char* name, int16_t number) {
  memset(key, 0, PLAN_KEY_SIZE);
  plan_key_name(name, key, PLAN_NAME_MAX + 1, PLAN_NAME_MAX);
  size_t length = strlen(key);
  char digits[8];
  snprintf(digits, sizeof digits, "%05d", number % 100000);
  key[length] = PLAN_KEY_SEPARATOR;
  memcpy(key + length + 1, digits, 5);
}
