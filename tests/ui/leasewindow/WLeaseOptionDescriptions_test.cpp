// What every text calls a payment option's code no row of its sheet shows:
// the lease with every option filled in, one slot changed at a time, reads
// "unknown" for that code in the information list, the option's help tag,
// the report's details and every export form, never the number held, the
// row standing in for it, "none", a blank or a missing line; a known code
// keeps its own words.
#include "MenuWindowTestSupport.h"
#include "OptionSheetScripts.h"

#include "output/LeaseReportExport.h"
#include "ui/controls/ListBox.h"

#include <QAbstractItemModel>

namespace {

namespace fs = std::filesystem;

// The residual takes the number after the four options 0 to 3, but it is not a column number:
// Described reads its text from cells of its own, while 0 to 3 serve directly as the column of the
// option's summaries.
constexpr int kResidual = 4;
// The summaries of options 0 to 3 start at this row, in the information list and in the report's
// details alike. Described reads down from here, so a row added above the summaries has to move
// this number too.
constexpr int kFirstSummaryRow = 15;

// One changed slot and the text it must give. `from` has to occur exactly once in the fixture,
// which Open checks, and a case whose `to` equals `from` opens the fixture unchanged.
struct Case
{
    const char* name;
    // The fixture's text that the case replaces, and its replacement.
    const char* from;
    const char* to;
    // The option (0 advance to 4 residual) and the lines that describe it.
    int option;
    // One entry for each cell, top down. The help tag is expected to hold the same entries joined
    // by carriage returns.
    std::vector<std::string> lines;
};

// These are matched byte for byte, so the tabs and line breaks have to be those of the fixture.
// The replacements may drop the indentation, because white space between a property list's
// elements carries no meaning.
const char* const kAdvance = "<key>AdvanceType</key>\n\t\t\t<integer>99</integer>";
const char* const kSteps = "<key>Steps</key>\n\t\t\t<integer>1</integer>";
const char* const kSubSteps = "<key>SubSteps</key>\n\t\t\t\t\t<integer>3</integer>";
const char* const kStepType = "<key>StepUpType</key>\n\t\t\t\t\t<integer>1</integer>";
const char* const kSeasonalType = "<key>SeasonalType</key>\n\t\t\t\t\t<integer>2</integer>";
// Differs from kSteps by its value alone: the step-ups hold 1 step and the step-downs 0. Giving
// both the same count in the fixture would make the two slots indistinguishable.
const char* const kStepDowns = "<key>Steps</key>\n\t\t\t<integer>0</integer>";
const char* const kResidualType = "<key>ResidualType</key>\n\t\t\t<integer>0</integer>";
const char* const kOccurs = "<key>OccursType</key>\n\t\t\t<integer>0</integer>";
const char* const kCount = "<key>Count</key>\n\t\t\t<integer>1</integer>";

// These strings have to stay above kCases, which copies them while it is initialized: objects at
// namespace scope are set up in the order they are defined.
const std::string kSeasonalLine = "July: interest only";
const std::string kStepLine = "3 payments at 250.50";
const std::string kResidualAmount = "10 % of equipment cost";

const Case kCases[] = {
    // The fixture as it is: every code known.
    {"advance as read", kAdvance, kAdvance, 0, {"2.5 % of equipment cost"}},
    {"steps as read", kSteps, kSteps, 1, {"1 step / 3 payments", kStepLine}},
    {"seasonal as read", kSeasonalType, kSeasonalType, 2, {kSeasonalLine}},
    {"step downs as read", kStepDowns, kStepDowns, 3, {"none"}},
    {"residual as read", kResidualType, kResidualType, kResidual,
     {kResidualAmount, "on normal end date"}},
    {"advance of two payments", kAdvance, "<key>AdvanceType</key>\n<integer>2</integer>", 0, {"2"}},

    {"advance type 4", kAdvance, "<key>AdvanceType</key>\n<integer>4</integer>", 0, {"unknown"}},
    {"advance type -1", kAdvance, "<key>AdvanceType</key>\n<integer>-1</integer>", 0, {"unknown"}},
    {"advance type 2.5", kAdvance, "<key>AdvanceType</key>\n<real>2.5</real>", 0, {"unknown"}},
    {"advance type a text", kAdvance, "<key>AdvanceType</key>\n<string>abc</string>", 0,
     {"unknown"}},
    {"steps 2.5", kSteps, "<key>Steps</key>\n<real>2.5</real>", 1, {"unknown"}},
    {"steps -1", kSteps, "<key>Steps</key>\n<integer>-1</integer>", 1, {"unknown"}},
    {"step payments 2.5", kSubSteps, "<key>SubSteps</key>\n<real>2.5</real>", 1,
     {"1 step / unknown payments", "unknown payments at 250.50"}},
    {"step payments 13", kSubSteps, "<key>SubSteps</key>\n<integer>13</integer>", 1,
     {"1 step / unknown payments", "unknown payments at 250.50"}},
    {"step payments 0", kSubSteps, "<key>SubSteps</key>\n<integer>0</integer>", 1,
     {"1 step / unknown payments", "unknown payments at 250.50"}},
    {"step type 99", kStepType, "<key>StepUpType</key>\n<integer>99</integer>", 1,
     {"1 step / 3 payments", "3 payments of unknown type"}},
    {"step type 1.5", kStepType, "<key>StepUpType</key>\n<real>1.5</real>", 1,
     {"1 step / 3 payments", "3 payments of unknown type"}},
    {"seasonal type 99", kSeasonalType, "<key>SeasonalType</key>\n<integer>99</integer>", 2,
     {"July: unknown"}},
    {"seasonal type 0.5", kSeasonalType, "<key>SeasonalType</key>\n<real>0.5</real>", 2,
     {"July: unknown"}},
    {"step down steps -1", kStepDowns, "<key>Steps</key>\n<integer>-1</integer>", 3, {"unknown"}},
    {"residual type 2", kResidualType, "<key>ResidualType</key>\n<integer>2</integer>", kResidual,
     {"unknown", "on normal end date"}},
    {"residual type 0.5", kResidualType, "<key>ResidualType</key>\n<real>0.5</real>", kResidual,
     {"unknown", "on normal end date"}},
    {"residual timing 7", kOccurs, "<key>OccursType</key>\n<integer>7</integer>", kResidual,
     {kResidualAmount, "unknown"}},
    {"residual timing 0.5", kOccurs, "<key>OccursType</key>\n<real>0.5</real>", kResidual,
     {kResidualAmount, "unknown"}},
    {"residual count 0.5", kCount, "<key>Count</key>\n<real>0.5</real>", kResidual,
     {"unknown", "on normal end date"}},
};

// The separator goes in front of each line once there is text, so none trails at the end:
// "unknown" and "on normal end date" give "unknown\ron normal end date". An empty list gives an
// empty string.
std::string Joined(const std::vector<std::string>& lines, const std::string& separator)
{
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : separator) + line;
    return text;
}

class LeaseWindowOptionDescriptions : public ::testing::Test, protected DocumentCommandSeams
{
protected:
    // Writes the changed fixture to the same file name for each case and hands the caller the
    // window opened on it. The tests keep that window for one pass of their loop, so it is gone
    // before the next case is written.
    std::unique_ptr<WLease> Open(const Case& c)
    {
        std::string text =
            TestFiles::ReadFile(fs::path(KESTRANE_FIXTURES_DIR) / "leasedocs" / "complete-lease.qwkv");
        const std::size_t at = text.find(c.from);
        EXPECT_NE(at, std::string::npos);
        // A second match would leave it open which option the case changes, since keys such as
        // Steps are used by more than one.
        EXPECT_EQ(text.find(c.from, at + 1), std::string::npos) << "the slot is not unique";
        text.replace(at, std::string(c.from).size(), c.to);
        const fs::path file = folder / "lease.qwkv";
        TestFiles::WriteFile(file, text);
        return OptionSheetScripts::OpenedDocumentWindow(file);
    }

    // The cells that describe the option, top down: the residual's two
    // value cells, or the option's column of summaries.
    template <typename CellOf>
    static std::vector<std::string> Described(int option, int rowCount, CellOf cell)
    {
        // The amount comes first and the timing second, the order in which the residual's cases
        // list their lines.
        if (option == kResidual)
            return {cell(10, 3), cell(11, 3)};
        std::vector<std::string> lines;
        // The row is compared with rowCount before the cell is read, because the report's details
        // are indexed without a check. The first empty cell ends the list, so a blank or missing
        // line comes out as a shorter list and fails the comparison.
        for (int row = kFirstSummaryRow; row < rowCount && !cell(row, option).empty(); ++row)
            lines.push_back(cell(row, option));
        return lines;
    }
};

} // namespace

TEST_F(LeaseWindowOptionDescriptions, EveryTextNamesACodeNoRowShowsUnknown)
{
    // Indexed by Case::option, so the order has to be that of the option numbers.
    const char* const headings[] = {"Advance payments:", "Step up payments:",
                                    "Seasonal payments:", "Step down payments:",
                                    "Residual payment:"};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto window = Open(c);

        const QAbstractItemModel& info = *window->ListInfo()->model();
        EXPECT_EQ(Described(c.option, info.rowCount(),
                            [&info](int row, int column) {
                                return info.data(info.index(row, column)).toString().toStdString();
                            }),
                  c.lines)
            << "information list";

        // For the advance as read this is "Advance payments:\r2.5 % of equipment cost".
        EXPECT_EQ(WLeaseOptionsProbe::OptionHelpTag(*window, c.option).toStdString(),
                  std::string(headings[c.option]) + "\r" + Joined(c.lines, "\r"))
            << "help tag";

        LeaseReport report = WLeaseMenusProbe::Report(*window);
        EXPECT_EQ(Described(c.option, static_cast<int>(report.details.size()),
                            [&report](int row, int column) {
                                return report.details[static_cast<std::size_t>(row)]
                                                     [static_cast<std::size_t>(column)]
                                                         .text;
                            }),
                  c.lines)
            << "report";

        // Asks for the details in the forms below, whatever the flag held in the window's report.
        report.printit[LeaseReport::kDetails] = true;
        using LeaseReportExport::Format;
        for (const Format format : {Format::Text, Format::Excel, Format::Word}) {
            const std::string text = LeaseReportExport::Contents(report, format);
            for (const std::string& line : c.lines) {
                // Only lines with an unknown part are looked for in the forms; the cases with
                // known codes alone go through just the check for the number below.
                if (line.find("unknown") != std::string::npos) {
                    EXPECT_NE(text.find(line), std::string::npos) << line << " in " << text;
                }
            }
            EXPECT_EQ(text.find("-21474836"), std::string::npos) << text;
        }
    }
}

// A payment frequency no row shows names no frequency in the periodic
// payment's caption: not the stand-in row's ("Monthly payment:"), in the
// window, the report and every export form.
TEST_F(LeaseWindowOptionDescriptions, AnUnknownPaymentFrequencyGivesTheNeutralCaption)
{
    const char* const ppy = "<key>PPY</key>\n\t\t<integer>12</integer>";
    // 12.5 is here because cutting it to 12 would wrongly give the monthly caption, and the text
    // because it is no number at all.
    const struct
    {
        const char* to;
        const char* caption;
    } cases[] = {
        {"<key>PPY</key>\n<integer>12</integer>", "Monthly payment:"},
        {"<key>PPY</key>\n<integer>4</integer>", "Quarterly payment:"},
        {"<key>PPY</key>\n<integer>99</integer>", "Periodic payment:"},
        {"<key>PPY</key>\n<real>12.5</real>", "Periodic payment:"},
        {"<key>PPY</key>\n<string>monthly</string>", "Periodic payment:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        // Open uses only the two texts, so the name, option and lines are left empty or zero.
        const auto window = Open({"", ppy, c.to, 0, {}});
        EXPECT_EQ(window->BevelButtonResult(0)->Caption().toStdString(), c.caption);
        const LeaseReport report = WLeaseMenusProbe::Report(*window);
        EXPECT_EQ(report.resultCaptions[0], c.caption);
        using LeaseReportExport::Format;
        for (const Format format : {Format::Text, Format::Excel, Format::Word}) {
            const std::string text = LeaseReportExport::Contents(report, format);
            // The plain forms part label and value with a tab.
            const std::string label = std::string(c.caption) + (format == Format::Word ? "" : "\t");
            EXPECT_NE(text.find(label), std::string::npos) << text;
            // Finding the neutral caption does not rule out the monthly one elsewhere in the same
            // form, hence the second search. It is limited to the neutral cases because the first
            // case expects the monthly caption.
            if (std::string(c.caption) == "Periodic payment:") {
                EXPECT_EQ(text.find("Monthly payment:"), std::string::npos) << text;
            }
        }
    }
}
