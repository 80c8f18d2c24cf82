// Locking a keyed database with retries: a lock held by another program is
// tried again once a tick, a hundred times in all (about five seconds).
#include "framework/frame/lock_retry.h"

#include "engine/keyed_db.h"
#include "platform/timer.h"

int16_t lock_with_retry(KeyedDb* handle, int16_t lock_type) {
  for (int attempt = 1; attempt <= LOCK_ATTEMPTS; ++attempt) {
    if (kdb_lock(handle, lock_type) == 0) {
      error_word = 0;
      return 0;
    }
    if (error_word != ERR_LOCK_BUSY) return -1;
    if (attempt < LOCK_ATTEMPTS) tmr_delay_ticks(1);
  }
  error_word = ERR_LOCK_BUSY;
  return -1;
}
