// The fields of the edit screens. Screen 1: participants and their titles
// in two columns (boxes 1 to 8, odd on the left), the products in the same
// columns (9 to 12), the business potential across both (13). Screen 2: the
// three action items and the six summary lines, one a row.
#include "programs/callreport/form/form_fields.h"

#include "programs/callreport/callreport.h"

namespace {

constexpr int16_t LEFT_X = 172, RIGHT_X = 387;
constexpr int16_t SHORT_WIDTH = 202, LONG_WIDTH = 417;

}  // namespace

FormField form_field(int16_t screen, int16_t n) {
  CallReportRecord& r = call_report_record;
  if (screen == 2) {
    char* text = n <= CALL_ACTION_ITEMS ? r.action_items[n - 1] : r.summary[n - 1 - CALL_ACTION_ITEMS];
    return {text, CALL_LINE_SIZE, LEFT_X, static_cast<int16_t>(83 + 21 * n), 590, LONG_WIDTH};
  }
  if (n == FIRST_SCREEN_FIELDS) return {r.potential, CALL_LINE_SIZE, LEFT_X, 261, 590, LONG_WIDTH};
  const int16_t right = n % 2 == 0;
  const int16_t y = static_cast<int16_t>(129 + 22 * ((n - 1) / 2));
  char* text = n <= 8 ? (right ? r.titles[(n - 2) / 2] : r.participants[(n - 1) / 2]) : r.products[n - 9];
  return {text, CALL_SHORT_SIZE, right ? RIGHT_X : LEFT_X, y, static_cast<int16_t>(right ? 590 : 375), SHORT_WIDTH};
}
