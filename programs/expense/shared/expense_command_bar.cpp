// The command bar tables of the expense build, which the tickler and the
// calendar carry too: the daily expense screen's bars (layout 60 for a new
// day, 14 with Delete and Export for a stored one) and the personal
// information's print screen (22). Layout 14 here holds F7 and F8 where the
// planner's holds F8 and F9. Everything else is the shared build's.
#include "framework/menus/command_bar.h"
#include "programs/expense/shared/expense_shared.h"

namespace {

constexpr uint8_t K_ESC = 27, K_F1 = 0x3B, K_F2 = 0x3C, K_F4 = 0x3E, K_F7 = 0x41, K_F8 = 0x42, K_F9 = 0x43,
                  K_F10 = 0x44;

const BarLayout LAYOUTS[] = {
    {60, 4, 307, 1, 0, 0, {{K_ESC, 80}, {K_F2, 190}, {K_F7, 300}, {K_F8, 410}, {K_F10, 520}}},
    {14, 6, 307, 1, 0, 0,
     {{K_ESC, 51}, {K_F1, 134}, {K_F2, 217}, {K_F4, 300}, {K_F7, 383}, {K_F8, 466}, {K_F10, 549}}},
    {22, 3, 307, 1, 0, 0, {{K_ESC, 102}, {K_F2, 234}, {K_F9, 366}, {K_F10, 498}}},
    // The planner's phase screens (30) and phase menus (16, 6) have no keys
    // in this build.
    {30, -1, 0, 0, 0, 0, {}},
    {16, -1, 0, 0, 0, 0, {}},
    {6, -1, 0, 0, 0, 0, {}},
};

const BarId IDS[] = {
    {22, 22, 3, {0}, 0, 0, 0},
    {60, 60, 4, {612}, 14, 6, 0},
};

const BarCaptionRow CAPTIONS[] = {
    {22, 699, {{"Exit", 109}, {"Save and Print", 211}, {"Print Only", 354}, {"Help", 504}}},
    {60, 611, {{"Exit", 88}, {"Save & Exit", 177}, {"Previous Day", 283}, {"Next Day", 404}, {"Help", 528}}},
    {60, 612,
     {{"Exit", 59}, {"Delete", 135}, {"Save & Exit", 206}, {"Export", 302}, {"Previous Day", 368},
      {"Next Day", 462}, {"Help", 555}}},
};

}  // namespace

const CommandBarBuild expense_command_bar_tables = {
    LAYOUTS, sizeof(LAYOUTS) / sizeof(LAYOUTS[0]), IDS,  sizeof(IDS) / sizeof(IDS[0]),
    CAPTIONS, sizeof(CAPTIONS) / sizeof(CAPTIONS[0]), &shared_command_bar,
};
