// Documents that hold, where a code or a number belongs, something the
// window would not let a user type: a code that is no whole number, a number
// that is no finite number, a payment option's code no row of its sheet
// shows or a value outside its sheet's limits. Opened, saved with a changed
// title and reopened, such a lease gives no figure anywhere (the Pallard
// file included), names what is at fault once, and keeps every value as read.
#include "LeaseDocumentAlone.h"
#include "MenuWindowTestSupport.h"
#include "OptionSheetScripts.h"

#include "core/cashflow/CashFlow.h"
#include "core/plist/plist.h"
#include "lease/documents/LeaseDocument.h"
#include "lease/model/LeaseCodes.h"
#include "output/CompanionSave.h"
#include "support/LeaseTestSupport.h"
#include "ui/controls/CFPopupPeriods.h"
#include "ui/controls/EditNumberField.h"
#include "ui/controls/EditTextField.h"
#include "ui/controls/ListBox.h"
#include "ui/sheets/WResidual.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <string_view>
#include <tuple>

namespace {

namespace fs = std::filesystem;
using LeaseInputTest::FireTimer;
using LeaseDocumentAlone::Read;
using LeaseDocumentAlone::Tells;

// The lease of every option, as its document's text.
std::string BaseText()
{
    CFLeaseRecord l = EveryNumber();
    plist doc;
    LeaseDocument(l, doc.root()).SetLeaseValues();
    return doc.XmlText();
}

// The text of the element after the first <key>key</key>, as a property
// list writes it; `element` replaces it when given.
std::string ElementAfter(std::string& text, const std::string& key,
                         const std::optional<std::string>& element = std::nullopt)
{
    const std::string tag = "<key>" + key + "</key>";
    const std::size_t at = text.find(tag);
    if (at == std::string::npos)
        return {};
    const std::size_t from = text.find('<', at + tag.size());
    const std::size_t to = text.find('\n', from);
    if (element)
        text.replace(from, to - from, *element);
    return text.substr(from, text.find('\n', from) - from);
}

struct Row
{
    const char* key;
    const char* element;
    // The message the lease is opened with; empty for a field the window
    // shows not valid, with no message.
    std::string message;
    // When given, the element replaced is this real wherever it stands, not
    // the one after the key.
    const char* real = nullptr;
    // When given, the compute method's element (the base lease's is compound
    // interest).
    const char* computeMethod = nullptr;
};

// Simple interest, the one method that takes the US rule from its check box.
constexpr const char* kSimpleInterest = "<integer>2</integer>";

std::string Unknown(const std::string& name)
{
    return "Unknown " + name + ", the lease is not calculated until one is chosen";
}

std::string Outside(const std::string& name)
{
    return "The " + name +
        " is outside its limits, the lease is not calculated until it is "
        "changed";
}

std::string NotValid(const std::string& name)
{
    return "The " + name + " is not valid, the lease is not calculated until it is changed";
}

std::vector<Row> Rows()
{
    std::vector<Row> rows;
    const char* const noWholeNumber[] = {
        "<real>-0.5</real>", "<string>abc</string>",  "<dict/>", "<true/>", "<real>nan</real>",
        "<real>inf</real>",  "<real>-infinity</real>"};
    const std::pair<const char*, std::string> codes[] = {
        {"ComputeMethod", "Unrecognised compute method!!"},
        {"DayCountConvention",
         LeaseCodes::UnknownSettingMessage(LeaseCodes::Setting::DayCount, CFLeaseRecord {})},
        {"CPY", Unknown("compounding period")},
        {"PPY", Unknown("payment frequency")},
        {"AdvanceType", Unknown("advance payments")},
        {"Steps", Unknown("number of steps of the step up payments")},
        {"SubSteps", Unknown("number of payments in step 1 of the step up payments")},
        {"SeasonalType", Unknown("type of the seasonal payment in February")},
        {"ResidualType", Unknown("residual payment type")},
        {"OccursType", Unknown("residual payment timing")},
    };
    for (const auto& [key, message] : codes) {
        for (const char* element : noWholeNumber)
            rows.push_back({key, element, message});
    }
    // Each option code at -1, one past its list, 99 (where no row carries
    // it) and the 32-bit ends.
    const std::tuple<const char*, std::string, const char*, bool> optionCodes[] = {
        {"AdvanceType", Unknown("advance payments"), "<integer>4</integer>", false},
        {"StepUpType", Unknown("type of step 1 of the step up payments"), "<integer>3</integer>",
         true},
        {"SeasonalType", Unknown("type of the seasonal payment in February"),
         "<integer>3</integer>", true},
        {"ResidualType", Unknown("residual payment type"), "<integer>2</integer>", false},
    };
    for (const auto& [key, message, pastList, with99] : optionCodes) {
        for (const char* element :
             {"<integer>-1</integer>", pastList, "<integer>-2147483648</integer>",
              "<integer>2147483647</integer>"})
            rows.push_back({key, element, message});
        if (with99)
            rows.push_back({key, "<integer>99</integer>", message});
    }
    // A count of steps needs its rows: past the 12 the record holds, a document
    // of one row is refused.
    for (const char* element : {"<integer>-1</integer>", "<integer>-2147483648</integer>"})
        rows.push_back({"Steps", element, Unknown("number of steps of the step up payments")});
    rows.push_back({"SubSteps", "<integer>13</integer>",
                    Unknown("number of payments in step 1 of the step up payments")});
    for (const char* element : {"<real>nanq</real>", "<string>abc</string>", "<dict/>"}) {
        rows.push_back({"Rate", element, NotValid("rate")});
        rows.push_back({"LeaseAmount", element, NotValid("lease amount")});
        rows.push_back({"Value", element, NotValid("advance percentage")});
    }
    rows.push_back({"Value", "<real>30</real>", Outside("advance percentage")});
    // The advance itself is named, not the residual whose limit it moves.
    rows.push_back({"Value", "<real>1e308</real>", Outside("advance percentage")});
    // The rounding and the date adjustment are codes like any other.
    for (const char* element :
         {"<real>2.5</real>", "<string>abc</string>", "<dict/>", "<true/>", "<real>nan</real>",
          "<integer>99</integer>", "<integer>-1</integer>"}) {
        rows.push_back({"Type", element, Unknown("rounding method")});
        rows.push_back({"AdjustDates", element, Unknown("date adjustment")});
    }
    // The decimals, the rate's and points' limits, the count of payments.
    for (const char* element : {"<real>nan</real>", "<real>-inf</real>", "<dict/>", "<true/>"})
        rows.push_back({"Amounts", element, NotValid("number of decimals of amounts")});
    for (const char* element :
         {"<integer>-1</integer>", "<real>2.5</real>", "<integer>2147483648</integer>"})
        rows.push_back({"Amounts", element, Outside("number of decimals of amounts")});
    rows.push_back({"Rate", "<real>-1e15</real>", Outside("rate")});
    rows.push_back({"Rate", "<integer>2147483648</integer>", Outside("rate")});
    rows.push_back({"Points", "<integer>2147483648</integer>", Outside("points")});
    rows.push_back({"NumPmts", "<real>2.5</real>", NotValid("number of payments")});
    // A date that is no document date, a US rule that is no boolean.
    for (const char* element : {"<string>abc</string>", "<string></string>", "<string>12</string>",
                                "<date>2024-01-01T00:00:00Z</date>", "<dict/>"}) {
        rows.push_back({"LeaseDate", element, NotValid("lease date")});
        rows.push_back({"FirstPaymentDate", element, NotValid("first payment date")});
    }
    for (const char* element : {"<integer>1</integer>", "<real>nan</real>", "<data>AAEC</data>",
                                "<string>true</string>"})
        rows.push_back({"USRule", element, NotValid("US rule"), nullptr, kSimpleInterest});
    // A seasonal month whose selection is no boolean (January, the first).
    for (const char* element :
         {"<string>yes</string>", "<integer>1</integer>", "<real>nan</real>"})
        rows.push_back(
            {"Selected", element, NotValid("selection of the seasonal payment in January")});
    // The residual's own count is named, not its type.
    for (const char* element :
         {"<string>x</string>", "<string> </string>", "<real>nan</real>", "<real>-1e308</real>"})
        rows.push_back({"Count", element, NotValid("residual payment")});
    rows.push_back({"Count", "<integer>2</integer>", Outside("residual payment")});
    // Every other option value, found by its figure.
    const std::pair<const char*, std::string> values[] = {
        {"111.25", "value of step 1 of the step up payments"},
        {"333.5", "value of the seasonal payment in February"},
        {"222.75", "value of step 1 of the step down payments"},
        {"5555.5", "residual payment value"},
    };
    for (const auto& [real, name] : values) {
        for (const char* element :
             {"<real>nan</real>", "<real>-inf</real>", "<string>abc</string>"})
            rows.push_back({"Value", element, NotValid(name), real});
        rows.push_back({"Value", "<real>-5</real>", Outside(name), real});
    }
    // A month within its own limits that, as the term pays it, takes more
    // than the lease's own amount: the months together are named.
    rows.push_back(
        {"Value", "<real>1000000</real>", Outside("total of the seasonal payments"), "333.5"});
    return rows;
}

// The rows a window also opens, saves and opens again: one or two of each
// kind of slot and element; the whole table is read without a window.
bool OpenedInAWindow(const Row& row)
{
    const std::tuple<std::string_view, std::string_view, std::string_view> rows[] = {
        {"ComputeMethod", "<string>abc</string>", ""},
        {"CPY", "<real>nan</real>", ""},
        {"PPY", "<dict/>", ""},
        {"AdvanceType", "<integer>2147483647</integer>", ""},
        {"StepUpType", "<integer>99</integer>", ""},
        {"Steps", "<integer>-1</integer>", ""},
        {"Rate", "<real>nanq</real>", ""},
        {"Value", "<real>30</real>", ""},
        {"Type", "<real>2.5</real>", ""},
        {"Amounts", "<integer>-1</integer>", ""},
        {"LeaseDate", "<date>2024-01-01T00:00:00Z</date>", ""},
        {"USRule", "<data>AAEC</data>", ""},
        {"Selected", "<string>yes</string>", ""},
        {"Count", "<integer>2</integer>", ""},
        {"Value", "<real>-5</real>", "5555.5"},
    };
    const std::tuple<std::string_view, std::string_view, std::string_view> wanted {
        row.key, row.element, row.real ? row.real : ""};
    return std::find(std::begin(rows), std::end(rows), wanted) != std::end(rows);
}

// The document of a row: the base lease with the row's element in place.
std::string TextOf(const std::string& base, const Row& row)
{
    std::string text = base;
    if (row.real) {
        const std::string real = std::string("<real>") + row.real + "</real>";
        const std::size_t at = text.find(real);
        EXPECT_NE(at, std::string::npos);
        if (at != std::string::npos)
            text.replace(at, real.size(), row.element);
    } else {
        ElementAfter(text, row.key, row.element);
    }
    if (row.computeMethod)
        ElementAfter(text, "ComputeMethod", row.computeMethod);
    return text;
}

// The saved document keeps the row's element as read, and the title typed.
void ExpectKeptAsRead(std::string saved, const Row& row, const std::string& asRead)
{
    if (row.real)
        EXPECT_NE(saved.find(asRead), std::string::npos);
    else
        EXPECT_EQ(ElementAfter(saved, row.key), asRead);
    EXPECT_NE(saved.find("Changed"), std::string::npos);
}

class LeaseWindowDocumentFaults : public ::testing::Test, protected DocumentCommandSeams
{
protected:
    std::unique_ptr<WLease> Open(const fs::path& file)
    {
        return OptionSheetScripts::OpenedDocumentWindow(file);
    }

    // The events and payment the Pallard document of the model holds.
    std::pair<std::int32_t, double> Pallard(LeaseModel& model)
    {
        const fs::path file = folder / "pallard";
        EXPECT_TRUE(CompanionSave::SavePallardBinary(model, file));
        CashFlow read;
        EXPECT_TRUE(read.ReadBinary(file));
        return {read.GetEventCount(), read.variable()};
    }
    std::pair<std::int32_t, double> Pallard(WLease& window)
    {
        return Pallard(window.windowDocument().model());
    }

    // Neither the report of the lease nor its Pallard document holds a figure.
    void ExpectNoFigures(LeaseModel& model)
    {
        const LeaseReport report = LeaseDocumentAlone::Report(model);
        for (const std::string& result : report.results)
            EXPECT_EQ(result, "");
        EXPECT_TRUE(report.schedule.empty());
        const auto [events, payment] = Pallard(model);
        EXPECT_LT(events, 1);
        EXPECT_EQ(payment, 0);
    }

    void ExpectNoFigures(WLease& window)
    {
        for (std::int32_t k = 0; k < 4; ++k)
            EXPECT_TRUE(window.BevelButtonResult(k)->Result().isEmpty()) << k;
        EXPECT_EQ(window.ListSchedule()->model()->rowCount(), 0);
        for (const std::string& result : WLeaseMenusProbe::Report(window).results)
            EXPECT_EQ(result, "");
        const auto [events, payment] = Pallard(window);
        EXPECT_LT(events, 1);
        EXPECT_EQ(payment, 0);
    }
};

} // namespace

TEST_F(LeaseWindowDocumentFaults, TheBaseLeaseIsCalculated)
{
    const fs::path file = folder / "lease.qwkv";
    TestFiles::WriteFile(file, BaseText());
    auto window = Open(file);
    EXPECT_FALSE(window->BevelButtonResult(0)->Result().isEmpty());
    EXPECT_TRUE(Told().empty());
    EXPECT_GT(Pallard(*window).first, 0);
}

// Every row of the table, read without a window: the lease gives no figure,
// names what is at fault, and a save with a changed title keeps the element
// as read.
TEST_F(LeaseWindowDocumentFaults, EveryLeaseAtFaultGivesNoFigureSaysWhyAndKeepsWhatWasRead)
{
    const std::string base = BaseText();
    for (const Row& row : Rows()) {
        SCOPED_TRACE(std::string(row.key) + " " + row.element);
        const fs::path file = folder / "lease.qwkv";
        TestFiles::WriteFile(file, TextOf(base, row));
        // The element as a property list writes it, for the saved file.
        std::string opened = plist(file).XmlText();
        const std::string asRead = row.real ? row.element : ElementAfter(opened, row.key);
        const std::vector<std::string> told =
            row.message.empty() ? std::vector<std::string> {} : std::vector {row.message};

        auto document = Read(file);
        ExpectNoFigures(document->model());
        EXPECT_EQ(Tells(document->model().lease), told);

        document->model().lease.printingstring[LeasePrintItem::kTitle] = "Changed";
        document->SetLeaseValues();
        ASSERT_TRUE(document->Save());
        ExpectKeptAsRead(TestFiles::ReadFile(file), row, asRead);

        document = Read(file);
        ExpectNoFigures(document->model());
        EXPECT_EQ(Tells(document->model().lease), told);
    }
}

// The window with a few rows of the table: it shows no figure, tells what is
// at fault once, and a title typed and saved keeps the element as read.
TEST_F(LeaseWindowDocumentFaults, ALeaseAtFaultShowsNoFigureSaysWhyAndKeepsWhatWasRead)
{
    const std::string base = BaseText();
    std::size_t windows = 0;
    for (const Row& row : Rows()) {
        if (!OpenedInAWindow(row))
            continue;
        ++windows;
        const std::string what = std::string(row.key) + " " + row.element;
        SCOPED_TRACE(what);
        alerts.messages.clear();
        alerts.alerts.clear();
        const fs::path file = folder / "lease.qwkv";
        TestFiles::WriteFile(file, TextOf(base, row));
        // The element as a property list writes it, for the saved file.
        std::string opened = plist(file).XmlText();
        const std::string asRead = row.real ? row.element : ElementAfter(opened, row.key);

        auto window = Open(file);
        ExpectNoFigures(*window);
        const std::vector<std::string> told =
            row.message.empty() ? std::vector<std::string> {} : std::vector {row.message};
        EXPECT_EQ(Told(), told);
        EXPECT_TRUE(alerts.messages.empty());

        window->EditPrintTitle()->setFocus(Qt::TabFocusReason);
        window->EditPrintTitle()->selectAll();
        window->EditPrintTitle()->insert(QStringLiteral("Changed"));
        LeaseInputTest::LeaveField();
        WLeaseInputProbe::SaveChanges(*window, false);
        EXPECT_FALSE(window->windowDocument().IsModified());
        window.reset();
        ExpectKeptAsRead(TestFiles::ReadFile(file), row, asRead);

        alerts.alerts.clear();
        window = Open(file);
        ExpectNoFigures(*window);
        EXPECT_EQ(Told(), told);
    }
    EXPECT_EQ(windows, 15u) << "every row chosen for the window is in the table";
}

// A US rule that is no boolean under a method that does not use it, where
// the window shows no check box to mend it: the lease is calculated, and the
// element is kept as read. Under simple interest the box mends it.
TEST_F(LeaseWindowDocumentFaults, AUSRuleThatIsNoBooleanStopsOnlyTheMethodThatUsesIt)
{
    for (const char* element : {"<string>true</string>", "<integer>1</integer>"}) {
        SCOPED_TRACE(element);
        alerts.alerts.clear();
        std::string text = BaseText();
        ElementAfter(text, "USRule", element);
        const fs::path file = folder / "lease.qwkv";
        TestFiles::WriteFile(file, text);
        auto window = Open(file);
        EXPECT_FALSE(window->BevelButtonResult(0)->Result().isEmpty());
        EXPECT_TRUE(Told().empty());
        EXPECT_TRUE(window->CheckUSRule()->isHidden());
        window->EditPrintTitle()->setFocus(Qt::TabFocusReason);
        window->EditPrintTitle()->selectAll();
        window->EditPrintTitle()->insert(QStringLiteral("Changed"));
        LeaseInputTest::LeaveField();
        WLeaseInputProbe::SaveChanges(*window, false);
        window.reset();
        std::string saved = TestFiles::ReadFile(file);
        EXPECT_EQ(ElementAfter(saved, "USRule"), element);

        ElementAfter(text, "ComputeMethod", kSimpleInterest);
        TestFiles::WriteFile(file, text);
        alerts.alerts.clear();
        window = Open(file);
        ExpectNoFigures(*window);
        EXPECT_EQ(Told(), std::vector {NotValid("US rule")});
        ASSERT_FALSE(window->CheckUSRule()->isHidden());
        window->CheckUSRule()->click();
        EXPECT_FALSE(window->BevelButtonResult(0)->Result().isEmpty());
    }
}

TEST_F(LeaseWindowDocumentFaults, AResidualWithoutItsTypeIsAPercentageJudgedByItsLimits)
{
    std::string text = BaseText();
    const std::string tag = "<key>ResidualType</key>";
    const std::size_t at = text.find(tag);
    ASSERT_NE(at, std::string::npos);
    text.erase(at, text.find('\n', text.find('\n', at) + 1) - at);
    ASSERT_EQ(text.find(tag), std::string::npos);
    const fs::path file = folder / "lease.qwkv";
    TestFiles::WriteFile(file, text);
    auto window = Open(file);
    EXPECT_EQ(window->lease().options.residual.type, CFResidual::kPercentOfCost);
    ExpectNoFigures(*window);
    EXPECT_EQ(Told(), std::vector {Outside("residual payment value")});
}

TEST_F(LeaseWindowDocumentFaults, ALeaseThatStopsBeingCalculatedKeepsNoFigureForPallard)
{
    // Calculated under actuarial interest, which reads no day count; compound
    // interest then reads the unknown one.
    std::string text = BaseText();
    ElementAfter(text, "ComputeMethod", "<integer>1</integer>");
    ElementAfter(text, "DayCountConvention", "<integer>99</integer>");
    const fs::path file = folder / "lease.qwkv";
    TestFiles::WriteFile(file, text);
    auto window = Open(file);
    ASSERT_FALSE(window->BevelButtonResult(0)->Result().isEmpty());
    ASSERT_GT(Pallard(*window).first, 0);

    window->lease().value[LeaseSlot::kComputeMethod] = ComputeMethod::kCompound;
    window->windowDocument().state.needsUpdating = true;
    WLeaseOptionsProbe::Activate(*window);
    QCoreApplication::processEvents();
    FireTimer(*window);
    ExpectNoFigures(*window);
}

// A residual count no row shows is mended by a value typed in the residual
// sheet: the sheet shows one payment of the kind read, the message names
// the choice the sheet shows, and OK with a valid value calculates.
TEST_F(LeaseWindowDocumentFaults, AValueTypedInTheResidualSheetMendsAnUnreadableCount)
{
    const std::pair<const char*, std::string> counts[] = {
        {"<string>x</string>", NotValid("residual payment")},
        {"<real>nan</real>", NotValid("residual payment")},
        {"<integer>2</integer>", Outside("residual payment")},
    };
    for (const auto& [element, message] : counts) {
        SCOPED_TRACE(element);
        alerts.alerts.clear();
        std::string text = BaseText();
        ElementAfter(text, "Count", element);
        const fs::path file = folder / "lease.qwkv";
        TestFiles::WriteFile(file, text);
        auto window = Open(file);
        ExpectNoFigures(*window);
        ASSERT_EQ(Told(), std::vector {message});

        alerts.alerts.clear();
        OptionSheetScripts::WhenShown<WResidual>(*window, [](WResidual& s) {
            EXPECT_TRUE(s.LabelResidual(0)->text().startsWith(QStringLiteral("Residual payment")));
            EXPECT_EQ(s.PopupResidual()->currentText(), QStringLiteral("fixed amount"));
            s.EditResidual()->setFocus(Qt::TabFocusReason);
            s.EditResidual()->selectAll();
            QTest::keyClicks(s.EditResidual(), QStringLiteral("6000"));
            ASSERT_TRUE(s.ButtonSave()->isEnabled());
            QTest::keyClick(s.EditResidual(), Qt::Key_Return);
        });
        WLeaseOptionsProbe::ShowResidual(*window);
        OptionSheetScripts::UntilSheetClosed(*window);
        WLeaseOptionsProbe::Activate(*window);
        QCoreApplication::processEvents();
        FireTimer(*window);

        EXPECT_EQ(window->lease().options.residual.payments, 1);
        EXPECT_DOUBLE_EQ(window->lease().options.residual.amt, 6000);
        EXPECT_FALSE(window->BevelButtonResult(0)->Result().isEmpty());
        EXPECT_GT(Pallard(*window).first, 0);
        EXPECT_TRUE(Told().empty());
    }
}

// A lease that gives no figure because of one slot still shows, on its
// "Details" page, every cell that does not depend on that slot.
TEST_F(LeaseWindowDocumentFaults, TheDetailsShowWhatTheSlotAtFaultIsNotNeededFor)
{
    const struct
    {
        const char* key;
        const char* element;
        bool endDay;
        bool periodRates;
    } cases[] = {
        {"StepUpType", "<integer>3</integer>", true, true},
        {"SeasonalType", "<integer>3</integer>", true, true},
        {"Count", "<string>x</string>", true, true},
        {"Type", "<integer>99</integer>", true, true}, // the rounding method
        {"PPY", "<integer>5</integer>", false, true},
        {"AdvanceType", "<integer>4</integer>", false, true},
        {"CPY", "<integer>7</integer>", true, false},
    };
    const auto cell = [](const WLease& window, int row, int column) {
        const QAbstractItemModel* list = window.ListInfo()->model();
        return list->data(list->index(row, column)).toString().toStdString();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.element);
        std::string text = BaseText();
        ElementAfter(text, c.key, c.element);
        const fs::path file = folder / "lease.qwkv";
        TestFiles::WriteFile(file, text);
        auto window = Open(file);
        ExpectNoFigures(*window);
        window->TabPanelLease()->SetValue(1);

        EXPECT_EQ(cell(*window, 1, 3), LeaseInputTest::ScreenDate(15, 1, 2024).toStdString());
        for (const int row : {2, 3})
            EXPECT_EQ(cell(*window, row, 3) == "?", !c.endDay) << row << ": " << cell(*window, row, 3);
        EXPECT_EQ(cell(*window, 7, 1), "7.25000 %");
        for (const int row : {9, 10})
            EXPECT_EQ(cell(*window, row, 1) == "?", !c.periodRates)
                << row << ": " << cell(*window, row, 1);
        EXPECT_NE(cell(*window, 11, 1), "?"); // the daily rate
        EXPECT_EQ(cell(*window, 7, 3), "?"); // the APR is a figure of the lease
    }
}
