// The header of TORVA8's screens drawn again when the keycons are hidden and
// shown: the accessory icons move between the header and the bottom row on
// the day form and are never drawn on the personal information screen, the
// printer icon of a stored day is kept, and the bar comes back with the
// keys of its screen.
#include "tests/e2e/expense_run.h"

namespace expense_e2e {
namespace {

constexpr uint32_t GREY = 0xAAAAAA;

// Snapshots with the keycons shown, after the keycon switch hid them, and
// after the restore button showed them again.
const char* const SWITCH_TWICE =
    "snap shown.png\nclick 555 59\nwait 1\nsnap hidden.png\nclick 605 318\nwait 1\nsnap again.png\nkey ESC\n";

void expect_shown_again(const ExpenseDir& d) {
  ASSERT_FALSE(d.read("shown.png").empty());
  EXPECT_TRUE(d.read("again.png") == d.read("shown.png"));
}

TEST(ExpenseHeader, TheDayFormsIconsMoveToTheBottomRowAndBack) {
  ExpenseDir d;
  ASSERT_EQ(d.today("1996-12-17", SWITCH_TWICE), 0);
  EXPECT_FALSE(d.all_of_colour("shown.png", GREY, 25, 45, 165, 73));
  EXPECT_TRUE(d.all_of_colour("hidden.png", GREY, 11, 45, 165, 73));
  // Tickler, calendar and dialer at 158, 300 and 442 of the bottom row.
  for (int x : {158, 300, 442}) EXPECT_FALSE(d.all_of_colour("hidden.png", GREY, x, 305, x + 40, 333)) << x;
  EXPECT_TRUE(d.all_of_colour("hidden.png", GREY, 11, 290, 150, 339));
  expect_shown_again(d);
}

TEST(ExpenseHeader, AStoredDayKeepsItsPrinterIconAndItsSevenKeys) {
  ExpenseDir d;
  d.seed({{"1083", "12-17-96", "31", "", {"1.00"}, "1.00"}});
  ASSERT_EQ(d.listed(std::string("key a\n") + SWITCH_TWICE), 0);
  EXPECT_FALSE(d.all_of_colour("hidden.png", GREY, 485, 58, 525, 73));
  expect_shown_again(d);
  // The bar drawn again after the switch is the stored day's.
  const std::vector<std::string> texts = d.texts();
  const auto last_f1 = std::find(texts.rbegin(), texts.rend(), "F1");
  const auto first_hide = std::find(texts.begin(), texts.end(), "ON");
  ASSERT_NE(last_f1, texts.rend());
  ASSERT_NE(first_hide, texts.end());
  EXPECT_GT(texts.rend() - last_f1, first_hide - texts.begin());
}

TEST(ExpenseHeader, ThePersonalInformationScreenHasNoAccessoryIcons) {
  ExpenseDir d;
  ASSERT_EQ(d.report(pick("C", "L", "17") + pick("C", "L", "17") + SWITCH_TWICE), 0);
  // The title plate starts at x 123.
  EXPECT_TRUE(d.all_of_colour("shown.png", GREY, 11, 45, 120, 73));
  EXPECT_TRUE(d.all_of_colour("hidden.png", GREY, 11, 45, 120, 73));
  EXPECT_TRUE(d.all_of_colour("hidden.png", GREY, 11, 290, 570, 339));
  EXPECT_TRUE(d.all_of_colour("again.png", GREY, 11, 45, 120, 73));
  // The bar's captions are there from the start.
  EXPECT_FALSE(d.all_of_colour("shown.png", GREY, 109, 291, 140, 298));
  expect_shown_again(d);
}

TEST(ExpenseHeader, TheRightButtonSwitchesTheIconsAndThePrinter) {
  ExpenseDir d;
  // The tickler icon becomes its keycon and back; the dialer's keycon moves
  // to the bottom row with the keycons hidden.
  ASSERT_EQ(d.today("1996-12-17", "snap plain.png\nrclick 45 59\nwait 1\nsnap keycon.png\nrclick 45 59\nwait 1\n"
                                  "snap back.png\nrclick 145 59\nclick 555 59\nwait 1\nsnap hidden.png\n"
                                  "rclick 462 319\nwait 1\nsnap hidden_plain.png\nkey ESC\n"),
            0);
  EXPECT_FALSE(d.read("keycon.png") == d.read("plain.png"));
  EXPECT_TRUE(d.read("back.png") == d.read("plain.png"));
  EXPECT_FALSE(d.read("hidden_plain.png") == d.read("hidden.png"));
  // On a stored day the printer icon asks to switch the printer off.
  d.seed({{"1083", "12-17-96", "31", "", {"1.00"}, "1.00"}});
  ASSERT_EQ(d.listed("key a\nrclick 505 59\nkey Y\nkey ESC\n"), 0);
  EXPECT_TRUE(d.shown("Unavailable"));
  EXPECT_TRUE(d.shown("Not Available"));
  // The personal information screen has nothing to switch.
  ExpenseDir e;
  ASSERT_EQ(e.report(pick("C", "L", "17") + pick("C", "L", "17") +
                     "snap plain.png\nrclick 45 59\nwait 1\nrclick 145 59\nwait 1\nsnap after.png\nkey ESC\n"),
            0);
  EXPECT_TRUE(e.read("after.png") == e.read("plain.png"));
}

}  // namespace
}  // namespace expense_e2e
