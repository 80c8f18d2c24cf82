// The shared build's tables of the command bar: the planner's key layouts,
// bar ids and captions. Other builds may use these rows and add their own.
#include "framework/menus/command_bar.h"

namespace {

// Supplies the shared build's data, which the bar drawing reaches through shared_command_bar. A
// bar id leads through IDS to a layout type, the type leads to key codes and positions in LAYOUTS,
// and bar id plus screen code lead to the words in CAPTIONS. The rows are joined only by these
// numbers, so a changed layout needs matching key counts and captions.
constexpr uint8_t K_ESC = 27, K_F1 = 0x3B, K_F2 = 0x3C, K_F4 = 0x3E, K_F6 = 0x40, K_F7 = 0x41,
                  K_F8 = 0x42, K_F9 = 0x43, K_F10 = 0x44;

// The second number is the index of the last key, so four keys give 3. Types without a row in IDS,
// such as 23, are selected by writing bar_type directly, as the boxed menu does.
const BarLayout LAYOUTS[] = {
    {5, 3, 306, 0, 1, 0, {{K_ESC, 102}, {K_F4, 234}, {K_F6, 366}, {K_F10, 498}}},
    {30, 4, 307, 1, 0, 0, {{K_ESC, 80}, {K_F2, 190}, {K_F8, 300}, {K_F9, 410}, {K_F10, 520}}},
    {14, 6, 307, 1, 0, 0,
     {{K_ESC, 51}, {K_F1, 134}, {K_F2, 217}, {K_F4, 300}, {K_F8, 383}, {K_F9, 466}, {K_F10, 549}}},
    {54, 5, 307, 1, 0, 0, {{K_ESC, 63}, {K_F2, 158}, {K_F7, 253}, {K_F8, 348}, {K_F9, 443}, {K_F10, 538}}},
    {55, 7, 307, 1, 0, 0,
     {{K_ESC, 41}, {K_F1, 115}, {K_F2, 189}, {K_F4, 263}, {K_F7, 337}, {K_F8, 411}, {K_F9, 485},
      {K_F10, 559}}},
    {23, 5, 307, 0, 0, 0, {{K_ESC, 68}, {'1', 163}, {'2', 258}, {'3', 353}, {'4', 448}, {K_F10, 543}}},
    {16, 6, 305, 0, 0, 0,
     {{K_ESC, 51}, {'1', 134}, {'2', 217}, {'3', 300}, {'4', 383}, {'5', 466}, {K_F10, 549}}},
    {6, 7, 305, 0, 0, 0,
     {{K_ESC, 41}, {'1', 115}, {'2', 189}, {'3', 263}, {'4', 337}, {'5', 411}, {'6', 485}, {K_F10, 559}}},
    {8, 1, 306, 0, 0, 0, {{K_ESC, 221}, {K_F10, 366}}},
    {20, 2, 288, 0, 0, 1, {{K_F9, 105}, {K_F10, 405}, {K_ESC, 495}}},
};

// On the alternative screens the second layout adds F1 and F4, captioned "Delete" and "Export".
// Both key counts must agree with those in LAYOUTS.
const BarId IDS[] = {
    {5, 5, 3, {0}, 0, 0, 1},
    {11, 30, 4, {912, 922, 932, 942, 952}, 14, 6, 0},
    {54, 54, 5, {712, 812}, 55, 7, 0},
};

// The phase screens name the neighbouring phases above F8 and F9.
#define PHASE_NEW(code, prev, prev_x, next, next_x) \
  {11, code, {{"Exit", 88}, {"Save & Exit", 176}, {prev, prev_x}, {next, next_x}, {"Help", 526}}}
// Captions follow the key order of layout 14, from ESC to F10.
#define PHASE_STORED(code, prev, prev_x, next, next_x)                                            \
  {11,                                                                                           \
   code,                                                                                         \
   {{"Exit", 59}, {"Delete", 135}, {"Save & Exit", 204}, {"Export", 302}, {prev, prev_x}, {next, next_x}, \
    {"Help", 555}}}

// The phases form a ring: Prospect's previous is Closing, and Closing's next is Prospect. Each x
// is set by hand for its word, so longer words start further left: "Prospect" at 296, "Commit" at
// 302. Unused captions stay null and are skipped.
const BarCaptionRow CAPTIONS[] = {
    {5, 99, {{"Exit", 110}, {"Previous", 229}, {"More", 373}, {"Help", 504}}},
    PHASE_NEW(911, "Closing", 296, "Qualify", 409),
    PHASE_NEW(921, "Prospect", 296, "Verify", 409),
    PHASE_NEW(931, "Qualify", 299, "Commit", 410),
    PHASE_NEW(941, "Verify", 299, "Closing", 407),
    PHASE_NEW(951, "Commit", 302, "Prospect", 404),
    PHASE_STORED(912, "Closing", 379, "Qualify", 465),
    PHASE_STORED(922, "Prospect", 379, "Verify", 465),
    PHASE_STORED(932, "Qualify", 382, "Commit", 466),
    PHASE_STORED(942, "Verify", 382, "Closing", 463),
    PHASE_STORED(952, "Commit", 385, "Prospect", 460),
    {54, 711,
     {{"Exit", 70}, {"Save & Exit", 145}, {"Previous Day", 236}, {"Next Day", 343}, {"Transfer", 438},
      {"Help", 544}}},
    {54, 811,
     {{"Exit", 70}, {"Save & Exit", 145}, {"Previous Day", 236}, {"Next Day", 343}, {"Transfer", 438},
      {"Help", 544}}},
    {54, 712,
     {{"Exit", 49}, {"Delete", 116}, {"Save & Exit", 176}, {"Export", 265}, {"Previous Day", 320},
      {"Next Day", 406}, {"Transfer", 480}, {"Help", 565}}},
    {54, 812,
     {{"Exit", 49}, {"Delete", 116}, {"Save & Exit", 176}, {"Export", 265}, {"Previous Day", 320},
      {"Next Day", 406}, {"Transfer", 480}, {"Help", 565}}},
};

#undef PHASE_NEW
#undef PHASE_STORED

}  // namespace

// The null base ends every lookup here. Counts come from the array sizes, so added rows are picked
// up without further change.
const CommandBarBuild shared_command_bar = {
    LAYOUTS, sizeof(LAYOUTS) / sizeof(LAYOUTS[0]), IDS,     sizeof(IDS) / sizeof(IDS[0]),
    CAPTIONS, sizeof(CAPTIONS) / sizeof(CAPTIONS[0]), nullptr,
};
