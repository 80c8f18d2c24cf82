// The labels of the phase screens and the plan report, composed from their
// stored texts: the numbered Prospect labels get their digit, the check-list
// questions " ?", and every label but "Products of" a colon.
#include <cstdio>

#include "programs/planner/phase_screens.h"

namespace {

constexpr int LABEL_SETS = 6;
constexpr int LABELS_PER_SET = 11;
constexpr int LABEL_SIZE = 64;

// Set 1 fills all 11 places. Shorter rows end in null pointers, which compose_labels skips. The
// space ending "Decision Maker " and "Influencer " keeps the digit apart from the word.
const char* const stored_labels[LABEL_SETS][LABELS_PER_SET] = {
    {"Customer Name"},
    {"Products of", "Interest", "Purchase Timeframe", "Decision Maker ", "Title", "Decision Maker ",
     "Title", "Influencer ", "Title", "Influencer ", "Title"},
    {"All sale requirements identified", "Product(s) satisfy all functional requirements",
     "Purchase is committed and funded", "Decision date confirmed", "Inside sales person(s) identified",
     "Competition identified and analyzed"},
    {"All sales requirements met", "All functional requirements met",
     "All schedules, dates, and funding confirmed", "Any new issues identified and satisfied",
     "Pricing proposal and quotation submitted", "Contract and purchase terms submitted",
     "Credit application submitted and approved", "Sale closing date confirmed within 30-90 days"},
    {"Contract and purchase terms accepted", "Contract signed", "Shipment schedule(s) defined",
     "Payment terms defined and accepted", "Shipment date committed"},
    {"Purchase order received and booked", "Shipment date(s) scheduled", "Payment(s) scheduled"},
};

// Static storage starts zeroed, so a place without a stored text reads as an empty string.
char composed[LABEL_SETS][LABELS_PER_SET][LABEL_SIZE];
bool composed_ready = false;

// Items count from 0 here, so the second "Decision Maker " is item 5 and becomes "Decision Maker
// 2:".
const char* number_suffix(int set, int item) {
  if (set != 1) return "";
  if (item == 3 || item == 7) return "1";
  if (item == 5 || item == 9) return "2";
  return "";
}

void compose_labels() {
  for (int set = 0; set < LABEL_SETS; set++) {
    for (int item = 0; item < LABELS_PER_SET; item++) {
      const char* stored = stored_labels[set][item];
      if (stored == nullptr) continue;
      // Question mark and colon both apply to sets 2 to 5: "Contract signed" becomes "Contract
      // signed ?:".
      const char* question = set >= 2 ? " ?" : "";
      const char* colon = (set == 1 && item == 0) ? "" : ":";
      snprintf(composed[set][item], LABEL_SIZE, "%s%s%s%s", stored, number_suffix(set, item), question,
               colon);
    }
  }
  composed_ready = true;
}

}  // namespace

// The first call composes every label; later calls only look them up. The result points into the
// shared table, so callers need not free it and it stays valid. A set or item out of range gives
// "".
const char* phase_item_label(int16_t item, int16_t set) {
  if (!composed_ready) compose_labels();
  if (set < 0 || set >= LABEL_SETS || item < 0 || item >= LABELS_PER_SET) return "";
  return composed[set][item];
}

// A phase outside 0..4 falls back to "Prospect", not to an empty string. The bound 5 must match
// the number of names.
const char* phase_name(int16_t phase) {
  static const char* const names[] = {"Prospect", "Qualify", "Verify", "Commit", "Closing"};
  return phase >= 0 && phase < 5 ? names[phase] : "Prospect";
}
