// The compounding and payment-frequency pop-ups and the US-rule box: the
// compounding list of each compute method, the TValue modes' checks of a new
// choice with their alerts, and the mark that warns of a pair those modes
// would refuse.
#include "OptionSheetScripts.h"

#include "lease/model/LeaseSlots.h"
#include "support/RecordingAlertPresenter.h"
#include "ui/controls/CFPopupPeriods.h"
#include "ui/controls/Canvas.h"
#include "ui/controls/MAlerts.h"
#include "ui/controls/MGraphics.h"
#include "ui/controls/TBBevelButtonResult.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <vector>

namespace {

std::vector<std::int32_t> Codes(const CFPopupPeriods& popup)
{
    std::vector<std::int32_t> codes;
    for (std::int32_t code : popup.Values()) {
        if (code != -1)
            codes.push_back(code);
    }
    return codes;
}

class LeaseWindowFrequencies : public ::testing::Test
{
protected:
    void SetUp() override { window = OptionSheetScripts::TypedLeaseWindow(); }

    CFLeaseRecord& Lease() { return window->lease(); }
    void SetMethod(std::int32_t method)
    {
        Lease().value[LeaseSlot::kComputeMethod] = method;
        WLeaseOptionsProbe::Activate(*window);
        QCoreApplication::processEvents();
    }
    // The user picks a row of a pop-up by its code.
    static void Choose(CFPopupPeriods* popup, std::int32_t code)
    {
        const auto& values = popup->Values();
        const auto row = std::find(values.begin(), values.end(), code) - values.begin();
        popup->setCurrentIndex(static_cast<int>(row));
    }

    ScreenFormats formats;
    RecordingAlertPresenter alerts;
    MAlerts::ScopedPresenter seam {alerts};
    std::unique_ptr<WLease> window;
};

} // namespace

TEST_F(LeaseWindowFrequencies, EachComputeMethodHasItsCompoundingList)
{
    const std::vector<std::int32_t> periodic = {1, 2, 4, 6, 12, 24, 26, 52};
    auto with = [&periodic](std::vector<std::int32_t> tail) {
        std::vector<std::int32_t> codes = periodic;
        codes.insert(codes.end(), tail.begin(), tail.end());
        return codes;
    };
    struct Case
    {
        std::int32_t method;
        const char* caption;
        std::vector<std::int32_t> codes;
        const char* tag;
        bool usRule;
    };
    const Case cases[] = {
        {0, "Compounding period:",
         [&] {
             auto c = with({360, 365, 999});
             c.insert(c.begin(), 0);
             return c;
         }(),
         "Select the frequency of interest compounding", false},
        {1, "Compounding period:", with({365, 999}), "Select the frequency of interest compounding",
         false},
        {2, "Day count period:", with({365}), "Select the day count interval", true},
        // Offered by no compute-method row, yet calculated at these codes.
        {3, "Compounding period:", with({365, 999}), "Select the frequency of interest compounding",
         false},
        {4, "Compounding period:", with({365, 366, 999}),
         "Select the frequency of interest compounding", false},
        {5, "Day count period:", with({366}), "Select the day count interval", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        WLeaseOptionsProbe::SetupPopupCPY(*window, c.method);
        EXPECT_EQ(window->LabelLeaseCPY()->text().toStdString(), c.caption);
        EXPECT_EQ(Codes(*window->PopupCPY()), c.codes);
        EXPECT_EQ(window->PopupCPY()->toolTip().toStdString(), c.tag);
        EXPECT_EQ(!window->CheckUSRule()->isHidden(), c.usRule);
    }
    // The method that is never offered keeps nothing of the list before.
    WLeaseOptionsProbe::SetupPopupCPY(*window, 5);
    WLeaseOptionsProbe::SetupPopupCPY(*window, 3);
    EXPECT_EQ(window->LabelLeaseCPY()->text(), QStringLiteral("Compounding period:"));
    EXPECT_EQ(Codes(*window->PopupCPY()), with({365, 999}));
    EXPECT_EQ(window->PopupCPY()->toolTip(),
              QStringLiteral("Select the frequency of interest compounding"));
    EXPECT_TRUE(window->CheckUSRule()->isHidden());
}

TEST_F(LeaseWindowFrequencies, ANewWindowShowsBothListsAndItsChoices)
{
    EXPECT_GT(window->PopupCPY()->count(), 8);
    EXPECT_EQ(window->PopupCPY()->currentText(), QStringLiteral("monthly"));
    EXPECT_EQ(window->PopupPPY()->count(), 8);
    EXPECT_EQ(window->PopupPPY()->currentText(), QStringLiteral("monthly"));
    EXPECT_EQ(window->BevelButtonResult(0)->Caption(), QStringLiteral("Monthly payment:"));
}

TEST_F(LeaseWindowFrequencies, TheUSRuleBoxStoresItsFlagAndRecalculatesUnderSimpleInterest)
{
    Lease().valid[LeaseSlot::kUSRule] = true;
    SetMethod(2);
    window->windowDocument().SetDirty(false);
    ASSERT_FALSE(window->CheckUSRule()->isHidden());
    EXPECT_TRUE(window->CheckUSRule()->isChecked());
    QSignalSpy calculations(&window->windowDocument(), &LeaseWindowDocument::calculationStarting);
    window->CheckUSRule()->click();
    EXPECT_FALSE(Lease().valid[LeaseSlot::kUSRule]);
    EXPECT_EQ(calculations.count(), 1);
    EXPECT_TRUE(window->windowDocument().IsModified());

    // Hidden under any other method: a toggle by code stores nothing.
    SetMethod(0);
    window->windowDocument().SetDirty(false);
    window->CheckUSRule()->setChecked(true);
    EXPECT_FALSE(Lease().valid[LeaseSlot::kUSRule]);
    EXPECT_FALSE(window->windowDocument().IsModified());
}

TEST_F(LeaseWindowFrequencies, TheOptionsLineFollowsEveryChangeOfTheUSRuleBox)
{
    SetMethod(2);
    QCheckBox* box = window->CheckUSRule();
    ASSERT_FALSE(box->isHidden());
    ASSERT_FALSE(box->isChecked());
    const QString plain = window->OptionsDisplay()->text();
    ASSERT_TRUE(plain.startsWith(QStringLiteral("Simple interest, "))) << plain.toStdString();
    ASSERT_FALSE(plain.endsWith(QStringLiteral(", US rule")));
    const QString withRule = plain + QStringLiteral(", US rule");

    // By key and by click, with the lease complete and with the rate
    // erased, so that no calculation runs after the change.
    for (const bool complete : {true, false}) {
        SCOPED_TRACE(complete ? "complete" : "no rate");
        if (!complete) {
            LeaseInputTest::TypeInto(window->EditLeaseRate(), QString());
            LeaseInputTest::LeaveField();
        }
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_Space);
        EXPECT_TRUE(Lease().valid[LeaseSlot::kUSRule]);
        EXPECT_EQ(window->OptionsDisplay()->text(), withRule);
        QTest::keyClick(box, Qt::Key_Space);
        EXPECT_FALSE(Lease().valid[LeaseSlot::kUSRule]);
        EXPECT_EQ(window->OptionsDisplay()->text(), plain);
        // On the box itself, at its left end.
        const QPoint onTheBox(box->height() / 2, box->height() / 2);
        QTest::mouseClick(box, Qt::LeftButton, {}, onTheBox);
        EXPECT_TRUE(box->isChecked());
        EXPECT_EQ(window->OptionsDisplay()->text(), withRule);
        QTest::mouseClick(box, Qt::LeftButton, {}, onTheBox);
        EXPECT_FALSE(box->isChecked());
        EXPECT_EQ(window->OptionsDisplay()->text(), plain);
    }
}

TEST_F(LeaseWindowFrequencies, ARefusedCompoundingGoesBackAndLeavesTheLeaseAsItWas)
{
    SetMethod(4);
    ASSERT_EQ(Lease().value[LeaseSlot::kCompounding], 12);
    LeaseInputTest::FireTimer(*window);
    const QString payment = window->BevelButtonResult(0)->Result();
    ASSERT_FALSE(payment.isEmpty());
    window->windowDocument().SetDirty(false);
    QSignalSpy calculations(&window->windowDocument(), &LeaseWindowDocument::calculationStarting);
    // What the payment button shows as each calculation starts.
    QStringList shownAtStart;
    QObject::connect(&window->windowDocument(), &LeaseWindowDocument::calculationStarting,
                     window.get(), [&] { shownAtStart << window->BevelButtonResult(0)->Result(); });

    // Weekly compounding of monthly payments is refused, picked from the
    // pop-up's menu with the keyboard: the pop-up and the lease keep
    // monthly, and as nothing changed, the results stay, nothing is
    // calculated and the document is not modified.
    CFPopupPeriods* popup = window->PopupCPY();
    const auto& codes = popup->Values();
    popup->showPopup();
    popup->view()->setCurrentIndex(popup->model()->index(
        static_cast<int>(std::find(codes.begin(), codes.end(), 52) - codes.begin()), 0));
    QTest::keyClick(popup->view(), Qt::Key_Return);
    ASSERT_EQ(alerts.alerts.size(), 1u);
    EXPECT_EQ(alerts.alerts[0].alert.message, "Incompatible compounding period");
    EXPECT_EQ(Lease().value[LeaseSlot::kCompounding], 12);
    EXPECT_EQ(popup->ValueSet(), 12);
    EXPECT_EQ(popup->currentText(), QStringLiteral("monthly"));
    EXPECT_EQ(calculations.count(), 0);
    EXPECT_EQ(window->BevelButtonResult(0)->Result(), payment);
    EXPECT_FALSE(window->windowDocument().IsModified());
    EXPECT_TRUE(window->CanvasTValueCompatibility()->isHidden());

    // The row already shown, chosen again from the menu, is a choice: the
    // results are cleared, the lease is calculated again and the document
    // is modified.
    popup->showPopup();
    QTest::keyClick(popup->view(), Qt::Key_Return);
    EXPECT_EQ(alerts.alerts.size(), 1u);
    EXPECT_EQ(calculations.count(), 1);
    EXPECT_EQ(shownAtStart, QStringList {QString()}); // cleared first
    EXPECT_EQ(window->BevelButtonResult(0)->Result(), payment);
    EXPECT_TRUE(window->windowDocument().IsModified());

    // An accepted choice is stored and calculated once.
    Choose(window->PopupCPY(), 365);
    EXPECT_EQ(alerts.alerts.size(), 1u);
    EXPECT_EQ(Lease().value[LeaseSlot::kCompounding], 365);
    EXPECT_EQ(calculations.count(), 2);
    EXPECT_FALSE(window->BevelButtonResult(0)->Result().isEmpty());
    EXPECT_NE(window->BevelButtonResult(0)->Result(), payment);
}

TEST_F(LeaseWindowFrequencies, ARefusedPaymentFrequencyAsksToChangeTheCompounding)
{
    SetMethod(4);
    // "Change": exact days, weekly payments, and the caption follows.
    alerts.answers = {AlertButton::Action};
    Choose(window->PopupPPY(), 52);
    ASSERT_EQ(alerts.alerts.size(), 1u);
    EXPECT_EQ(alerts.alerts[0].alert.actionCaption, "Change");
    EXPECT_EQ(Lease().value[LeaseSlot::kCompounding], 366);
    EXPECT_EQ(window->PopupCPY()->currentText(), QStringLiteral("exact days"));
    EXPECT_EQ(Lease().value[LeaseSlot::kPaymentsPerYear], 52);
    EXPECT_EQ(window->BevelButtonResult(0)->Caption(), QStringLiteral("Weekly payment:"));

    // Cancel: the payment frequency before comes back, asked once, and as
    // nothing changed, the results stay as they were and the document is
    // not marked modified.
    Choose(window->PopupPPY(), 12);
    Choose(window->PopupCPY(), 12);
    ASSERT_EQ(Lease().value[LeaseSlot::kCompounding], 12);
    alerts.alerts.clear();
    alerts.answers = {AlertButton::Cancel};
    window->windowDocument().SetDirty(false);
    QSignalSpy calculations(&window->windowDocument(), &LeaseWindowDocument::calculationStarting);
    Choose(window->PopupPPY(), 52);
    EXPECT_EQ(alerts.alerts.size(), 1u);
    EXPECT_EQ(Lease().value[LeaseSlot::kPaymentsPerYear], 12);
    EXPECT_EQ(Lease().value[LeaseSlot::kCompounding], 12);
    EXPECT_EQ(window->PopupPPY()->ValueSet(), 12);
    EXPECT_EQ(window->PopupPPY()->currentText(), QStringLiteral("monthly"));
    EXPECT_EQ(window->BevelButtonResult(0)->Caption(), QStringLiteral("Monthly payment:"));
    EXPECT_EQ(calculations.count(), 0);
    EXPECT_FALSE(window->BevelButtonResult(0)->Result().isEmpty());
    EXPECT_FALSE(window->windowDocument().IsModified());
}

TEST_F(LeaseWindowFrequencies, WhileCodeFillsTheWindowThePaymentPopupChecksInFull)
{
    SetMethod(4);
    // Weekly payments under monthly compounding, set by code: the check and
    // its alert run as for the user's choice.
    alerts.answers = {AlertButton::Action};
    {
        const LeaseWindowDocument::UpdateScope filling(window->windowDocument());
        window->PopupPPY()->SetValue(52);
    }
    ASSERT_EQ(alerts.alerts.size(), 1u);
    EXPECT_EQ(alerts.alerts[0].alert.actionCaption, "Change");
    EXPECT_EQ(Lease().value[LeaseSlot::kPaymentsPerYear], 52);
    EXPECT_EQ(Lease().value[LeaseSlot::kCompounding], 366);
    EXPECT_EQ(window->BevelButtonResult(0)->Caption(), QStringLiteral("Weekly payment:"));

    // Cancelled, the frequency before stays.
    window->PopupPPY()->SetValue(12);
    window->PopupCPY()->SetValue(12);
    ASSERT_EQ(Lease().value[LeaseSlot::kCompounding], 12);
    alerts.answers = {AlertButton::Cancel};
    {
        const LeaseWindowDocument::UpdateScope filling(window->windowDocument());
        window->PopupPPY()->SetValue(52);
    }
    EXPECT_EQ(alerts.alerts.size(), 2u);
    EXPECT_EQ(Lease().value[LeaseSlot::kPaymentsPerYear], 12);
    EXPECT_EQ(window->PopupPPY()->currentText(), QStringLiteral("monthly"));
}

TEST_F(LeaseWindowFrequencies, TheWarningMarkShowsAPairTheTValueModesWouldRefuse)
{
    struct Case
    {
        std::int32_t method, compounding, payments;
        bool shown;
    };
    const Case cases[] = {{0, 0, 12, true},   {0, 12, 52, true}, {0, 365, 52, false},
                          {0, 12, 12, false}, {1, 26, 52, true}, {4, 0, 12, false},
                          {5, 12, 52, false}, {3, 0, 12, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.method << " " << c.compounding << " " << c.payments);
        Lease().value[LeaseSlot::kComputeMethod] = c.method;
        Lease().value[LeaseSlot::kCompounding] = c.compounding;
        Lease().value[LeaseSlot::kPaymentsPerYear] = c.payments;
        WLeaseOptionsProbe::UpdateCanvas(*window);
        EXPECT_EQ(!window->CanvasTValueCompatibility()->isHidden(), c.shown);
    }
}

TEST_F(LeaseWindowFrequencies, TheWarningMarkIsDrawnBesideTheCompounding)
{
    MGraphics::SetupPictures();
    Choose(window->PopupCPY(), 0); // no compounding: the TValue modes would refuse it
    Canvas* mark = window->CanvasTValueCompatibility();
    ASSERT_FALSE(mark->isHidden());
    // What the window shows at the mark's place, as the user sees it.
    const QImage shown = window->ContentArea()
                             ->grab(window->PlaceInArea(mark))
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(20, 20) * shown.devicePixelRatio());
    const auto at = [&shown](int x, int y) {
        return shown.pixel(QPoint(x, y) * shown.devicePixelRatio());
    };
    // Amber inside the triangle, the window's own ground in the corner.
    EXPECT_GT(qRed(at(6, 15)), 200);
    EXPECT_LT(qBlue(at(6, 15)), 100);
    EXPECT_EQ(at(0, 0), window->ContentArea()->palette().color(QPalette::Window).rgb());
    QDir().mkpath(QStringLiteral(KESTRANE_RENDERS_DIR));
    window->ContentArea()
        ->grab(QRect(0, 40, 440, 120))
        .save(QStringLiteral(KESTRANE_RENDERS_DIR "/lease-window-compounding-warning.png"));
    MGraphics::ReleasePictures();
}

TEST_F(LeaseWindowFrequencies, OutsideTheTValueModesEveryChoiceIsAllowed)
{
    for (std::int32_t code : {0, 1, 52, 360, 999}) {
        EXPECT_EQ(WLeaseOptionsProbe::CheckCPY(*window, code), code);
        EXPECT_EQ(WLeaseOptionsProbe::CheckPPY(*window, code == 0 ? 52 : code), 0);
    }
    EXPECT_TRUE(alerts.alerts.empty());
}
