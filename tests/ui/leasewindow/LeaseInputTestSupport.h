#pragma once
// Helpers of the tests that type leases into a window and save and open its
// documents: the screen formats the texts are written in, access to the
// window's own operations, and typing into and leaving its fields.
#include "LeaseWindowTestSupport.h"

#include "core/dates/MDates.h"
#include "core/dates/MDatesDocument.h"
#include "core/dates/MDatesSystemFormat.h"
#include "core/dates/MNumberFormatting.h"
#include "core/dates/NumberPattern.h"
#include "lease/model/CFLeaseRecord.h"
#include "ui/controls/ControlTimer.h"
#include "ui/controls/EditDateField.h"
#include "ui/controls/EditNumberField.h"
#include "ui/leasewindow/LeaseWindowDocument.h"

#include <QApplication>
#include <QTest>

#include <array>
#include <memory>
#include <optional>
#include <string>

// Lets test failures show texts as texts.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

// Day-month-year dates with "/", "." as the decimal and "," as the thousands
// separator while it lives; the formats in force before come back after.
class ScreenFormats
{
public:
    ScreenFormats()
        : shortDate_(MDates::CurrentSystemShortDate()),
          systemFormat_(MDates::gSystemFormat),
          dateFields_(MDates::gSystemDateFields),
          numberFormat_(NumberPattern::UserNumberFormat()),
          decSep_(MNumberFormatting::gDecSep),
          thouSep_(MNumberFormatting::gThouSep)
    {
        Use("02/01/1904", "dd/MM/yyyy");
        UseNumbers(".", ",");
    }
    ~ScreenFormats()
    {
        MDates::SetSystemShortDate(shortDate_);
        MDates::gSystemFormat = systemFormat_;
        MDates::gSystemDateFields = dateFields_;
        NumberPattern::SetUserNumberFormat(numberFormat_);
        MNumberFormatting::gDecSep = decSep_;
        MNumberFormatting::gThouSep = thouSep_;
    }
    ScreenFormats(const ScreenFormats&) = delete;
    ScreenFormats& operator=(const ScreenFormats&) = delete;

    // Another short-date order, as the system would report it.
    static void Use(const char* probeText, const char* pattern)
    {
        MDates::SetSystemShortDate({probeText, pattern});
        MDates::gSystemFormat = MDates::SystemFormat();
    }
    // Other number separators, as the system would report them.
    static void UseNumbers(const char* decimal, const char* thousands)
    {
        NumberPattern::SetUserNumberFormat({decimal, thousands});
        MNumberFormatting::SetDecSep();
    }

private:
    MDates::SystemShortDate shortDate_;
    std::string systemFormat_;
    std::array<std::string, 4> dateFields_;
    NumberPattern::NumberFormat numberFormat_;
    std::string decSep_;
    std::string thouSep_;
};

// The window's own operations, as the code that calls them uses them.
struct WLeaseInputProbe
{
    static void InputChanged(WLease& w) { w.InputChanged(); }
    static bool InputFilled(WLease& w) { return w.InputFilled(); }
    static void SaveChanges(WLease& w, bool saveAs) { w.SaveChanges(saveAs); }
    // The answer the close event hands on: whether the window stays. The
    // recording presenters answer at once, so it is there on return.
    static bool CancelClose(WLease& w, bool quitting)
    {
        std::optional<bool> keeps;
        w.Event_CancelClose(quitting, [&keeps](bool keep) { keeps = keep; });
        EXPECT_TRUE(keeps.has_value());
        return keeps.value_or(true);
    }
    static void DoDefermentClick(WLease& w) { w.DoDefermentClick(); }
    static bool EnterCurrentDate(WLease& w) { return w.EditEnterCurrentDate_Action(); }
    static bool Clear(WLease& w) { return w.EditClear_Action(); }
    static void SetDateContents(WLease& w, std::int32_t field, const QString& text, bool select)
    {
        w.SetDateContents(field, text, select);
    }
    static void ResetInputDate(WLease& w) { w.ResetInputDate(); }
    static void ResetInputValues(WLease& w) { w.ResetInputValues(); }
    static void UpdateAmountsRounding(WLease& w) { w.UpdateAmountsRounding(); }
    static void UpdatePercentagesRounding(WLease& w) { w.UpdatePercentagesRounding(); }
    static void SetEditLeaseAmountProperties(WLease& w) { w.SetEditLeaseAmountProperties(); }
    static void SetEditLeasePmtsProperties(WLease& w) { w.SetEditLeasePmtsProperties(); }
    static bool GetDocFileLocked(WLease& w) { return w.GetDocFileLocked(); }
    static bool Export(WLease& w) { return w.FileExport_Action(); }
    static bool SaveAsPallard(WLease& w) { return w.FileSaveAsPallard_Action(); }
    // The title without the modified mark.
    static QString Title(const WLease& w) { return w.DocumentTitle(); }
};

namespace LeaseInputTest {

// The window of a new document, shown and active, as the shell opens one.
inline std::unique_ptr<WLease> NewDocumentWindow(QMenuBar* bar = nullptr)
{
    auto window = std::make_unique<WLease>(bar);
    window->ShowMe(QStringLiteral("untitled"));
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    return window;
}

inline QString ScreenDate(std::int32_t day, std::int32_t month, std::int32_t year)
{
    return QString::fromStdString(
        MDates::DateStringFromDaynumber(MDates::DaynumberFromDayMonthYear(day, month, year)));
}

inline std::int32_t Day(std::int32_t day, std::int32_t month, std::int32_t year)
{
    return MDates::DaynumberFromDayMonthYear(day, month, year);
}

// Gives the field the focus and replaces its text by typing, as a user
// does; an empty text erases it.
inline void TypeInto(EntryField* field, const QString& text)
{
    field->setFocus(Qt::TabFocusReason);
    field->selectAll();
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    else
        QTest::keyClicks(field, text);
}

// Takes the focus away from whatever field has it.
inline void LeaveField()
{
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
}

// The calculation timer's period has passed.
inline void FireTimer(WLease& window)
{
    emit window.TimerCalculateInput()->Action();
}

// A fixed residual of `amount`, as the residual sheet's OK leaves it.
inline void TakeFixedResidual(WLease& window, double amount)
{
    CFResidual& residual = window.lease().options.residual;
    residual.payments = 1;
    residual.type = CFResidual::kFixedAmount;
    residual.amt = amount;
    residual.amtvalid = true;
    residual.amtprecision = 2;
    window.UpdatePaymentOption(4);
}

} // namespace LeaseInputTest
