// The error word, the named exits of the engine's failures and the names of
// its codes.
#include "engine/engine_error.h"

// Nothing in this file sets it back to 0. A routine that succeeds has to clear it itself, or the
// code of an earlier failure stays visible.
int16_t error_word = 0;
// The file name starts as an empty string rather than null, so it is a valid C string even before
// the first damage exit.
EngineDamage engine_damage = {0, 0, "", 0, 0};

int16_t engine_fail(int16_t code) {
  error_word = code;
  return -1;
}

// The default argument is evaluated at the call, so file and line name the place that found the
// damage. The per-layer wrappers take their own where and pass it on, which keeps their callers'
// line instead of the wrapper's. Each call overwrites the previous record; only count accumulates.
int16_t engine_corrupt(int16_t code, uint32_t block, std::source_location where) {
  engine_damage.code = code;
  engine_damage.block = block;
  engine_damage.file = where.file_name();
  engine_damage.line = where.line();
  engine_damage.count++;
  return engine_fail(code);
}

namespace {

struct CodeName {
  int16_t code;
  const char* name;
};

// The lookup is by value, so the order of rows is free. A code without a row here is reported as
// "unknown".
const CodeName code_names[] = {
    {0, "OK"},
    {ERR_NO_FILE, "ERR_NO_FILE"},
    {ERR_IO, "ERR_IO"},
    {ERR_LOCK_BUSY, "ERR_LOCK_BUSY"},
    {ERR_NO_MEMORY, "ERR_NO_MEMORY"},
    {ERR_ACCESS_DENIED, "ERR_ACCESS_DENIED"},
    {ERR_FILE_EXISTS, "ERR_FILE_EXISTS"},
    {ERR_BAD_ARGUMENT, "ERR_BAD_ARGUMENT"},
    {ERR_DISK_FULL, "ERR_DISK_FULL"},
    {BLK_ERR_TOO_MANY_OPEN, "BLK_ERR_TOO_MANY_OPEN"},
    {BLK_ERR_NOT_OPEN, "BLK_ERR_NOT_OPEN"},
    {BLK_ERR_BOUNDS, "BLK_ERR_BOUNDS"},
    {BLK_ERR_EOF, "BLK_ERR_EOF"},
    {BLK_ERR_NO_FREE_LIST, "BLK_ERR_NO_FREE_LIST"},
    {BLK_ERR_INTERNAL, "BLK_ERR_INTERNAL"},
    {SEQ_ERR_TOO_MANY_OPEN, "SEQ_ERR_TOO_MANY_OPEN"},
    {SEQ_ERR_CORRUPT, "SEQ_ERR_CORRUPT"},
    {SEQ_ERR_NOT_OPEN, "SEQ_ERR_NOT_OPEN"},
    {SEQ_ERR_NOT_LOCKED, "SEQ_ERR_NOT_LOCKED"},
    {SEQ_ERR_NO_RECORD, "SEQ_ERR_NO_RECORD"},
    {SEQ_ERR_BOUNDS, "SEQ_ERR_BOUNDS"},
    {BPT_ERR_TOO_MANY_OPEN, "BPT_ERR_TOO_MANY_OPEN"},
    {BPT_ERR_CORRUPT, "BPT_ERR_CORRUPT"},
    {BPT_ERR_NOT_OPEN, "BPT_ERR_NOT_OPEN"},
    {BPT_ERR_NOT_LOCKED, "BPT_ERR_NOT_LOCKED"},
    {BPT_ERR_NO_KEY, "BPT_ERR_NO_KEY"},
    {BPT_ERR_DUPLICATE, "BPT_ERR_DUPLICATE"},
    {BPT_ERR_EOF, "BPT_ERR_EOF"},
    {BPT_ERR_INTERNAL, "BPT_ERR_INTERNAL"},
    {KDB_ERR_TOO_MANY_OPEN, "KDB_ERR_TOO_MANY_OPEN"},
    {KDB_ERR_CORRUPT, "KDB_ERR_CORRUPT"},
    {KDB_ERR_NOT_OPEN, "KDB_ERR_NOT_OPEN"},
    {KDB_ERR_NOT_LOCKED, "KDB_ERR_NOT_LOCKED"},
    {KDB_ERR_NO_RECORD, "KDB_ERR_NO_RECORD"},
    {KDB_ERR_NOT_KEY, "KDB_ERR_NOT_KEY"},
    {KDB_ERR_DUPLICATE, "KDB_ERR_DUPLICATE"},
    {KDB_ERR_INTERNAL, "KDB_ERR_INTERNAL"},
};

}  // namespace

// Scans the table from the top, so -62 gives "KDB_ERR_CORRUPT". The result is a string literal,
// which the caller must not free.
const char* engine_error_name(int16_t code) {
  for (const CodeName& c : code_names)
    if (c.code == code) return c.name;
  return "unknown";
}
