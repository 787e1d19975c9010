// What the window's texts call a coded setting of an opened document: a code
// no row carries and no name describes is "unknown" in the information list,
// the options line, the compute-options help tag, the report and every
// export form, never the name of a row standing in for it; the export's day-count line
// names the year length under the methods that use one.
#include "MenuWindowTestSupport.h"
#include "OptionSheetScripts.h"
#include "UnknownCodeDocuments.h"

#include "lease/model/LeaseSlots.h"
#include "output/LeaseReportExport.h"
#include "ui/controls/Canvas.h"
#include "ui/controls/ListBox.h"
#include "ui/controls/QWButtonClass.h"

#include <QAbstractItemModel>
#include <QLabel>

namespace {

namespace fs = std::filesystem;
using namespace UnknownCodeDocuments;

// Rows of the information list's general options and rates.
constexpr int kMethodRow = 1;
constexpr int kDayCountRow = 2;
constexpr int kAdjustRow = 3;
constexpr int kRoundingRow = 4;
constexpr int kCompoundingRow = 8;

struct Named
{
    const char* name;
    Codes codes;
    bool calculated;
    // Information list: method, day count or year length, date adjustment,
    // rounding, compounding.
    std::array<const char*, 5> info;
    const char* optionsLine;
    const char* helpTagDayCount; // the help tag's second line
    const char* compounding;     // report and exports
    const char* payments;
    const char* exportLine; // below "Results"
};

const Named kCases[] = {
    {"a usual lease", {}, true,
     {"compound interest", "30/360", "no date adjustment", "round to nearest", "monthly"},
     "Compound interest, 30/360", "30/360 day count", "monthly", "monthly",
     "30/360 day count, round to nearest"},
    {"day count 99", {.daycount = 99}, false,
     {"compound interest", "unknown", "no date adjustment", "round to nearest", "monthly"},
     "Compound interest, unknown", "unknown day count", "monthly", "monthly",
     "unknown day count, round to nearest"},
    {"day count 23, named though no row offers it", {.daycount = 23}, true,
     {"compound interest", "act/365 L", "no date adjustment", "round to nearest", "monthly"},
     "Compound interest, act/365 L", "act/365 L day count", "monthly", "monthly",
     "act/365 L day count, round to nearest"},
    {"compute method 99", {.method = 99}, false,
     {"unknown", "", "no date adjustment", "round to nearest", "unknown"},
     "Unknown compute method", "unknown day count", "unknown", "monthly",
     "unknown day count, round to nearest"},
    {"year length 0 under actuarial interest", {.method = 1, .yearLength = 0}, false,
     {"actuarial interest", "unknown", "no date adjustment", "round to nearest", "monthly"},
     "Actuarial interest, unknown year length", "unknown year length", "monthly", "monthly",
     "unknown year length, round to nearest"},
    {"compounding -1", {.compounding = -1}, false,
     {"compound interest", "30/360", "no date adjustment", "round to nearest", "unknown"},
     "Compound interest, 30/360", "30/360 day count", "unknown", "monthly",
     "30/360 day count, round to nearest"},
    {"payments 99", {.payments = 99}, false,
     {"compound interest", "30/360", "no date adjustment", "round to nearest", "monthly"},
     "Compound interest, 30/360", "30/360 day count", "monthly", "unknown",
     "30/360 day count, round to nearest"},
    // A rounding method or date adjustment no row shows gives no figure, and
    // the texts call it unknown, never the stand-in row "no rounding".
    {"rounding 99", {.rounding = 99}, false,
     {"compound interest", "30/360", "no date adjustment", "unknown", "monthly"},
     "Compound interest, 30/360", "30/360 day count", "monthly", "monthly",
     "30/360 day count, unknown"},
    {"date adjustment 99", {.adjustDates = 99}, false,
     {"compound interest", "30/360", "unknown", "round to nearest", "monthly"},
     "Compound interest, 30/360", "30/360 day count", "monthly", "monthly",
     "30/360 day count, round to nearest"},
    // The day count is not used under normal: the year length is.
    {"day count 99 under normal", {.method = 4, .daycount = 99}, true,
     {"normal", "365 day year", "no date adjustment", "round to nearest", "monthly"},
     "Normal, 365 day year", "365 day year day count", "monthly", "monthly",
     "365 day year, round to nearest"},
    {"method 3", {.method = 3, .compounding = 2, .payments = 2}, true,
     {"Canadian", "365 day year", "no date adjustment", "round to nearest", "semianually"},
     "Canadian semiannual, 365 day year", "365 day year day count", "semianually",
     "semianually", "365 day year, round to nearest"},
};

class LeaseWindowUnknownNames : public ::testing::Test, protected DocumentCommandSeams
{
protected:
    std::unique_ptr<WLease> Open(const Codes& codes)
    {
        const fs::path file = folder / "lease.qwkv";
        TestFiles::WriteFile(file, LeaseText(codes));
        auto window = LeaseInputTest::NewDocumentWindow();
        EXPECT_TRUE(window->ShowMe(file));
        WLeaseOptionsProbe::Deactivate(*window);
        WLeaseOptionsProbe::Activate(*window);
        QCoreApplication::processEvents();
        LeaseInputTest::FireTimer(*window);
        return window;
    }

    static std::string Info(const WLease& window, int row, int column)
    {
        const ListBox& list = *window.ListInfo();
        return list.model()->data(list.model()->index(row, column)).toString().toStdString();
    }
};

} // namespace

TEST_F(LeaseWindowUnknownNames, EveryTextNamesTheCodeOrSaysItIsUnknown)
{
    for (const Named& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto window = Open(c.codes);
        EXPECT_EQ(!window->BevelButtonResult(0)->Result().isEmpty(), c.calculated);

        const int rows[] = {kMethodRow, kDayCountRow, kAdjustRow, kRoundingRow, kCompoundingRow};
        for (std::size_t k = 0; k < std::size(rows); ++k)
            EXPECT_EQ(Info(*window, rows[k], 1), c.info[k]) << "row " << rows[k];
        EXPECT_EQ(window->OptionsDisplay()->text().toStdString(), c.optionsLine);

        WLeaseOptionsProbe::OptionsMouseEnter(*window);
        const QStringList tag = window->QWButtonOptions()->toolTip().split(QLatin1Char('\r'));
        ASSERT_EQ(tag.size(), 4) << window->QWButtonOptions()->toolTip().toStdString();
        EXPECT_EQ(tag[1].toStdString(), c.helpTagDayCount);
        EXPECT_EQ(tag[2].toStdString(), c.info[2]);
        EXPECT_EQ(tag[3].toStdString(), c.info[3]);

        // The printed report's lease data and details, and every export form.
        const LeaseReport report = WLeaseMenusProbe::Report(*window);
        EXPECT_EQ(report.compounding, c.compounding);
        EXPECT_EQ(report.paymentFrequency, c.payments);
        EXPECT_EQ(report.details[kCompoundingRow][1].text, c.info[4]);
        using LeaseReportExport::Format;
        for (const Format format : {Format::Text, Format::Excel, Format::Word}) {
            const std::string text = LeaseReportExport::Contents(report, format);
            EXPECT_NE(text.find(c.exportLine), std::string::npos) << text;
            // The plain forms part label and value with a tab.
            if (format == Format::Word)
                continue;
            EXPECT_NE(text.find(std::string("Compounding frequency:\t") + c.compounding + "\n"),
                      std::string::npos)
                << text;
            EXPECT_NE(text.find(std::string("Payment frequency:\t") + c.payments + "\n"),
                      std::string::npos)
                << text;
        }
    }
}

// The mark beside the compounding judges a pair of frequencies the
// calculation knows: a code it does not know leaves the lease uncalculated,
// and the mark hidden.
TEST_F(LeaseWindowUnknownNames, TheFrequencyWarningMarkIsHiddenWhileACodeIsUnknown)
{
    const struct
    {
        Codes codes;
        bool marked;
    } cases[] = {
        {{.compounding = 2, .payments = 12}, true}, // semianual compounding, monthly payments
        {{.compounding = 2, .payments = 99}, false},
        {{.compounding = 7, .payments = 12}, false},
        {{.daycount = 99, .compounding = 2, .payments = 12}, false},
        {{.method = 99, .compounding = 2, .payments = 12}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(LeaseText(c.codes));
        const auto window = Open(c.codes);
        EXPECT_EQ(!window->CanvasTValueCompatibility()->isHidden(), c.marked);
    }
}
