// The phone list: groups of sixteen names with F4 and F6, the bar keys and
// the scroll bars, letters and clicks picking an entry, the names shown
// with their first word last and read back by their key, and the files that
// are missing, empty or read-only.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "accessories/phone_list.h"
#include "phone_fixture.h"

namespace {

using phone_test::listed;

// The entry texts drawn, in drawing order.
std::vector<std::string> drawn_entries() {
  // Entries are told from other logged text by position alone: columns at x 85 and 350, rows 17
  // apart from y 111 to 230. 111 + 7 * 17 = 230 gives eight rows, so the two columns hold the
  // sixteen names of a group. A change of the list's layout has to be followed here.
  std::vector<std::string> entries;
  for (const torva_test::TextLine& t : frame_test::text_log())
    if ((t.x == 85 || t.x == 350) && t.y >= 111 && t.y <= 230 && (t.y - 111) % 17 == 0) entries.push_back(t.text);
  return entries;
}

// The last entry drawn, which ends the group shown last.
std::string last_entry_drawn() {
  std::vector<std::string> entries = drawn_entries();
  return entries.empty() ? "" : entries.back();
}

// The first entry of every group drawn, for the failure messages.
std::string groups_drawn() {
  std::string groups;
  std::vector<std::string> entries = drawn_entries();
  for (size_t i = 0; i < entries.size(); i += 16) groups += "[" + entries[i] + "]";
  return groups;
}

// One run of the list: the script is played, then the pick and the group shown at the end are
// compared. For a pick, the person is 16 times the groups passed plus the letter's place, so 'b'
// after one F6 is 16 + 2 = 18.
struct ListCase {
  const char* what;
  const char* script;
  uint8_t letter;        // the pick, 0 for Esc
  int chosen;            // the person picked, 1..40
  // Tells the groups apart by their closing name: Given16, Given32, or Given40 for the third,
  // which has just eight names.
  const char* last_drawn;
};

TEST(PhoneList, FortyNamesInGroupsOfSixteen) {
  // Paging past an end must change nothing: four times F6 still leaves the third group, where 'a'
  // is 2 * 16 + 1 = 33. A drag to the bottom lands on that same group, so one F4 or up arrow
  // afterwards gives the second, where 'a' is 17.
  const ListCase cases[] = {
      {"first group, 'b'", "key b\n", 'b', 2, "Given16 N16"},
      {"F6 then 'b'", "key F6\nkey b\n", 'b', 18, "Given32 N32"},
      {"F6 stops at the last group", "key F6\nkey F6\nkey F6\nkey F6\nkey a\n", 'a', 33, "Given40 N40"},
      {"F4 ignored on the first group", "key F4\nkey a\n", 'a', 1, "Given16 N16"},
      {"F6, F6, F4", "key F6\nkey F6\nkey F4\nkey c\n", 'c', 19, "Given32 N32"},
      {"capital P picks p", "key P\n", 'p', 16, "Given16 N16"},
      {"bar key F6", "click 380 315\nkey a\n", 'a', 17, "Given32 N32"},
      {"bar key F6, then F4", "click 380 315\nclick 250 315\nkey a\n", 'a', 1, "Given16 N16"},
      {"click on the row of o", "click 100 235\n", 'o', 15, "Given16 N16"},
      {"click on the row of p", "click 400 235\n", 'p', 16, "Given16 N16"},
      {"right click picks too", "rclick 400 120\nwait 1\n", 'b', 2, "Given16 N16"},
      {"down arrow", "click 610 240\nkey b\n", 'b', 18, "Given32 N32"},
      {"down arrow, up arrow", "click 610 240\nclick 610 100\nkey b\n", 'b', 2, "Given16 N16"},
      {"right press on the bar does nothing", "rclick 610 240\nkey b\n", 'b', 2, "Given16 N16"},
      {"thumb dragged to the end, then F4",
       "press 610 118\nmove 610 160\nmove 610 200\nmove 610 228\nrelease 610 228\nkey F4\nkey a\n", 'a', 17,
       "Given32 N32"},
      {"thumb dragged to the end, then the up arrow",
       "press 610 118\nmove 610 150\nmove 610 190\nmove 610 228\nrelease 610 228\nclick 610 100\nkey a\n", 'a', 17, "Given32 N32"},
      {"thumb pressed and let go where it stands", "press 610 118\nmove 610 112\nrelease 610 112\nkey a\n", 'a', 1,
       "Given16 N16"},
      {"Esc", "key ESC\n", 0, 0, "Given16 N16"},
  };
  frame_test::start_headless("");
  phone_test::write_phone_file(phone_test::forty_people());
  // The same file serves all cases; start() gives each its own script and sets name_slot back to
  // 0, so a letter found afterwards was picked in this case.
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.what);
    phone_test::start(c.script);
    phone_list();
    EXPECT_EQ(last_entry_drawn(), c.last_drawn) << groups_drawn();
    EXPECT_EQ(accessory_done[2], 1);
    if (c.letter == 0) {
      EXPECT_EQ(run_mode, RUN_MODE_LEAVE);
      continue;
    }
    EXPECT_EQ(run_mode, RUN_MODE_TODAY);
    EXPECT_EQ(name_slot, c.letter);
    EXPECT_EQ(phone_entry_text(name_slot), listed(c.chosen));
  }
}

TEST(PhoneList, BadgeAndBarForFortyNames) {
  frame_test::start_headless("");
  phone_test::write_phone_file(phone_test::forty_people());
  phone_test::start("key ESC\n");
  phone_list();
  EXPECT_TRUE(frame_test::logged("40") && frame_test::logged(" Records Found"));
  EXPECT_EQ(forms_test::pixel(610, 105), 5);   // the up arrow of the bar at x 600
  EXPECT_EQ(drawn_entries().size(), 16u);
}

TEST(PhoneList, ShownWithTheFirstWordLastAndReadBackByTheKey) {
  frame_test::start_headless("");
  phone_test::write_phone_file({{"one two three", "555-0142", "Three Word Company"}, {"two", "555-0199"}});
  // The 'a' ends the list and the Esc is left for the dialer window opened below, which is why one
  // script serves both calls.
  phone_test::start("key a\nkey ESC\n");
  phone_test::write_params("555");
  phone_list();
  ASSERT_EQ(name_slot, 'a');
  EXPECT_STREQ(phone_entry_text('a'), "two three one");
  EXPECT_STREQ(phone_entry_text('b'), "two");
  dial_phone_window();
  // The shown text is "two three one", the name in the file "one two three": finding the record
  // proves the word order was turned back.
  EXPECT_STREQ(phone_record.name, "one two three");
  EXPECT_STREQ(phone_record.company, "Three Word Company");
  EXPECT_TRUE(frame_test::logged("Three Word Company"));
  EXPECT_TRUE(frame_test::logged("two three one"));
  EXPECT_EQ(run_mode, RUN_MODE_LEAVE);
}

TEST(PhoneList, NoFileEmptyFileAndReadOnlyFile) {
  frame_test::start_headless("");
  phone_test::remove_phone_file();
  phone_test::start("key SPACE\n");
  phone_list();
  EXPECT_EQ(run_mode, RUN_MODE_LEAVE);
  EXPECT_TRUE(frame_test::logged("Names"));

  phone_test::write_phone_file({});
  phone_test::start("key a\nkey SPACE\nkey p\nkey SPACE\nkey ESC\n");
  phone_list();
  EXPECT_TRUE(frame_test::logged("0") && frame_test::logged(" Records Found"));
  EXPECT_TRUE(frame_test::logged("Select an Entry with"));
  EXPECT_EQ(run_mode, RUN_MODE_LEAVE);
  // Colour 5 is what the forty-name test finds at (610, 105), a point inside this area, so a count
  // of zero means no arrow was drawn.
  EXPECT_EQ(forms_test::count_colour(601, 96, 620, 250, 5), 0);   // no scroll bar

  phone_test::write_phone_file({{"Ames Ruth", "555-0123"}, {"Baker Tom", "555-0456"}});
  const std::string before = frame_test::slurp(frame_test::work_dir() / PHONE_FILE);
  for (const char* f : {PHONE_FILE, PHONE_INDEX_FILE}) chmod((frame_test::work_dir() / f).c_str(), 0444);
  phone_test::start("key b\nkey ESC\n");
  phone_test::write_params("555");
  phone_list();
  ASSERT_EQ(name_slot, 'b');
  dial_phone_window();
  EXPECT_STREQ(phone_record.phone, "555-0456");
  EXPECT_EQ(frame_test::slurp(frame_test::work_dir() / PHONE_FILE), before);
  // Gives the read-only files their owner's write permission back before removing them, so later
  // tests can write their own.
  phone_test::remove_phone_file();
}

TEST(PhoneList, AKeyNotFoundShowsTheSearchError) {
  frame_test::start_headless("");
  phone_test::write_phone_file({{"Ames Ruth", "555-0123"}, {"Baker Tom", "555-0456"}});
  phone_test::start("key SPACE\n");
  // Sets the pick by hand instead of running phone_list: 'a' stands for name_slots[0], which gets
  // a name the file lacks.
  name_slot = 'a';
  std::snprintf(name_slots[0].second, sizeof name_slots[0].second, "Ann Abbot");   // removed meanwhile
  // Cleared first, so that an empty phone afterwards shows no record was read, and a leftover
  // cannot confuse the check.
  std::memset(&phone_record, 0, sizeof phone_record);
  dial_phone_window();
  EXPECT_TRUE(frame_test::logged("Searching"));
  EXPECT_STREQ(phone_record.phone, "");
  EXPECT_FALSE(frame_test::logged("Phone Dialer Action Window"));
}

}  // namespace
