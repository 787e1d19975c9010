// Documents holding values no field takes, opened in a window as a user opens
// them (real files, the event loop running) and saved. A number no double
// holds and a boolean written otherwise than <true/> or <false/> give no
// figure and name their slot; a save that changes nothing writes every byte
// back. The rate and the points as read, with more decimals than the window
// shows, and dates no field takes stay as read until the user changes them.
#include "MenuWindowTestSupport.h"
#include "OptionSheetScripts.h"
#include "PrintedReport.h"

#include "core/dates/MDates.h"
#include "core/dates/MDatesDocument.h"
#include "lease/model/DocumentSlots.h"
#include "lease/model/LeaseCodes.h"
#include "support/SlotDocuments.h"
#include "ui/controls/EditDateField.h"
#include "ui/controls/EditTextField.h"
#include "ui/controls/TextArea.h"

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using LeaseCodes::Setting;

// The lease of every slot under `method`, each slot given its element.
std::string Document(const std::vector<std::pair<Setting, std::string>>& elements,
                     std::int32_t method = ComputeMethod::kCompound)
{
    CFLeaseRecord lease = SlotDocuments::EverySlot();
    lease.value[LeaseSlot::kComputeMethod] = method;
    std::string text = SlotDocuments::Written(lease);
    for (const auto& [setting, element] : elements)
        text = SlotDocuments::WithSlot(text, DocumentSlots::Of(setting), element);
    return text;
}

class LeaseWindowKeptAsRead : public ::testing::Test, protected DocumentCommandSeams
{
protected:
    // The text written to the file and opened in a window.
    std::unique_ptr<WLease> Open(const std::string& text)
    {
        EXPECT_FALSE(text.empty());
        TestFiles::WriteFile(file, text);
        return OptionSheetScripts::OpenedDocumentWindow(file);
    }

    // Saves the window's document and gives the file's text.
    std::string Saved(WLease& window)
    {
        WLeaseInputProbe::SaveChanges(window, false);
        EXPECT_FALSE(window.windowDocument().IsModified());
        return TestFiles::ReadFile(file);
    }

    static void TypeRate(WLease& window, const char* rate)
    {
        LeaseInputTest::TypeInto(window.EditLeaseRate(), QString::fromLatin1(rate));
        LeaseInputTest::LeaveField();
        QCoreApplication::processEvents();
        LeaseInputTest::FireTimer(window);
        QCoreApplication::processEvents();
    }

    const fs::path file = folder / "lease.qwkv";
};

struct NoValue
{
    Setting setting;
    std::string element;
    std::int32_t method = ComputeMethod::kCompound;
};

void PrintTo(const NoValue& c, std::ostream* out)
{
    *out << DocumentSlots::Of(c.setting).path << " " << c.element;
}

class LeaseWindowNoValue : public LeaseWindowKeptAsRead,
                           public ::testing::WithParamInterface<NoValue>
{
};

// The amount decimals, the residual's count, the step-down count, the
// compounding and the rate, each a number beyond a double's range, and two
// booleans written otherwise: today's whole units, a residual dropped (and
// deleted by a save), a compounding of none and a rate of 0 are gone.
TEST_P(LeaseWindowNoValue, GivesNoFigureNamesTheSlotAndIsSavedAsRead)
{
    const NoValue& c = GetParam();
    const std::string opened = Document({{c.setting, c.element}}, c.method);
    const auto window = Open(opened);

    EXPECT_EQ(Results(*window), std::vector<QString>(4));
    ASSERT_EQ(Told().size(), 1u);
    const DocumentSlots::Slot& slot = DocumentSlots::Of(c.setting);
    const std::string name = DocumentSlots::NameOf(c.setting, SlotDocuments::RowOf(slot) + 1);
    EXPECT_NE(Told()[0].find(name), std::string::npos) << Told()[0] << " / " << name;
    EXPECT_FALSE(window->windowDocument().IsModified());

    EXPECT_EQ(Saved(*window), opened);
}

INSTANTIATE_TEST_SUITE_P(
    IssueRows, LeaseWindowNoValue,
    ::testing::Values(NoValue {Setting::AmountDecimals, "<real>1e-400</real>"},
                      NoValue {Setting::AmountDecimals, "<real>-1e-400</real>"},
                      NoValue {Setting::AmountDecimals, "<string>1e-400</string>"},
                      NoValue {Setting::ResidualCount, "<real>1e-400</real>"},
                      NoValue {Setting::StepDownCount, "<real>1e-400</real>"},
                      NoValue {Setting::Compounding, "<real>1e-400</real>"},
                      NoValue {Setting::Rate, "<real>1e-400</real>"},
                      NoValue {Setting::Rate, "<real>1e400</real>"}));

TEST_F(LeaseWindowKeptAsRead, TheRateAndPointsAsReadStayUntilTheUserTypesAnother)
{
    const std::string opened = Document({{Setting::Rate, "<real>11.123456789</real>"},
                                         {Setting::Points, "<real>1.123456789</real>"}});
    auto window = Open(opened);
    EXPECT_NE(Results(*window)[0], QString());
    EXPECT_EQ(Saved(*window), opened);

    TypeRate(*window, "7.5");
    const std::string saved = Saved(*window);
    EXPECT_EQ(SlotDocuments::ElementAt(saved, DocumentSlots::Of(Setting::Rate)),
              "<real>7.5</real>");
    EXPECT_EQ(SlotDocuments::ElementAt(saved, DocumentSlots::Of(Setting::Points)),
              "<real>1.123456789</real>");
}

TEST_F(LeaseWindowKeptAsRead, ASubnormalRateIsSavedAsRead)
{
    for (const char* rate : {"1e-320", "4.9e-324"}) {
        SCOPED_TRACE(rate);
        const std::string opened =
            Document({{Setting::Rate, std::string("<real>") + rate + "</real>"}});
        auto window = Open(opened);
        EXPECT_EQ(Saved(*window), opened);
    }
}

// Dates no date field takes: a year before 1904 or beyond what the field
// shows, or fields that are no date of the calendar.
TEST_F(LeaseWindowKeptAsRead, AFirstPaymentDateNoFieldTakesIsKeptAsRead)
{
    for (const char* date : {"0000/01/01", "1/1/1", "99999999/01/01"}) {
        SCOPED_TRACE(date);
        const std::string element = std::string("<string>") + date + "</string>";
        const std::string opened = Document({{Setting::FirstPaymentDate, element}});
        auto window = Open(opened);
        EXPECT_FALSE(window->windowDocument().IsModified());
        EXPECT_EQ(Saved(*window), opened);

        TypeRate(*window, "7.5");
        EXPECT_TRUE(window->windowDocument().IsModified());
        EXPECT_EQ(
            SlotDocuments::ElementAt(Saved(*window), DocumentSlots::Of(Setting::FirstPaymentDate)),
            element);
    }
}

TEST_F(LeaseWindowKeptAsRead, APrintDateNoFieldTakesIsKeptAsRead)
{
    const DocumentSlots::Slot& printDate = DocumentSlots::At("Printing/Date/Value");
    for (const char* date : {"-5/01/01", "0000/01/01", "99999999/01/01"}) {
        SCOPED_TRACE(date);
        const std::string element = std::string("<string>") + date + "</string>";
        const std::string opened = SlotDocuments::WithSlot(Document({}), printDate, element);
        auto window = Open(opened);
        EXPECT_FALSE(window->windowDocument().IsModified());
        EXPECT_EQ(Saved(*window), opened);

        TypeRate(*window, "7.5");
        EXPECT_EQ(SlotDocuments::ElementAt(Saved(*window), printDate), element);
    }
}

// Texts as another writer or a hand edit lays them out: over lines of their
// own, with tabs, CR LF pairs and white space in front. Each field shows its
// text as well as it can (the note its lines, a one-line field its text
// whole), an untouched save writes the file back byte for byte, and a text
// the user edits is written as the field gives it: its line ends as line
// feeds, written as character references on the element's own line, while
// the texts not edited stay as read.
TEST_F(LeaseWindowKeptAsRead, TextsAreShownAndSavedAsReadUntilTheUserEditsThem)
{
    const auto at = [](const char* item) {
        return DocumentSlots::At(std::string("Printing/") + item + "/Value");
    };
    std::string opened = Document({});
    opened =
        SlotDocuments::WithSlot(opened, at("Note"), "<string>first line\n\tsecond line</string>");
    opened = SlotDocuments::WithSlot(opened, at("Title"), "<string>\n\tAcme\n</string>");
    opened =
        SlotDocuments::WithSlot(opened, at("PreparedBy"), "<string>Jo Smith\r\nSales</string>");
    opened =
        SlotDocuments::WithSlot(opened, at("PreparedFor"), "<string>  \tAcme Leasing</string>");
    ASSERT_NE(opened.find("<string>first line\n\tsecond line</string>"), std::string::npos);
    auto window = Open(opened);

    EXPECT_EQ(window->EditPrintNote()->Text(), QStringLiteral("first line\n\tsecond line"));
    EXPECT_EQ(window->EditPrintNote()->document()->blockCount(), 2);
    EXPECT_EQ(window->EditPrintTitle()->text(), QStringLiteral("\n\tAcme\n"));
    EXPECT_EQ(window->EditPrintFor()->text(), QStringLiteral("  \tAcme Leasing"));
    EXPECT_NE(Results(*window)[0], QString());
    EXPECT_TRUE(Told().empty());
    EXPECT_FALSE(window->windowDocument().IsModified());
    EXPECT_EQ(Saved(*window), opened);

    // The note edited: a line typed after its last one.
    TextArea* note = window->EditPrintNote();
    note->setFocus();
    note->moveCursor(QTextCursor::End);
    QTest::keyClick(note, Qt::Key_Return);
    QTest::keyClicks(note, QStringLiteral("third line"));
    EXPECT_TRUE(window->windowDocument().IsModified());
    const std::string saved = Saved(*window);
    EXPECT_NE(saved.find("<string>first line&#10;&#9;second line&#10;third line</string>\n"),
              std::string::npos)
        << saved;
    for (const char* kept : {"<string>\n\tAcme\n</string>", "<string>Jo Smith\r\nSales</string>",
                             "<string>  \tAcme Leasing</string>"})
        EXPECT_NE(saved.find(kept), std::string::npos) << kept;
}

struct UntakenDate
{
    Setting setting;
    const char* date;
};

void PrintTo(const UntakenDate& c, std::ostream* out)
{
    *out << DocumentSlots::Of(c.setting).path << " " << c.date;
}

class LeaseWindowUntakenDate : public LeaseWindowKeptAsRead,
                               public ::testing::WithParamInterface<UntakenDate>
{
};

// A lease date or first payment date that its field does not take (a year
// it cannot read, a day before 1905 or after 2200, fields that carry over
// into another year) is marked where it shows, as a number beyond its
// field's limits is; the message names the date, no figure is given, and an
// untouched save keeps it.
TEST_P(LeaseWindowUntakenDate, IsMarkedNamedGivesNoFigureAndIsSavedAsRead)
{
    const UntakenDate& c = GetParam();
    const std::string opened =
        Document({{c.setting, std::string("<string>") + c.date + "</string>"}});
    const auto window = Open(opened);

    const EditDateField* field =
        c.setting == Setting::LeaseDate ? window->EditLeaseDate() : window->EditLeaseFirstPmtDate();
    EXPECT_FALSE(field->text().isEmpty());
    EXPECT_EQ(field->backgroundColor().rgb() & 0xFFFFFF, EntryField::kErrorBackground)
        << field->text().toStdString();
    EXPECT_EQ(Results(*window), std::vector<QString>(4));
    ASSERT_EQ(Told().size(), 1u);
    EXPECT_NE(Told()[0].find(DocumentSlots::NameOf(c.setting, 1)), std::string::npos) << Told()[0];
    EXPECT_FALSE(window->windowDocument().IsModified());
    EXPECT_EQ(Saved(*window), opened);
}

INSTANTIATE_TEST_SUITE_P(IssueRows, LeaseWindowUntakenDate,
                         ::testing::Values(UntakenDate {Setting::FirstPaymentDate, "0000/01/01"},
                                           UntakenDate {Setting::LeaseDate, "0000/01/01"},
                                           UntakenDate {Setting::FirstPaymentDate, "1904/06/01"},
                                           UntakenDate {Setting::LeaseDate, "1904/06/01"},
                                           UntakenDate {Setting::FirstPaymentDate, "2201/01/01"},
                                           UntakenDate {Setting::FirstPaymentDate, "02/15/2024"},
                                           UntakenDate {Setting::LeaseDate, "0/0/0"}));

// A print date its field cannot show as itself is no date of the lease's:
// the field shows no date, as for a print date a document does not give
// (not even the date it held before, here today's), nothing is told and the
// figures are shown; the printed report shows no date in its place, and an
// untouched save keeps the text. A date the user types replaces it.
TEST_F(LeaseWindowKeptAsRead, APrintDateItsFieldCannotShowIsNeitherShownNorPrinted)
{
    const DocumentSlots::Slot& printDate = DocumentSlots::At("Printing/Date/Value");
    const DocumentSlots::Slot& printIt = DocumentSlots::At("Printing/Date/Print");
    const std::string base = SlotDocuments::WithSlot(Document({}), printIt, "<true/>");

    // A print date the field shows, as it is printed.
    {
        const auto window =
            Open(SlotDocuments::WithSlot(base, printDate, "<string>2024/02/15</string>"));
        const QString shown = LeaseInputTest::ScreenDate(15, 2, 2024);
        EXPECT_EQ(window->EditPrintDate()->text(), shown);
        EXPECT_TRUE(Out(WLeaseMenusProbe::Report(*window)).Printed(shown.toStdString()));
    }

    for (const char* date : {"2024-02-15", "2024/02/15/1", "", "02/15/2024", "0/0/0"}) {
        SCOPED_TRACE(date);
        const std::string opened =
            SlotDocuments::WithSlot(base, printDate, std::string("<string>") + date + "</string>");
        auto window = Open(opened);
        EXPECT_EQ(window->EditPrintDate()->text(), QString());
        EXPECT_NE(window->EditPrintDate()->backgroundColor().rgb() & 0xFFFFFF,
                  EntryField::kErrorBackground);
        EXPECT_TRUE(Told().empty());
        EXPECT_NE(Results(*window)[0], QString());

        const LeaseReport report = WLeaseMenusProbe::Report(*window);
        ASSERT_TRUE(report.Prints(LeaseReport::kDate));
        EXPECT_EQ(report.printDate, "");
        // Nowhere on the page is the day the text would carry over to.
        const std::string carried =
            MDates::DateStringFromDaynumber(MDates::PlistDateToDaynumber(date));
        const ReportOut out = Out(report);
        for (const std::string& text : out.printed)
            EXPECT_EQ(text.find(carried), std::string::npos) << text;
        EXPECT_FALSE(window->windowDocument().IsModified());
        EXPECT_EQ(Saved(*window), opened);

        LeaseInputTest::TypeInto(window->EditPrintDate(), LeaseInputTest::ScreenDate(1, 3, 2024));
        LeaseInputTest::LeaveField();
        EXPECT_EQ(SlotDocuments::ElementAt(Saved(*window), printDate),
                  "<string>2024/03/01</string>");
        alerts.alerts.clear();
    }
}

} // namespace
