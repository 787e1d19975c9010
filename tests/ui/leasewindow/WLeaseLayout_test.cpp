// The lease window's controls where its design puts them, and where they go
// when the window is widened to its maximum width or made higher.
#include "LeaseWindowTestSupport.h"

#include "ui/controls/CFPopupPeriods.h"
#include "ui/controls/ControlTimer.h"
#include "ui/controls/EditDateField.h"
#include "ui/controls/EditNumberField.h"
#include "ui/controls/EditTextField.h"
#include "ui/controls/ListBox.h"
#include "ui/controls/QWProgress.h"
#include "ui/controls/TBBevelButtonResult.h"
#include "ui/controls/TabPanel.h"
#include "ui/controls/TextArea.h"
#include "ui/controls/WindowStagger.h"

#include <QCheckBox>
#include <QLabel>

#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

using LeaseWindowTestSupport::DumpControls;
using LeaseWindowTestSupport::ResizeContent;

namespace {

// The layout table of the window's design at 745 x 510, in the order of
// creation: name, index, left, top, width, height, visible, page.
const char* const kDesignTable = R"(EditLeaseDate - 590 50 100 18 1 0
EditLeaseFirstPmtDate - 590 106 100 18 1 0
TabPanelLease - -5 222 755 288 1 0
ListSchedule - 0 268 746 226 1 1
ListInfo - 0 268 746 226 1 2
StaticText3 - 590 280 90 18 1 3
CheckPrintDetails - 590 364 90 18 1 3
CheckPrintPreparedBy - 20 364 89 18 1 3
StaticText4 - 20 280 120 18 1 3
CheckPrintPreparedFor - 20 392 106 18 1 3
CheckPrintNote - 20 420 89 18 1 3
EditPrintTitle - 180 308 360 18 1 3
EditPrintDate - 180 336 95 18 1 3
EditPrintBy - 180 364 360 18 1 3
EditPrintFor - 179 392 360 18 1 3
EditPrintNote - 179 420 360 60 1 3
StaticText8 - 179 280 330 18 1 3
CheckPrintAmortization - 590 336 95 18 1 3
LabelNoteCharsLeft - 42 438 100 20 1 3
CheckPrintRate - 590 308 90 19 1 3
CheckPrintTitle - 20 308 89 18 1 3
CheckPrintDate - 20 336 89 18 1 3
LabelLeaseCPY - 20 78 140 18 1 0
LabelLease 13 20 50 135 18 1 0
LabelFlow 2 275 50 18 18 1 0
LabelLease 6 20 13 90 18 1 0
LabelISO 0 282 106 25 18 1 0
LabelLease 0 20 106 135 18 1 0
LabelLease 1 20 134 135 18 1 0
LabelLease 3 430 134 151 18 1 0
LabelLease 5 430 50 135 18 1 0
LabelLease 11 430 78 135 18 1 0
TimerCalculateInput - none 0
LabelLease 10 430 106 135 18 1 0
LabelISO 3 275 134 25 18 1 0
CanvasTextWidth - 72 -54 600 18 1 0
PopupCPY - 168 78 120 18 1 0
PopupPPY - 588 77 120 18 1 0
ProgressCalculating - -10 256 755 12 0 0
PopupFirstDate - 698 110 10 10 0 0
Separators 0 0 36 745 4 1 0
LabelNegative - 20 217 147 18 1 0
StaticText1 - 430 12 62 18 1 0
TimeToDisplay - 755 -113 145 13 1 0
AsTextField - 72 542 645 161 0 0
BevelButtonResult 0 0 162 373 25 1 0
BevelButtonResult 1 372 162 373 25 1 0
BevelButtonResult 2 0 186 373 25 1 0
BevelButtonResult 3 372 186 373 25 1 0
QWButtonOptions - 170 10 37 22 1 0
QWButtonAdvance - 497 10 37 22 1 0
QWButtonStepUp - 545 10 37 22 1 0
QWButtonSeasonal - 593 10 37 22 1 0
QWButtonStepDown - 641 10 37 22 1 0
QWButtonResidual - 689 10 37 22 1 0
OptionsDisplay - 213 12 205 18 1 0
EditLeaseAmount - 170 106 100 18 1 0
EditLeasePoints - 170 134 100 18 1 0
EditLeasePmts - 590 134 100 18 1 0
EditLeaseRate - 170 50 100 18 1 0
CanvasTValueCompatibility - 300 77 20 20 1 0
CheckUSRule - 305 49 100 20 0 0)";

// One line of the design table taken apart, so that a test can change single numbers and write the
// line out again through Lines().
struct Row
{
    std::string key; // name and index
    // Everything after the numbers, kept as raw text with its leading blank: " 1 0" for a placed
    // control, " 0" for the timer. The tests change places and sizes only, so visibility and page
    // need no parsing.
    std::string rest;
    int left = 0, top = 0, width = 0, height = 0;
    // False for a line that says "none" in place of numbers. The four numbers then stay 0 and
    // Lines() leaves them out.
    bool placed = false;
};

// Reads kDesignTable into rows, in the order of the table. Each call parses afresh and returns its
// own copy, so a caller may shift or stretch rows without touching what the next one gets.
std::vector<Row> DesignRows()
{
    std::vector<Row> rows;
    std::istringstream table(kDesignTable);
    std::string line;
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        Row row;
        std::string name, index, left;
        // The index is read as a string because controls without one carry "-". The left value is
        // a string too, since it may be the word "none".
        fields >> name >> index >> left;
        // The lookup key of the sets below, always with the index part: "LabelLease 5" or
        // "EditLeaseDate -". Without it the LabelLease rows could not be told apart.
        row.key = name + " " + index;
        if (left != "none") {
            row.placed = true;
            row.left = std::stoi(left);
            // The stream already stands behind the left value, so "EditLeaseDate - 590 50 100 18 1
            // 0" gives left 590 here, then top 50, width 100 and height 18, and leaves " 1 0"
            // unread.
            fields >> row.top >> row.width >> row.height;
        }
        // Unlike >>, getline keeps the blank before the next word. Lines() relies on it, because
        // it appends this text with no separator of its own.
        std::getline(fields, row.rest);
        rows.push_back(row);
    }
    return rows;
}

// The reverse of DesignRows(): unchanged rows come out exactly as they stand in the table, with
// single blanks. The tests compare these strings with DumpControls(), so wording, spacing and
// order all count.
std::vector<std::string> Lines(const std::vector<Row>& rows)
{
    std::vector<std::string> lines;
    for (const Row& row : rows) {
        std::string line = row.key;
        if (row.placed)
            line += " " + std::to_string(row.left) + " " + std::to_string(row.top) + " " +
                std::to_string(row.width) + " " + std::to_string(row.height);
        else
            line += " none";
        lines.push_back(line + row.rest);
    }
    return lines;
}

// What the design says of a window 155 pixels wider: the right input
// column, the payment-option buttons, "Payments:", the deferment arrow, the
// measuring canvas and the right column of the print page move with the
// right edge; the compute-options summary, the rule, the progress bar, the
// tab panel and both lists widen; the result buttons are two halves.
std::vector<std::string> WiderBy155()
{
    // These keep their width and take the whole 155 = 900 - 745 on their left edge. A key must
    // match the table's name and index exactly; one that matches no row is passed over without a
    // message.
    const std::set<std::string> moves = {"LabelLease 5",
                                         "EditLeaseDate -",
                                         "LabelLease 11",
                                         "PopupPPY -",
                                         "LabelLease 10",
                                         "EditLeaseFirstPmtDate -",
                                         "LabelLease 3",
                                         "EditLeasePmts -",
                                         "QWButtonAdvance -",
                                         "QWButtonStepUp -",
                                         "QWButtonSeasonal -",
                                         "QWButtonStepDown -",
                                         "QWButtonResidual -",
                                         "StaticText1 -",
                                         "PopupFirstDate -",
                                         "CanvasTextWidth -",
                                         "StaticText3 -",
                                         "CheckPrintRate -",
                                         "CheckPrintAmortization -",
                                         "CheckPrintDetails -"};
    // These keep their left edge and take the 155 pixels as width, as ListSchedule does from 746
    // to 901. No key stands in both sets, so no row is both moved and widened.
    const std::set<std::string> widens = {"OptionsDisplay -",      "Separators 0",
                                          "ProgressCalculating -", "TabPanelLease -",
                                          "ListSchedule -",        "ListInfo -"};
    // Result buttons at a width of 900: 451 / 450 / 450.
    const std::map<std::string, std::pair<int, int>> halves = {{"BevelButtonResult 0", {0, 451}},
                                                               {"BevelButtonResult 1", {450, 450}},
                                                               {"BevelButtonResult 2", {0, 451}},
                                                               {"BevelButtonResult 3", {450, 450}}};
    std::vector<Row> rows = DesignRows();
    for (Row& row : rows) {
        if (moves.count(row.key))
            row.left += 155;
        if (widens.count(row.key))
            row.width += 155;
        // The halves get fixed places because they share the extra width: the left button grows by
        // 78 (373 to 451), while the right one moves by 78 (372 to 450) and grows by 77 (373 to
        // 450).
        if (const auto half = halves.find(row.key); half != halves.end()) {
            row.left = half->second.first;
            row.width = half->second.second;
        }
    }
    return Lines(rows);
}

// A window 100 pixels higher: the tab panel, both lists and the note grow.
std::vector<std::string> HigherBy100()
{
    // Only heights change here, for instance the note from 60 to 160 and the tab panel from 288 to
    // 388. Every other row must stay at its design place, the controls below the note's top edge
    // included.
    const std::set<std::string> grows = {"TabPanelLease -", "ListSchedule -", "ListInfo -",
                                         "EditPrintNote -"};
    std::vector<Row> rows = DesignRows();
    for (Row& row : rows) {
        if (grows.count(row.key))
            row.height += 100;
    }
    return Lines(rows);
}

// Google Test builds a new fixture for each test, so each one starts with a newly constructed
// lease window and no size or page carries over.
class LeaseWindowLayout : public ::testing::Test
{
protected:
    WLease window;
};

} // namespace

// The base case of the layout tests: the other expectations are made from the same table, so a
// wrong row there shows up here first.
TEST_F(LeaseWindowLayout, EveryControlAtItsDesignPlace)
{
    // ASSERT rather than EXPECT: at any other content size the comparison of places below would
    // only produce misleading differences.
    ASSERT_EQ(ResizeContent(window, {745, 510}), QSize(745, 510));
    EXPECT_EQ(DumpControls(window), Lines(DesignRows()));
}

TEST_F(LeaseWindowLayout, WidestWindowMovesAndStretchesTheAnchoredControls)
{
    ASSERT_EQ(ResizeContent(window, {900, 510}), QSize(900, 510));
    EXPECT_EQ(DumpControls(window), WiderBy155());
    // And back: the design places again.
    ASSERT_EQ(ResizeContent(window, {745, 510}), QSize(745, 510));
    // The way back shows that places follow from the current width and do not pile up shifts or
    // rounding: the right result buttons must return from 450 to 372, not to 371 or 373.
    EXPECT_EQ(DumpControls(window), Lines(DesignRows()));
}

TEST_F(LeaseWindowLayout, HigherWindowLengthensTheTabPanelItsListsAndTheNote)
{
    ASSERT_EQ(ResizeContent(window, {745, 610}), QSize(745, 610));
    EXPECT_EQ(DumpControls(window), HigherBy100());
}

// An even width of 746 against the design's 745. The right button starts at 746 / 2 = 373 and is
// 373 wide, ending at the window's edge; the left one is 374 wide, so the two overlap by one
// pixel, as at 745 and 900.
TEST_F(LeaseWindowLayout, ResultButtonsAreTwoHalvesAtAnOddWidth)
{
    ASSERT_EQ(ResizeContent(window, {746, 510}), QSize(746, 510));
    EXPECT_EQ(window.PlaceInArea(window.BevelButtonResult(0)), QRect(0, 162, 374, 25));
    EXPECT_EQ(window.PlaceInArea(window.BevelButtonResult(1)), QRect(373, 162, 373, 25));
    EXPECT_EQ(window.PlaceInArea(window.BevelButtonResult(3)), QRect(373, 186, 373, 25));
}

// A request outside the limits is brought to the nearest allowed size, not refused: 745 x 510 is
// the least, 900 x 3200 the greatest.
TEST_F(LeaseWindowLayout, SizeStaysWithinTheDesignLimits)
{
    EXPECT_EQ(ResizeContent(window, {600, 400}), QSize(745, 510));
    EXPECT_EQ(ResizeContent(window, {1200, 4000}), QSize(900, 3200));
}

TEST_F(LeaseWindowLayout, OnlyTheSelectedPageShows)
{
    TabPanel* panel = window.TabPanelLease();
    // The loop below selects pages 0 to 2, so a different page count has to end the test here.
    ASSERT_EQ(panel->PageCount(), 3);
    EXPECT_EQ(panel->Caption(0), "Amortization");
    EXPECT_EQ(panel->Caption(1), "Details");
    EXPECT_EQ(panel->Caption(2), "Info & Print");
    EXPECT_EQ(panel->Value(), 0);
    for (int selected = 0; selected < 3; ++selected) {
        SCOPED_TRACE(selected);
        panel->SetValue(selected);
        // Goes through the registry rather than a list of names, so a control newly registered on
        // a page is checked without a change here.
        for (const ControlRegistry::Entry& entry : window.Registry().Entries()) {
            const auto* widget = qobject_cast<const QWidget*>(entry.control.data());
            // Left out are entries that are no widgets, for which the cast gives null, those on no
            // page (page 0), and those hidden in their own right, which selecting a page need not
            // show.
            if (!widget || entry.page == 0 || widget->isHidden())
                continue;
            // The registry counts pages from 1 and the panel from 0, so with 2 selected the
            // controls of page 3 show. isVisible() also needs the window itself on screen, and the
            // test never calls show().
            EXPECT_EQ(widget->isVisible(), entry.page == selected + 1) << entry.name.toStdString();
        }
    }
}

TEST_F(LeaseWindowLayout, ControlsStartAsTheDesignSays)
{
    EXPECT_EQ(window.windowTitle(), "Lease");
    // The design table has 62 rows as well, one for each registered control, so adding or removing
    // a control means changing both.
    EXPECT_EQ(window.Registry().Count(), 62u);
    // Inputs and texts empty, the compounding label's design text not shown.
    for (auto* field : {window.EditLeaseRate(), window.EditLeaseAmount(), window.EditLeasePoints(),
                        window.EditLeasePmts()})
        EXPECT_TRUE(field->text().isEmpty());
    for (auto* field :
         {window.EditLeaseDate(), window.EditLeaseFirstPmtDate(), window.EditPrintDate()})
        EXPECT_TRUE(field->text().isEmpty());
    EXPECT_TRUE(window.EditPrintNote()->Text().isEmpty());
    EXPECT_TRUE(window.LabelLeaseCPY()->text().isEmpty());
    EXPECT_TRUE(window.LabelNegative()->text().isEmpty());
    EXPECT_TRUE(window.LabelISO(0)->text().isEmpty());
    // The note's counter replaced its design text "..." when the note opened.
    EXPECT_EQ(window.LabelNoteCharsLeft()->text(), "(250 chars left)");
    EXPECT_EQ(window.LabelNegative()->palette().color(QPalette::WindowText),
              QColor(0xD8, 0x6C, 0x00));
    // Rate, Amortization and Details are checked, the other boxes are not.
    EXPECT_TRUE(window.CheckPrintRate()->isChecked());
    EXPECT_TRUE(window.CheckPrintAmortization()->isChecked());
    EXPECT_TRUE(window.CheckPrintDetails()->isChecked());
    for (QCheckBox* box :
         {window.CheckPrintTitle(), window.CheckPrintDate(), window.CheckPrintPreparedBy(),
          window.CheckPrintPreparedFor(), window.CheckPrintNote(), window.CheckUSRule()})
        EXPECT_FALSE(box->isChecked()) << box->text().toStdString();
    // The timer waits, with its period.
    EXPECT_EQ(window.TimerCalculateInput()->Mode(), ControlTimer::kModeOff);
    EXPECT_EQ(window.TimerCalculateInput()->Period(), 300);
    EXPECT_FALSE(window.TimerCalculateInput()->IsRunning());
    // The progress bar counts to 100 from 0.
    EXPECT_EQ(window.ProgressCalculating()->Maximum(), 100);
    EXPECT_EQ(window.ProgressCalculating()->Value(), 0);
    // The lists: columns, rows of 16 pixels, several rows selectable.
    EXPECT_EQ(window.ListSchedule()->columnCount(), 8);
    EXPECT_EQ(window.ListInfo()->columnCount(), 4);
    for (ListBox* list : {window.ListSchedule(), window.ListInfo()}) {
        EXPECT_EQ(list->DefaultRowHeight(), 16);
        EXPECT_EQ(list->selectionMode(), QAbstractItemView::ExtendedSelection);
        EXPECT_FALSE(list->isHeaderHidden());
    }
    // The pop-ups hold their lists from their opening: the compound
    // interest list (with its two separators) and the payment frequencies.
    EXPECT_EQ(window.PopupCPY()->count(), 14);
    EXPECT_EQ(window.PopupPPY()->count(), 8);
}

TEST(LeaseWindowPlacement, TenNewWindowsOpenStaggeredNotPiledUp)
{
    // Holds all ten windows open until the end, so each new one is placed while the earlier ones
    // still exist.
    std::vector<std::unique_ptr<WLease>> windows;
    // Pairs of coordinates, because QPoint has no ordering that std::set could use. Two windows at
    // one place would collapse into a single entry and make the count fall below ten.
    std::set<std::pair<int, int>> places;
    for (int k = 0; k < 10; ++k) {
        windows.push_back(std::make_unique<WLease>());
        const QPoint place = windows.back()->pos();
        places.insert({place.x(), place.y()});
    }
    EXPECT_EQ(places.size(), 10u);
    // Each one a step right of and below the one before, while there is room.
    EXPECT_EQ(windows[1]->pos() - windows[0]->pos(),
              QPoint(WindowStagger::kStep, WindowStagger::kStep));
    // The note area checks its spelling as the user types.
    EXPECT_TRUE(windows[0]->EditPrintNote()->SpellChecking());
}
