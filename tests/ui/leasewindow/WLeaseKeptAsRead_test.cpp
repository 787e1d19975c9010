// Documents holding values no field takes, opened in a window as a user opens
// them (real files, the event loop running) and saved. A number no double
// holds and a boolean written otherwise than <true/> or <false/> give no
// figure and name their slot; a save that changes nothing writes every byte
// back. The rate and the points as read, with more decimals than the window
// shows, and dates no field takes stay as read until the user changes them.
#include "MenuWindowTestSupport.h"
#include "OptionSheetScripts.h"

#include "lease/model/DocumentSlots.h"
#include "lease/model/LeaseCodes.h"
#include "support/SlotDocuments.h"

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
                      NoValue {Setting::Rate, "<real>1e400</real>"},
                      NoValue {Setting::SeasonalSelected, "< false/>"},
                      NoValue {Setting::USRule, "< true/>", ComputeMethod::kSimple}));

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

} // namespace
