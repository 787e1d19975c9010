// The lease window's activation: what changed while it was inactive is
// applied, the compounding follows a new compute method and the TValue
// rules, and the lease is recalculated once when anything asked for it.
// Activation and deactivation are driven by the test.
#include "OptionSheetScripts.h"

#include "lease/model/LeaseSlots.h"
#include "lease/model/WholeNumber.h"
#include "lease/results/ComputeOptionTexts.h"
#include "support/RecordingAlertPresenter.h"
#include "ui/controls/CFPopupPeriods.h"
#include "ui/controls/ListBox.h"
#include "ui/controls/MAlerts.h"
#include "ui/controls/QWButtonClass.h"
#include "ui/controls/TBBevelButtonResult.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

using LeaseInputTest::FireTimer;

class LeaseWindowActivation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = OptionSheetScripts::TypedLeaseWindow();
        WLeaseOptionsProbe::Deactivate(*window);
    }

    CFLeaseRecord& Lease() { return window->lease(); }
    // Activates the window, lets the alerts it leaves for later come up,
    // and fires the calculation timer when it was armed; answers the
    // number of calculations.
    int ActivateAndCalculate()
    {
        QSignalSpy calculations(&window->windowDocument(),
                                &LeaseWindowDocument::calculationStarting);
        WLeaseOptionsProbe::Activate(*window);
        QCoreApplication::processEvents();
        if (window->TimerCalculateInput()->IsRunning())
            FireTimer(*window);
        return static_cast<int>(calculations.count());
    }

    ScreenFormats formats;
    RecordingAlertPresenter alerts;
    MAlerts::ScopedPresenter seam {alerts};
    std::unique_ptr<WLease> window;
};

} // namespace

TEST_F(LeaseWindowActivation, NothingChangedMeansNoCalculationAndNoModification)
{
    EXPECT_EQ(ActivateAndCalculate(), 0);
    EXPECT_FALSE(window->windowDocument().IsModified());
    EXPECT_FALSE(window->needsUpdating());
    EXPECT_TRUE(window->BevelButtonResult(0)->ButtonEnabled);
    EXPECT_TRUE(alerts.alerts.empty());
}

TEST_F(LeaseWindowActivation, DeactivationShowsTheButtonsDisabled)
{
    for (std::int32_t k = 0; k <= 3; ++k)
        EXPECT_FALSE(window->BevelButtonResult(k)->ButtonEnabled) << k;
    WLeaseOptionsProbe::Activate(*window);
    for (std::int32_t k = 0; k <= 3; ++k)
        EXPECT_TRUE(window->BevelButtonResult(k)->ButtonEnabled) << k;
}

TEST_F(LeaseWindowActivation, AComputeMethodChangeKeepsACompatibleCompoundingAndRecalculatesOnce)
{
    Lease().value[LeaseSlot::kCompounding] = 999;
    Lease().value[LeaseSlot::kComputeMethod] = 5;
    EXPECT_EQ(ActivateAndCalculate(), 1);
    EXPECT_EQ(Lease().value[LeaseSlot::kCompounding], 366);
    EXPECT_EQ(window->PopupCPY()->ValueSet(), 366);
    EXPECT_EQ(window->PopupCPY()->currentText(), QStringLiteral("exact days"));
    EXPECT_TRUE(window->windowDocument().IsModified());
    // A second activation, as the window system may send after a sheet,
    // finds nothing left to do.
    EXPECT_EQ(ActivateAndCalculate(), 0);
    EXPECT_TRUE(alerts.alerts.empty());
}

TEST_F(LeaseWindowActivation, AComputeMethodChangeRecalculatesEvenWithTheSameCompounding)
{
    Lease().value[LeaseSlot::kComputeMethod] = 1; // monthly compounding stays
    EXPECT_EQ(ActivateAndCalculate(), 1);
    EXPECT_EQ(Lease().value[LeaseSlot::kCompounding], 12);
}

TEST_F(LeaseWindowActivation, ARefusedPairIsReplacedAndTheAlertComesAfterTheActivation)
{
    Lease().value[LeaseSlot::kComputeMethod] = 4;
    Lease().value[LeaseSlot::kPaymentsPerYear] = 52; // monthly compounding: refused
    WLeaseOptionsProbe::Activate(*window);
    EXPECT_TRUE(alerts.alerts.empty()); // not shown inside the activation
    EXPECT_EQ(Lease().value[LeaseSlot::kCompounding], 366);
    QCoreApplication::processEvents();
    ASSERT_EQ(alerts.alerts.size(), 1u);
    EXPECT_EQ(alerts.alerts[0].alert.message, "Incompatible compounding period");
    // The alert names the compounding from before the replacement.
    EXPECT_NE(alerts.alerts[0].alert.explanation.find("a monthly compounding with payments"),
              std::string::npos);
    EXPECT_EQ(alerts.alerts[0].window, window.get());
}

TEST_F(LeaseWindowActivation, OnlyTheAmountDecimalsAskForARecalculation)
{
    Lease().value[LeaseSlot::kPercentageDecimals] = 3;
    EXPECT_EQ(ActivateAndCalculate(), 0);
    EXPECT_EQ(window->EditLeaseRate()->text(), QStringLiteral("6.5"));
    WLeaseOptionsProbe::Deactivate(*window);
    Lease().value[LeaseSlot::kAmountDecimals] = 0;
    EXPECT_EQ(ActivateAndCalculate(), 1);
    EXPECT_EQ(window->EditLeaseAmount()->text(), QStringLiteral("25,000"));
}

TEST_F(LeaseWindowActivation, LeavingMethod3KeepsItsCompoundingAsFromActuarialInterest)
{
    // Method 3 is offered by no row, but a document may carry it; its
    // compounding list holds the actuarial rows, and leaving it maps the
    // compounding as leaving actuarial interest does, without a message.
    const struct
    {
        std::int32_t compounding, newMethod, kept;
        const char* shown;
    } cases[] = {{365, 0, 365, "daily (365)"}, {365, 4, 365, "daily"}, {365, 5, 366, "exact days"},
                 {999, 2, 365, "daily"},       {12, 0, 12, "monthly"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.newMethod);
        // The window under method 3, then the compounding its document holds.
        Lease().value[LeaseSlot::kComputeMethod] = 3;
        WLeaseOptionsProbe::Activate(*window);
        QCoreApplication::processEvents();
        WLeaseOptionsProbe::Deactivate(*window);
        Lease().value[LeaseSlot::kCompounding] = c.compounding;
        WLeaseOptionsProbe::Activate(*window);
        QCoreApplication::processEvents();
        WLeaseOptionsProbe::Deactivate(*window);
        alerts.messages.clear();
        Lease().value[LeaseSlot::kComputeMethod] = c.newMethod;
        WLeaseOptionsProbe::Activate(*window);
        QCoreApplication::processEvents();
        EXPECT_EQ(Lease().value[LeaseSlot::kCompounding], c.kept);
        EXPECT_EQ(window->PopupCPY()->currentText(), QString::fromLatin1(c.shown));
        EXPECT_TRUE(alerts.messages.empty());
        WLeaseOptionsProbe::Deactivate(*window);
    }
}

TEST_F(LeaseWindowActivation, ANewMethodStoresTheCompoundingRowItsListShows)
{
    // Compounding 7 is no row of any list: the list the new method brings
    // shows its default row, and that is what the lease then holds.
    Lease().value[LeaseSlot::kComputeMethod] = 0;
    Lease().value[LeaseSlot::kCompounding] = 7;
    WLeaseOptionsProbe::Activate(*window);
    QCoreApplication::processEvents();
    WLeaseOptionsProbe::Deactivate(*window);
    Lease().value[LeaseSlot::kComputeMethod] = 1;
    WLeaseOptionsProbe::Activate(*window);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->PopupCPY()->currentText(), QStringLiteral("monthly"));
    EXPECT_EQ(Lease().value[LeaseSlot::kCompounding], 12);
}

TEST_F(LeaseWindowActivation, EveryActivationCopiesTheAmountDecimals)
{
    Lease().value[LeaseSlot::kAmountDecimals] = 0;
    WLeaseOptionsProbe::Activate(*window);
    EXPECT_EQ(window->curprecision(), 0);
    // Also while a sheet holds the window back from taking anything in.
    window->setSheetshown(true);
    Lease().value[LeaseSlot::kAmountDecimals] = 3;
    WLeaseOptionsProbe::Activate(*window);
    EXPECT_EQ(window->curprecision(), 3);
    window->setSheetshown(false);
}

TEST_F(LeaseWindowActivation, AFreshlyReadDocumentIsNotModifiedByItsFirstActivation)
{
    QTemporaryDir folder;
    const std::filesystem::path file = folder.filePath(QStringLiteral("a.qwkv")).toStdString();
    Lease().value[LeaseSlot::kComputeMethod] = 5;
    Lease().value[LeaseSlot::kCompounding] = 366;
    window->windowDocument().SetLeaseValues();
    window->Save(file);
    ASSERT_TRUE(std::filesystem::exists(file));

    auto reopened = std::make_unique<WLease>();
    ASSERT_TRUE(reopened->ShowMe(file));
    EXPECT_FALSE(reopened->windowDocument().IsModified());
    WLeaseOptionsProbe::Activate(*reopened);
    QCoreApplication::processEvents();
    EXPECT_FALSE(reopened->windowDocument().IsModified());
    EXPECT_EQ(reopened->PopupCPY()->currentText(), QStringLiteral("exact days"));
    EXPECT_TRUE(alerts.alerts.empty());
}

TEST_F(LeaseWindowActivation, FewerAmountDecimalsShowTheAmountRoundedButKeepItInTheLease)
{
    LeaseInputTest::TypeInto(window->EditLeaseAmount(), QStringLiteral("1234.56"));
    LeaseInputTest::LeaveField();
    FireTimer(*window);
    WLeaseOptionsProbe::Deactivate(*window);
    Lease().value[LeaseSlot::kAmountDecimals] = 0;
    EXPECT_EQ(ActivateAndCalculate(), 1);
    EXPECT_EQ(window->EditLeaseAmount()->text(), QStringLiteral("1,235"));
    EXPECT_DOUBLE_EQ(Lease().value[LeaseSlot::kAmount], 1234.56);
    EXPECT_DOUBLE_EQ(window->windowDocument().model().last.value[LeaseSlot::kAmount], 1234.56);
    EXPECT_TRUE(Lease().valid[LeaseSlot::kAmount]);
    EXPECT_FALSE(window->windowDocument().doingupdate());
}

TEST_F(LeaseWindowActivation, AfterARoundingRewriteTheLaterStepsActAsAnEdit)
{
    // The rounding methods leave the filling flag clear, so the compounding
    // a new compute method keeps reaches the pop-up's own handler, which
    // calculates at once; without a rewrite the pop-up only shows it.
    const auto calculationsWithinActivation = [](WLease& shown) {
        QSignalSpy calculations(&shown.windowDocument(), &LeaseWindowDocument::calculationStarting);
        WLeaseOptionsProbe::Activate(shown);
        EXPECT_FALSE(shown.windowDocument().doingupdate());
        return calculations.count();
    };
    auto rewritten = OptionSheetScripts::TypedLeaseWindow();
    WLeaseOptionsProbe::Deactivate(*rewritten);
    for (WLease* shown : {window.get(), rewritten.get()}) {
        shown->lease().value[LeaseSlot::kCompounding] = 999;
        shown->lease().value[LeaseSlot::kComputeMethod] = 5;
    }
    rewritten->lease().value[LeaseSlot::kPercentageDecimals] = 3;

    EXPECT_EQ(calculationsWithinActivation(*window), 0);
    EXPECT_EQ(calculationsWithinActivation(*rewritten), 1);
    for (WLease* shown : {window.get(), rewritten.get()}) {
        EXPECT_EQ(shown->lease().value[LeaseSlot::kCompounding], 366);
        EXPECT_EQ(shown->PopupCPY()->ValueSet(), 366);
    }
}

// A new window opened behind a dialog that holds the application (the
// start-up check's "Update available") is not activated until the dialog is
// answered; it shows its compute options in words and in the details from
// the start all the same, not the label's design text. Here the window is
// looked at before the activation it asked for has come.
TEST(LeaseWindowBeforeItsActivation, ShowsItsComputeOptions)
{
    ScreenFormats formats;
    WLease window;
    window.ShowMe(QStringLiteral("untitled"));
    ASSERT_FALSE(window.isActiveWindow());
    EXPECT_EQ(window.OptionsDisplay()->text().toStdString(),
              ComputeOptionTexts::DisplayText(window.lease()));
    EXPECT_NE(window.OptionsDisplay()->text(), QStringLiteral("daycount, rounding"));
    const QAbstractItemModel* details = window.ListInfo()->model();
    EXPECT_EQ(details->data(details->index(1, 1)).toString().toStdString(),
              ComputeOptionTexts::ComputeMethodDescription(
                  WholeNumber(window.lease().value[LeaseSlot::kComputeMethod])));
}
