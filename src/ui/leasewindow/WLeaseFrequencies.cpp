// The lease window's two frequency pop-ups and the US-rule box: the
// compounding list that goes with each compute method, the checks that keep
// a frequency pair the TValue modes allow, and the mark that warns of a pair
// they would refuse. A change of these controls recalculates at once.
#include "ui/leasewindow/WLease.h"

#include "lease/model/LeaseCodes.h"
#include "lease/model/OptionLists.h"
#include "lease/model/WholeNumber.h"
#include "lease/results/MTValue.h"
#include "lease/results/ResultButtons.h"
#include "texts/CodedLists.h"
#include "texts/ResourceStrings.h"
#include "ui/controls/CFPopupPeriods.h"
#include "ui/controls/Canvas.h"
#include "ui/controls/MAlerts.h"
#include "ui/controls/TBBevelButtonResult.h"
#include "ui/leasewindow/LeaseWindowDocument.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QSignalBlocker>

#include <utility>

namespace {

// Compute methods.
constexpr std::int32_t kSimpleInterest = 2;
constexpr std::int32_t kUSRuleMethod = 5;

// The answers of the payment check.
constexpr std::int32_t kAllowed = 0;
constexpr std::int32_t kCompoundingReplaced = 1;
constexpr std::int32_t kCancelled = 2;

void SetHelpTag(QWidget* control, const std::string& text)
{
    control->setToolTip(QString::fromStdString(ResourceStrings::SetHelpTag(text)));
}

} // namespace

// ---- The pop-ups' own events ----------------------------------------------------------

void WLease::PopupCPY_Open(CFPopupPeriods* control)
{
    // Replaced by SetupPopupCPY whenever the compute method is set.
    control->Setup(OptionLists::kCompoundInterest);
}

void WLease::PopupPPY_Open(CFPopupPeriods* control)
{
    // The row shown is chosen when the window is filled.
    control->Setup(OptionLists::kPaymentFrequency);
}

void WLease::PopupPPY_MouseEnter(CFPopupPeriods* control)
{
    SetHelpTag(control, "Select the payment frequency");
}

void WLease::PopupCPY_Change(CFPopupPeriods* control)
{
    if (!document_->doingupdate() && !showingStoredCode_) {
        const std::int32_t code = showingStoredPair_
            ? control->ValueSet()
            : CheckTValueCompatibilityCPY(control->ValueSet());
        if (code != control->ValueSet()) {
            // The choice was refused: the pop-up shows the code that stays
            // (its own change report of this selection is no new choice),
            // and the lease is as it was, so it is neither recalculated nor
            // marked modified.
            {
                const LeaseWindowDocument::UpdateScope showing(*document_);
                control->SetValue(code);
            }
            UpdateCanvasTValueCompatibility();
            return;
        }
        ClearResults();
        lease().value[LeaseSlot::kCompounding] = code;
        ListInfoRates();
        if (InputFilled())
            CalculateLease();
        SetDirty(true);
    }
    UpdateCanvasTValueCompatibility();
}

void WLease::PopupPPY_Change(CFPopupPeriods* control)
{
    // The default row shown for a stored code no row has is no choice.
    if (showingStoredCode_) {
        UpdateCanvasTValueCompatibility();
        return;
    }
    // A stored code shown while the window is filled (defaults, a document
    // read) is taken without the question: the activation that follows
    // judges the pair and adjusts it, so a question here would be asked
    // twice, or answered Cancel only to be overruled.
    if (showingStoredPair_) {
        TakePaymentFrequency(control, kAllowed);
        return;
    }
    // The choice takes effect once the question, if any, is answered.
    CheckTValueCompatibilityPPY(control->ValueSet(),
                                [self = QPointer<WLease>(this), control](std::int32_t answer) {
                                    if (self)
                                        self->TakePaymentFrequency(control, answer);
                                });
}

void WLease::TakePaymentFrequency(CFPopupPeriods* control, std::int32_t answer)
{
    CFLeaseRecord& record = lease();
    switch (answer) {
    case kCompoundingReplaced: {
        const std::int32_t compounding = WholeNumber(record.value[LeaseSlot::kCompounding]);
        {
            // Not a choice of the user's: the compounding pop-up only shows
            // the code the check stored.
            const LeaseWindowDocument::UpdateScope showing(*document_);
            PopupCPY()->SetValue(compounding);
        }
        PopupCPY()->setValueSet(compounding);
        record.value[LeaseSlot::kPaymentsPerYear] = control->ValueSet();
        break;
    }
    case kCancelled: {
        // The frequency before comes back and nothing else happens: the
        // lease is as it was, so it is neither recalculated nor marked
        // modified.
        const std::int32_t payments = WholeNumber(record.value[LeaseSlot::kPaymentsPerYear]);
        {
            // Putting the frequency before back is no new choice to check.
            const QSignalBlocker restoring(control);
            control->SetValue(payments);
        }
        control->setValueSet(payments);
        UpdateCanvasTValueCompatibility();
        return;
    }
    default:
        record.value[LeaseSlot::kPaymentsPerYear] = control->ValueSet();
        break;
    }
    BevelButtonResult(0)->SetCaption(QString::fromStdString(ResultButtons::PeriodicPaymentCaption(
        WholeNumber(record.value[LeaseSlot::kPaymentsPerYear]))));
    ClearResults();
    // A frequency the window is being filled with (a document read, a new
    // document's defaults) starts no calculation of a half-filled window:
    // the fill asks for the one calculation once every field holds its
    // value. Calculated here, a document whose payments come out negative
    // gave its warning twice, the first time before its window showed,
    // where the window system left the keyboard with the window.
    if (InputFilled() && !showingStoredPair_)
        CalculateLease();
    else
        ListInfoDates();
    SetDirty(true);
    UpdateCanvasTValueCompatibility();
}

void WLease::CheckUSRule_Action(QCheckBox* control)
{
    if (control->isHidden())
        return;
    lease().valid[LeaseSlot::kUSRule] = control->isChecked();
    lease().unreadable[LeaseSlot::kUSRule] = false;
    // The compute options' line beside the button, and the details' rows,
    // say whether the US rule holds: they follow the box at once.
    ListInfoGeneralOptions();
    if (InputFilled())
        CalculateLease();
    SetDirty(true);
}

// ---- The compounding list of a compute method --------------------------------------

void WLease::SetupPopupCPY(std::int32_t computeMethod)
{
    QCheckBox* usRule = CheckUSRule();
    usRule->hide();
    const std::optional<std::int32_t> list =
        CodedLists::CompoundingListForComputeMethod(computeMethod);
    if (!list)
        return; // the caption, list and help tag of the method before stay
    const bool dayCount = computeMethod == kSimpleInterest || computeMethod == kUSRuleMethod;
    LabelLeaseCPY()->setText(dayCount ? QStringLiteral("Day count period:")
                                      : QStringLiteral("Compounding period:"));
    PopupCPY()->Setup(*list);
    SetHelpTag(PopupCPY(),
               dayCount ? "Select the day count interval"
                        : "Select the frequency of interest compounding");
    if (computeMethod == kSimpleInterest) {
        usRule->show();
        // The stored flag shown, which is no click of the user's.
        const QSignalBlocker quiet(usRule);
        usRule->setChecked(lease().valid[LeaseSlot::kUSRule]);
    }
}

void WLease::SetCPYIndex(std::int32_t compounding)
{
    // The rows of the monthly-based and weekly-based frequencies after the
    // first; every other frequency selects the first row.
    static constexpr std::int32_t kRowCodes[] = {2, 4, 6, 12, 24, 26, 52};
    int row = 0;
    for (int k = 0; k < static_cast<int>(std::size(kRowCodes)); ++k) {
        if (kRowCodes[k] == compounding)
            row = k + 1;
    }
    if (row < PopupCPY()->count())
        PopupCPY()->setCurrentIndex(row);
}

// ---- The TValue modes' frequency rules ------------------------------------------------

std::int32_t WLease::CheckTValueCompatibilityCPY(std::int32_t compounding)
{
    const CFLeaseRecord& record = lease();
    const std::int32_t current = WholeNumber(record.value[LeaseSlot::kCompounding]);
    const std::int32_t payments = WholeNumber(record.value[LeaseSlot::kPaymentsPerYear]);
    const std::int32_t method = WholeNumber(record.value[LeaseSlot::kComputeMethod]);
    // A payment frequency no row shows cannot be named in the alert; it is
    // told as unknown instead of judged.
    if (!LeaseCodes::IsKnownPaymentsPerYear(payments))
        return compounding;
    if (const auto alert = MTValue::AlertForNewCPY(compounding, payments, method)) {
        MAlerts::Presenter().ShowAlert(*alert, this);
        return current;
    }
    return compounding;
}

void WLease::CheckTValueCompatibilityPPY(std::int32_t paymentsPerYear,
                                         std::function<void(std::int32_t)> answered)
{
    CFLeaseRecord& record = lease();
    const std::int32_t compounding = WholeNumber(record.value[LeaseSlot::kCompounding]);
    const std::int32_t method = WholeNumber(record.value[LeaseSlot::kComputeMethod]);
    // Nor is a compounding no row shows judged with the new frequency.
    if (!LeaseCodes::IsKnownCompounding(method, compounding)) {
        answered(kAllowed);
        return;
    }
    const auto alert = MTValue::AlertForNewPPY(compounding, paymentsPerYear, method);
    if (!alert) {
        answered(kAllowed);
        return;
    }
    MAlerts::Presenter().ShowAlert(*alert, this,
                                   [self = QPointer<WLease>(this), compounding, paymentsPerYear,
                                    method, answered = std::move(answered)](AlertButton button) {
                                       if (!self)
                                           return;
                                       if (button != AlertButton::Action) {
                                           answered(kCancelled);
                                           return;
                                       }
                                       self->lease().value[LeaseSlot::kCompounding] =
                                           MTValue::CompatibleCPY(compounding, paymentsPerYear,
                                                                  method);
                                       answered(kCompoundingReplaced);
                                   });
}

std::int32_t WLease::CheckTValueCompatibilityCM()
{
    // Nothing calls it: the activation carries the compute method's check out.
    return 0;
}

void WLease::UpdateCanvasTValueCompatibility()
{
    const CFLeaseRecord& record = lease();
    const std::int32_t method = WholeNumber(record.value[LeaseSlot::kComputeMethod]);
    // A lease holding a code the calculation does not know is not
    // calculated, and a mark would judge a pair it cannot name. A window
    // not yet filled holds no lease of the user's and keeps its design.
    const bool unknown = showsLease_ && LeaseCodes::UnknownSetting(record).has_value();
    const bool refused = !unknown && !MTValue::IsTValueComputeMethod(method) &&
        !MTValue::IsCPYCompatibleWithPPY(WholeNumber(record.value[LeaseSlot::kCompounding]),
                                         WholeNumber(record.value[LeaseSlot::kPaymentsPerYear]));
    CanvasTValueCompatibility()->setVisible(refused);
}
