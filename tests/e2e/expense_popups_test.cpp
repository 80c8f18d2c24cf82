// The desk accessories opened over the daily expense form by their hot keys
// and header icons: once the accessory is left the picture is the one before
// it opened, and the form goes on with the same day and in the same line with
// the text typed before the opening, however the accessory moved its days.
#include "tests/e2e/expense_run.h"

namespace expense_e2e {
namespace {

TEST(ExpensePopups, TheFormComesBackWithItsDayAndLine) {
  struct Case {
    const char* what;
    const char* steps;   // open and leave the accessory
  };
  const Case cases[] = {
      {"F11", "key F11\nkey ESC\n"},
      {"calendar icon", "click 95 59\nkey ESC\n"},
      {"F11, a later calendar page", "key F11\nkey 1\nkey F8\nkey F8\nkey ESC\nkey ESC\n"},
      {"F12", "key F12\nkey ESC\n"},
      {"tickler icon", "click 45 59\nkey ESC\n"},
      {"F12, an earlier tickler page", "key F12\nkey 1\nkey F7\nkey ESC\nkey ESC\n"},
      {"F5", "key F5\nkey ESC\n"},
      {"phone dialer icon", "click 145 59\nkey ESC\n"},
      {"F5, a name, Esc in the dial window", "key F5\nkey a\nkey ESC\nkey ESC\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpenseDir d;
    torva_test::copy_files(TORVA_BIN_DIR, d.dir, {"PHONE.TDB", "PHONE.TDX"});
    // Line 1 entered, 4 typed into line 2 before the accessory, 2 after it.
    ASSERT_EQ(d.today("1996-12-17", std::string("type 12.5\nkey ENTER\ntype 4\nsnap before.png\n") + c.steps +
                                        "snap after.png\ntype 2\nkey ENTER\nkey F2\n"),
              0);
    EXPECT_FALSE(d.read("before.png").empty());
    EXPECT_TRUE(d.read("before.png") == d.read("after.png"));
    EXPECT_EQ(d.stored(), (std::vector<std::string>{day_bytes({"1083", "12-17-96", "00", "", {"12.50", "42.00"}, "54.50"})}));
  }
}

}  // namespace
}  // namespace expense_e2e
