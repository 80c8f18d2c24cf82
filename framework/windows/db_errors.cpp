// The shared build of the database error boxes, over the names and special
// rows of the running program's build record, and the framework's names and
// rows: those of the sales cycle planner and the shared accessories.
#include "framework/frame/program_build.h"
#include "framework/windows/db_error_table.h"
#include "framework/windows/screen.h"

namespace {

const DbName databases[] = {
    {1, "Customer List"}, {2, "Phone List"}, {7, "Calendar"}, {8, "Activity Tickler"},
    {9, "Sales Cycle Planner"},
};

constexpr TextPiece ink(const char* text) { return {text, INK}; }
constexpr TextPiece red(const char* text) { return {text, RED_INK}; }

const MessageRow specials[] = {
    {52, 0, 0, {line_at(131, ink("Selected "), red("Date")), line_at(148, ink("is already in the"))}},
    {53, 0, 0, {line_at(148, red("Customer Name "), ink("in"))}},
    {55, 0, 0, {line_at(148, red("Date "), ink("in"))}},
    {100, 0, 0, {line_at(159, ink("for Key"))}},
    {101, 0, 0, {line_at(159, ink("Record Size"))}},
    {102, 0, 0, {line_at(137, red("Customer Name")), line_at(159, ink("Cannot be Blank"))}},
    {103, 0, 0, {line_at(137, red("Date")), line_at(159, ink("Cannot be Blank"))}},
    {104, 0, 0, {line_at(137, red("Name")), line_at(159, ink("Cannot be Blank"))}},
    {106, 0, 0, {line_at(159, ink("First Record"))}},
    {107, 0, 0, {line_at(159, ink("Next Record"))}},
};

const DbName missing[] = {
    {1, "Customer List "}, {2, "Phone List "}, {7, "Calendar "}, {8, "Activity Tickler "},
    {9, "Sales Cycle Planner "}, {10, "Help "}, {11, "Months "},
};

constexpr int count_of(const auto& table) { return static_cast<int>(sizeof table / sizeof table[0]); }

}  // namespace

const DbErrorBuild framework_db_errors = {databases, count_of(databases), specials, count_of(specials),
                                          missing, count_of(missing)};

void shared_show_db_error(int16_t code) { show_db_error_from(program_build.messages.db_errors, code); }
void shared_show_db_missing(int16_t which) { show_db_missing_from(program_build.messages.db_errors, which); }
