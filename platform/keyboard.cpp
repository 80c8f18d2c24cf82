// The BIOS-like key buffer. The backends put bytes in (an extended key as 0
// and its scan code); the program tests and reads. Every test and read is a
// poll of the backend, which is where script steps and host events arrive.
#include "platform/keyboard.h"

#include "platform/backend.h"
#include "platform/platform.h"

namespace {

constexpr int KEY_BUFFER_SIZE = 64;

struct KeyBuffer {
  unsigned char bytes[KEY_BUFFER_SIZE];
  int head;
  int count;
};

KeyBuffer key_buffer;

// An empty poll in the window backend waits this long for host input, so
// that a read costs no CPU while nothing happens.
constexpr int READ_WAIT_MS = 20;

}  // namespace

void kbd_push(int byte) {
  if (key_buffer.count >= KEY_BUFFER_SIZE) return;
  key_buffer.bytes[(key_buffer.head + key_buffer.count) % KEY_BUFFER_SIZE] = (unsigned char)byte;
  ++key_buffer.count;
}

void kbd_push_extended(int scan) {
  if (key_buffer.count > KEY_BUFFER_SIZE - 2) return;
  kbd_push(0);
  kbd_push(scan);
}

int kbd_count() { return key_buffer.count; }

int kbd_hit() {
  platform_init();
  backend_poll();
  return key_buffer.count > 0;
}

int kbd_read() {
  platform_init();
  for (;;) {
    backend_poll();
    if (key_buffer.count > 0) break;
    backend_wait(READ_WAIT_MS);
  }
  int byte = key_buffer.bytes[key_buffer.head];
  key_buffer.head = (key_buffer.head + 1) % KEY_BUFFER_SIZE;
  --key_buffer.count;
  return byte;
}

int kbd_peek(int at) {
  platform_init();
  backend_poll();
  if (at < 0 || at >= key_buffer.count) return -1;
  return key_buffer.bytes[(key_buffer.head + at) % KEY_BUFFER_SIZE];
}

void kbd_flush() {
  key_buffer.head = 0;
  key_buffer.count = 0;
}
