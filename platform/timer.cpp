// Timer ticks at 18.2 a second since midnight. The window backend counts real
// time; headless, time is virtual: it starts at 09:00:00, every read of the
// counter moves it on by one tick and a pause moves it on at once.
#include "platform/timer.h"

#include <ctime>
#include <sys/time.h>
#include <unistd.h>

#include "platform/backend.h"
#include "platform/platform.h"

namespace {

constexpr double TICKS_PER_SECOND = 18.2;
constexpr uint32_t HEADLESS_START_TICKS = (uint32_t)(9 * 3600 * TICKS_PER_SECOND);
constexpr uint32_t TICKS_PER_DAY = 1573040;   // what the BIOS counter reaches at midnight

uint32_t virtual_ticks = HEADLESS_START_TICKS;

uint32_t real_ticks() {
  struct timeval tv;
  gettimeofday(&tv, nullptr);
  time_t now = tv.tv_sec;
  struct tm local;
  localtime_r(&now, &local);
  double seconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + tv.tv_usec / 1e6;
  return (uint32_t)(seconds * TICKS_PER_SECOND) % TICKS_PER_DAY;
}

}  // namespace

void tmr_advance(int ticks) {
  if (ticks > 0) virtual_ticks = (uint32_t)((virtual_ticks + (uint64_t)ticks) % TICKS_PER_DAY);
}

void tmr_restart() { virtual_ticks = HEADLESS_START_TICKS; }

uint32_t tmr_ticks() {
  platform_init();
  if (backend_is_headless()) {
    tmr_advance(1);
    return virtual_ticks;
  }
  backend_idle();
  return real_ticks();
}

void tmr_delay_ticks(int ticks) {
  platform_init();
  if (ticks <= 0) return;
  if (backend_is_headless()) {
    tmr_advance(ticks);
    return;
  }
  struct timespec start;
  clock_gettime(CLOCK_MONOTONIC, &start);
  long total_ms = (long)(ticks * 1000.0 / TICKS_PER_SECOND + 0.5);
  for (;;) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    long elapsed = (now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1000000;
    if (elapsed >= total_ms) break;
    backend_idle();
    long left = total_ms - elapsed;
    usleep((useconds_t)((left < 10 ? left : 10) * 1000));
  }
  backend_idle();
}
