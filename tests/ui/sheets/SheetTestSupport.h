#pragma once
// Helpers of the option-sheet tests: a stand-in lease window that counts what
// the sheets ask of it, and scripts that act on a sheet while its ShowMe
// is up.
#include "lease/model/LeaseModel.h"
#include "lease/model/RecordIndex.h"
#include "support/CashFlowTestSupport.h"
#include "support/LeaseTestSupport.h"
#include "ui/controls/CFPopupPeriods.h"
#include "ui/controls/EditNumberField.h"
#include "ui/sheets/OptionSheet.h"
#include "ui/sheets/SheetOwner.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace SheetTestSupport {

// A lease window as the sheets see it, with a real lease model behind the
// limits. It records every call a sheet makes, and its activation after a
// sheet has closed does what the lease window's does with needsUpdating:
// one recalculation, then the flag cleared.
class FakeWindow : public QWidget, public SheetOwner
{
public:
    FakeWindow()
    {
        resize(745, 510);
        show();
    }

    CFLeaseRecord& lease() override { return model.lease; }
    bool sheetshown() const override { return sheetshown_; }
    void setSheetshown(bool shown) override { sheetshown_ = shown; }
    bool needsUpdating() const override { return needsUpdating_; }
    void setNeedsUpdating(bool needs) override { needsUpdating_ = needs; }
    double limitBase() const override { return model.LimitBase(); }
    double maxPercentage() const override { return model.maxPercentage(); }
    const std::string& screencur() const override { return currency; }
    void UpdatePaymentOption(std::int32_t option) override { updatedOptions.push_back(option); }
    void CheckEditLeaseAmountProperties() override { ++amountChecks; }
    void CheckEditLeasePmtsProperties() override { ++paymentsChecks; }
    QWidget* SheetParent() override { return this; }
    void SheetSaved() override { ++saves; }
    void SheetClosed() override
    {
        ++activations;
        if (needsUpdating_) {
            ++recalculations;
            needsUpdating_ = false;
        }
    }

    LeaseModel model;
    std::string currency;
    std::vector<std::int32_t> updatedOptions;
    int amountChecks = 0;
    int paymentsChecks = 0;
    int activations = 0;
    int recalculations = 0;
    int saves = 0;

private:
    bool sheetshown_ = false;
    bool needsUpdating_ = false;
};

// Runs `script` from the event loop once the sheet is up; the caller shows
// it right after. A script that leaves the sheet open
// has it cancelled, so that a failing test never hangs.
template <class Sheet> void WhenShown(Sheet* sheet, std::function<void(Sheet&)> script)
{
    QPointer<Sheet> guard(sheet);
    QTimer::singleShot(0, qApp, [guard, script = std::move(script)] {
        if (!guard)
            return;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(guard.data()));
        script(*guard);
        if (guard && guard->isVisible())
            static_cast<QDialog*>(guard.data())->reject();
    });
}

// Shows a made sheet through `show` (its ShowMe) with the script running
// while it is up, and answers whether the sheet was gone afterwards.
template <class Sheet>
bool ShowWithScript(Sheet* sheet, std::function<void(Sheet&)> script,
                    const std::function<void(Sheet&)>& show)
{
    QPointer<Sheet> guard(sheet);
    WhenShown(sheet, std::move(script));
    // ShowMe opens the sheet and returns at once; the script runs from the
    // event loop, and the sheet deletes itself once it has closed.
    show(*sheet);
    return QTest::qWaitFor([&guard] { return guard.isNull(); });
}

// Makes a sheet and shows it through `showMe`, with the script running once
// the sheet is the active window, as the keyboard tests need it.
template <class Sheet>
bool ShowActiveWithScript(std::function<void(Sheet&)> showMe, std::function<void(Sheet&)> script)
{
    return ShowWithScript<Sheet>(
        new Sheet,
        [script = std::move(script)](Sheet& s) {
            s.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
            script(s);
        },
        std::move(showMe));
}

// The texts of a sheet's value fields, to see that no key reached one.
inline std::vector<QString> ValueFieldTexts(const QWidget& sheet)
{
    std::vector<QString> texts;
    for (const EditNumberField* field : sheet.findChildren<EditNumberField*>())
        texts.push_back(field->text());
    return texts;
}

// A sheet test on a stand-in window that holds a regular lease; its sheets
// run their script once they are the active window, as keys need them.
class ActiveSheetTest : public ::testing::Test
{
protected:
    void SetUp() override { FillRegularLease(window.lease()); }

    template <class Sheet>
    void Run(std::function<void(Sheet&)> showMe, std::function<void(Sheet&)> script)
    {
        EXPECT_TRUE(ShowActiveWithScript<Sheet>(std::move(showMe), std::move(script)));
    }

    NumberSeparatorsGuard separators {".", ","};
    FakeWindow window;
};

// Step i of a schedule: its type, payments and the value of its type.
inline void SetStep(CFStep& s, std::int32_t i, std::int32_t type, std::int32_t payments,
                    double value, bool valid = true, std::int32_t decimals = 2)
{
    s.type[At(i)] = type;
    s.substeps[At(i)] = payments;
    if (type == CFStep::kFixedAmount) {
        s.amt[At(i)] = value;
        s.amtvalid[At(i)] = valid;
        s.amtprecision[At(i)] = decimals;
    } else if (type == CFStep::kPercentage) {
        s.pct[At(i)] = value;
        s.pctvalid[At(i)] = valid;
        s.pctprecision[At(i)] = decimals;
    }
}

// Chooses a row of a pop-up with the arrow keys, as the keyboard does.
inline void ChooseByKeys(CFPopupPeriods* popup, int row)
{
    popup->setFocus();
    while (popup->currentIndex() < row)
        QTest::keyClick(popup, Qt::Key_Down);
    while (popup->currentIndex() > row)
        QTest::keyClick(popup, Qt::Key_Up);
}

// The controls that Tab reaches, in the order it reaches them, from `first`
// round to it again, whether they are shown or not.
inline std::vector<QWidget*> TabChain(QWidget* first)
{
    std::vector<QWidget*> chain;
    QWidget* widget = first;
    do {
        if (widget->focusPolicy() & Qt::TabFocus)
            chain.push_back(widget);
        widget = widget->nextInFocusChain();
    } while (widget != first);
    return chain;
}

// Gives the sheet's content area each of `areas` in turn, as the user's
// resizing does, and checks that it takes that size, that every control of
// `held` keeps the place it had (held at the left and top edges), and that
// `trap` stays beyond the right edge and out of sight. Ends at the last size.
inline void ExpectPlacesHeldOnResize(OptionSheet& s, const std::vector<QWidget*>& held,
                                     QWidget* trap, const std::vector<QSize>& areas)
{
    const int bar = s.height() - s.AreaSize().height();
    EXPECT_EQ(s.minimumSize(), QSize(64, 64 + bar));
    std::vector<std::pair<QWidget*, QRect>> places;
    for (QWidget* control : held)
        places.emplace_back(control, s.PlaceInArea(control));
    const int trapLeft = s.PlaceInArea(trap).left();
    for (const QSize area : areas) {
        SCOPED_TRACE(area.width());
        s.resize(area.width(), area.height() + bar);
        ASSERT_EQ(s.AreaSize(), area);
        for (const auto& [control, place] : places)
            EXPECT_EQ(s.PlaceInArea(control), place) << control->objectName().toStdString();
        EXPECT_GE(s.PlaceInArea(trap).left(), std::max(trapLeft, area.width()));
        EXPECT_TRUE(trap->visibleRegion().isEmpty());
    }
}

} // namespace SheetTestSupport
