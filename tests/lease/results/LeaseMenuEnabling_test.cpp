// Which menu items a lease window enables, checks and shows, for the focus,
// result, file and page states the window can be in.
#include "lease/results/LeaseMenuEnabling.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using State = LeaseMenuEnabling::State;
using Field = LeaseMenuEnabling::Field;

// The first value is the focus, the second whether the field holds something. An empty focused
// field is a state of its own because a date can be entered into it while there is nothing to
// clear or select.
constexpr Field kEmptyFocused {true, false};
constexpr Field kFilledFocused {true, true};
constexpr Field kFilledUnfocused {false, true};

// Builds one state for a table row by changing a fresh default one, so each row names only what
// differs from an idle window. The parameter is a plain function pointer: a lambda passed here
// must capture nothing.
State With(void (*change)(State&))
{
    State state;
    change(state);
    return state;
}

} // namespace

TEST(LeaseMenuEnabling, EditItemsFollowTheFocusedFieldOrList)
{
    // Clear and Select All need a field that is both focused and filled, or a focused list. Enter
    // Current Date needs only focus on a date field: an empty lease date expects false, true, a
    // filled print date true, true, and a filled rate true, false.
    const struct
    {
        const char* name;
        State state;
        bool clearAndSelectAll;
        bool enterCurrentDate;
    } cases[] = {
        {"nothing focused", State {}, false, false},
        {"empty rate focused", With([](State& s) { s.numberFields[0] = kEmptyFocused; }), false,
         false},
        {"filled rate focused", With([](State& s) { s.numberFields[0] = kFilledFocused; }), true,
         false},
        {"filled payments focused", With([](State& s) { s.numberFields[3] = kFilledFocused; }),
         true, false},
        {"filled amount not focused", With([](State& s) { s.numberFields[1] = kFilledUnfocused; }),
         false, false},
        {"empty lease date focused", With([](State& s) { s.dateFields[0] = kEmptyFocused; }), false,
         true},
        {"filled first payment date focused",
         With([](State& s) { s.dateFields[1] = kFilledFocused; }), true, true},
        {"empty print date focused", With([](State& s) { s.dateFields[2] = kEmptyFocused; }), false,
         true},
        {"filled print date focused", With([](State& s) { s.dateFields[2] = kFilledFocused; }),
         true, true},
        {"filled print date not focused",
         With([](State& s) { s.dateFields[2] = kFilledUnfocused; }), false, false},
        {"schedule list focused", With([](State& s) { s.listFocus[0] = true; }), true, false},
        {"information list focused", With([](State& s) { s.listFocus[1] = true; }), true, false},
        {"list focus on another page", With([](State& s) {
             // The focus flag counts by itself: with page 2 shown, the focused list gives the same
             // result as in the row above.
             s.listFocus[1] = true;
             s.page = 2;
         }),
         true, false},
    };
    for (const auto& c : cases) {
        // The expectations below do not stop at a failure, so the trace is what ties each message
        // to its table row.
        SCOPED_TRACE(c.name);
        const LeaseMenuEnabling menus = LeaseMenuEnabling::Of(c.state);
        EXPECT_EQ(menus.editClear, c.clearAndSelectAll);
        EXPECT_EQ(menus.editSelectAll, c.clearAndSelectAll);
        EXPECT_EQ(menus.editEnterCurrentDate, c.enterCurrentDate);
        // No row sets anything that would show the copy down and copy up items, so they stay
        // hidden whatever has the focus.
        EXPECT_FALSE(menus.copyDownVisible);
        EXPECT_FALSE(menus.copyUpVisible);
    }
}

TEST(LeaseMenuEnabling, SaveFollowsTheLockAndExportTheResult)
{
    // All four combinations of the two flags: Save is the opposite of the lock, with or without a
    // result, and Export equals the result flag, locked or not.
    const struct
    {
        bool hasResult;
        bool fileLocked;
        bool save;
        bool exportItem;
    } cases[] = {
        {false, false, true, false}, // a new, untitled window
        {true, false, true, true},
        {true, true, false, true},
        {false, true, false, false},
    };
    for (const auto& c : cases) {
        State state;
        state.hasResult = c.hasResult;
        state.fileLocked = c.fileLocked;
        const LeaseMenuEnabling menus = LeaseMenuEnabling::Of(state);
        // GoogleTest writes a bool as a word, so a failure for an unlocked file with a result ends
        // in "truefalse".
        EXPECT_EQ(menus.fileSave, c.save) << c.hasResult << c.fileLocked;
        EXPECT_EQ(menus.fileExport, c.exportItem) << c.hasResult << c.fileLocked;
    }
}

TEST(LeaseMenuEnabling, ExactlyThePageShownIsChecked)
{
    using Checks = std::array<bool, LeaseMenuEnabling::kPages>;
    const struct
    {
        // A page outside the range, such as -1 or 3, checks no item rather than the nearest one.
        std::int32_t page;
        Checks checked;
    } cases[] = {
        {0, {true, false, false}},   {1, {false, true, false}},  {2, {false, false, true}},
        {-1, {false, false, false}}, {3, {false, false, false}},
    };
    for (const auto& c : cases) {
        State state;
        state.page = c.page;
        // Comparing the whole array also catches a second item left checked beside the right one.
        EXPECT_EQ(LeaseMenuEnabling::Of(state).viewChecked, c.checked) << c.page;
    }
}

TEST(LeaseMenuEnabling, FocusAndResultsDoNotReachEachOther)
{
    // Everything that enables the Edit items at once leaves File and View
    // as the results, the lock and the page say.
    State state;
    state.numberFields.fill(kFilledFocused);
    state.dateFields.fill(kFilledFocused);
    state.listFocus = {true, true};
    state.page = 1;
    // Members not assigned below keep their defaults and are compared too: focus on filled fields
    // must not turn on Copy by itself.
    LeaseMenuEnabling expected;
    expected.fileSave = true;
    // The state above never sets a result, so Export stays off however much is focused.
    expected.fileExport = false;
    expected.viewChecked = {false, true, false};
    expected.editClear = true;
    expected.editSelectAll = true;
    expected.editEnterCurrentDate = true;
    EXPECT_EQ(LeaseMenuEnabling::Of(state), expected);
}

TEST(LeaseMenuEnabling, CopyFollowsWhatTheFocusedControlHasToCopy)
{
    // Any one of the three flags is enough for Copy. Focus is not: the filled rate field that
    // enables Clear and Select All in the first test leaves Copy off here, as does a focused
    // schedule without selected rows.
    const struct
    {
        const char* name;
        State state;
        bool copy;
    } cases[] = {
        {"nothing focused", State {}, false},
        {"a field's selection", With([](State& s) { s.textToCopy = true; }), true},
        {"a result to copy", With([](State& s) { s.resultToCopy = true; }), true},
        {"a list with rows selected", With([](State& s) { s.rowsSelected = true; }), true},
        {"the schedule with no row selected", With([](State& s) { s.listFocus[0] = true; }),
         false},
        {"a filled field without a selection",
         With([](State& s) { s.numberFields[0] = kFilledFocused; }), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LeaseMenuEnabling::Of(c.state).editCopy, c.copy);
    }
}
