// The shared error word of the engine and the codes every layer leaves in it.
#pragma once
#include <cstdint>
#include <source_location>

// The shared error word of every engine routine: 0 after success.
extern int16_t error_word;

// Operating-system and general codes.
constexpr int16_t ERR_NO_FILE = 2;
constexpr int16_t ERR_IO = 5;
constexpr int16_t ERR_LOCK_BUSY = 11;
constexpr int16_t ERR_NO_MEMORY = 12;
constexpr int16_t ERR_ACCESS_DENIED = 13;
constexpr int16_t ERR_FILE_EXISTS = 17;
constexpr int16_t ERR_BAD_ARGUMENT = 22;
constexpr int16_t ERR_DISK_FULL = 28;

// Block layer.
constexpr int16_t BLK_ERR_TOO_MANY_OPEN = -1;
constexpr int16_t BLK_ERR_NOT_OPEN = -2;
constexpr int16_t BLK_ERR_BOUNDS = -5;
constexpr int16_t BLK_ERR_EOF = -6;
constexpr int16_t BLK_ERR_NO_FREE_LIST = -7;
constexpr int16_t BLK_ERR_INTERNAL = -8;

// Record layer.
constexpr int16_t SEQ_ERR_TOO_MANY_OPEN = -21;
constexpr int16_t SEQ_ERR_CORRUPT = -22;
constexpr int16_t SEQ_ERR_NOT_OPEN = -23;
constexpr int16_t SEQ_ERR_NOT_LOCKED = -25;
constexpr int16_t SEQ_ERR_NO_RECORD = -26;
constexpr int16_t SEQ_ERR_BOUNDS = -27;

// Index layer.
constexpr int16_t BPT_ERR_TOO_MANY_OPEN = -41;
constexpr int16_t BPT_ERR_CORRUPT = -42;
constexpr int16_t BPT_ERR_NOT_OPEN = -43;
constexpr int16_t BPT_ERR_NOT_LOCKED = -45;
constexpr int16_t BPT_ERR_NO_KEY = -46;
constexpr int16_t BPT_ERR_DUPLICATE = -47;
constexpr int16_t BPT_ERR_EOF = -48;
constexpr int16_t BPT_ERR_INTERNAL = -49;

// Keyed database layer.
constexpr int16_t KDB_ERR_TOO_MANY_OPEN = -61;
constexpr int16_t KDB_ERR_CORRUPT = -62;
constexpr int16_t KDB_ERR_NOT_OPEN = -63;
constexpr int16_t KDB_ERR_NOT_LOCKED = -64;
constexpr int16_t KDB_ERR_NO_RECORD = -65;
constexpr int16_t KDB_ERR_NOT_KEY = -66;
constexpr int16_t KDB_ERR_DUPLICATE = -67;
constexpr int16_t KDB_ERR_INTERNAL = -69;

// Sets error_word to code and returns -1: the one exit of every failure.
int16_t engine_fail(int16_t code);

// The name of an engine code ("KDB_ERR_CORRUPT", "ERR_NO_FILE", ...), or
// "unknown" for a value no layer leaves in error_word.
const char* engine_error_name(int16_t code);

// Where the latest damage was found: the code it gave, the block being read
// (0 for a header, or a node in memory), and the source line of the exit.
struct EngineDamage {
  int16_t code;
  uint32_t block;
  const char* file;
  uint32_t line;
  uint32_t count;   // damage exits taken since the program started
};
extern EngineDamage engine_damage;

// The one exit of every failure caused by data read from a file that breaks
// its layout: a header, link, node or record that cannot be right, a free
// block that is not free, a file that is not whole, an index whose key size
// is not its table's. It records where it was taken in engine_damage, then
// fails with code. (A handle that refuses changes after one of its own
// changes failed part-way repeats the refusal without a new damage record.)
int16_t engine_corrupt(int16_t code, uint32_t block, std::source_location where = std::source_location::current());

// The damage exits of each layer with its code.
inline int16_t blk_corrupt(uint32_t block, std::source_location where = std::source_location::current()) {
  return engine_corrupt(BLK_ERR_EOF, block, where);
}
inline int16_t seq_corrupt(uint32_t block, std::source_location where = std::source_location::current()) {
  return engine_corrupt(SEQ_ERR_CORRUPT, block, where);
}
inline int16_t bpt_corrupt(uint32_t block, std::source_location where = std::source_location::current()) {
  return engine_corrupt(BPT_ERR_INTERNAL, block, where);
}
