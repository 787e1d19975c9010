#include "ui/controls/EditDateField.h"

#include "core/dates/LeadingNumber.h"
#include "core/dates/MDates.h"
#include "core/dates/MDatesSystemFormat.h"
#include "ui/controls/SystemBeep.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

constexpr double kSecondsPerDay = 86400.0;

// A part with more significant digits than this cannot be read as a 32-bit
// number; such a text is never taken as a date.
constexpr qsizetype kMaxSignificantDigits = 9;

const QString kDay = QStringLiteral("dd");
const QString kMonth = QStringLiteral("mm");
const QString kYear = QStringLiteral("yyyy");

QString SystemSeparator()
{
    return QString::fromStdString(MDates::gSystemDateFields[0]);
}

QString SystemFieldName(int place)
{
    return QString::fromStdString(MDates::gSystemDateFields[place]);
}

// Only digits, and few enough of them to be read as a 32-bit number.
bool IsReadablePart(QStringView part)
{
    qsizetype significant = 0;
    for (const QChar c : part) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        if (significant > 0 || c != QLatin1Char('0'))
            ++significant;
    }
    return significant <= kMaxSignificantDigits;
}

// The day that holds the given seconds; dates before 1904 count back from
// their day, not toward day 0. Nothing when it does not fit a day number
// (the calendar arithmetic holds such days at the ends of the range).
std::optional<std::int32_t> DayOfSeconds(double seconds)
{
    const double day = std::floor(seconds / kSecondsPerDay);
    if (!(day > std::numeric_limits<std::int32_t>::min() &&
          day < std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(day);
}

struct Ymd
{
    std::int32_t day = 0;
    std::int32_t month = 0;
    std::int32_t year = 0;
};

// Reads the part named name from the slashed text into ymd; true when its
// value lies outside the range a typed part may have.
bool PartOutOfRange(const std::string& slashed, const QString& name, Ymd& ymd)
{
    if (name == kDay) {
        ymd.day = MDates::DayFromSystemDateString(slashed);
        return ymd.day < 1 || ymd.day > 31;
    }
    if (name == kMonth) {
        ymd.month = MDates::MonthFromSystemDateString(slashed);
        return ymd.month < 1 || ymd.month > 12;
    }
    if (name == kYear) {
        ymd.year = MDates::YearFomSystemDateString(slashed);
        return ymd.year < 1904 || ymd.year > 9999;
    }
    return false;
}

enum class LastPart { NotYetADate, Error, CalendarTest };

// Judges the last part of a three-part text, read into ymd by its name.
LastPart JudgeLastPart(const std::string& slashed, const QString& name, Ymd& ymd)
{
    if (name == kDay) {
        ymd.day = MDates::DayFromSystemDateString(slashed);
        return ymd.day > 31 ? LastPart::Error
            : ymd.day < 1   ? LastPart::NotYetADate
                            : LastPart::CalendarTest;
    }
    if (name == kMonth) {
        ymd.month = MDates::MonthFromSystemDateString(slashed);
        return ymd.month > 12 ? LastPart::Error
            : ymd.month < 1   ? LastPart::NotYetADate
                              : LastPart::CalendarTest;
    }
    if (name == kYear) {
        // The year has no upper bound here: a year typed in full is judged
        // by the limits.
        ymd.year = MDates::YearFomSystemDateString(slashed);
        return ymd.year < 1000 ? LastPart::NotYetADate : LastPart::CalendarTest;
    }
    return LastPart::NotYetADate;
}

// A blank: a space of any width (the no-break ones included) or a tab; a
// line end is none.
bool IsBlank(QChar c)
{
    return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
}

// The text without the blanks before and after it.
QStringView WithoutBlanksAround(QStringView text)
{
    while (!text.isEmpty() && IsBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && IsBlank(text.back()))
        text.chop(1);
    return text;
}

// The limit of a date text day/month/year, in this fixed order.
std::int32_t DayOfDateString(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('/'));
    const auto part = [&parts](int i) {
        return i < parts.size() ? LeadingNumber::ReadWhole(parts[i].toStdString()) : 0;
    };
    const double noon = MDates::SecondsFromDayMonthYear(part(0), part(1), part(2));
    return DayOfSeconds(noon).value_or(noon < 0 ? std::numeric_limits<std::int32_t>::min()
                                                : std::numeric_limits<std::int32_t>::max());
}

} // namespace

EditDateField::EditDateField(QWidget* parent) : EntryField(parent) {}

QString EditDateField::Period() const
{
    return QStringLiteral(".");
}
QString EditDateField::Dash() const
{
    return QStringLiteral("-");
}
QString EditDateField::Slash() const
{
    return QStringLiteral("/");
}

QString EditDateField::TypedCharacters() const
{
    return ZeroToNine() + Slash() + Dash() + Period() + SystemSeparator();
}

QString EditDateField::SlashedText(const QString& text) const
{
    QString slashed = text;
    slashed.replace(Dash(), Slash());
    slashed.replace(Period(), Slash());
    const QString separator = SystemSeparator();
    if (!separator.isEmpty())
        slashed.replace(separator, Slash());
    return slashed;
}

QString EditDateField::DateText(const QString& text) const
{
    // Blanks before a date and after it are no part of it. Where the system
    // separates the parts with a blank, a blank after the first or the
    // second part is the separator being typed, and is kept until the last
    // part follows.
    const QStringView trimmed = WithoutBlanksAround(text);
    QString date = trimmed.toString();
    const QString separator = SystemSeparator();
    const QStringView after =
        QStringView(text).sliced(trimmed.data() - text.data() + trimmed.size());
    if (!date.isEmpty() && SlashedText(date).count(Slash()) < 2 && !separator.isEmpty() &&
        after.startsWith(separator))
        date += separator;
    return date;
}

bool EditDateField::KeyDown(const QString& key)
{
    const QString accepted = TypedCharacters() + EditingKeys();
    for (const QChar c : key) {
        if (!accepted.contains(c)) {
            SystemBeep::Beep();
            return true;
        }
    }
    return false;
}

void EditDateField::ValidateText()
{
    MDates::SystemFormat();
    const QString names[3] = {SystemFieldName(1), SystemFieldName(2), SystemFieldName(3)};

    setTextColor(QColor::fromRgb(kTextColor));
    setBackgroundColor(QColor::fromRgb(kValidBackground));

    const QString text = DateText(this->text());
    IsEmpty = text.isEmpty();
    const QString slashed = SlashedText(text);
    const std::string slashedUtf8 = slashed.toStdString();

    IsValid = false;
    IsValidDate = false;
    bool error = false;
    Ymd ymd;
    const QStringList parts = slashed.isEmpty() ? QStringList() : slashed.split(Slash());
    // Only the parts that are judged must be readable numbers: a text of one
    // part is not yet a date, and of two parts only the first is judged, so a
    // part still being typed never shows an error before its separator.
    const qsizetype judged = parts.size() == 2 ? 1 : (parts.size() == 3 ? 3 : 0);
    bool readable = true;
    for (qsizetype i = 0; i < judged; ++i)
        readable = readable && IsReadablePart(parts[i]);

    bool calendarTest = false;
    if (parts.size() >= 4 || !readable) {
        error = true;
    } else if (parts.size() == 2) {
        error = PartOutOfRange(slashedUtf8, names[0], ymd);
    } else if (parts.size() == 3) {
        error = PartOutOfRange(slashedUtf8, names[0], ymd);
        error = PartOutOfRange(slashedUtf8, names[1], ymd) || error;
        switch (JudgeLastPart(slashedUtf8, names[2], ymd)) {
        case LastPart::Error:
            error = true;
            break;
        case LastPart::CalendarTest:
            calendarTest = true;
            break;
        case LastPart::NotYetADate:
            break;
        }
    }

    std::int32_t day = 0;
    if (calendarTest) {
        std::optional<std::int32_t> noonDay;
        if (MDates::IsValidDateForDayMonthYear(ymd.day, ymd.month, ymd.year))
            noonDay = DayOfSeconds(MDates::SecondsFromDayMonthYear(ymd.day, ymd.month, ymd.year));
        if (noonDay) {
            day = *noonDay;
            IsValidDate = true;
            if (MinimumDay <= day && day <= MaximumDay)
                IsValid = true;
            else
                error = true;
        } else {
            error = true;
        }
    }

    if (IsValidDate) {
        DayNumber = day;
        Seconds = DayNumber * kSecondsPerDay;
        const bool within = MinimumDay <= DayNumber && DayNumber <= MaximumDay;
        setBackgroundColor(QColor::fromRgb(within ? kValidBackground : kErrorBackground));
    } else if (error) {
        setBackgroundColor(QColor::fromRgb(kErrorBackground));
    }
    if (IsEmpty)
        setBackgroundColor(QColor::fromRgb(kEmptyBackground));
}

bool EditDateField::PasteTextOK(const QString& pasted, bool replacesSelection) const
{
    // A pasted date is judged, and measured, without the blanks around it.
    const QString text = WithoutBlanksAround(pasted).toString();
    const QString typed = TypedCharacters();
    for (const QChar c : text) {
        if (!typed.contains(c))
            return false;
    }
    const QString slashed = SlashedText(text);
    const QStringList parts = slashed.split(Slash());
    if (parts.size() != 3)
        return false;
    for (const QString& part : parts) {
        if (!IsReadablePart(part))
            return false;
    }
    const std::string slashedUtf8 = slashed.toStdString();
    const std::int32_t day = MDates::DayFromSystemDateString(slashedUtf8);
    const std::int32_t month = MDates::MonthFromSystemDateString(slashedUtf8);
    const std::int32_t year = MDates::YearFomSystemDateString(slashedUtf8);
    if (!MDates::IsValidDateForDayMonthYear(day, month, year))
        return false;
    const auto dayNumber = DayOfSeconds(MDates::SecondsFromDayMonthYear(day, month, year));
    if (!dayNumber || *dayNumber < MinimumDay || *dayNumber > MaximumDay)
        return false;
    // The pasted date goes into an empty field, or replaces the whole text
    // when that text is exactly as long as the date; never a part of it.
    const QString current = this->text();
    if (current.isEmpty())
        return true;
    const auto characters = [](const QString& t) {
        return WithoutBlanksAround(t).toString().toUcs4().size();
    };
    return replacesSelection && selectionStart() == 0 && selectionLength() == current.size() &&
        characters(current) == characters(text);
}

void EditDateField::PropertiesDaynumber(bool visible, std::int32_t minDay, std::int32_t maxDay)
{
    setVisible(visible);
    MinimumDay = minDay;
    MinimumSeconds = minDay * kSecondsPerDay;
    MinimumString = QString::fromStdString(MDates::DateStringFromSeconds(MinimumSeconds));
    MaximumDay = maxDay;
    MaximumSeconds = maxDay * kSecondsPerDay;
    MaximumString = QString::fromStdString(MDates::DateStringFromSeconds(MaximumSeconds));
}

void EditDateField::PropertiesDateString(bool visible, const QString& minString,
                                         const QString& maxString)
{
    setVisible(visible);
    MinimumDay = DayOfDateString(minString);
    MinimumSeconds = MinimumDay * kSecondsPerDay;
    MinimumString = QString::fromStdString(MDates::DateStringFromSeconds(MinimumSeconds));
    MaximumDay = DayOfDateString(maxString);
    MaximumSeconds = MaximumDay * kSecondsPerDay;
    MaximumString = QString::fromStdString(MDates::DateStringFromSeconds(MaximumSeconds));
}

void EditDateField::SelectDay()
{
    SelectPart(kDay);
}
void EditDateField::SelectMonth()
{
    SelectPart(kMonth);
}
void EditDateField::SelectYear()
{
    SelectPart(kYear);
}

void EditDateField::SelectPart(const QString& name)
{
    // Only the system separator divides the text here.
    const QString separator = SystemSeparator();
    const QString text = this->text();
    int place = 0;
    for (int i = 1; i <= 3 && place == 0; ++i) {
        if (SystemFieldName(i) == name)
            place = i;
    }
    const QStringList parts = separator.isEmpty() ? QStringList {text} : text.split(separator);
    if (place == 0 || place > parts.size()) {
        setSelection(0, 0);
        return;
    }
    qsizetype start = 0;
    for (int i = 1; i < place; ++i)
        start += parts[i - 1].size() + separator.size();
    setSelection(static_cast<int>(start), static_cast<int>(parts[place - 1].size()));
}
