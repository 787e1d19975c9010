// Documents and preferences whose coded settings hold a code the
// calculation does not know: the window shows no figure for such a lease,
// names the setting once, keeps the code through a save, is not marked
// modified by an activation, and calculates once the user picks a row.
#include "LeaseDocumentAlone.h"
#include "MenuWindowTestSupport.h"
#include "OptionSheetScripts.h"
#include "UnknownCodeDocuments.h"

#include "core/cashflow/SettingsGlobals.h"
#include "lease/documents/LegacyFileBuilder.h"
#include "lease/model/LeaseSlots.h"
#include "texts/CodedLists.h"
#include "ui/controls/CFPopupPeriods.h"
#include "ui/controls/ListBox.h"
#include "ui/controls/UserTyping.h"
#include "ui/sheets/WLeaseOptions.h"
#include "ui/sheets/WResidual.h"

#include <QAbstractItemModel>
#include <QPushButton>

#include <algorithm>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

namespace {

namespace fs = std::filesystem;
using LeaseInputTest::FireTimer;
using LeaseDocumentAlone::Read;
using LeaseDocumentAlone::Tells;
using namespace UnknownCodeDocuments;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Rows of the information list: the start day and the APR (value in column
// 3), the effective rate (value in column 1).
constexpr std::size_t kStartRow = 1;
constexpr std::size_t kAprRow = 7;
constexpr std::size_t kEffectiveRow = 9;

// How the user makes a code known again.
enum class Choice { ComputeOptions, CompoundingRow, PaymentRow, ResidualSheet };

struct Case
{
    const char* name;
    std::size_t slot;
    std::int32_t code;
    std::int32_t known; // the code the user picks
    Choice choice;
    std::string message;
    std::int32_t method = 0; // the compute method the code is judged under
};

std::string NotCalculated(const std::string& name)
{
    return "Unknown " + name + ", the lease is not calculated until one is chosen";
}

std::vector<Case> Cases()
{
    struct Setting
    {
        const char* name;
        std::size_t slot;
        std::int32_t pastList;
        std::int32_t known;
        Choice choice;
        std::string message;
        std::int32_t method;
    };
    const Setting settings[] = {
        {"compute method", LeaseSlot::kComputeMethod, 6, 0, Choice::ComputeOptions,
         "Unrecognised compute method!!", 0},
        {"day count", LeaseSlot::kDaycount, 24, 3, Choice::ComputeOptions,
         NotCalculated("daycount method"), 0},
        {"year length", LeaseSlot::kYearLength, 366, 365, Choice::ComputeOptions,
         NotCalculated("year length"), 1},
        {"compounding", LeaseSlot::kCompounding, 1000, 12, Choice::CompoundingRow,
         NotCalculated("compounding period"), 0},
        {"payments", LeaseSlot::kPaymentsPerYear, 53, 12, Choice::PaymentRow,
         NotCalculated("payment frequency"), 0},
        {"residual timing", LeaseSlot::kCount, 3, 0, Choice::ResidualSheet,
         NotCalculated("residual payment timing"), 0},
    };
    std::vector<Case> cases;
    for (const Setting& s : settings) {
        for (std::int32_t code : {-1, s.pastList, 99, kMin, kMax})
            cases.push_back({s.name, s.slot, code, s.known, s.choice, s.message, s.method});
    }
    // Under a TValue mode a frequency no row shows once opened with an alert
    // that named no frequency where one belongs.
    cases.push_back({"compounding under normal", LeaseSlot::kCompounding, 7, 12,
                     Choice::CompoundingRow, NotCalculated("compounding period"), 4});
    cases.push_back({"payments under normal", LeaseSlot::kPaymentsPerYear, 0, 12,
                     Choice::PaymentRow, NotCalculated("payment frequency"), 4});
    return cases;
}

// The rows a window also opens: one per setting and per way the user picks
// a row, with the codes at the ends of the range where a pop-up shows them.
// The whole table is read without a window.
bool OpenedInAWindow(const Case& c)
{
    const std::pair<std::string_view, std::int32_t> rows[] = {
        {"compute method", kMax},      {"day count", 24},
        {"year length", kMin},         {"compounding", kMin},
        {"payments", kMax},            {"residual timing", -1},
        {"compounding under normal", 7}, {"payments under normal", 0},
    };
    return std::find(std::begin(rows), std::end(rows), std::pair<std::string_view, std::int32_t>(
                                                           c.name, c.code)) != std::end(rows);
}

Codes CodesOf(const Case& c, std::int32_t code)
{
    Codes codes;
    codes.method = c.method;
    switch (c.slot) {
    case LeaseSlot::kComputeMethod:
        codes.method = code;
        break;
    case LeaseSlot::kDaycount:
        codes.daycount = code;
        break;
    case LeaseSlot::kYearLength:
        codes.yearLength = code;
        break;
    case LeaseSlot::kCompounding:
        codes.compounding = code;
        break;
    case LeaseSlot::kPaymentsPerYear:
        codes.payments = code;
        break;
    default:
        codes.occurs = code;
        break;
    }
    return codes;
}

class LeaseWindowUnknownCodes : public ::testing::Test, protected DocumentCommandSeams
{
protected:
    const CFLeaseRecord& Lease(const WLease& w) const { return w.windowDocument().model().lease; }

    std::unique_ptr<WLease> Open(const fs::path& file)
    {
        auto window = LeaseInputTest::NewDocumentWindow();
        EXPECT_TRUE(window->ShowMe(file));
        Settle(*window);
        return window;
    }

    // An activation after a deactivation, the queued messages shown and the
    // calculation timer's period passed.
    static void Settle(WLease& window)
    {
        WLeaseOptionsProbe::Deactivate(window);
        WLeaseOptionsProbe::Activate(window);
        QCoreApplication::processEvents();
        FireTimer(window);
        QCoreApplication::processEvents();
    }


    // Nothing on the window or in its report is a figure of the lease.
    static void ExpectNoFigures(const WLease& window)
    {
        for (const QString& result : Results(window))
            EXPECT_TRUE(result.isEmpty()) << result.toStdString();
        EXPECT_EQ(window.ListSchedule()->model()->rowCount(), 0);
        ExpectNoFigures(WLeaseMenusProbe::Report(window));
    }

    static LeaseReport ReportOf(const LeaseWindowDocument& document)
    {
        return LeaseDocumentAlone::Report(document.model());
    }

    // The results of the lease a document holds, as a window opening it
    // shows them.
    static std::vector<QString> ResultsOf(const fs::path& file)
    {
        std::vector<QString> results;
        for (const std::string& result : ReportOf(*Read(file)).results)
            results.push_back(QString::fromStdString(result));
        return results;
    }

    // Nothing in the report of the lease is a figure of it.
    static void ExpectNoFigures(const LeaseReport& report)
    {
        for (const std::string& result : report.results)
            EXPECT_EQ(result, "");
        EXPECT_TRUE(report.schedule.empty());
        ASSERT_GT(report.details.size(), kEffectiveRow);
        EXPECT_EQ(report.details[kAprRow][3].text, "?");
        // The details still show what needs no code at fault: the start day
        // needs the lease date alone.
        const std::string& start = report.details[kStartRow][3].text;
        EXPECT_TRUE(!start.empty() && start != "?") << start;
    }

    // The user makes the code known: through the compute options or the
    // residual sheet (their OK stores the code and the window's activation
    // takes it in), or by picking a row of a frequency pop-up.
    static void ChooseKnown(WLease& window, const Case& c)
    {
        CFLeaseRecord& lease = window.lease();
        switch (c.choice) {
        case Choice::ComputeOptions:
            lease.value[c.slot] = c.known;
            window.windowDocument().state.needsUpdating = true;
            WLeaseOptionsProbe::Activate(window);
            break;
        case Choice::ResidualSheet:
            lease.options.residual.occurs = c.known;
            window.UpdatePaymentOption(4);
            window.windowDocument().state.needsUpdating = true;
            WLeaseOptionsProbe::Activate(window);
            break;
        case Choice::CompoundingRow:
        case Choice::PaymentRow: {
            CFPopupPeriods* popup =
                c.choice == Choice::CompoundingRow ? window.PopupCPY() : window.PopupPPY();
            const auto& values = popup->Values();
            const int row =
                static_cast<int>(std::find(values.begin(), values.end(), c.known) - values.begin());
            if (popup->currentIndex() == row) {
                // The default row is shown already: chosen again from the menu.
                popup->showPopup();
                popup->hidePopup();
                emit popup->activated(row);
            } else {
                popup->setCurrentIndex(row);
            }
            break;
        }
        }
        QCoreApplication::processEvents();
        FireTimer(window);
    }
};

} // namespace

// Every answer of the user's that leaves the lease uncalculated tells why
// again, once: a payment sheet's OK, untouched or not, and a preference
// change; a sheet's Cancel and an activation of the window's own tell
// nothing new.
TEST_F(LeaseWindowUnknownCodes, EveryAnswerThatLeavesTheLeaseUncalculatedTellsWhyOnce)
{
    const fs::path file = folder / "lease.qwkv";
    TestFiles::WriteFile(file, LeaseText({.daycount = 99}));
    auto window = Open(file);
    const std::vector<std::string> toldAtOpening = Told();
    ASSERT_EQ(toldAtOpening.size(), 1u);
    const auto answer = [&](const std::function<void()>& act) {
        alerts.alerts.clear();
        act();
        QCoreApplication::processEvents();
        FireTimer(*window);
        QCoreApplication::processEvents();
        return Told();
    };
    const auto residual = [&](bool save) {
        OptionSheetScripts::WhenShown<WResidual>(*window, [save](WResidual& s) {
            if (save)
                s.ButtonSave()->click();
            else
                s.ButtonCancel()->click();
        });
        WLeaseOptionsProbe::ShowResidual(*window);
    };

    EXPECT_EQ(answer([&] { residual(true); }), toldAtOpening) << "untouched OK";
    EXPECT_EQ(answer([&] { Settle(*window); }), std::vector<std::string>()) << "activation";
    EXPECT_EQ(answer([&] { residual(false); }), std::vector<std::string>()) << "Cancel";
    EXPECT_EQ(answer([&] {
                  WLeaseOptionsProbe::Deactivate(*window);
                  ++MGlobalsAndConstants::gPreferenceChanges;
                  WLeaseOptionsProbe::Activate(*window);
              }),
              toldAtOpening)
        << "preference change";
    EXPECT_EQ(answer([&] { Settle(*window); }), std::vector<std::string>()) << "activation";
    ExpectNoFigures(*window);
}

// A typed term that makes the seasonal months take more than the lease
// holds puts their total at fault: the figures go and the user is told why,
// once, after the pause, rather than shown a negative payment. A term that
// fits brings the figures back, and the fault typed again is told again.
TEST_F(LeaseWindowUnknownCodes, ATypedTermThatPutsTheSeasonalMonthsOverTheAmountTellsWhy)
{
    // 10,000 less a fixed residual of 1,000 leaves the months 9,000: July to
    // December at 500 take all of it on 36 payments from February 2024
    // (each month paid three times), 12,000 on 48.
    const fs::path file = folder / "lease.qwkv";
    TestFiles::WriteFile(file, LeaseText({}));
    auto window = Open(file);
    CFSeasonal& seasonal = window->lease().options.seasonal;
    for (std::size_t m = 7; m <= 12; ++m) {
        seasonal.month[m] = true;
        seasonal.monthtype[m] = CFStep::kFixedAmount;
        seasonal.monthamt[m] = 500;
        seasonal.monthamtvalid[m] = true;
    }
    window->UpdatePaymentOption(2);
    Settle(*window);
    // The user types a term and leaves the field; nothing comes up under the
    // typing. With `pause`, the user then pauses, and what waited comes.
    const auto type = [&](const char* payments, bool pause) {
        // The window is in use again, as when the alert before is answered.
        window->activateWindow();
        static_cast<void>(QTest::qWaitForWindowActive(window.get()));
        QCoreApplication::processEvents();
        alerts.alerts.clear();
        LeaseInputTest::TypeInto(window->EditLeasePmts(), QString::fromLatin1(payments));
        LeaseInputTest::LeaveField();
        // The calculation's period passes, where the lease is complete.
        if (window->TimerCalculateInput()->IsRunning())
            FireTimer(*window);
        QCoreApplication::processEvents();
        EXPECT_TRUE(alerts.alerts.empty()) << "under the typing";
        if (!pause)
            return Told();
        QTest::qWait(UserTyping::kPauseMilliseconds + 300);
        return Told();
    };
    const std::vector<std::string> fault {
        "The total of the seasonal payments is outside its limits, the lease is not calculated "
        "until it is changed"};
    EXPECT_EQ(type("36", true), std::vector<std::string>());
    ASSERT_FALSE(Results(*window)[0].isEmpty());
    EXPECT_EQ(type("48", true), fault);
    ExpectNoFigures(*window);
    EXPECT_EQ(type("36", true), std::vector<std::string>());
    EXPECT_FALSE(Results(*window)[0].isEmpty());
    EXPECT_EQ(type("48", true), fault);
    // Mended and broken again without a pause between: told again.
    EXPECT_EQ(type("36", false), std::vector<std::string>());
    EXPECT_FALSE(Results(*window)[0].isEmpty());
    EXPECT_EQ(type("48", true), fault);
}

// Every document of the table, read without a window: it gives no figure,
// names its setting, keeps its code through a save, and once the code the
// user picks is in the lease, calculates as the same lease with that code.
TEST_F(LeaseWindowUnknownCodes, EveryDocumentWithAnUnknownCodeGivesNoFigureAndKeepsTheCode)
{
    for (const Case& c : Cases()) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.code));
        const Codes codes = CodesOf(c, c.code);
        const fs::path file = folder / "unknown.qwkv";
        TestFiles::WriteFile(file, LeaseText(codes));
        const fs::path knownFile = folder / "known.qwkv";
        TestFiles::WriteFile(knownFile, LeaseText(CodesOf(c, c.known)));
        const auto known = Read(knownFile);
        const LeaseReport knownReport = ReportOf(*known);
        ASSERT_FALSE(knownReport.results[0].empty());
        ASSERT_NE(knownReport.results[0], "?");
        ASSERT_TRUE(Tells(known->model().lease).empty());

        auto document = Read(file);
        ExpectNoFigures(ReportOf(*document));
        EXPECT_FALSE(document->IsModified());
        EXPECT_EQ(Tells(document->model().lease), std::vector<std::string> {c.message});

        document->SetLeaseValues();
        ASSERT_TRUE(document->Save());
        {
            plist saved(file);
            ASSERT_FALSE(saved.error);
            for (const auto& [dict, key, value] : LeaseEntries(codes))
                EXPECT_EQ(Dictionary(saved, dict).GetValue(key), value) << dict << " " << key;
        }

        document = Read(file);
        ExpectNoFigures(ReportOf(*document));
        EXPECT_EQ(Tells(document->model().lease), std::vector<std::string> {c.message});
        CFLeaseRecord& lease = document->model().lease;
        if (c.slot < LeaseSlot::kCount) {
            EXPECT_EQ(lease.value[c.slot], c.code);
            lease.value[c.slot] = c.known;
        } else {
            EXPECT_EQ(lease.options.residual.occurs, c.code);
            lease.options.residual.occurs = c.known;
        }
        document->CalculateLease();
        EXPECT_EQ(ReportOf(*document).results, knownReport.results);
        EXPECT_TRUE(Tells(lease).empty());
    }
}

// The window with a few rows of the table: it shows no figure, tells the
// setting once, is not marked modified by opening, activation or a save,
// keeps the code, and calculates once the user picks a row.
TEST_F(LeaseWindowUnknownCodes, ADocumentWithAnUnknownCodeShowsNoFigureAndKeepsTheCode)
{
    std::size_t windows = 0;
    for (const Case& c : Cases()) {
        if (!OpenedInAWindow(c))
            continue;
        ++windows;
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.code));
        alerts.alerts.clear();
        alerts.messages.clear();
        const Codes codes = CodesOf(c, c.code);
        const fs::path file = folder / "unknown.qwkv";
        TestFiles::WriteFile(file, LeaseText(codes));

        // The same lease with the code the user picks, for its figures.
        const fs::path knownFile = folder / "known.qwkv";
        TestFiles::WriteFile(knownFile, LeaseText(CodesOf(c, c.known)));
        const std::vector<QString> knownResults = ResultsOf(knownFile);
        ASSERT_FALSE(knownResults[0].isEmpty());
        ASSERT_NE(knownResults[0], QStringLiteral("?"));

        auto window = Open(file);
        ExpectNoFigures(*window);
        EXPECT_FALSE(window->windowDocument().IsModified());
        Settle(*window);
        EXPECT_FALSE(window->windowDocument().IsModified());
        EXPECT_TRUE(alerts.messages.empty());
        EXPECT_EQ(Told(), std::vector<std::string> {c.message});

        WLeaseInputProbe::SaveChanges(*window, false);
        EXPECT_FALSE(window->windowDocument().IsModified());
        {
            plist saved(file);
            ASSERT_FALSE(saved.error);
            for (const auto& [dict, key, value] : LeaseEntries(codes))
                EXPECT_EQ(Dictionary(saved, dict).GetValue(key), value) << dict << " " << key;
        }
        window.reset();

        alerts.alerts.clear();
        window = Open(file);
        ExpectNoFigures(*window);
        EXPECT_EQ(Told(), std::vector<std::string> {c.message});
        if (c.slot < LeaseSlot::kCount) {
            EXPECT_EQ(Lease(*window).value[c.slot], c.code);
        } else {
            EXPECT_EQ(Lease(*window).options.residual.occurs, c.code);
        }

        ChooseKnown(*window, c);
        EXPECT_EQ(Results(*window), knownResults);
        EXPECT_EQ(WLeaseMenusProbe::Report(*window).results[0], knownResults[0].toStdString());
        EXPECT_EQ(Told().size(), 1u);
        EXPECT_TRUE(alerts.messages.empty());
    }
    EXPECT_EQ(windows, 8u) << "every row chosen for the window is in the table";
}

TEST_F(LeaseWindowUnknownCodes, AnActivationComparesTheDecimalsTheWindowUses)
{
    // A legacy document may hold decimals that are no whole number, or
    // beyond 9; the lease gives no figure and an activation finds nothing
    // changed.
    for (const double decimals : {2.5, 1e10, -0.5}) {
        SCOPED_TRACE(decimals);
        LegacyFile legacy(100);
        legacy.Slots(25,
                     {{0, {true, 2, 10}},
                      {1, {true, 2, 10000}},
                      {2, {true, 0, 36}},
                      {3, {true, 0, 0}},
                      {10, {true, 0, static_cast<double>(LeaseInputTest::Day(15, 1, 2024))}},
                      {11, {false, 0, 1}},
                      {13, {false, 0, 12}},
                      {14, {false, 0, 12}},
                      {15, {false, 0, 3}},
                      {19, {false, 0, decimals}},
                      {20, {false, 0, decimals}}});
        legacy.Advance(0, false, 0, 0).Steps(0, {}).Seasonal({}).Steps(0, {}).ResidualBlock({});
        const fs::path file = folder / "old lease";
        TestFiles::WriteFile(file, legacy.bytes());
        auto window = Open(file);
        ASSERT_EQ(Lease(*window).value[LeaseSlot::kAmountDecimals], decimals);
        EXPECT_TRUE(Results(*window)[0].isEmpty());
        EXPECT_FALSE(window->windowDocument().IsModified());
        Settle(*window);
        EXPECT_FALSE(window->windowDocument().IsModified());
    }
}

// A preference file's codes reach every new lease; one the calculation does
// not know gives a lease that is not calculated and says so, once.
TEST_F(LeaseWindowUnknownCodes, ANewLeaseFromPreferencesWithAnUnknownCodeIsNotCalculated)
{
    struct PrefCase
    {
        const char* name;
        std::int32_t method;
        std::int32_t daycount;
        std::int32_t yearLength;
        std::int32_t compounding;
        std::int32_t payments;
        std::size_t slot;
        std::string message;
        Choice choice;
        std::int32_t known;
    };
    const PrefCase cases[] = {
        {"method -1", -1, 3, 365, 12, 12, LeaseSlot::kComputeMethod,
         "Unrecognised compute method!!", Choice::ComputeOptions, 0},
        {"method 99", 99, 3, 365, 12, 12, LeaseSlot::kComputeMethod,
         "Unrecognised compute method!!", Choice::ComputeOptions, 0},
        {"day count 99", 0, 99, 365, 12, 12, LeaseSlot::kDaycount,
         NotCalculated("daycount method"), Choice::ComputeOptions, 3},
        {"year length 0", 2, 3, 0, 12, 12, LeaseSlot::kYearLength, NotCalculated("year length"),
         Choice::ComputeOptions, 365},
        // Once opened with an alert that named no compounding.
        {"compounding 7 under normal", 4, 3, 365, 7, 12, LeaseSlot::kCompounding,
         NotCalculated("compounding period"), Choice::CompoundingRow, 12},
        {"compounding -1", 0, 3, 365, -1, 12, LeaseSlot::kCompounding,
         NotCalculated("compounding period"), Choice::CompoundingRow, 12},
        // Once opened with an alert that named no payment frequency.
        {"payments 0 under normal", 4, 3, 365, 12, 0, LeaseSlot::kPaymentsPerYear,
         NotCalculated("payment frequency"), Choice::PaymentRow, 12},
        {"payments max", 0, 3, 365, 12, kMax, LeaseSlot::kPaymentsPerYear,
         NotCalculated("payment frequency"), Choice::PaymentRow, 12},
    };
    for (const PrefCase& p : cases) {
        SCOPED_TRACE(p.name);
        alerts.alerts.clear();
        alerts.messages.clear();
        MGlobalsAndConstants::gComputeMethod = p.method;
        MGlobalsAndConstants::gDayCountConvention = p.daycount;
        MGlobalsAndConstants::gYearLength = p.yearLength;
        MGlobalsAndConstants::gCPY = p.compounding;
        MGlobalsAndConstants::gPPY = p.payments;
        auto window = LeaseInputTest::NewDocumentWindow();
        LeaseInputTest::TypeInto(window->EditLeaseRate(), QStringLiteral("10"));
        LeaseInputTest::TypeInto(window->EditLeaseAmount(), QStringLiteral("25000"));
        LeaseInputTest::TypeInto(window->EditLeasePmts(), QStringLiteral("36"));
        LeaseInputTest::LeaveField();
        Settle(*window);

        ExpectNoFigures(*window);
        EXPECT_TRUE(alerts.messages.empty());
        EXPECT_EQ(Told(), std::vector<std::string> {p.message});
        const std::int32_t stored = p.slot == LeaseSlot::kComputeMethod ? p.method
            : p.slot == LeaseSlot::kDaycount                            ? p.daycount
            : p.slot == LeaseSlot::kYearLength                          ? p.yearLength
            : p.slot == LeaseSlot::kCompounding                         ? p.compounding
                                                                        : p.payments;
        EXPECT_EQ(Lease(*window).value[p.slot], stored);

        ChooseKnown(*window, {p.name, p.slot, stored, p.known, p.choice, p.message, p.method});
        const std::vector<QString> results = Results(*window);
        EXPECT_FALSE(results[0].isEmpty());
        EXPECT_NE(results[0], QStringLiteral("?"));
        EXPECT_TRUE(alerts.messages.empty());
        EXPECT_EQ(Told().size(), 1u);
    }
}

// Method 3 comes only from documents and preference files: no compute-method
// row offers it. Whatever list the window showed before, its compounding
// pop-up, details and report name the compounding the lease is calculated
// with, or the lease shows no figure and says the compounding is unknown.
class Method3Compounding : public LeaseWindowUnknownCodes
{
protected:
    static constexpr std::int32_t kCanadian = 3;
    // The compounding row of the information list.
    static constexpr std::size_t kCompoundingRow = 8;

    // A payment frequency the TValue rules allow with the compounding, so
    // that neither opening nor picking the compounding changes it.
    static std::int32_t PaymentsFor(std::int32_t compounding)
    {
        for (std::int32_t payments : {1, 2, 4, 6, 12, 24, 26, 52})
            if (payments == compounding)
                return payments;
        return 12;
    }

    // The lease's payments go with the compounding, or with the one the user
    // is to pick.
    fs::path Write(const std::string& name, std::int32_t compounding,
                   std::optional<std::int32_t> picked = std::nullopt)
    {
        Codes codes;
        codes.method = kCanadian;
        codes.compounding = compounding;
        codes.payments = PaymentsFor(picked.value_or(compounding));
        const fs::path file = folder / name;
        TestFiles::WriteFile(file, LeaseText(codes));
        return file;
    }

    // The figures of the method-3 lease with this compounding.
    std::vector<QString> Reference(std::int32_t compounding)
    {
        auto& results = references_[compounding];
        if (results.empty())
            results = ResultsOf(Write("reference.qwkv", compounding));
        return results;
    }

    // The codes of the rows the compounding pop-up offers under method 3,
    // with their labels.
    static std::vector<std::pair<std::int32_t, std::string>> OfferedRows()
    {
        std::vector<std::pair<std::int32_t, std::string>> rows;
        const auto list = CodedLists::CompoundingListForComputeMethod(kCanadian);
        for (const CodedLists::Row& row : CodedLists::Find(*list)->rows)
            if (!row.separator)
                rows.emplace_back(row.code, row.label);
        return rows;
    }

    // The details and the report name the row the pop-up shows.
    static void ExpectTheShownRowEverywhere(const WLease& window)
    {
        const QString shown = window.PopupCPY()->currentText();
        EXPECT_FALSE(shown.isEmpty());
        const LeaseReport report = WLeaseMenusProbe::Report(window);
        EXPECT_EQ(report.compounding, shown.toStdString());
        ASSERT_GT(report.details.size(), kCompoundingRow);
        EXPECT_EQ(report.details[kCompoundingRow][1].text, shown.toStdString());
    }

    std::map<std::int32_t, std::vector<QString>> references_;
};

// Every compounding code of a method-3 document, read without a window: a
// code a row of the pop-up carries is calculated and named as that row; any
// other gives no figure, is told as unknown and is named so.
TEST_F(Method3Compounding, EachCompoundingCodeIsCalculatedAsItsRowOrNotAtAll)
{
    const std::pair<std::int32_t, std::string> cases[] = {
        {1, "annually"},      {2, "semianually"}, {4, "quarterly"},     {6, "bimonthly"},
        {12, "monthly"},      {24, "semimonthly"}, {26, "biweekly"},    {52, "weekly"},
        {365, "daily"},       {999, "continuously"}, {0, ""},           {360, ""},
        {366, ""},            {-1, ""},           {7, ""}};
    for (const auto& [code, row] : cases) {
        SCOPED_TRACE("compounding " + std::to_string(code));
        const auto document = Read(Write("lease.qwkv", code));
        const CFLeaseRecord& lease = document->model().lease;
        const LeaseReport report = ReportOf(*document);
        EXPECT_EQ(lease.value[LeaseSlot::kCompounding], code);
        if (row.empty()) {
            ExpectNoFigures(report);
            EXPECT_EQ(Tells(lease), std::vector<std::string> {NotCalculated("compounding period")});
            EXPECT_EQ(report.compounding, "unknown");
        } else {
            EXPECT_FALSE(report.results[0].empty());
            EXPECT_NE(report.results[0], "?");
            EXPECT_TRUE(Tells(lease).empty());
            EXPECT_EQ(report.compounding, row);
            ASSERT_GT(report.details.size(), kCompoundingRow);
            EXPECT_EQ(report.details[kCompoundingRow][1].text, row);
        }
    }
}

// The window opens such documents after each method's list: codes that one
// list has and another lacks.
TEST_F(Method3Compounding, OpenedAfterAnyMethodItCalculatesWhatThePopUpShowsOrNothing)
{
    for (const std::int32_t before : {0, 1, 2, 4, 5}) {
        for (const std::int32_t code : {365, 999, 0, 366}) {
            SCOPED_TRACE("method before " + std::to_string(before) + ", compounding " +
                         std::to_string(code));
            alerts.alerts.clear();
            alerts.messages.clear();
            MGlobalsAndConstants::gComputeMethod = before;
            MGlobalsAndConstants::gCPY = 12;
            const auto window = Open(Write("lease.qwkv", code));
            const CFPopupPeriods* popup = window->PopupCPY();
            EXPECT_TRUE(alerts.messages.empty());
            if (Results(*window)[0].isEmpty()) {
                ExpectNoFigures(*window);
                EXPECT_EQ(Told(), std::vector<std::string> {NotCalculated("compounding period")});
                EXPECT_EQ(WLeaseMenusProbe::Report(*window).compounding, "unknown");
            } else {
                ExpectTheShownRowEverywhere(*window);
                EXPECT_FALSE(popup->ShowsStandIn());
                EXPECT_EQ(Results(*window), Reference(popup->ValueSet()));
                EXPECT_TRUE(Told().empty());
            }
            EXPECT_EQ(Lease(*window).value[LeaseSlot::kCompounding], code);
        }
    }
}

// Every row the pop-up offers, picked without a window: the lease is
// calculated as the document with that compounding, and named by the row.
TEST_F(Method3Compounding, EveryRowOfferedIsCalculatedOncePicked)
{
    for (const auto& [code, label] : OfferedRows()) {
        SCOPED_TRACE("row " + std::to_string(code));
        const std::vector<QString> reference = Reference(code);
        ASSERT_FALSE(reference[0].isEmpty());
        const auto document = Read(Write("lease.qwkv", -1, code));
        CFLeaseRecord& lease = document->model().lease;
        lease.value[LeaseSlot::kCompounding] = code;
        document->CalculateLease();
        const LeaseReport report = ReportOf(*document);
        std::vector<QString> results;
        for (const std::string& result : report.results)
            results.push_back(QString::fromStdString(result));
        EXPECT_EQ(results, reference);
        EXPECT_EQ(report.compounding, label);
        ASSERT_GT(report.details.size(), kCompoundingRow);
        EXPECT_EQ(report.details[kCompoundingRow][1].text, label);
        EXPECT_TRUE(Tells(lease).empty());
    }
}

// Whatever list the window showed before, the pop-up offers exactly those
// rows; the row it shows standing in for the unknown code (picked again from
// the menu) and a row some other lists lack are calculated once picked.
TEST_F(Method3Compounding, EveryRowThePopUpOffersIsCalculated)
{
    std::vector<std::int32_t> offered;
    for (const auto& row : OfferedRows())
        offered.push_back(row.first);
    for (const std::int32_t before : {0, 1, 2, 4, 5}) {
        MGlobalsAndConstants::gComputeMethod = before;
        MGlobalsAndConstants::gCPY = 12;
        std::vector<std::int32_t> rows;
        {
            const auto window = Open(Write("lease.qwkv", -1));
            const CFPopupPeriods* popup = window->PopupCPY();
            for (std::size_t k = 0; k < popup->Values().size(); ++k)
                if (!popup->itemText(static_cast<int>(k)).isEmpty())
                    rows.push_back(popup->Values()[k]);
        }
        EXPECT_EQ(rows, offered) << "method before " << before;
        ASSERT_FALSE(rows.empty());
        for (const std::int32_t code : {rows.front(), 999}) {
            SCOPED_TRACE("method before " + std::to_string(before) + ", row " +
                         std::to_string(code));
            const std::vector<QString> reference = Reference(code);
            ASSERT_FALSE(reference[0].isEmpty());
            alerts.alerts.clear();
            alerts.messages.clear();
            const auto window = Open(Write("lease.qwkv", -1, code));
            ChooseKnown(*window,
                        {"compounding", LeaseSlot::kCompounding, -1, code, Choice::CompoundingRow,
                         NotCalculated("compounding period"), kCanadian});
            EXPECT_EQ(Lease(*window).value[LeaseSlot::kCompounding], code);
            EXPECT_EQ(Results(*window), reference);
            ExpectTheShownRowEverywhere(*window);
            EXPECT_TRUE(alerts.messages.empty());
        }
    }
}

// The user chooses another compute method in the compute-options sheet and
// presses OK: every pop-up the new method shows or refills (day count, year
// length, compounding) stores the row it shows, also one that stood in for a
// code no row carries, and the lease is calculated with exactly those codes.
namespace {

struct NewMethodCase
{
    const char* name;
    Codes before;
    Codes after; // its method is the one the user chooses
};

std::vector<NewMethodCase> NewMethodCases()
{
    return {
        // Unused under compound interest; "365" is shown for it.
        {"year length 0 to actuarial", {.method = 0, .yearLength = 0},
         {.method = 1, .yearLength = 365}},
        {"year length 0 to normal", {.method = 0, .yearLength = 0},
         {.method = 4, .yearLength = 365}},
        {"day count 99 to compound", {.method = 1, .daycount = 99}, {.method = 0, .daycount = 3}},
        // Method 3's compounding is mapped as actuarial interest's.
        {"method 3 to compound", {.method = 3, .compounding = 365},
         {.method = 0, .compounding = 365}},
        {"method 3 to actuarial", {.method = 3, .compounding = 365},
         {.method = 1, .compounding = 365}},
        {"method 3 to simple", {.method = 3, .compounding = 365},
         {.method = 2, .compounding = 365}},
        {"method 3 to normal", {.method = 3, .compounding = 365},
         {.method = 4, .compounding = 365}},
        {"method 3 to US rule", {.method = 3, .compounding = 365},
         {.method = 5, .compounding = 366}},
        {"method 3 continuously to simple", {.method = 3, .compounding = 999},
         {.method = 2, .compounding = 365}},
        // The refilled list shows its default row, "monthly".
        {"compounding 7 to actuarial", {.method = 0, .compounding = 7},
         {.method = 1, .compounding = 12}},
        {"method 99 to actuarial", {.method = 99}, {.method = 1}},
    };
}

// Each change is a test of its own, so that none takes long.
class NewMethodRows : public LeaseWindowUnknownCodes,
                      public ::testing::WithParamInterface<std::size_t>
{
};

std::string NewMethodCaseName(const ::testing::TestParamInfo<std::size_t>& info)
{
    std::string name = NewMethodCases()[info.param].name;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

} // namespace

TEST_P(NewMethodRows, ANewMethodStoresTheRowsItBringsIntoView)
{
    const NewMethodCase c = NewMethodCases()[GetParam()];
    const fs::path knownFile = folder / "after.qwkv";
    TestFiles::WriteFile(knownFile, LeaseText(c.after));
    const std::vector<QString> knownResults = ResultsOf(knownFile);
    ASSERT_FALSE(knownResults[0].isEmpty());

    const fs::path file = folder / "before.qwkv";
    TestFiles::WriteFile(file, LeaseText(c.before));
    auto window = Open(file);
    alerts.alerts.clear();
    alerts.messages.clear();
    OptionSheetScripts::WhenShown<WLeaseOptions>(*window, [&c](WLeaseOptions& s) {
        CFPopupPeriods* method = s.PopupComputeMethod();
        const auto& values = method->Values();
        method->setCurrentIndex(static_cast<int>(
            std::find(values.begin(), values.end(), c.after.method) - values.begin()));
        s.buttonSave()->click();
    });
    WLeaseOptionsProbe::ShowLeaseOptions(*window);
    OptionSheetScripts::UntilSheetClosed(*window);
    FireTimer(*window);
    QCoreApplication::processEvents();

    const CFLeaseRecord& lease = Lease(*window);
    EXPECT_EQ(lease.value[LeaseSlot::kComputeMethod], c.after.method);
    EXPECT_EQ(lease.value[LeaseSlot::kDaycount], c.after.daycount);
    EXPECT_EQ(lease.value[LeaseSlot::kYearLength], c.after.yearLength);
    EXPECT_EQ(lease.value[LeaseSlot::kCompounding], c.after.compounding);
    EXPECT_EQ(Results(*window), knownResults);
    EXPECT_TRUE(Told().empty());
    EXPECT_TRUE(alerts.messages.empty());
    EXPECT_TRUE(window->windowDocument().IsModified());
}

INSTANTIATE_TEST_SUITE_P(EveryChange, NewMethodRows,
                         ::testing::Range<std::size_t>(0, NewMethodCases().size()),
                         NewMethodCaseName);

// An untouched OK leaves every code as read, also under method 3 and with a
// day count the pop-up names although its six rows lack it; a changed
// setting that leaves the lease uncalculated is told again, in an alert of
// the window.
TEST_F(LeaseWindowUnknownCodes, AnUntouchedOKKeepsTheCodesAndAnUncalculatedLeaseIsToldAgain)
{
    const Codes documents[] = {{.method = 3, .compounding = 365}, {.daycount = 23},
                               {.daycount = 99}, {.method = 1, .yearLength = 0},
                               {.compounding = -1}};
    for (const Codes& codes : documents) {
        SCOPED_TRACE(LeaseText(codes));
        alerts.alerts.clear();
        alerts.messages.clear();
        const fs::path file = folder / "lease.qwkv";
        TestFiles::WriteFile(file, LeaseText(codes));
        auto window = Open(file);
        const std::vector<QString> before = Results(*window);
        const std::vector<std::string> toldAtOpening = Told();
        const CFLeaseRecord read = Lease(*window);
        alerts.alerts.clear();
        OptionSheetScripts::WhenShown<WLeaseOptions>(
            *window, [](WLeaseOptions& s) { s.buttonSave()->click(); });
        WLeaseOptionsProbe::ShowLeaseOptions(*window);
        OptionSheetScripts::UntilSheetClosed(*window);
        FireTimer(*window);
        EXPECT_EQ(Lease(*window).value, read.value);
        EXPECT_EQ(Results(*window), before);
        EXPECT_FALSE(window->windowDocument().IsModified());
        // Nothing changed, and an uncalculated lease says why again, once.
        EXPECT_EQ(Told(), toldAtOpening);
        for (const auto& shown : alerts.alerts)
            EXPECT_EQ(shown.window, window.get());
        // The window system's own activation that follows tells nothing more.
        alerts.alerts.clear();
        Settle(*window);
        EXPECT_TRUE(Told().empty());

        if (toldAtOpening.empty())
            continue;
        // A change that leaves the code unknown: the rounding row.
        alerts.alerts.clear();
        OptionSheetScripts::WhenShown<WLeaseOptions>(*window, [](WLeaseOptions& s) {
            s.PopupRoundingMethod()->setCurrentIndex(2);
            s.buttonSave()->click();
        });
        // The document's date adjustment ("no") shows the rounding row.
        WLeaseOptionsProbe::ShowLeaseOptions(*window);
        OptionSheetScripts::UntilSheetClosed(*window);
        FireTimer(*window);
        ASSERT_EQ(Told(), toldAtOpening);
        EXPECT_EQ(alerts.alerts[0].window, window.get());
        ExpectNoFigures(*window);
    }
}
