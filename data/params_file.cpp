// The delivered organizer parameters: one record with key "2" in
// TRVPARAM.TDB (index TRVPARAM.TDX): keycons shown, the text console's video
// mode, area code "000", printer available, mileage rate "00".
#include "data/data_tool.h"

#include <cstdio>
#include <cstring>

#include "engine/keyed_db.h"
#include "framework/frame/params.h"
#include "framework/frame/run_state.h"

// Makes the parameter file with its single record, unless the data file or its index is already
// there. The record is filled in memory first, then the file is created, and write_record opens,
// locks, inserts and closes. A failure at any of these steps removes both files, so that a later
// run starts afresh.
constexpr int16_t TEXT_CONSOLE_VIDEO_MODE = 3;

void fill_delivered_params(OrganizerParams* record) {
  std::memset(record, 0, sizeof *record);
  record->key[0] = '2';
  record->keycon_display = KEYCONS_SHOWN;
  record->video_mode = TEXT_CONSOLE_VIDEO_MODE;
  // The length 4 takes in the closing zero of "000".
  std::memcpy(record->area_code, "000", 4);
  record->printer_state = PRINTER_AVAILABLE;
  std::memcpy(record->rate, "00", 3);
}

static int write_record(const OrganizerParams* record) {
  KeyedDb* db = kdb_open(PARAMS_FILE, "r+", PARAMS_FIELD_COUNT, PARAMS_FIELDS);
  if (db == nullptr) return -1;
  // The insert is tried only under the lock; the close follows in either case, and its failure
  // also counts.
  int result = kdb_lock(db, LOCK_WRITE_ALT) == 0 && kdb_insert(db, record) == 0 ? 0 : -1;
  if (kdb_close(db) != 0) result = -1;
  return result;
}

int make_params_file() {
  if (delivered_file_present(PARAMS_FILE, PARAMS_INDEX_FILE)) return 0;
  OrganizerParams record;
  fill_delivered_params(&record);
  if (kdb_create(PARAMS_FILE, sizeof record, PARAMS_FIELD_COUNT, PARAMS_FIELDS) != 0 ||
      write_record(&record) != 0) {
    std::fprintf(stderr, "%s: not made (error word %d)\n", PARAMS_FILE, error_word);
    remove_delivered_file(PARAMS_FILE, PARAMS_INDEX_FILE);
    return -1;
  }
  return 0;
}
