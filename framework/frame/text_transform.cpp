// transform_text passes a text through the cleaning steps its flag bits
// select, from bit 0 upward; every step reads work buffer A and writes work
// buffer B, and B becomes the next A. Every step writes at most size - 1
// characters and a NUL, so the result always ends within size bytes.
#include "framework/frame/text_transform.h"

#include <cstring>
#include <new>

#include "engine/engine_error.h"

namespace {

constexpr int16_t FLAG_BITS = 0x1FF;

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_quote(char c) { return c == '\'' || c == '"'; }

// One character of a per-character step: returns the character to write, or
// 0 when it is dropped. prev is the last character written (0 at the start).
char step_char(int16_t bit, char c, char prev) {
  unsigned char u = static_cast<unsigned char>(c);
  switch (bit) {
    case TT_7BIT:
      return static_cast<char>(u & 0x7F);
    case TT_NO_BLANKS:
      return is_blank(c) ? 0 : c;
    case TT_NO_CONTROLS:
      if (c == '\t') return ' ';
      return (u < 32 || u == 127) ? 0 : c;
    case TT_COLLAPSE:
      if (!is_blank(c)) return c;
      return prev == ' ' ? 0 : ' ';
    case TT_UPPER:
      return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    case TT_BRACKETS:
      if (c == '[') return '(';
      if (c == ']') return ')';
      return c;
    default:
      return c;
  }
}

// The per-character steps (bits 0, 1, 2, 4, 5, 6); with keep_quoted a quote
// and everything up to and including the next equal quote pass unchanged.
void per_char_step(int16_t bit, const char* a, char* b, int limit, bool keep_quoted) {
  int out = 0;
  char prev = 0;
  for (int i = 0; a[i] != '\0' && out < limit; ++i) {
    char c = a[i];
    if (keep_quoted && is_quote(c)) {
      char quote = c;
      b[out++] = c;
      for (++i; a[i] != '\0' && out < limit; ++i) {
        b[out++] = a[i];
        if (a[i] == quote) break;
      }
      prev = b[out - 1];
      if (a[i] == '\0') break;
      continue;
    }
    char w = step_char(bit, c, prev);
    if (w == 0) continue;   // dropped (a byte 0x80 reduced to 7 bits is dropped too)
    b[out++] = w;
    prev = w;
  }
  b[out] = '\0';
}

void leading_step(const char* a, char* b, int limit) {
  while (is_blank(*a)) ++a;
  int out = 0;
  while (a[out] != '\0' && out < limit) {
    b[out] = a[out];
    ++out;
  }
  b[out] = '\0';
}

void trailing_step(const char* a, char* b, int limit) {
  int out = 0;
  while (a[out] != '\0' && out < limit) {
    b[out] = a[out];
    ++out;
  }
  while (out > 0 && is_blank(b[out - 1])) --out;
  b[out] = '\0';
}

}  // namespace

int16_t transform_text(char* dst, const char* src, int16_t flags, int16_t size) {
  if (dst == nullptr || src == nullptr || size < 0 || (flags & ~FLAG_BITS) != 0) {
    error_word = 22;
    return -1;
  }
  if (size == 0) return 0;
  size_t src_len = strlen(src);
  size_t a_size = src_len + 1 > static_cast<size_t>(size) ? src_len + 1 : static_cast<size_t>(size);
  char* a = new (std::nothrow) char[a_size];
  char* b = new (std::nothrow) char[size];
  if (a == nullptr || b == nullptr) {
    delete[] a;
    delete[] b;
    error_word = 12;
    return -1;
  }
  memcpy(a, src, src_len + 1);
  int limit = size - 1;
  bool keep_quoted = (flags & TT_KEEP_QUOTED) != 0;
  for (int16_t bit = 1; bit <= TT_NO_TRAILING; bit = static_cast<int16_t>(bit << 1)) {
    if ((flags & bit) == 0) continue;
    if (bit == TT_NO_LEADING) {
      leading_step(a, b, limit);
    } else if (bit == TT_NO_TRAILING) {
      trailing_step(a, b, limit);
    } else {
      per_char_step(bit, a, b, limit, keep_quoted);
    }
    memset(a, 0, a_size);
    memcpy(a, b, strlen(b));
  }
  size_t n = strnlen(a, static_cast<size_t>(limit));
  memset(dst, 0, static_cast<size_t>(size));
  memcpy(dst, a, n);
  delete[] a;
  delete[] b;
  error_word = 0;
  return 0;
}

int16_t move_first_word_last(char* dst, const char* src, int16_t size) {
  if (dst == nullptr || src == nullptr) {
    error_word = 22;
    return -1;
  }
  if (size <= 1) return 0;
  size_t limit = static_cast<size_t>(size - 1);
  size_t src_len = strlen(src);
  const char* blank = strchr(src, ' ');
  if (blank == nullptr) {
    size_t n = src_len < limit ? src_len : limit;
    memcpy(dst, src, n);
    dst[n] = '\0';
    return 0;
  }
  // The words after the first blank, one blank, then the whole text again:
  // cut to the length of src this ends with the first word.
  size_t rest_len = src_len - static_cast<size_t>(blank + 1 - src);
  char* scratch = new (std::nothrow) char[rest_len + 1 + src_len + 1];
  if (scratch == nullptr) {
    error_word = 12;
    return -1;
  }
  memcpy(scratch, blank + 1, rest_len);
  scratch[rest_len] = ' ';
  memcpy(scratch + rest_len + 1, src, src_len + 1);
  size_t n = src_len < limit ? src_len : limit;
  memcpy(dst, scratch, n);
  dst[n] = '\0';
  delete[] scratch;
  return 0;
}

int16_t move_last_word_first(char* dst, const char* src, int16_t size) {
  if (dst == nullptr || src == nullptr) {
    error_word = 22;
    return -1;
  }
  if (size <= 1) return 0;
  size_t limit = static_cast<size_t>(size - 1);
  size_t src_len = strlen(src);
  const char* blank = strrchr(src, ' ');
  size_t n = src_len < limit ? src_len : limit;
  if (blank == nullptr) {
    memmove(dst, src, n);
    dst[n] = '\0';
    return 0;
  }
  // The word after the last blank, one blank, then the words before it: the
  // text move_first_word_last rotated comes back as it was.
  size_t last_len = src_len - static_cast<size_t>(blank + 1 - src);
  char* scratch = new (std::nothrow) char[src_len + 1];
  if (scratch == nullptr) {
    error_word = 12;
    return -1;
  }
  memcpy(scratch, blank + 1, last_len);
  scratch[last_len] = ' ';
  memcpy(scratch + last_len + 1, src, static_cast<size_t>(blank - src));
  memcpy(dst, scratch, n);
  dst[n] = '\0';
  delete[] scratch;
  return 0;
}
