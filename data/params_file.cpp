// The delivered organizer parameters: one record with key "2" in
// TRVPARAM.TDB (index TRVPARAM.TDX): keycons shown, the text console's video
// mode, area code "000", printer available, mileage rate "00".
#include "data/data_tool.h"

#include <cstdio>
#include <cstring>

#include "engine/keyed_db.h"
#include "framework/run_state.h"

static const FieldDef params_fields[] = {
    {0, 2, FT_STRING, FIELD_KEY | FIELD_UNIQUE, "TRVPARAM.TDX"},
    {2, 2, FT_STRING, 0, ""},
    {4, 2, FT_STRING, 0, ""},
    {6, 4, FT_STRING, 0, ""},
    {10, 2, FT_STRING, 0, ""},
    {12, 2, FT_STRING, 0, ""},
    {14, 3, FT_STRING, 0, ""},
};
constexpr int16_t PARAMS_FIELD_COUNT = sizeof(params_fields) / sizeof(params_fields[0]);
constexpr int16_t TEXT_CONSOLE_VIDEO_MODE = 3;

void fill_delivered_params(OrganizerParams* record) {
  std::memset(record, 0, sizeof *record);
  record->key[0] = '2';
  record->keycon_display = KEYCONS_SHOWN;
  record->video_mode = TEXT_CONSOLE_VIDEO_MODE;
  std::memcpy(record->area_code, "000", 4);
  record->printer_state = PRINTER_AVAILABLE;
  std::memcpy(record->rate, "00", 3);
}

static int write_record(const OrganizerParams* record) {
  KeyedDb* db = kdb_open("TRVPARAM.TDB", "r+", PARAMS_FIELD_COUNT, params_fields);
  if (db == nullptr) return -1;
  int result = kdb_lock(db, LOCK_WRITE_ALT) == 0 && kdb_insert(db, record) == 0 ? 0 : -1;
  if (kdb_close(db) != 0) result = -1;
  return result;
}

int make_params_file() {
  if (delivered_file_present("TRVPARAM.TDB", "TRVPARAM.TDX")) return 0;
  OrganizerParams record;
  fill_delivered_params(&record);
  if (kdb_create("TRVPARAM.TDB", sizeof record, PARAMS_FIELD_COUNT, params_fields) != 0 ||
      write_record(&record) != 0) {
    std::fprintf(stderr, "TRVPARAM.TDB: not made (error word %d)\n", error_word);
    remove_delivered_file("TRVPARAM.TDB", "TRVPARAM.TDX");
    return -1;
  }
  return 0;
}
