// Decoding the shell's vector: numbers, the customer name into its slot,
// and the return vector; the mouse operations a screen's set-up uses.
#include <cstring>
#include <vector>

#include "frame_fixture.h"
#include "framework/frame/mouse_driver.h"

using namespace frame_test;

namespace {

// Checks how a program's argument vector becomes run state, how the vector for the way back is
// built from it, and how the mouse calls treat the pointer and button releases. The decoded values
// land in shared globals such as run_mode, mouse_help_on and pointer_shape, which outlive a test,
// so a test relies only on what it sets or resets itself. The mouse tests first start the headless
// backend, whose script supplies the presses and releases.
TEST(ShellArgs, NumbersAsTheRunTimeConvertsThem) {
  struct Case {
    const char* text;
    int16_t value;
  };
  // Leading digits count and the rest is dropped, so "12abc" gives 12; a text without digits gives
  // 0. 99999 is held at the int16_t maximum, where plain truncation would give -31073.
  const Case cases[] = {{"15", 15}, {"x", 0}, {"", 0}, {"-3", -3}, {"12abc", 12}, {" 7", 7}, {"99999", 32767}};
  for (const Case& c : cases) {
    char* argv[] = {const_cast<char*>("P"), const_cast<char*>(c.text)};
    EXPECT_EQ(shell_arg_number(2, argv, 1), c.value) << c.text;
  }
  char* argv[] = {const_cast<char*>("P")};
  // An index at or past the count gives 0 or an empty string, and with a count of 0 the vector
  // itself may be null.
  EXPECT_EQ(shell_arg_number(1, argv, 5), 0);
  EXPECT_STREQ(shell_arg(1, argv, 1), "");
  EXPECT_STREQ(shell_arg(0, nullptr, 0), "");
}

TEST(ShellArgs, CustomerNameArrivesInItsSlot) {
  struct Case {
    std::string name;
    const char* slot;
    int16_t limit;
    uint8_t index;
    std::string expected;
  };
  std::string long_name(100, 'n');
  // The two marks lie on either side of limit 75: there only the one at 72 becomes a space, while
  // limit 79 reaches the one at 76 as well.
  long_name[72] = 0x1F;
  long_name[76] = 0x1F;
  std::string long_expected = long_name;
  long_expected[72] = ' ';
  std::string planner_expected = long_expected;
  planner_expected[76] = ' ';
  // Slots count from 1 in the vector and from 0 in name_slots, so "3" lands at index 2; "0", "17"
  // and "x" fall back to index 0. A name of 200 characters is cut to 104. "Acme\x1f" and "Corp"
  // are separate literals because the hex escape would otherwise take in the C.
  const Case cases[] = {
      {"Acme\x1f" "Corp", "3", 70, 2, "Acme Corp"},
      {"Big\x1fWide\x1fWorld", "16", 79, 15, "Big Wide World"},
      {"Lone", "0", 70, 0, "Lone"},
      {"Lone", "17", 70, 0, "Lone"},
      {"Lone", "x", 70, 0, "Lone"},
      {long_name, "5", 75, 4, long_expected},
      {long_name, "5", 79, 4, planner_expected},
      {std::string(200, 'z'), "2", 79, 1, std::string(104, 'z')},
  };
  for (const Case& c : cases) {
    // The filler shows up a missing terminator, as the string would read on into 0x55, and a write
    // into the next slot.
    memset(name_slots, 0x55, sizeof name_slots);
    char* argv[] = {const_cast<char*>("P"), const_cast<char*>("P"), const_cast<char*>("49"), const_cast<char*>("15"),
                    const_cast<char*>("1"), const_cast<char*>("1"), const_cast<char*>(c.name.c_str()),
                    const_cast<char*>(c.slot)};
    receive_customer_name(8, argv, c.limit);
    EXPECT_EQ(name_slot, c.index) << c.slot;
    const char* slot = reinterpret_cast<const char*>(&name_slots[c.index]);
    EXPECT_EQ(std::string(slot), c.expected) << c.slot;
    // Index 15 is skipped, as the check looks one slot further on.
    if (c.index < 15) {
      EXPECT_EQ(name_slots[c.index + 1].name[0], 0x55) << "copied past its slot";
    }
  }
  memset(name_slots, 0, sizeof name_slots);
  char* short_argv[] = {const_cast<char*>("P"), const_cast<char*>("P")};
  receive_customer_name(2, short_argv, 70);
  EXPECT_EQ(name_slot, 0);
  EXPECT_EQ(name_slots[0].name[0], '\0');
}

TEST(ShellArgs, AccessoryVectorAndItsImportRun) {
  struct Case {
    std::vector<const char*> vector;
    int16_t run_mode, submode, help, printer, pointer, kind;
  };
  // A 49 in argv[2] turns mode 15 into 191 and mode 10 into 190. Nothing is reset between rows, so
  // the short last vector also shows that absent entries are stored as 0: the row before it left
  // help, printer and pointer at 1.
  const Case cases[] = {
      {{"P", "P", "1", "15", "6", "1", "0", "0", "2"}, 15, 6, 1, 0, 2, 1},
      {{"P", "P", "2", "5", "0", "0", "1", "1", "1"}, 5, 0, 0, 1, 1, 2},
      {{"P", "P", "49", "15", "0", "1", "1", "1", "2"}, 191, 0, 1, 1, 2, 1},
      {{"P", "P", "49", "10", "0", "1", "1", "0", "1"}, 190, 0, 1, 1, 1, 7},
      {{"P", "P", "1", "10", "2"}, 10, 2, 0, 0, 0, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vector[2]);
    std::vector<char*> argv;
    for (const char* a : c.vector) argv.push_back(const_cast<char*>(a));
    // Starts at a value the vectors do not carry, so the rows expecting 7, those with "10" in
    // argv[3], show that kind was left alone.
    int16_t kind = 7;
    receive_program_vector(static_cast<int>(argv.size()), argv.data(), ACCESSORY_VECTOR, &kind);
    EXPECT_EQ(run_mode, c.run_mode);
    EXPECT_EQ(accessory_submode, c.submode);
    EXPECT_EQ(mouse_help_on, c.help);
    EXPECT_EQ(printer_state, c.printer);
    EXPECT_EQ(pointer_shape, c.pointer);
    EXPECT_EQ(kind, c.kind);
  }
}

TEST(ShellArgs, ReturnVectorEntries) {
  struct Case {
    int16_t program, mouse_help, pointer, mode;
    int import_case;
    std::vector<std::string> expected;
  };
  // Mouse help 2 goes back as "0" and pointer 3 as "1". The "49" needs the import case, a fitting
  // program and mode 190 or 191 together; each of the last three rows breaks one of these and gets
  // "0".
  const Case cases[] = {
      {9, 1, 2, 15, 0, {"0", "TORVA.EXE", "10", "9", "1", "0", "0", "2"}},
      {6, 2, 3, 15, 0, {"0", "TORVA.EXE", "10", "6", "0", "0", "0", "1"}},
      {8, 0, 1, 191, 1, {"0", "TORVA.EXE", "10", "8", "0", "49", "1", "1"}},
      {7, 0, 1, 190, 1, {"0", "TORVA.EXE", "10", "7", "0", "49", "0", "1"}},
      {8, 0, 1, 191, 0, {"0", "TORVA.EXE", "10", "8", "0", "0", "0", "1"}},
      {2, 0, 1, 191, 1, {"0", "TORVA.EXE", "10", "2", "0", "0", "0", "1"}},
      {7, 0, 1, 192, 1, {"0", "TORVA.EXE", "10", "7", "0", "0", "0", "1"}},
  };
  for (const Case& c : cases) {
    program_number = c.program;
    mouse_help_on = c.mouse_help;
    pointer_shape = c.pointer;
    run_mode = c.mode;
    ReturnVector v;
    build_return_vector(&v, c.program, c.import_case);
    std::vector<std::string> got;
    for (int i = 0; v.entry[i] != nullptr; ++i) got.push_back(v.entry[i]);
    EXPECT_EQ(got, c.expected);
    // The list ends with a null entry, which the loop above depends on to stop; this pins its
    // length at eight.
    EXPECT_EQ(v.entry[8], nullptr);
  }
}

TEST(Frame, EditionAndHalftone) {
  EXPECT_EQ(edition_code(), 200);
  build_halftone_pattern();
  const uint8_t expected[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
  EXPECT_EQ(memcmp(halftone_pattern, expected, 8), 0);
}

TEST(MouseDriver, HandPointerComesBackAfterEveryReset) {
  start_headless("");
  // The hand comes first, so the second pass also shows that a new set-up takes it away again.
  for (int16_t shape : {2, 1}) {
    pointer_shape = shape;
    setup_screen_pointer(10, 40, 630, 340, 620, 300);
    int hot_x = -1, hot_y = -1;
    const uint16_t* screen = nullptr;
    const uint16_t* cursor = nullptr;
    mouse_pointer_image(&hot_x, &hot_y, &screen, &cursor);
    bool hand = hot_x == 5 && hot_y == 0 && memcmp(screen, hand_screen_mask, 32) == 0 &&
                memcmp(cursor, hand_cursor_mask, 32) == 0;
    EXPECT_EQ(hand, shape == 2);
  }
}

TEST(MouseDriver, RangeHoldsThePointer) {
  start_headless("wait 1\n");
  setup_screen_pointer(10, 40, 630, 340, 620, 300);
  int x = 0, y = 0;
  mouse_position(&x, &y);
  EXPECT_EQ(x, 620);
  EXPECT_EQ(y, 300);
  // Both coordinates lie outside the range 10 to 630 by 40 to 340, so each is moved to its nearest
  // edge.
  set_mouse_position(0, 349);
  mouse_position(&x, &y);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 340);
}

TEST(MouseDriver, ReleaseQueryClearsItsCount) {
  start_headless("click 50 60\nwait 1\nwait 1\nwait 1\nwait 1\nwait 1\n");
  reset_mouse();
  // Has no other exit than the scripted press being seen.
  while (!left_button_down()) {
  }
  // Asking for x leaves the count standing and asking for y clears it, so x and the count have to
  // be read before y.
  EXPECT_EQ(mouse_release_x(0), 50);
  EXPECT_EQ(mouse_release_count, 1);
  EXPECT_EQ(mouse_release_y(0), 60);
  EXPECT_EQ(mouse_release_count, 0);
  EXPECT_EQ(mouse_release_y(1), 0);
  EXPECT_EQ(mouse_release_count, 0);
}

TEST(MouseDriver, TwoReleasesBetweenQueriesCountTwo) {
  start_headless("press 10 10\nrelease 20 20\npress 30 30\nrelease 40 40\nwait 1\nwait 1\nwait 1\nwait 1\n");
  reset_mouse();
  for (int i = 0; i < 4; ++i) left_button_down();
  // Both releases are counted, but the position is that of the last one, (40, 40).
  EXPECT_EQ(mouse_release_x(0), 40);
  EXPECT_EQ(mouse_release_count, 2);
  EXPECT_EQ(mouse_release_y(0), 40);
  EXPECT_EQ(mouse_release_count, 0);
}

}  // namespace

TEST(ShellArgs, FormProgramVectors) {
  // This test does not start the backend, so the reset here is what removes values left by earlier
  // tests.
  run_state_reset();
  std::vector<const char*> vector = {"0", "TORVA7.EXE", "49", "15", "1", "2", "name", "3", "9"};
  std::vector<char*> argv;
  for (const char* a : vector) argv.push_back(const_cast<char*>(a));
  int16_t kind = 0;
  // In this layout argv[4] is mouse help, where the accessory layout has the submode, and argv[5]
  // is the printer state.
  receive_program_vector(static_cast<int>(argv.size()), argv.data(), FORM_PROGRAM_VECTOR, &kind);
  EXPECT_EQ(run_mode, 15);   // no import run for these programs
  EXPECT_EQ(mouse_help_on, 1);
  EXPECT_EQ(printer_state, 2);
  EXPECT_EQ(pointer_shape, 9);
  EXPECT_EQ(accessory_submode, 0);
  EXPECT_EQ(kind, 1);
  receive_program_vector(static_cast<int>(argv.size()), argv.data(), EXPENSE_VECTOR, nullptr);
  EXPECT_EQ(pointer_shape, 0);   // argv[6] "name" is no number
}
