// Every option sheet that shows stored numbers, opened on values a document
// stored with other decimals than the lease's (any count, also one beyond
// 0..9 that is shown within it): OK with nothing typed leaves every value,
// flag and count of decimals as read, wherever the focus went and whatever
// the sheet wrote into its fields; a value typed into one field is stored as
// typing stores it, and nothing else changes.
#include "SheetTestSupport.h"

#include "support/LeaseTestSupport.h"
#include "ui/controls/CFPopupPeriods.h"
#include "ui/controls/EditNumberField.h"
#include "ui/sheets/WAdvance.h"
#include "ui/sheets/WResidual.h"
#include "ui/sheets/WSeasonal.h"
#include "ui/sheets/WSteps.h"

#include <QPushButton>

#include <climits>
#include <tuple>

using SheetTestSupport::ChooseByKeys;
using SheetTestSupport::FakeWindow;
using SheetTestSupport::ShowWithScript;

namespace {

constexpr std::int32_t kPercentage = CFStep::kPercentage;
constexpr std::int32_t kAmount = CFStep::kFixedAmount;

// Stored numbers with more decimals than any count shows, so that a number
// read back from its text, or rounded at the lease's decimals, differs.
constexpr double kStoredPercentage = 12.3456789;
constexpr double kStoredAmount = 1234.56789;

// What typing gives with the lease's 2 amount and 4 percentage decimals: a
// percentage keeps the decimals typed, an amount takes the lease's.
const QString kTypedPercentage = QStringLiteral("5.125");
constexpr double kTypedPercentageValue = 5.125;
constexpr std::int32_t kTypedPercentageDecimals = 3;
const QString kTypedAmount = QStringLiteral("5.5");
constexpr double kTypedAmountValue = 5.5;
constexpr std::int32_t kTypedAmountDecimals = 2;

// Runs while the sheet is up, with the value field of its first entry.
using Act = std::function<void(OptionSheet&, EditNumberField*)>;
// Shows a new sheet on the window and runs the act.
using Show = std::function<void(FakeWindow&, const Act&)>;

template <class Sheet>
Show ShowSheet(std::function<void(Sheet&, FakeWindow&)> showMe,
               std::function<EditNumberField*(Sheet&)> firstField)
{
    return [=](FakeWindow& window, const Act& act) {
        const bool gone = ShowWithScript<Sheet>(
            new Sheet, [&](Sheet& s) { act(s, firstField(s)); },
            [&](Sheet& s) { showMe(s, window); });
        EXPECT_TRUE(gone);
    };
}

// One stored number with its flag and decimals.
struct Stored
{
    double& value;
    bool& valid;
    std::int32_t& decimals;
};

void Store(Stored stored, double value, std::int32_t decimals)
{
    stored.value = value;
    stored.valid = true;
    stored.decimals = decimals;
}

// Both kinds of a step row or a seasonal month stored with the decimals.
void StoreBoth(Stored percentage, Stored amount, std::int32_t decimals)
{
    Store(percentage, kStoredPercentage, decimals);
    Store(amount, kStoredAmount, decimals);
}

Stored StepEntry(CFStep& s, std::size_t i, std::int32_t kind)
{
    if (kind == kPercentage)
        return {s.pct[i], s.pctvalid[i], s.pctprecision[i]};
    return {s.amt[i], s.amtvalid[i], s.amtprecision[i]};
}

Stored MonthEntry(CFSeasonal& s, std::size_t m, std::int32_t kind)
{
    if (kind == kPercentage)
        return {s.monthpct[m], s.monthpctvalid[m], s.monthpctprecision[m]};
    return {s.monthamt[m], s.monthamtvalid[m], s.monthamtprecision[m]};
}

Stored ResidualEntry(CFResidual& r, std::int32_t kind)
{
    if (kind == kPercentage)
        return {r.pct, r.pctvalid, r.pctprecision};
    return {r.amt, r.amtvalid, r.amtprecision};
}

// Every field of every payment option, to compare whole records.
auto Fields(const CFStep& s)
{
    return std::tie(s.steps, s.type, s.substeps, s.amt, s.amtvalid, s.amtprecision, s.pct,
                    s.pctvalid, s.pctprecision);
}
auto Fields(const CFSeasonal& s)
{
    return std::tie(s.month, s.monthtype, s.monthpct, s.monthpctvalid, s.monthpctprecision,
                    s.monthamt, s.monthamtvalid, s.monthamtprecision);
}
auto Fields(const CFResidual& r)
{
    return std::tie(r.payments, r.type, r.occurs, r.pct, r.pctvalid, r.pctprecision, r.amt,
                    r.amtvalid, r.amtprecision);
}
auto Fields(const CFAdvance& a)
{
    return std::tie(a.paymenttype, a.pct, a.pctvalid, a.pctprecision);
}

void ExpectSameOptions(const CFOptions& got, const CFOptions& want)
{
    EXPECT_EQ(Fields(got.advance), Fields(want.advance));
    EXPECT_EQ(Fields(got.stepup), Fields(want.stepup));
    EXPECT_EQ(Fields(got.stepdown), Fields(want.stepdown));
    EXPECT_EQ(Fields(got.seasonal), Fields(want.seasonal));
    EXPECT_EQ(Fields(got.residual), Fields(want.residual));
}

struct SheetCase
{
    const char* name;
    std::vector<std::int32_t> kinds;
    // Puts the option into a regular lease: its entries (two where the
    // option has several) of the kind, each stored with the decimals, and
    // the other kind beside them with the same decimals.
    std::function<void(CFOptions&, std::int32_t kind, std::int32_t decimals)> store;
    // The first entry of the kind, the one the user types into.
    std::function<Stored(CFOptions&, std::int32_t kind)> first;
    Show show;
};

Show Steps(std::int32_t direction)
{
    return ShowSheet<WSteps>(
        [direction](WSteps& s, FakeWindow& w) {
            CFOptions& options = w.lease().options;
            s.ShowMe(w, direction == 0 ? options.stepup : options.stepdown, direction);
        },
        [](WSteps& s) { return s.EditStepup(1); });
}

SheetCase StepsCase(const char* name, std::int32_t direction)
{
    const auto schedule = [direction](CFOptions& options) -> CFStep& {
        return direction == 0 ? options.stepup : options.stepdown;
    };
    return {name,
            {kPercentage, kAmount},
            [schedule](CFOptions& options, std::int32_t kind, std::int32_t decimals) {
                CFStep& s = schedule(options);
                s.steps = 2;
                // Every row holds numbers, also those beyond the count.
                for (std::size_t i = 1; i <= CFStep::kMaxSteps; ++i) {
                    s.type[i] = kind;
                    s.substeps[i] = 1;
                    StoreBoth(StepEntry(s, i, kPercentage), StepEntry(s, i, kAmount), decimals);
                }
            },
            [schedule](CFOptions& options, std::int32_t kind) {
                return StepEntry(schedule(options), 1, kind);
            },
            Steps(direction)};
}

std::vector<SheetCase> Sheets()
{
    return {
        {"advance",
         {kPercentage},
         [](CFOptions& options, std::int32_t, std::int32_t decimals) {
             CFAdvance& a = options.advance;
             a.paymenttype = CFAdvance::kPercentOfCost;
             Store({a.pct, a.pctvalid, a.pctprecision}, kStoredPercentage, decimals);
         },
         [](CFOptions& options, std::int32_t) -> Stored {
             CFAdvance& a = options.advance;
             return {a.pct, a.pctvalid, a.pctprecision};
         },
         ShowSheet<WAdvance>(
             [](WAdvance& s, FakeWindow& w) { s.ShowMe(w, w.lease().options.advance); },
             [](WAdvance& s) { return s.EditCostPct(); })},
        StepsCase("step up", 0),
        StepsCase("step down", 1),
        {"seasonal",
         {kPercentage, kAmount},
         [](CFOptions& options, std::int32_t kind, std::int32_t decimals) {
             CFSeasonal& s = options.seasonal;
             for (std::size_t m = 1; m <= 12; ++m) {
                 // January and February are ticked; every month holds numbers.
                 s.month[m] = m <= 2;
                 s.monthtype[m] = kind;
                 StoreBoth(MonthEntry(s, m, kPercentage), MonthEntry(s, m, kAmount), decimals);
             }
         },
         [](CFOptions& options, std::int32_t kind) {
             return MonthEntry(options.seasonal, 1, kind);
         },
         ShowSheet<WSeasonal>(
             [](WSeasonal& s, FakeWindow& w) { s.ShowMe(w, w.lease().options.seasonal); },
             [](WSeasonal& s) { return s.EditSeasonal(0); })},
        {"residual",
         {kPercentage, kAmount},
         [](CFOptions& options, std::int32_t kind, std::int32_t decimals) {
             CFResidual& r = options.residual;
             r.payments = 1;
             r.type = kind == kPercentage ? CFResidual::kPercentOfCost : CFResidual::kFixedAmount;
             StoreBoth(ResidualEntry(r, kPercentage), ResidualEntry(r, kAmount), decimals);
         },
         [](CFOptions& options, std::int32_t kind) {
             return ResidualEntry(options.residual, kind);
         },
         ShowSheet<WResidual>(
             [](WResidual& s, FakeWindow& w) { s.ShowMe(w, w.lease().options.residual); },
             [](WResidual& s) { return s.EditResidual(); })},
    };
}

// None of them is the lease's 2 amount or 4 percentage decimals.
const std::int32_t kDecimals[] = {0, 3, 7, 20000, -3};

QPushButton* OK(OptionSheet& s)
{
    return s.Registry().Find<QPushButton>(QStringLiteral("ButtonSave"));
}

// Clicks OK as the pointer does, so that the button takes the focus from
// the field that had it.
void ClickOK(OptionSheet& s)
{
    ASSERT_TRUE(OK(s)->isEnabled());
    QTest::mouseClick(OK(s), Qt::LeftButton);
}

// The sheet in front, the focus passed by Tab through every control that
// takes it, into each value field and out again.
void WalkTheFocus(OptionSheet& s)
{
    s.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
    for (int k = 0; k < 60; ++k) {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : &s, Qt::Key_Tab);
    }
}

// An option whose first entry's value type is a code no row of its type
// pop-up carries, so that the pop-up shows its default row, a percentage,
// standing in for it.
struct StandInCase
{
    const char* name;
    std::vector<std::int32_t> codes;
    // Puts the option into a regular lease: the code as the type of the
    // first entry and of the one after it, a fixed amount as the third
    // where there is one, each entry holding both numbers with 7 decimals.
    std::function<void(CFOptions&, std::int32_t code)> store;
    // The first entry's type and percentage; null where its value field
    // stays hidden beside the stand-in, so that nothing can be typed there.
    std::function<std::int32_t&(CFOptions&)> firstType;
    std::function<Stored(CFOptions&)> firstPercentage;
    Show show;
};

constexpr std::int32_t kStandInDecimals = 7;

StandInCase StepsStandIn(const char* name, std::int32_t direction)
{
    const auto schedule = [direction](CFOptions& options) -> CFStep& {
        return direction == 0 ? options.stepup : options.stepdown;
    };
    return {name,
            {-1, 7, 99, INT_MAX},
            [schedule](CFOptions& options, std::int32_t code) {
                CFStep& s = schedule(options);
                s.steps = 3;
                for (std::size_t i = 1; i <= CFStep::kMaxSteps; ++i) {
                    s.type[i] = i <= 2 ? code : kAmount;
                    s.substeps[i] = 1;
                    StoreBoth(StepEntry(s, i, kPercentage), StepEntry(s, i, kAmount),
                              kStandInDecimals);
                }
            },
            [schedule](CFOptions& options) -> std::int32_t& { return schedule(options).type[1]; },
            [schedule](CFOptions& options) {
                return StepEntry(schedule(options), 1, kPercentage);
            },
            Steps(direction)};
}

std::vector<StandInCase> StandIns()
{
    return {
        StepsStandIn("step up", 0),
        StepsStandIn("step down", 1),
        {"seasonal",
         {-1, 7, 99, INT_MAX},
         [](CFOptions& options, std::int32_t code) {
             CFSeasonal& s = options.seasonal;
             for (std::size_t m = 1; m <= 12; ++m) {
                 s.month[m] = m <= 3;
                 s.monthtype[m] = m <= 2 ? code : kAmount;
                 StoreBoth(MonthEntry(s, m, kPercentage), MonthEntry(s, m, kAmount),
                           kStandInDecimals);
             }
         },
         [](CFOptions& options) -> std::int32_t& { return options.seasonal.monthtype[1]; },
         [](CFOptions& options) { return MonthEntry(options.seasonal, 1, kPercentage); },
         ShowSheet<WSeasonal>(
             [](WSeasonal& s, FakeWindow& w) { s.ShowMe(w, w.lease().options.seasonal); },
             [](WSeasonal& s) { return s.EditSeasonal(0); })},
        // A residual or advance of a type no row offers shows as "none".
        {"residual",
         {-1, 7, 99, INT_MAX},
         [](CFOptions& options, std::int32_t code) {
             CFResidual& r = options.residual;
             r.payments = 1;
             r.type = code;
             StoreBoth(ResidualEntry(r, kPercentage), ResidualEntry(r, kAmount),
                       kStandInDecimals);
         },
         nullptr, nullptr,
         ShowSheet<WResidual>(
             [](WResidual& s, FakeWindow& w) { s.ShowMe(w, w.lease().options.residual); },
             [](WResidual& s) { return s.EditResidual(); })},
        {"advance",
         {-1, 7, 100, INT_MAX},
         [](CFOptions& options, std::int32_t code) {
             CFAdvance& a = options.advance;
             a.paymenttype = code;
             Store({a.pct, a.pctvalid, a.pctprecision}, kStoredPercentage, kStandInDecimals);
         },
         nullptr, nullptr,
         ShowSheet<WAdvance>(
             [](WAdvance& s, FakeWindow& w) { s.ShowMe(w, w.lease().options.advance); },
             [](WAdvance& s) { return s.EditCostPct(); })},
    };
}

class SheetStoredDecimals : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FillRegularLease(window.lease());
        window.lease().value[LeaseSlot::kAmountDecimals] = 2;
        window.lease().value[LeaseSlot::kPercentageDecimals] = 4;
    }

    // Runs the act on each sheet, kind and stored decimals, the option
    // stored afresh each time, and hands the stored options to `check`.
    using KindAct = std::function<void(OptionSheet&, EditNumberField*, std::int32_t kind)>;
    using Check = std::function<void(const SheetCase&, std::int32_t kind, CFOptions stored)>;
    void ForEachCase(const KindAct& act, const Check& check)
    {
        for (const SheetCase& sheet : Sheets()) {
            for (const std::int32_t kind : sheet.kinds) {
                for (const std::int32_t decimals : kDecimals) {
                    SCOPED_TRACE(testing::Message()
                                 << sheet.name << ", kind " << kind << ", decimals " << decimals);
                    window.lease().options = CFOptions {};
                    sheet.store(window.lease().options, kind, decimals);
                    const CFOptions stored = window.lease().options;
                    sheet.show(window, [&](OptionSheet& s, EditNumberField* field) {
                        act(s, field, kind);
                    });
                    check(sheet, kind, stored);
                }
            }
        }
    }

    NumberSeparatorsGuard separators {".", ","};
    FakeWindow window;
};

} // namespace

TEST_F(SheetStoredDecimals, OKWithNothingTypedKeepsEveryStoredValueAsRead)
{
    ForEachCase(
        [](OptionSheet& s, EditNumberField*, std::int32_t) {
            WalkTheFocus(s);
            ClickOK(s);
        },
        [this](const SheetCase&, std::int32_t, const CFOptions& stored) {
            ExpectSameOptions(window.lease().options, stored);
        });
}

TEST_F(SheetStoredDecimals, ANewDecimalSeparatorChangesNoStoredValue)
{
    ForEachCase(
        [](OptionSheet& s, EditNumberField*, std::int32_t) {
            s.Event_Deactivate();
            NumberSeparatorsGuard comma {",", "."};
            s.Event_Activate();
            ClickOK(s);
        },
        [this](const SheetCase&, std::int32_t, const CFOptions& stored) {
            ExpectSameOptions(window.lease().options, stored);
        });
}

TEST_F(SheetStoredDecimals, AValueTypedIntoOneFieldIsStoredAndNothingElseChanges)
{
    ForEachCase(
        [](OptionSheet& s, EditNumberField* field, std::int32_t kind) {
            WalkTheFocus(s);
            field->setFocus(Qt::OtherFocusReason);
            field->selectAll();
            QTest::keyClicks(field, kind == kPercentage ? kTypedPercentage : kTypedAmount);
            ClickOK(s);
        },
        [this](const SheetCase& sheet, std::int32_t kind, CFOptions expected) {
            if (kind == kPercentage)
                Store(sheet.first(expected, kind), kTypedPercentageValue, kTypedPercentageDecimals);
            else
                Store(sheet.first(expected, kind), kTypedAmountValue, kTypedAmountDecimals);
            ExpectSameOptions(window.lease().options, expected);
        });
}

TEST_F(SheetStoredDecimals, ARowsNewTypeLeavesTheValueOfItsOldTypeAsRead)
{
    for (const std::int32_t decimals : {3, 20000}) {
        SCOPED_TRACE(decimals);
        window.lease().options = CFOptions {};
        StepsCase("step up", 0).store(window.lease().options, kPercentage, decimals);
        CFOptions expected = window.lease().options;
        Steps(0)(window, [](OptionSheet& sheet, EditNumberField*) {
            auto& s = static_cast<WSteps&>(sheet);
            WalkTheFocus(s);
            ChooseByKeys(s.PopupStepType(1), kAmount);
            ClickOK(s);
        });
        expected.stepup.type[1] = kAmount;
        ExpectSameOptions(window.lease().options, expected);
    }
}

TEST_F(SheetStoredDecimals, APercentageTheLimitRefusesKeepsItsFlagWhileItIsNotChosen)
{
    // The advance's limit is 25 %; two advance payments are chosen.
    CFAdvance& advance = window.lease().options.advance;
    advance.paymenttype = 2;
    Store({advance.pct, advance.pctvalid, advance.pctprecision}, 30, 1);
    const CFOptions stored = window.lease().options;
    ShowSheet<WAdvance>([](WAdvance& s, FakeWindow& w) { s.ShowMe(w, w.lease().options.advance); },
                        [](WAdvance& s) { return s.EditCostPct(); })(
        window, [](OptionSheet& s, EditNumberField* field) {
            EXPECT_FALSE(field->IsValid);
            ClickOK(s);
        });
    ExpectSameOptions(window.lease().options, stored);
}

TEST_F(SheetStoredDecimals, AValueTypedBesideATypeStandingInForAnUnknownCodeTakesTheTypeShown)
{
    for (const StandInCase& option : StandIns()) {
        for (const std::int32_t code : option.codes) {
            SCOPED_TRACE(testing::Message() << option.name << ", type " << code);
            window.lease().options = CFOptions {};
            option.store(window.lease().options, code);
            const CFOptions stored = window.lease().options;

            // Left alone, every entry keeps its type and numbers as read.
            option.show(window, [&option](OptionSheet& s, EditNumberField* field) {
                if (!option.firstType) {
                    EXPECT_TRUE(field->isHidden());
                }
                WalkTheFocus(s);
                ClickOK(s);
            });
            ExpectSameOptions(window.lease().options, stored);
            if (!option.firstType)
                continue;

            // A value typed into the first entry is a percentage, as shown;
            // the second entry keeps its code.
            option.show(window, [](OptionSheet& s, EditNumberField* field) {
                ASSERT_FALSE(field->isHidden());
                field->setFocus(Qt::OtherFocusReason);
                field->selectAll();
                QTest::keyClicks(field, kTypedPercentage);
                ClickOK(s);
            });
            CFOptions expected = stored;
            option.firstType(expected) = kPercentage;
            Store(option.firstPercentage(expected), kTypedPercentageValue,
                  kTypedPercentageDecimals);
            ExpectSameOptions(window.lease().options, expected);
        }
    }
}

// A step's payments no row offers show as the list's default row, one
// payment; a value typed into that step is one of the row as it shows, so
// the step takes one payment with it, as it takes the type shown. Left
// alone, the payments stay as read.
TEST_F(SheetStoredDecimals, AValueTypedIntoAStepOfPaymentsNoRowOffersTakesThePaymentsShown)
{
    for (const std::int32_t direction : {0, 1}) {
        for (const std::int32_t payments : {-1, 0, 13, INT_MAX}) {
            SCOPED_TRACE(testing::Message() << "direction " << direction << ", payments "
                                            << payments);
            window.lease().options = CFOptions {};
            CFStep& s = direction == 0 ? window.lease().options.stepup
                                       : window.lease().options.stepdown;
            s.steps = 2;
            for (std::size_t i = 1; i <= CFStep::kMaxSteps; ++i) {
                s.type[i] = kPercentage;
                s.substeps[i] = i <= 2 ? payments : 1;
                StoreBoth(StepEntry(s, i, kPercentage), StepEntry(s, i, kAmount),
                          kStandInDecimals);
            }
            const CFOptions stored = window.lease().options;

            Steps(direction)(window, [](OptionSheet& sheet, EditNumberField*) {
                WalkTheFocus(sheet);
                ClickOK(sheet);
            });
            ExpectSameOptions(window.lease().options, stored);

            Steps(direction)(window, [](OptionSheet& sheet, EditNumberField* field) {
                ASSERT_FALSE(field->isHidden());
                field->setFocus(Qt::OtherFocusReason);
                field->selectAll();
                QTest::keyClicks(field, kTypedPercentage);
                ClickOK(sheet);
            });
            CFOptions expected = stored;
            CFStep& e = direction == 0 ? expected.stepup : expected.stepdown;
            e.substeps[1] = 1;
            Store(StepEntry(e, 1, kPercentage), kTypedPercentageValue, kTypedPercentageDecimals);
            ExpectSameOptions(window.lease().options, expected);
        }
    }
}
