// Money texts of the expense program: reading an amount text into cents,
// writing cents as a two-decimal text, the normalising of a typed amount
// and the personal-car amount of miles times the rate.
#include <cstdio>
#include <cstring>

#include "programs/expense/expense.h"

namespace {

bool printable(char c) { return c >= 32 && c <= 126; }

bool digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Skips blanks, takes one sign, then reads digits up to the first other character, so "1,234"
// gives only 100 cents; normalise_amount drops commas beforehand. Decimals past the second are
// cut, not rounded: " -12.345" gives -1234. Text without a digit gives 0.
int64_t text_cents(const char* text) {
  const char* p = text;
  while (*p == ' ') ++p;
  int64_t sign = 1;
  if (*p == '-' || *p == '+') sign = *p++ == '-' ? -1 : 1;
  int64_t whole = 0;
  bool any = false;
  for (; digit(*p); ++p) {
    any = true;
    // Stops growing at 15 digits, so that whole * 100 still fits in 64 bits.
    if (whole < 100000000000000LL) whole = whole * 10 + (*p - '0');
  }
  int64_t cents = 0;
  if (*p == '.') {
    ++p;
    if (digit(*p)) {
      any = true;
      cents = 10 * (*p++ - '0');
      if (digit(*p)) cents += *p - '0';
    }
  }
  return any ? sign * (whole * 100 + cents) : 0;
}

void format_cents(int64_t cents, char* out, int size) {
  // The sign is written apart from the number because v / 100 is 0 for small amounts: -5 becomes
  // "-0.05".
  const char* sign = cents < 0 ? "-" : "";
  uint64_t v = cents < 0 ? static_cast<uint64_t>(-cents) : static_cast<uint64_t>(cents);
  std::snprintf(out, static_cast<size_t>(size), "%s%llu.%02llu", sign, static_cast<unsigned long long>(v / 100),
                static_cast<unsigned long long>(v % 100));
}

// "1,234.5" becomes "1234.50" and "7" becomes "7.00". Other characters are copied unchecked.
void normalise_amount(const char* typed, char* out, int size) {
  char text[AMOUNT_SIZE + 4] = {};
  int n = 0;
  if (!printable(typed[0])) {
    std::snprintf(out, static_cast<size_t>(size), "0.00");
    return;
  }
  const char* point = std::strchr(typed, '.');
  const char* end = point != nullptr ? point : typed + std::strlen(typed);
  // The limit leaves room for the point, two decimals and the terminator within AMOUNT_SIZE.
  for (const char* p = typed; p < end && n < AMOUNT_SIZE - 4; ++p)
    if (*p != ',') text[n++] = *p;
  text[n++] = '.';
  if (point == nullptr) {
    text[n++] = '0';
    text[n++] = '0';
  } else {
    const char d1 = point[1];
    const char d2 = d1 != '\0' ? point[2] : '\0';
    text[n++] = printable(d1) ? d1 : '0';
    text[n++] = printable(d2) ? d2 : '0';
  }
  text[n] = '\0';
  std::snprintf(out, static_cast<size_t>(size), "%s", text);
}

void mileage_amount(const char* miles, const char* rate, char* out, int size) {
  int64_t m = 0;
  for (int i = 0; i < MILES_SIZE - 1 && digit(miles[i]); ++i) m = m * 10 + (miles[i] - '0');
  int64_t r = 0;
  // The rate is two digits of whole cents, so miles times rate is already cents: "120" at "31"
  // gives 3720, "37.20".
  for (int i = 0; i < 2 && digit(rate[i]); ++i) r = r * 10 + (rate[i] - '0');
  format_cents(m * r, out, size);
}
