// Memory kept from the caches of closed files for the next open. The block
// buffers and the spare store of a file are large, and the programs open
// and close their files for every task: given back to the system at each
// close, their pages would be taken and cleared again at the next open. A
// few areas are kept, each handed out again only for a request of its own
// size (a file opened again asks for the same sizes); the oldest goes when
// the pool is full.
#include <cstdlib>

#include "engine/block_internal.h"

namespace {

constexpr int POOL_AREAS = 8;
constexpr size_t POOL_BYTES = 32u << 20;   // kept at most, all areas together

struct Area {
  void* data;
  size_t size;
};

Area pool[POOL_AREAS];   // oldest first
int pool_count = 0;
size_t pool_bytes = 0;

void drop_oldest() {
  free(pool[0].data);
  pool_bytes -= pool[0].size;
  for (int i = 1; i < pool_count; ++i) pool[i - 1] = pool[i];
  --pool_count;
}

}  // namespace

void* blk_pool_take(size_t size) {
  for (int i = pool_count - 1; i >= 0; --i) {
    if (pool[i].size != size) continue;
    void* data = pool[i].data;
    pool_bytes -= size;
    for (int j = i + 1; j < pool_count; ++j) pool[j - 1] = pool[j];
    --pool_count;
    return data;
  }
  return malloc(size);
}

void blk_pool_give(void* data, size_t size) {
  if (!data) return;
  if (size > POOL_BYTES) {
    free(data);
    return;
  }
  while (pool_count > 0 && (pool_count == POOL_AREAS || pool_bytes + size > POOL_BYTES)) drop_oldest();
  pool[pool_count++] = Area{data, size};
  pool_bytes += size;
}
