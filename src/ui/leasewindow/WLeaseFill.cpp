// Filling the lease window: a new document from the user's settings, and a
// document that was just read from its lease. Both leave the window handing
// its inputs to the normal input handling, and remember the settings the
// next activation compares, so that the first activation finds nothing
// changed.
#include "ui/leasewindow/WLease.h"

#include "core/cashflow/PrintSelections.h"
#include "core/cashflow/SettingsGlobals.h"
#include "core/dates/MDates.h"
#include "core/dates/MDatesDocument.h"
#include "core/dates/MDatesSystemFormat.h"
#include "core/dates/MNumberFormatting.h"
#include "lease/model/DocumentSlots.h"
#include "lease/model/LeaseCodes.h"
#include "lease/model/MMinMax.h"
#include "lease/model/WholeNumber.h"
#include "ui/controls/CFPopupPeriods.h"
#include "ui/controls/EditDateField.h"
#include "ui/controls/EditNumberField.h"
#include "ui/controls/EditTextField.h"
#include "ui/controls/TextArea.h"
#include "ui/leasewindow/LeaseWindowDocument.h"

#include <QCheckBox>

#include <utility>

namespace {

using DocumentSlots::kFirstDay;
using DocumentSlots::kLastDay;

constexpr double kMaximumPayments = 720;
constexpr std::int32_t kAmountKind = 1;
constexpr std::int32_t kCountKind = 2;
// The legacy document version that stores a deferment instead of a first
// payment date.
constexpr std::int32_t kDefermentVersion = 100;

QString ScreenDate(double daynumber)
{
    return QString::fromStdString(MDates::DateStringFromDaynumber(WholeNumber(daynumber)));
}

QString Formatted(double value, std::int32_t decimals)
{
    return QString::fromStdString(MNumberFormatting::FormatDoubleWP(value, decimals));
}

// The rate field takes the focus with the caret after its text. While the
// window is not yet active the focus arrives only with the activation, which
// is no focus change of the field's own: the field holds the focus already.
void GiveTheFocus(EditNumberField* field)
{
    field->setCursorPosition(static_cast<int>(field->text().size()));
    field->setFocus();
    field->HasFocus = true;
}

} // namespace

void WLease::SetDefaultValues()
{
    // Filled as the user would fill it: every control's own change handling
    // runs.
    const SettingsSnapshot settings = MGlobalsAndConstants::CurrentSettings();
    const std::int32_t today = MDates::gToday;
    LeaseWindowDocument::PrintDefaults print;
    for (std::size_t item = 0; item < print.print.size(); ++item) {
        print.print[item] = MPrinting::gPrint[item];
        print.text[item] = MPrinting::gPrintString[item];
    }
    document_->SetDefaultValues(settings, today, print);

    // The lease keeps the settings' codes; a code no row shows stays until
    // the user picks a row.
    SetupPopupCPY(settings.computeMethod);
    ShowStoredFrequency(
        PopupCPY(), settings.compounding,
        LeaseCodes::IsKnownCompounding(settings.computeMethod, settings.compounding));
    ShowStoredFrequency(PopupPPY(), settings.paymentsPerYear,
                        LeaseCodes::IsKnownPaymentsPerYear(settings.paymentsPerYear));

    EditLeaseDate()->setText(ScreenDate(today));
    EditLeaseFirstPmtDate()->setText(ScreenDate(today));
    EditLeasePoints()->setText(Formatted(0, 0));
    GiveTheFocus(EditLeaseRate());

    CheckPrintTitle()->setChecked(print.print[LeasePrintItem::kTitle]);
    EditPrintTitle()->setText(QString::fromStdString(print.text[LeasePrintItem::kTitle]));
    CheckPrintDate()->setChecked(print.print[LeasePrintItem::kDate]);
    EditPrintDate()->setText(ScreenDate(today));
    CheckPrintRate()->setChecked(print.print[LeasePrintItem::kRate]);
    CheckPrintAmortization()->setChecked(print.print[LeasePrintItem::kAmortization]);
    CheckPrintDetails()->setChecked(print.print[LeasePrintItem::kDetails]);
    CheckPrintPreparedBy()->setChecked(print.print[LeasePrintItem::kPreparedBy]);
    EditPrintBy()->setText(QString::fromStdString(print.text[LeasePrintItem::kPreparedBy]));
    CheckPrintPreparedFor()->setChecked(print.print[LeasePrintItem::kPreparedFor]);
    EditPrintFor()->setText(QString::fromStdString(print.text[LeasePrintItem::kPreparedFor]));
    CheckPrintNote()->setChecked(print.print[LeasePrintItem::kNote]);
    EditPrintNote()->SetText(QString::fromStdString(print.text[LeasePrintItem::kNote]));

    // The compute options in words and the options' rows show from the
    // start, as after a document is read: a window that opens behind a
    // dialog is not activated until the dialog is answered, and would show
    // the label's design text meanwhile.
    ListInfoGeneralOptions();
    ListInfoPaymentOptions();

    document_->RememberSettings(MDates::gSystemFormat, MNumberFormatting::gDecSep);
    showsLease_ = true;
    TellUnknownSetting();
}

void WLease::UpdateRead()
{
    // The print page's fields hold only so many characters, and their change
    // handlers store what they hold: the lease keeps the texts as read, so
    // that saving an unchanged document never shortens a longer one. The
    // text stored changes only once the user edits its field.
    const auto readTexts = lease().printingstring;
    const CFLeaseRecord asRead = lease();
    {
        const LeaseWindowDocument::UpdateScope filling(*document_);
        // The read options' minimums judge the read amount and number of
        // payments as they arrive.
        EditLeasePmts()->Properties(true, true, MinimumNumberOfPayments(), kMaximumPayments,
                                    kCountKind);
        EditLeaseAmount()->Properties(true, false, MinimumLeaseAmount(),
                                      MMinMax::AppMaximumAmount(), kAmountKind);

        const CFLeaseRecord& record = lease();
        const auto shown = [&record](std::size_t slot, const QString& text) {
            return record.valid[slot] ? text : QString();
        };
        EditLeaseRate()->setText(shown(LeaseSlot::kRate, PercentageText(LeaseSlot::kRate)));
        EditLeaseAmount()->setText(
            shown(LeaseSlot::kAmount,
                  Formatted(record.value[LeaseSlot::kAmount], document_->AmountDecimals())));
        EditLeasePmts()->setText(
            shown(LeaseSlot::kPayments, Formatted(record.value[LeaseSlot::kPayments], 0)));
        EditLeasePoints()->setText(shown(LeaseSlot::kPoints, PercentageText(LeaseSlot::kPoints)));
        // The lease date's handler keeps no ranges while the fields are
        // filled: the first payment date is judged against the lease date
        // read, or against none when it holds no date, not against the one
        // the window showed before. The first payment date bounds the lease
        // date again as it is filled.
        EditLeaseDate()->PropertiesDaynumber(true, kFirstDay, kLastDay);
        EditLeaseDate()->setText(
            shown(LeaseSlot::kLeaseDate, ScreenDate(record.value[LeaseSlot::kLeaseDate])));
        EditLeaseFirstPmtDate()->PropertiesDaynumber(
            true, EditLeaseDate()->IsValid ? EditLeaseDate()->DayNumber : kFirstDay, kLastDay);
        QString firstPayment = shown(LeaseSlot::kFirstPaymentDate,
                                     ScreenDate(record.value[LeaseSlot::kFirstPaymentDate]));
        if (!record.valid[LeaseSlot::kFirstPaymentDate] &&
            document_->bindocversion == kDefermentVersion && record.valid[LeaseSlot::kLeaseDate])
            firstPayment = ScreenDate(
                document_->DeferFirstPayment(WholeNumber(record.value[LeaseSlot::kDeferment])));
        EditLeaseFirstPmtDate()->setText(firstPayment);

        GiveTheFocus(EditLeaseRate());

        // The codes stay as read, also one no row shows.
        const std::int32_t method = WholeNumber(record.value[LeaseSlot::kComputeMethod]);
        const std::int32_t compounding = WholeNumber(record.value[LeaseSlot::kCompounding]);
        const std::int32_t payments = WholeNumber(record.value[LeaseSlot::kPaymentsPerYear]);
        SetupPopupCPY(method);
        ShowStoredFrequency(PopupCPY(), compounding,
                            LeaseCodes::IsKnownCompounding(method, compounding));
        ShowStoredFrequency(PopupPPY(), payments, LeaseCodes::IsKnownPaymentsPerYear(payments));

        CheckPrintTitle()->setChecked(record.printit[LeasePrintItem::kTitle]);
        EditPrintTitle()->setText(
            QString::fromStdString(record.printingstring[LeasePrintItem::kTitle]));
        CheckPrintDate()->setChecked(record.printit[LeasePrintItem::kDate]);
        // A print date read that the field cannot show leaves no date the
        // field held before in its place, which would then be printed.
        if (record.valid[LeaseSlot::kPrintDate])
            EditPrintDate()->setText(ScreenDate(record.value[LeaseSlot::kPrintDate]));
        else if (record.unreadable[LeaseSlot::kPrintDate])
            EditPrintDate()->clear();
        CheckPrintPreparedBy()->setChecked(record.printit[LeasePrintItem::kPreparedBy]);
        EditPrintBy()->setText(
            QString::fromStdString(record.printingstring[LeasePrintItem::kPreparedBy]));
        CheckPrintPreparedFor()->setChecked(record.printit[LeasePrintItem::kPreparedFor]);
        EditPrintFor()->setText(
            QString::fromStdString(record.printingstring[LeasePrintItem::kPreparedFor]));
        CheckPrintNote()->setChecked(record.printit[LeasePrintItem::kNote]);
        EditPrintNote()->SetText(
            QString::fromStdString(record.printingstring[LeasePrintItem::kNote]));
        CheckPrintRate()->setChecked(record.printit[LeasePrintItem::kRate]);
        CheckPrintAmortization()->setChecked(record.printit[LeasePrintItem::kAmortization]);
        CheckPrintDetails()->setChecked(record.printit[LeasePrintItem::kDetails]);
        lease().printingstring = readTexts;

        ListInfoGeneralOptions();
        ListInfoPaymentOptions();
    }
    // While the fields were filled, the amount's handler stored nothing: the
    // lease amount keeps the value read, with all its decimals, so a save
    // keeps it. The count's handler stored no count the read options'
    // minimum refuses: the lease takes the count its field shows when the
    // field finds it valid; a count the field refuses stays as read.
    if (EditLeasePmts()->IsValid)
        document_->StoreFieldValue(LeaseSlot::kPayments, true, EditLeasePmts()->Value,
                                   std::nullopt);
    // A number its field refuses (beyond the field's limits) stays in the
    // lease as read, not as an empty field: the lease gives no figure and
    // says which field, and a save keeps the number.
    for (const std::size_t slot :
         {LeaseSlot::kRate, LeaseSlot::kAmount, LeaseSlot::kPoints, LeaseSlot::kPayments}) {
        if (asRead.valid[slot] && !lease().valid[slot]) {
            lease().valid[slot] = true;
            lease().value[slot] = asRead.value[slot];
        }
    }
    // A date read stays as read: the fields of the first payment and print
    // dates store what they show, and a date they refuse (a year before
    // 1904 or beyond 9999, fields that carry over) would leave the lease
    // without it, so that a save dropped or rewrote it. The lease date's
    // field stores nothing while it is filled; these now keep theirs the
    // same way, until the user types another.
    for (const std::size_t slot : {LeaseSlot::kFirstPaymentDate, LeaseSlot::kPrintDate}) {
        if (asRead.valid[slot]) {
            lease().valid[slot] = true;
            lease().value[slot] = asRead.value[slot];
        }
    }
    // Filling a field is no change of the user's: what was read as no value
    // stays marked so.
    for (std::size_t slot = 0; slot < LeaseSlot::kCount; ++slot)
        lease().unreadable[slot] = lease().unreadable[slot] || asRead.unreadable[slot];
    // A date the lease holds that its field does not take (a year the field
    // cannot read, a day beyond its limits) is marked where it shows, as a
    // number beyond its field's limits is, also where the field would take
    // its text for one still being typed.
    for (const auto& [field, slot] :
         {std::pair {EditLeaseDate(), LeaseSlot::kLeaseDate},
          std::pair {EditLeaseFirstPmtDate(), LeaseSlot::kFirstPaymentDate}}) {
        if (lease().valid[slot] && !field->IsValid && !field->IsEmpty)
            field->SignalError();
    }
    InputChanged();
    SetCashFlowValues();
    UpdateOptionButtons();
    document_->RememberSettings(MDates::gSystemFormat, MNumberFormatting::gDecSep);
    SetDirty(false);
    showsLease_ = true;
    TellUnknownSetting();
}
