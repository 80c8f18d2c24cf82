// The lock wrapper through which every program locks and unlocks its keyed
// databases: 3 to read, 4 to change, 0 to unlock.
#pragma once
#include <cstdint>

struct KeyedDb;

constexpr int LOCK_ATTEMPTS = 100;

int16_t lock_with_retry(KeyedDb* handle, int16_t lock_type);   // 0 or -1
