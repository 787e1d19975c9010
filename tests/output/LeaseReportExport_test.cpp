// The report export: the text built from the window's texts, written byte
// for byte as plain and tab-separated text (golden files), the file types
// and their extensions, and files that cannot be written.
//
// After a change that is meant to alter the exported text, run the test
// program with KESTRANE_UPDATE_GOLDEN=1 to write the golden files again, and
// review their diff.
#include "ExportTestSupport.h"
#include "ReportTestSupport.h"

#include "lease/results/ComputeOptionTexts.h"
#include "output/LeaseReportExport.h"
#include "support/PlistTestSupport.h"
#include "support/TestFiles.h"

#include "core/platform/MacFileCodes.h"
#include "core/platform/WriteCalls.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>

namespace {

namespace fs = std::filesystem;
using namespace LeaseReportExport;

// Checks the report export on two kinds of input: leases calculated through ExportFixture and
// turned into a LeaseReport, and made-up reports from SampleReport whose short cell texts are easy
// to search for. ExportTextSetup builds the text in memory, with carriage returns as line ends,
// and hands it out whole or as styled runs; the export functions write it to disk with line feeds.
// Golden tests compare whole files, while the others search for strings that span the joints
// between sections. Tests that write reports use a temporary folder of their own, and the failure
// tests swap in refused permissions, refused write steps or a pipe.
fs::path Golden(const std::string& name)
{
    return fs::path(KESTRANE_FIXTURES_DIR) / "export" / name;
}

// Writes the report as text and as tab-separated text and compares both
// files with the golden file, byte for byte.
void ExpectGolden(const LeaseReport& report, const std::string& name)
{
    TestFiles::TempFolder folder;
    // An ASSERT that fails returns from this helper only, not from the test that called it, so the
    // callers make ExpectGolden their last statement. For the same reason the helper has to return
    // void.
    ASSERT_TRUE(ExportText(folder / "report.txt", report));
    ASSERT_TRUE(ExportExcel(folder / "report.xls", report));
    const std::string text = TestFiles::ReadFile(folder / "report.txt");
    // The variable's presence counts, not its value: set to 0 it still rewrites the golden files.
    if (std::getenv("KESTRANE_UPDATE_GOLDEN")) {
        fs::create_directories(Golden(name).parent_path());
        // The golden file is taken from the plain text form alone. The tab-separated file is not
        // compared in such a run, so a difference between the two forms shows only in the next
        // normal run.
        TestFiles::WriteFile(Golden(name), text);
        // Skipping ends the helper here and marks the test as skipped, so a run that rewrote its
        // own expectation does not count as a pass.
        GTEST_SKIP() << "wrote " << Golden(name);
    }
    ASSERT_TRUE(fs::exists(Golden(name))) << Golden(name);
    const std::string golden = TestFiles::ReadFile(Golden(name));
    EXPECT_EQ(text, golden) << name;
    // One golden file serves both forms, which must therefore be the same byte for byte. A change
    // meant for only one of them would need a second golden file.
    EXPECT_EQ(TestFiles::ReadFile(folder / "report.xls"), golden) << name;
}

// ExportFixture knows nothing of the test framework, so it is joined to testing::Test here. The
// framework builds a new object for each test, so the guards and the model start afresh and a
// change to the lease does not reach the next test.
class ExportedLease : public ::testing::Test, public ExportFixture
{
};

TEST_F(ExportedLease, ARegularLeaseWithEveryPrintItem)
{
    PrintEverything();
    // The calculation must come before Report, which reads the model's results: a lease not yet
    // calculated gives empty results and a schedule without rows.
    model.CalculateLease();
    ExpectGolden(Report("Regular lease.qwkv"), "regular-every-item.txt");
}

TEST_F(ExportedLease, AnEmptyPointsFieldWithEveryPrintBoxOff)
{
    // Only the flag is cleared; the stored number is left alone. The export must go by the flag
    // and show an empty field.
    model.lease.valid[LeaseSlot::kPoints] = false;
    model.CalculateLease();
    ExpectGolden(Report("untitled"), "empty-points-boxes-off.txt");
}

TEST_F(ExportedLease, TheEscrowScheduleWithItsEightColumnsAndANote)
{
    UnpaidInterest();
    model.lease.printit[LeasePrintItem::kAmortization] = true;
    model.lease.printit[LeasePrintItem::kNote] = true;
    model.lease.printingstring[LeasePrintItem::kNote] = "Interest is held apart.";
    model.CalculateLease();
    const LeaseReport report = Report("US rule");
    // Makes sure the lease really reached the escrow layout. Without this check, an update run
    // could record the ordinary schedule under the escrow name.
    ASSERT_TRUE(report.escrowColumns);
    ExpectGolden(report, "us-rule-escrow.txt");
}

TEST_F(ExportedLease, AnUnsettledPaymentExportsAsAQuestionMark)
{
    Unsettled();
    // With the schedule on, the golden file also covers the question mark in the last row's
    // Payment cell, not only those among the results.
    model.lease.printit[LeasePrintItem::kAmortization] = true;
    model.CalculateLease();
    ExpectGolden(Report("Unsettled"), "unsettled.txt");
}

// The text's structure on made-up texts, where the golden files would hide it.
TEST(ExportText, AllPrintBoxesOffEndsAfterTheResultsAndOneEmptyLine)
{
    // Three detail rows and three schedule rows are there to be printed, so their absence below
    // comes from the boxes and not from empty lists.
    LeaseReport report = SampleReport(3, 3);
    report.printit.fill(false);
    const std::string text = ExportTextSetup(report).PlainText();
    // The first carriage return ends the last result's line, the second is the empty line.
    const std::string tail = "Total interest:\t382,997.20\r\r";
    // Both sizes are unsigned: with a text shorter than the tail the subtraction below would wrap
    // round and substr would throw.
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    for (const char* part : {"Details", "Info", "Amortization schedule"})
        EXPECT_EQ(text.find(part), std::string::npos) << part;
}

TEST(ExportText, SectionsFollowEachOtherAsTheWindowChecksThem)
{
    const LeaseReport all = SampleReport(1, 1);
    const std::string text = ExportTextSetup(all).PlainText();
    // The searched strings run across the joint between two sections, so they fix the order and
    // the number of empty lines at once. Separate searches for the two parts would miss an extra
    // or a lost line end.
    EXPECT_NE(text.find("Kestrane\rSample lease\r\rNominal annual rate:\t7.5 %\r"),
              std::string::npos);
    EXPECT_NE(text.find("Points:\t1.25 %\r\rDate\t01/03/2024\r"), std::string::npos);
    EXPECT_NE(text.find("360\r\rResults\r"), std::string::npos);
    // Details, one empty line, Info; the schedule follows at once.
    EXPECT_NE(text.find("Details\rLabel 0\tvalue 0\tOther 0\tmore 0\r\rInfo\r"), std::string::npos);
    EXPECT_NE(text.find("Note:\rPayments are due on the first of every month.\r"
                        "Amortization schedule\r"),
              std::string::npos);
    // The first seven columns, the two the list hides included; never the
    // balance.
    EXPECT_NE(text.find("Date\tID\tPayment\tInterest\tInterest paid\tPrincipal\tInterest due\r\r"
                        "d1\t1\tp1\ti1\tip1\tpr1\tid1\r"),
              std::string::npos);
    // The eighth column is left out with both its heading and its cells. The tab in the next
    // search limits it to a cell that starts with b1.
    EXPECT_EQ(text.find("Balance"), std::string::npos);
    EXPECT_EQ(text.find("\tb1"), std::string::npos);

    LeaseReport noDetails = all;
    noDetails.printit[LeaseReport::kDetails] = false;
    // Three carriage returns: the end of the last result, the empty line that closes the results,
    // and the one that Info brings along before its heading. With the details on, that last one is
    // the empty line between Details and Info.
    EXPECT_NE(ExportTextSetup(noDetails).PlainText().find("382,997.20\r\r\rInfo\r"),
              std::string::npos);

    LeaseReport onlyNote = all;
    onlyNote.printit[LeaseReport::kPreparedBy] = false;
    onlyNote.printit[LeaseReport::kPreparedFor] = false;
    // A line whose box is off leaves no gap: the note follows the heading directly.
    EXPECT_NE(ExportTextSetup(onlyNote).PlainText().find(
                  "\rInfo\rNote:\rPayments are due on the first of every month.\r"),
              std::string::npos);
}

TEST(ExportText, EveryScheduleLineHasSevenFieldsWhateverTheListShows)
{
    for (const bool escrow : {false, true}) {
        LeaseReport report = SampleReport(0, 2);
        report.escrowColumns = escrow;
        // The layout flag and the headings are separate fields of the report, so the escrow
        // headings are set along with the flag.
        if (escrow)
            report.scheduleHeadings = {
                "Date",           "ID",           "Payment",      "Interest", "Interest paid",
                "Principal paid", "Interest due", "Principal due"};
        const std::string text = ExportTextSetup(report).PlainText();
        // If the section were missing, find would return npos and substr would throw, so the test
        // cannot pass on an empty schedule.
        const std::string schedule = text.substr(text.find("Amortization schedule\r"));
        EXPECT_NE(schedule.find("d2\t2\tp2\ti2\tip2\tpr2\tid2\r"), std::string::npos) << escrow;
        std::size_t lines = 0;
        std::size_t start = schedule.find('\r') + 1;
        // A line counts only when a carriage return ends it; text after the last one would not be
        // counted, and the total of three would fail.
        for (std::size_t end; (end = schedule.find('\r', start)) != std::string::npos;
             start = end + 1) {
            const std::string line = schedule.substr(start, end - start);
            // The empty line between the headings and the first row is not a schedule line.
            if (line.empty())
                continue;
            ++lines;
            // Six tabs separate seven fields, empty ones included.
            EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 6) << line;
        }
        EXPECT_EQ(lines, 3u) << escrow; // the headings and two rows
        EXPECT_EQ(schedule.find("Principal due"), std::string::npos);
        EXPECT_EQ(schedule.find("\tb"), std::string::npos);
        // Principal paid is the sixth escrow column and so within the seven exported, unlike
        // Principal due, the eighth.
        if (escrow) {
            EXPECT_NE(schedule.find("\tPrincipal paid\t"), std::string::npos);
        }
    }
}

TEST(ExportText, StylesFallWhereTheWindowsTextAreaPutsThem)
{
    LeaseReport report = SampleReport(1, 1);
    report.details[0][0].bold = true;
    const std::vector<StyledText::Run> runs = ExportTextSetup(report).Runs();
    // Stops before the indexing below when there are fewer runs, as reading past the vector's end
    // is undefined.
    ASSERT_GE(runs.size(), 8u);
    // The line end after the title belongs to the next run, which is why that one starts with two
    // carriage returns.
    EXPECT_EQ(runs[0], (StyledText::Run {"Kestrane\rSample lease", true, 13}));
    EXPECT_FALSE(runs[1].bold);
    EXPECT_EQ(runs[1].size, 10);
    // Two carriage returns and the 20 characters of the caption make 22.
    EXPECT_EQ(runs[1].text.substr(0, 22), "\r\rNominal annual rate:");
    EXPECT_EQ(runs[2], (StyledText::Run {"Results\r", true, 10}));
    // Neighbouring pieces of the same style form one run: the bold heading and the bold first
    // cell, with its tab, are joined. The plain cells up to the row's end are the next run.
    EXPECT_EQ(runs[4], (StyledText::Run {"Details\rLabel 0\t", true, 10}));
    EXPECT_EQ(runs[5].text, "value 0\tOther 0\tmore 0\r");
    EXPECT_FALSE(runs[5].bold);
    EXPECT_EQ(runs[6], (StyledText::Run {"\rInfo\r", true, 10}));
}

// Every day count the engine knows is named: the six with a long name by
// it, the others by their short name; a code it does not know is called
// unknown, never left blank.
TEST(ExportText, TheDayCountAndRoundingLineNamesTheLeasesCodes)
{
    LeaseReport report = SampleReport(0, 0);
    const struct
    {
        // The last three rows try unknown codes in three places: 13 in the gap between 12 and 21,
        // 50 above the highest known code, and -1 below zero.
        std::int32_t daycount, rounding;
        const char* line;
    } cases[] = {{0, 1, "Results\ractual/365 day count, round to nearest\r"},
                 {1, 2, "Results\ractual/360 day count, round up\r"},
                 {2, 0, "Results\ractual/actual day count, no rounding\r"},
                 {3, 1, "Results\r30/360 day count, round to nearest\r"},
                 {4, 1, "Results\r30E/360 day count, round to nearest\r"},
                 {5, 3, "Results\r30E+/360 day count, round down\r"},
                 {6, 1, "Results\r30/360 ISDA day count, round to nearest\r"},
                 {7, 1, "Results\r30/360 IT day count, round to nearest\r"},
                 {8, 1, "Results\r30E/360 ISDA day count, round to nearest\r"},
                 {9, 0, "Results\r30/360 US day count, no rounding\r"},
                 {10, 1, "Results\r30/360 SIA day count, round to nearest\r"},
                 {11, 1, "Results\r30/360 BMA day count, round to nearest\r"},
                 {12, 1, "Results\r30/360 US Bond day count, round to nearest\r"},
                 {21, 1, "Results\ract/365 NL day count, round to nearest\r"},
                 {22, 1, "Results\ract/act EUR day count, round to nearest\r"},
                 {23, 1, "Results\ract/365 L day count, round to nearest\r"},
                 {13, 1, "Results\runknown day count, round to nearest\r"},
                 {50, 1, "Results\runknown day count, round to nearest\r"},
                 {-1, 1, "Results\runknown day count, round to nearest\r"}};
    for (const auto& c : cases) {
        CFLeaseRecord lease;
        lease.value[LeaseSlot::kComputeMethod] = 0;
        lease.value[LeaseSlot::kDaycount] = c.daycount;
        report.dayCountLine = ComputeOptionTexts::DayCountLine(lease);
        report.rounding = ComputeOptionTexts::RoundingName(c.rounding);
        // The day count and the rounding come from two fields and are joined by a comma, so codes
        // 1 and 2 give "actual/360 day count, round up". The heading before and the carriage
        // return after the text pin the whole line, so nothing longer can match.
        EXPECT_NE(ExportTextSetup(report).PlainText().find(c.line), std::string::npos) << c.line;
    }
}

// The text and tab-separated files end every line with a line feed, as Linux
// text files do: no carriage return is left, and the last line ends like
// every other (with all print boxes off, the results and one empty line).
TEST(ExportFiles, TextAndTabSeparatedFilesEndTheirLinesWithLineFeeds)
{
    LeaseReport report = SampleReport(0, 0);
    report.printit.fill(false);
    // The whole file is spelled out, so a stray byte anywhere fails, a carriage return or a
    // missing last line feed included.
    const std::string expected = "Kestrane\nSample lease\n\n"
                                 "Nominal annual rate:\t7.5 %\n"
                                 "Compounding frequency:\tmonthly\n"
                                 "Equipment cost:\t250,000.00\n"
                                 "Points:\t1.25 %\n\n"
                                 "Date\t01/03/2024\n"
                                 "Payment frequency:\tmonthly\n"
                                 "First payment date:\t01/04/2024\n"
                                 "Total number of payments:\t360\n\n"
                                 "Results\n"
                                 "actual/365 day count, no rounding\n"
                                 "Monthly payment:\t1,765.27\n"
                                 "Amount financed:\t252,500.00\n"
                                 "Total paid:\t635,497.20\n"
                                 "Total interest:\t382,997.20\n\n";
    TestFiles::TempFolder folder;
    ASSERT_TRUE(ExportText(folder / "a.txt", report));
    ASSERT_TRUE(ExportExcel(folder / "a.xls", report));
    EXPECT_EQ(TestFiles::ReadFile(folder / "a.txt"), expected);
    EXPECT_EQ(TestFiles::ReadFile(folder / "a.xls"), expected);
}

// A note typed with line breaks holds carriage returns (and one read from a
// file may hold CR LF pairs or line feeds): each is one line feed in the file.
TEST(ExportFiles, TheNotesOwnLineEndsBecomeLineFeeds)
{
    LeaseReport report = SampleReport(1, 1);
    // One line end of each kind. Turning the pair's two characters into a line feed each would put
    // an empty line before "third line", and the search below would fail.
    report.printNote = "First line\rsecond line\r\nthird line\nlast line";
    TestFiles::TempFolder folder;
    for (const char* name : {"a.txt", "a.xls"}) {
        // Dereferencing the optional needs a name with a known ending, which both names have.
        ASSERT_TRUE(Export(folder / name, report, *FormatOfName(name)));
        const std::string bytes = TestFiles::ReadFile(folder / name);
        EXPECT_EQ(bytes.find('\r'), std::string::npos) << name;
        // Calling back() on an empty string is undefined, so an empty file must stop here.
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(bytes.back(), '\n') << name;
        // The note's last line has no line end of its own; the export adds one, or the schedule's
        // heading would run on behind it.
        EXPECT_NE(bytes.find("\nNote:\nFirst line\nsecond line\nthird line\nlast line\n"
                             "Amortization schedule\n"),
                  std::string::npos)
            << name;
    }
}

TEST(ExportFiles, TheNamesEndingChoosesTheForm)
{
    const struct
    {
        // The name ".xls" is the awkward one: the standard path's extension() is empty for a name
        // that only starts with a dot, so a match through it would miss this row. In
        // "Lease.txt.bak" only the last ending counts, and "txt" without a dot is no ending.
        const char* name;
        std::optional<Format> format;
    } cases[] = {{"Lease.txt", Format::Text},  {"LEASE.TXT", Format::Text},
                 {"a.Doc", Format::Word},      {"b.xls", Format::Excel},
                 {".xls", Format::Excel},      {"Lease", std::nullopt},
                 {"Lease.text", std::nullopt}, {"Lease.txt.bak", std::nullopt},
                 {"txt", std::nullopt},        {"Lease.csv", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(FormatOfName(c.name), c.format) << c.name;
}

TEST(ExportFiles, ANameWithoutOneOfTheThreeEndingsGetsTheFormsExtension)
{
    EXPECT_EQ(WithExtension("/tmp/Lease", Format::Word), fs::path("/tmp/Lease.doc"));
    // A foreign ending is kept and the new one added after it, so the name the user typed is never
    // cut.
    EXPECT_EQ(WithExtension("/tmp/Lease.csv", Format::Excel), fs::path("/tmp/Lease.csv.xls"));
    // A known ending stays as typed, even where it belongs to another form than the chosen one.
    EXPECT_EQ(WithExtension("/tmp/Lease.TXT", Format::Word), fs::path("/tmp/Lease.TXT"));
    EXPECT_EQ(WithExtension("/tmp/Lease.txt", Format::Text), fs::path("/tmp/Lease.txt"));
    EXPECT_EQ(FileTypes()[0].name, std::string("Text File (.txt)"));
    EXPECT_EQ(FileTypes()[1].name, std::string("Word File (.doc)"));
    EXPECT_EQ(FileTypes()[2].name, std::string("Excel File (.xls)"));
}

TEST(ExportFiles, EachFormGetsItsTypeAndCreatorAfterAWholeWrite)
{
    std::vector<std::string> codes;
    // The observer is shared by the whole program and gets each code as it is set, so the order of
    // the calls can be checked too.
    MacFileCodes::SetObserver(
        [&codes](std::string_view what, const fs::path& file, std::string_view code) {
            codes.push_back(std::string(what) + " " + file.filename().string() + " " +
                            std::string(code));
        });
    TestFiles::TempFolder folder;
    const LeaseReport report = SampleReport(1, 1);
    ASSERT_TRUE(Export(folder / "a.txt", report, Format::Text));
    ASSERT_TRUE(Export(folder / "a.doc", report, Format::Word));
    ASSERT_TRUE(Export(folder / "a.xls", report, Format::Excel));
    // The target is a folder, so the write fails and no codes may be reported for it.
    EXPECT_FALSE(Export(folder.path(), report, Format::Word)); // a folder
    // The observer refers to the local vector and must be gone before that vector is.
    MacFileCodes::SetObserver(nullptr);
    // The text form sets no codes. Word and Excel files share the type TEXT and differ only in the
    // creator, and the type is set first.
    EXPECT_EQ(codes,
              (std::vector<std::string> {"type a.doc TEXT", "creator a.doc MSWD", "type a.xls TEXT",
                                         "creator a.xls XCEL"}));
    // The Word form is RTF text under the .doc ending; its opening is six characters long.
    EXPECT_EQ(TestFiles::ReadFile(folder / "a.doc").substr(0, 6), "{\\rtf1");
}

TEST(ExportFiles, AnExistingFileIsReplaced)
{
    TestFiles::TempFolder folder;
    // Far longer than the new report, so old bytes left behind its end would show in the
    // comparison.
    TestFiles::WriteFile(folder / "a.xls", std::string(100000, 'x'));
    const LeaseReport report = SampleReport(0, 0);
    ASSERT_TRUE(ExportExcel(folder / "a.xls", report));
    EXPECT_EQ(TestFiles::ReadFile(folder / "a.xls"), Contents(report, Format::Excel));
}

TEST(ExportFiles, AWriteIntoAReadOnlyFolderFailsLeavesNoFileAndSaysWhy)
{
    TestFiles::TempFolder folder;
    // Read and execute rights remain, so the folder can still be searched, but no file can be
    // created in it.
    fs::permissions(folder.path(),
                    fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                        fs::perms::others_exec);
    const LeaseReport report = SampleReport(1, 1);
    // In a child that is not the superuser, who would pass the check.
    EXPECT_TRUE(PlistTest::InChild(
        [&] {
            for (const FileType& type : FileTypes()) {
                const fs::path target = folder / (std::string("report.") + type.extension);
                const Written written = Export(target, report, type.format);
                // The result is returned and not checked with EXPECT, because a failure recorded
                // in the child process would not reach the test in the parent.
                if (written || FailureMessage(target, written.message) !=
                        "Unable to save the file " + target.filename().string() +
                            ": Could not open file for saving: the folder \"" +
                            folder.path().string() + "\" may not be written (Permission denied).")
                    return false;
            }
            return true;
        },
        true));
    // Files cannot be removed from a folder without write permission, so it is given back before
    // the folder object ends.
    fs::permissions(folder.path(), fs::perms::owner_all);
    EXPECT_TRUE(folder.Names().empty());
}

// Each form, refused at each step the way a full disk, a read-only file
// system or a lost quota refuses it, and written onto a pipe: the message
// names the reason, the system's or the writer's, and the old file stays.
TEST(ExportFiles, EveryFailedWriteNamesItsReason)
{
    using WriteCalls::Step;
    TestFiles::TempFolder folder;
    const LeaseReport report = SampleReport(1, 1);
    struct Case
    {
        std::optional<Step> step; // none: the target is a pipe
        int errorNumber;
        // After "Unable to save the file <name>: "; <path> stands for the
        // target, <folder> for its folder.
        std::string reason;
    };
    // Create, Write, Close and Rename are the steps of writing a new file and then moving it over
    // the target, which is how the old content can survive a refusal at any of them.
    const Case cases[] = {
        {Step::Create, EACCES,
         "Could not open file for saving: the folder \"<folder>\" may not be written "
         "(Permission denied)."},
        {Step::Create, EROFS,
         "Could not open file for saving: the folder \"<folder>\" may not be written "
         "(Read-only file system)."},
        {Step::Write, ENOSPC, "Could not write <path>: No space left on device."},
        {Step::Close, EDQUOT, "Could not write <path>: Disk quota exceeded."},
        {Step::Rename, EROFS, "Could not write <path>: Read-only file system."},
        {std::nullopt, 0, "Could not open file for saving: <path> is not a regular file."},
    };
    for (const FileType& type : FileTypes()) {
        for (const Case& c : cases) {
            const fs::path target = folder / (std::string("report.") + type.extension);
            std::string reason = c.reason;
            // The lengths 6 and 8 are those of the two placeholders. Only the first occurrence is
            // replaced, which is enough as no reason holds one twice.
            if (const std::size_t at = reason.find("<path>"); at != std::string::npos)
                reason.replace(at, 6, target.string());
            if (const std::size_t at = reason.find("<folder>"); at != std::string::npos)
                reason.replace(at, 8, folder.path().string());
            SCOPED_TRACE(reason);
            // The case before left its file here, and mkfifo fails on a name that exists.
            fs::remove(target);
            if (c.step)
                TestFiles::WriteFile(target, "kept");
            else
                ASSERT_EQ(::mkfifo(target.c_str(), 0600), 0);
            // The refusal starts after the old file is written, or that write could be refused
            // too. The optional keeps it in force until the end of this pass, and leaves it out
            // for the pipe.
            std::optional<WriteCalls::ScopedRefusal> refused;
            if (c.step)
                refused.emplace(*c.step, c.errorNumber);
            const Written written = Export(target, report, type.format);
            EXPECT_FALSE(written);
            EXPECT_EQ(FailureMessage(target, written.message),
                      "Unable to save the file " + target.filename().string() + ": " + reason);
            // Opening a pipe for reading waits for a writer, so it is not read back.
            if (c.step) {
                EXPECT_EQ(TestFiles::ReadFile(target), "kept");
            }
            // The target is the only name left, so a failed export leaves no half-written file
            // beside it.
            EXPECT_EQ(folder.Names(), std::vector<std::string> {target.filename().string()});
        }
        // Clears the pipe, so that the next form's check of the folder finds its own target alone.
        fs::remove(folder / (std::string("report.") + type.extension));
    }
}

TEST(ExportFiles, AFailureWithoutAReasonKeepsTheMessageAsItWas)
{
    // Without a reason the sentence ends after the file name, with no colon, and the folder is not
    // shown.
    EXPECT_EQ(FailureMessage("/home/u/report.txt", ""), "Unable to save the file report.txt.");
}

} // namespace
