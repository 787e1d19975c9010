// Every slot of the lease document that changes a figure, holding a value the
// window would not let a user type: the window opens the lease with no
// figure and names the slot; the user's own change of that slot (typed into
// its field, chosen from its pop-up or changed in its sheet) stores what the
// window shows, so that the lease calculates, and a save writes the slot in
// the writer's own form of that value.
#include "MenuWindowTestSupport.h"
#include "OptionSheetScripts.h"

#include "lease/model/DocumentSlots.h"
#include "lease/model/LeaseCodes.h"
#include "support/SlotDocuments.h"
#include "ui/controls/CFPopupPeriods.h"
#include "ui/controls/QWButtonClass.h"
#include "ui/sheets/WAdvance.h"
#include "ui/sheets/WLeaseOptions.h"
#include "ui/sheets/WResidual.h"
#include "ui/sheets/WSeasonal.h"
#include "ui/sheets/WSteps.h"

#include <QCheckBox>
#include <QPushButton>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

namespace {

namespace fs = std::filesystem;
using LeaseCodes::Setting;
using LeaseInputTest::FireTimer;

// What the user does to the window.
using Change = std::function<void(WLease&)>;

// The user's change of a slot and the same control left with nothing
// changed: the field entered and left, the pop-up's menu opened and closed,
// the sheet opened and its OK pressed where it is enabled.
struct UserChange
{
    Change change;
    Change untouched;
};

struct SlotChange
{
    Setting setting;
    // The slot's element in the document opened: a value no field or row
    // lets a user give it.
    const char* unreadable;
    // None where no control of the window changes the slot.
    UserChange user;
    // The element the saved document holds at the slot after the change.
    std::string stored;
    // The compute method of the lease: one that reads the slot.
    std::int32_t method = ComputeMethod::kCompound;
};

// A failure names the slot.
void PrintTo(const SlotChange& c, std::ostream* out)
{
    *out << DocumentSlots::Of(c.setting).path;
}

// Chooses the row carrying `code` from the pop-up's menu, as a user does:
// also the row already shown, which may stand in for a code no row carries.
void Choose(CFPopupPeriods* popup, std::int32_t code)
{
    const auto& values = popup->Values();
    const int row =
        static_cast<int>(std::find(values.begin(), values.end(), code) - values.begin());
    ASSERT_LT(row, popup->count()) << code;
    popup->showPopup();
    popup->setCurrentIndex(row);
    popup->hidePopup();
    emit popup->activated(row);
}

// Types the text into a field of the window and leaves it.
template <class Field> UserChange Typed(Field* (WLease::*field)() const, const char* text)
{
    return {[field, text](WLease& w) {
                LeaseInputTest::TypeInto((w.*field)(), QString::fromLatin1(text));
                LeaseInputTest::LeaveField();
            },
            [field](WLease& w) {
                (w.*field)()->setFocus(Qt::TabFocusReason);
                LeaseInputTest::LeaveField();
            }};
}

// Chooses a row of a pop-up of the window.
UserChange WindowRow(CFPopupPeriods* (WLease::*popup)() const, std::int32_t code)
{
    return {[popup, code](WLease& w) { Choose((w.*popup)(), code); },
            [popup](WLease& w) {
                (w.*popup)()->showPopup();
                (w.*popup)()->hidePopup();
            }};
}

template <class Sheet> using Work = std::function<void(Sheet&)>;

// Presses the window's button of a sheet, works the sheet step by step and
// presses its OK, which the steps must leave enabled. With no steps it is the
// OK of the sheet as it opened: where that is disabled the press does
// nothing, and the sheet is cancelled.
template <class Sheet>
Change Worked(QWButtonClass* (WLease::*button)() const, std::vector<Work<Sheet>> steps)
{
    return [button, steps](WLease& w) {
        OptionSheetScripts::WhenShown<Sheet>(w, [steps](Sheet& s) {
            for (const Work<Sheet>& step : steps)
                step(s);
            QPushButton* ok = nullptr;
            if constexpr (std::is_same_v<Sheet, WLeaseOptions>)
                ok = s.buttonSave();
            else
                ok = s.ButtonSave();
            if (!steps.empty()) {
                EXPECT_TRUE(ok->isEnabled());
            }
            ok->click();
        });
        emit(w.*button)()->Action(0);
        OptionSheetScripts::UntilSheetClosed(w);
    };
}

template <class Sheet>
UserChange InSheet(QWButtonClass* (WLease::*button)() const, std::vector<Work<Sheet>> steps)
{
    return {Worked<Sheet>(button, std::move(steps)), Worked<Sheet>(button, {})};
}

// Chooses a row of a pop-up of a sheet.
template <class Sheet, class... Row>
Work<Sheet> SheetRow(CFPopupPeriods* (Sheet::*popup)(Row...) const, std::int32_t code, Row... row)
{
    return [=](Sheet& s) { Choose((s.*popup)(row...), code); };
}

// Types the text into a value field of a sheet.
template <class Sheet, class... Row>
Work<Sheet> SheetTyped(EditNumberField* (Sheet::*field)(Row...) const, const char* text, Row... row)
{
    return
        [=](Sheet& s) { LeaseInputTest::TypeInto((s.*field)(row...), QString::fromLatin1(text)); };
}

UserChange ComputeOption(CFPopupPeriods* (WLeaseOptions::*popup)() const, std::int32_t code)
{
    return InSheet<WLeaseOptions>(&WLease::QWButtonOptions, {SheetRow(popup, code)});
}

std::string Integer(std::int32_t n)
{
    return "<integer>" + std::to_string(n) + "</integer>";
}

constexpr const char* kText = "<string>abc</string>";
constexpr const char* kOne = "<integer>1</integer>";
// The first step of a schedule, February of the seasonal months: the rows
// SlotDocuments::RowOf tries.
constexpr std::int32_t kStep = 1;
constexpr std::int32_t kFebruary = 1;

// A step as the lease of every slot holds it, entered whole: its payments,
// its type and its value.
std::vector<Work<WSteps>> Step(std::int32_t step, std::int32_t payments, std::int32_t type,
                               const char* value)
{
    return {SheetRow(&WSteps::PopupNumberSteps, payments, step),
            SheetRow(&WSteps::PopupStepType, type, step),
            SheetTyped(&WSteps::EditStepup, value, step)};
}

template <class T> std::vector<T> Joined(std::vector<T> a, const std::vector<T>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<SlotChange> Changes()
{
    const auto steps = [](QWButtonClass* (WLease::*button)() const,
                          std::vector<Work<WSteps>> work) {
        return InSheet<WSteps>(button, std::move(work));
    };
    const auto up = [&steps](std::vector<Work<WSteps>> work) {
        return steps(&WLease::QWButtonStepUp, std::move(work));
    };
    const auto down = [&steps](std::vector<Work<WSteps>> work) {
        return steps(&WLease::QWButtonStepDown, std::move(work));
    };
    const auto advance = [](std::vector<Work<WAdvance>> work) {
        return InSheet<WAdvance>(&WLease::QWButtonAdvance, std::move(work));
    };
    const auto seasonal = [](std::vector<Work<WSeasonal>> work) {
        return InSheet<WSeasonal>(&WLease::QWButtonSeasonal, std::move(work));
    };
    const auto residual = [](std::vector<Work<WResidual>> work) {
        return InSheet<WResidual>(&WLease::QWButtonResidual, std::move(work));
    };
    constexpr auto kFixed = CFStep::kFixedAmount;
    // What the sheets show for a type or count no row carries is its
    // default row with no value: the user enters the row whole.
    const std::vector<Work<WSteps>> firstStepUp = Step(kStep, 3, kFixed, "111.25");
    const std::vector<Work<WSteps>> firstStepDown = Step(kStep, 2, kFixed, "222.75");
    const Work<WSeasonal> februaryValue = SheetTyped(&WSeasonal::EditSeasonal, "333.5", kFebruary);
    const Work<WSeasonal> februaryFixed =
        SheetRow(&WSeasonal::PopupSeasonalType, kFixed, kFebruary);
    // A row is chosen again where the pop-up's default row stands in for
    // the code (the compute method, the payment frequency), another row
    // elsewhere.
    return {
        {Setting::ComputeMethod, kText,
         ComputeOption(&WLeaseOptions::PopupComputeMethod, ComputeMethod::kCompound),
         Integer(ComputeMethod::kCompound)},
        {Setting::DayCount, kText,
         ComputeOption(&WLeaseOptions::PopupDayCount, MDaycount::kDaycountAct365F),
         Integer(MDaycount::kDaycountAct365F)},
        {Setting::YearLength, kText, ComputeOption(&WLeaseOptions::PopupYearLength, 360),
         Integer(360), ComputeMethod::kSimple},
        {Setting::Compounding, kText, WindowRow(&WLease::PopupCPY, 4), Integer(4)},
        {Setting::PaymentsPerYear, kText, WindowRow(&WLease::PopupPPY, 12), Integer(12)},
        {Setting::AdjustDates, kText, ComputeOption(&WLeaseOptions::PopupAdjustDates, 1),
         Integer(1)},
        {Setting::RoundingMethod, kText,
         ComputeOption(&WLeaseOptions::PopupRoundingMethod, MNumberFormatting::kRoundDown),
         Integer(MNumberFormatting::kRoundDown)},
        // No field, row or sheet of the window holds a lease's decimals.
        {Setting::PercentageDecimals, kText, {}, ""},
        {Setting::AmountDecimals, kText, {}, ""},
        // The check box shows under simple interest.
        {Setting::USRule,
         kOne,
         {[](WLease& w) { w.CheckUSRule()->click(); }, nullptr},
         "<true/>",
         ComputeMethod::kSimple},
        {Setting::Rate, kText, Typed(&WLease::EditLeaseRate, "7.25"), "<real>7.25</real>"},
        {Setting::Amount, kText, Typed(&WLease::EditLeaseAmount, "25000.5"),
         "<real>25000.5</real>"},
        // Points left empty are no points: leaving their field shows and
        // stores 0, a change of its own.
        {Setting::Points,
         kText,
         {Typed(&WLease::EditLeasePoints, "1.375").change, nullptr},
         "<real>1.375</real>"},
        // Dates are typed day/month/year, the screen format of the tests.
        {Setting::LeaseDate, kText, Typed(&WLease::EditLeaseDate, "15/01/2024"),
         "<string>2024/01/15</string>"},
        {Setting::FirstPaymentDate, kText, Typed(&WLease::EditLeaseFirstPmtDate, "15/02/2024"),
         "<string>2024/02/15</string>"},
        {Setting::Payments, kText, Typed(&WLease::EditLeasePmts, "37"), Integer(37)},
        {Setting::AdvanceType, kText,
         advance({SheetRow(&WAdvance::PopupPaymentsAdvance, CFAdvance::kPercentOfCost),
                  SheetTyped(&WAdvance::EditCostPct, "3.5")}),
         Integer(CFAdvance::kPercentOfCost)},
        {Setting::AdvanceValue, kText, advance({SheetTyped(&WAdvance::EditCostPct, "3.5")}),
         "<real>3.5</real>"},
        {Setting::StepUpCount, kText,
         up(Joined(Joined({SheetRow(&WSteps::PopupStepup, 2)}, firstStepUp),
                   Step(kStep + 1, 4, CFStep::kPercentage, "2.75"))),
         Integer(2)},
        {Setting::StepUpPayments, kText, up({SheetRow(&WSteps::PopupNumberSteps, 3, kStep)}),
         Integer(3)},
        {Setting::StepUpType, kText, up(firstStepUp), Integer(kFixed)},
        {Setting::StepUpValue, kText, up({SheetTyped(&WSteps::EditStepup, "111.25", kStep)}),
         "<real>111.25</real>"},
        // The month is ticked afresh and entered whole.
        {Setting::SeasonalSelected, kOne,
         seasonal({[](WSeasonal& s) {
                       QCheckBox* box = s.CheckMonth(kFebruary);
                       if (box->isChecked())
                           box->click();
                       box->click();
                   },
                   februaryFixed, februaryValue}),
         "<true/>"},
        {Setting::SeasonalType, kText, seasonal({februaryFixed, februaryValue}), Integer(kFixed)},
        {Setting::SeasonalValue, kText, seasonal({februaryValue}), "<real>333.5</real>"},
        {Setting::StepDownCount, kText,
         down(Joined({SheetRow(&WSteps::PopupStepup, 1)}, firstStepDown)), Integer(1)},
        {Setting::StepDownPayments, kText, down({SheetRow(&WSteps::PopupNumberSteps, 2, kStep)}),
         Integer(2)},
        {Setting::StepDownType, kText, down(firstStepDown), Integer(kFixed)},
        {Setting::StepDownValue, kText, down({SheetTyped(&WSteps::EditStepup, "222.75", kStep)}),
         "<real>222.75</real>"},
        // The residual's count follows from its choice: "fixed amount".
        {Setting::ResidualCount, kText,
         residual({SheetRow(&WResidual::PopupResidual, CFResidual::kFixedAmount)}), Integer(1)},
        {Setting::ResidualType, kText,
         residual({SheetRow(&WResidual::PopupResidual, CFResidual::kFixedAmount),
                   SheetTyped(&WResidual::EditResidual, "5555.5")}),
         Integer(CFResidual::kFixedAmount)},
        {Setting::ResidualValue, kText, residual({SheetTyped(&WResidual::EditResidual, "5555.5")}),
         "<real>5555.5</real>"},
        {Setting::ResidualTiming, kText,
         residual({SheetRow(&WResidual::PopupResidualOccurs, CFResidual::kOnNormalEndDate)}),
         Integer(CFResidual::kOnNormalEndDate)},
    };
}

// The slot's path, its rows numbered, as a test's name.
std::string NameOfCase(const ::testing::TestParamInfo<SlotChange>& info)
{
    const DocumentSlots::Slot& slot = DocumentSlots::Of(info.param.setting);
    std::string name;
    for (const char c : slot.path) {
        if (c == '/')
            name += '_';
        else if (c == '#')
            name += std::to_string(SlotDocuments::RowOf(slot));
        else
            name += c;
    }
    return name;
}

class LeaseWindowSlotChange : public ::testing::TestWithParam<SlotChange>,
                              protected DocumentCommandSeams
{
protected:
    // The lease of every slot under the row's compute method, with the
    // slot's element made `element`.
    std::string Text(const std::string& element) const
    {
        CFLeaseRecord lease = SlotDocuments::EverySlot();
        lease.value[LeaseSlot::kComputeMethod] = GetParam().method;
        return SlotDocuments::WithSlot(SlotDocuments::Written(lease), Slot(), element);
    }

    static const DocumentSlots::Slot& Slot() { return DocumentSlots::Of(GetParam().setting); }

    // What the change posted has run, and the calculation timer's period
    // has passed.
    static void Settle(WLease& window)
    {
        QCoreApplication::processEvents();
        FireTimer(window);
        QCoreApplication::processEvents();
    }

    // The figures of the document, opened in a window of its own.
    std::vector<QString> Figures(const std::string& text)
    {
        const fs::path file = folder / "reference.qwkv";
        TestFiles::WriteFile(file, text);
        const auto window = OptionSheetScripts::OpenedDocumentWindow(file);
        return Results(*window);
    }
};

} // namespace

TEST_P(LeaseWindowSlotChange, AUsersChangeStoresWhatTheWindowShowsAndCalculates)
{
    const SlotChange& c = GetParam();
    const DocumentSlots::Slot& slot = Slot();
    const fs::path file = folder / "lease.qwkv";
    const std::string opened = Text(c.unreadable);
    ASSERT_FALSE(opened.empty());
    TestFiles::WriteFile(file, opened);

    auto window = OptionSheetScripts::OpenedDocumentWindow(file);
    const std::vector<QString> none(4);
    EXPECT_EQ(Results(*window), none);
    ASSERT_EQ(Told().size(), 1u);
    const std::string told = Told()[0];
    const std::string name = DocumentSlots::NameOf(c.setting, SlotDocuments::RowOf(slot) + 1);
    EXPECT_NE(told.find(name), std::string::npos) << told << " / " << name;
    if (!c.user.change)
        GTEST_SKIP() << "no control of the window changes the " << name;

    // The slot's control left with nothing changed leaves the lease as it
    // was read: no figure, and, after a sheet's OK, the same message again.
    if (c.user.untouched) {
        alerts.alerts.clear();
        c.user.untouched(*window);
        Settle(*window);
        EXPECT_EQ(Results(*window), none);
        EXPECT_LE(Told().size(), 1u);
        for (const std::string& again : Told())
            EXPECT_EQ(again, told);
    }

    // The lease as the user makes it, for its figures.
    const std::vector<QString> figures = Figures(Text(c.stored));
    ASSERT_FALSE(figures[0].isEmpty());
    ASSERT_NE(figures[0], QStringLiteral("?"));

    alerts.alerts.clear();
    c.user.change(*window);
    Settle(*window);
    EXPECT_EQ(Results(*window), figures);
    EXPECT_TRUE(Told().empty());
    EXPECT_TRUE(alerts.messages.empty());
    EXPECT_TRUE(window->windowDocument().IsModified());

    WLeaseInputProbe::SaveChanges(*window, false);
    EXPECT_FALSE(window->windowDocument().IsModified());
    window.reset();
    EXPECT_EQ(SlotDocuments::ElementAt(TestFiles::ReadFile(file), slot), c.stored);

    alerts.alerts.clear();
    window = OptionSheetScripts::OpenedDocumentWindow(file);
    EXPECT_EQ(Results(*window), figures);
    EXPECT_TRUE(Told().empty());
}

INSTANTIATE_TEST_SUITE_P(EverySetting, LeaseWindowSlotChange, ::testing::ValuesIn(Changes()),
                         NameOfCase);

// Every setting a message may name has its row above.
TEST(LeaseWindowSlotChanges, EverySettingHasItsChange)
{
    std::vector<Setting> settings;
    for (const SlotChange& c : Changes())
        settings.push_back(c.setting);
    std::sort(settings.begin(), settings.end());
    ASSERT_EQ(settings.size(), LeaseCodes::kSettingCount);
    for (std::size_t s = 0; s < settings.size(); ++s)
        EXPECT_EQ(settings[s], static_cast<Setting>(s));
}
