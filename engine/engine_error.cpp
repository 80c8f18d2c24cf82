// The error word and the named exits of the engine's failures.
#include "engine/engine_error.h"

int16_t error_word = 0;

int16_t engine_fail(int16_t code) {
  error_word = code;
  return -1;
}

int16_t blk_corrupt() { return engine_fail(BLK_ERR_EOF); }

int16_t seq_corrupt() { return engine_fail(SEQ_ERR_CORRUPT); }

int16_t bpt_corrupt() { return engine_fail(BPT_ERR_INTERNAL); }
