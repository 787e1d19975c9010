/*
 * Reads and judges one number written with the system's separators. Typed characters pass
 * KeyAccepted one by one before they reach the text, and pasted text passes the coarser
 * PasteTextOK; neither looks at the size of the number. After a change ValidateText parses the
 * whole text with ReadNumber and sets IsValid, IsEmpty and the colours. Value and Precision are
 * written only for a valid text, so they still hold the previous number while IsValid is false.
 */
#include "ui/controls/EditNumberField.h"

#include "core/dates/MNumberFormatting.h"
#include "core/dates/NumberPattern.h"
#include "ui/controls/SystemBeep.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

// The longest clipboard text that may be pasted.
constexpr int kMaxPasteLength = 16;

bool IsAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

std::int32_t WholeNumber(double value)
{
    // Toward minus infinity, so that every negative minimum admits the sign.
    const double whole = std::floor(value);
    // The negated comparison also catches NaN, which fails every comparison; converting NaN or an
    // out-of-range double to an integer is undefined.
    if (!(whole > std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    if (whole > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(whole);
}

// The number of a text written with the system's separators: a leading minus
// sign, digits with thousands separators anywhere among them, and at most one
// decimal separator followed by digits only. A lone sign or separator reads
// as 0. Any other text is no number.
std::optional<double> ReadNumber(const QString& text, const QString& decSep, const QString& thouSep)
{
    if (text.size() == 1 && (text == decSep || text == thouSep || text == QLatin1String("-")))
        return 0.0;
    // With equal separators the character can only be read as the decimal one.
    const bool grouping = !thouSep.isEmpty() && thouSep != decSep;
    // Collects the number in the plain form from_chars reads whatever the locale: with a comma as
    // decimal and a point as thousands separator, "-1.234,5" becomes "-1234.5".
    std::string digits;
    qsizetype i = 0;
    if (text.startsWith(QLatin1Char('-'))) {
        digits += '-';
        ++i;
    }
    bool anyDigit = false;
    bool inFraction = false;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (IsAsciiDigit(c)) {
            digits += static_cast<char>(c.unicode());
            anyDigit = true;
            ++i;
        } else if (!inFraction && !decSep.isEmpty() &&
                   QStringView(text).mid(i).startsWith(decSep)) {
            digits += '.';
            // From here on both separator branches are closed, so in "1.5.2" the second point ends
            // in the refusal below.
            inFraction = true;
            i += decSep.size();
        } else if (!inFraction && grouping && QStringView(text).mid(i).startsWith(thouSep)) {
            i += thouSep.size();
        } else {
            return std::nullopt;
        }
    }
    // Catches texts such as a sign followed by a separator, which are longer than the lone
    // characters answered with 0 above.
    if (!anyDigit)
        return std::nullopt;
    double value = 0;
    const char* first = digits.data();
    const char* last = first + digits.size();
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::fixed);
    // from_chars leaves value untouched when the result is out of range, so it has to be set here.
    // A 1 followed by 400 zeros has its first nonzero digit before any point and becomes infinity;
    // a point followed by 400 zeros and a 1 becomes 0.
    if (error == std::errc::result_out_of_range) {
        // Far too many digits: beyond every limit, or (all behind the
        // separator) indistinguishable from zero.
        const bool huge = digits.find_first_of("123456789") < digits.find('.');
        value = huge ? std::numeric_limits<double>::infinity() : 0.0;
        if (digits.front() == '-')
            value = -value;
    } else if (error != std::errc() || end != last) {
        return std::nullopt;
    }
    return value + 0.0; // no negative zero
}

} // namespace

EditNumberField::EditNumberField(QWidget* parent) : EntryField(parent) {}

QString EditNumberField::DecimalSeparator() const
{
    return QString::fromStdString(MNumberFormatting::gDecSep);
}

QString EditNumberField::ThousandsSeparator() const
{
    return QString::fromStdString(MNumberFormatting::gThouSep);
}

QString EditNumberField::MinusSign() const
{
    return QStringLiteral("-");
}

bool EditNumberField::Negative(std::int32_t n) const
{
    return n < 0;
}

void EditNumberField::Properties(bool visible, bool isInteger, double minimum, double maximum,
                                 std::int32_t type)
{
    setVisible(visible);
    IsInteger = isInteger;
    Minimum = minimum;
    Maximum = maximum;
    Type = type;
}

void EditNumberField::Properties(bool visible)
{
    setVisible(visible);
}

void EditNumberField::MinMax(double minimum, double maximum)
{
    Minimum = minimum;
    Maximum = maximum;
}

bool EditNumberField::ThousandsSeparatorAllowed() const
{
    // A thousands separator is of use only from four digits on: a maximum of 1000 admits it,
    // limits of -999 and 999 do not.
    return Minimum < -999 || Maximum > 999;
}

bool EditNumberField::MinusAllowed() const
{
    // A minimum of -0.25 is rounded down to -1 and admits the sign; 0.5 becomes 0 and does not.
    return Negative(WholeNumber(Minimum));
}

bool EditNumberField::KeyAccepted(QChar key, const QString& text, int start, int length) const
{
    // The key will replace the selection, so a separator or sign inside it does not count as
    // already present: in "1.5" with ".5" selected, the point may be typed again.
    const QString selected = text.mid(start, length);
    QString accepted = ZeroToNine() + EditingKeys();
    const QString decSep = DecimalSeparator();
    if (!IsInteger && !decSep.isEmpty() && (!text.contains(decSep) || selected.contains(decSep)))
        accepted += decSep;
    const QString minus = MinusSign();
    if (QString(key) == minus && MinusAllowed() && start == 0 &&
        (!text.contains(minus) || selected.contains(minus)))
        accepted += minus;
    if (ThousandsSeparatorAllowed())
        accepted += ThousandsSeparator();
    return accepted.contains(key);
}

// Returns true when the key is refused, and the caller must then keep it from the line edit. An
// input method may commit several characters at once, and one bad character refuses them all: for
// "1.2.3" the second point is judged against "1.2", not against the text still in the field.
bool EditNumberField::KeyDown(const QString& key)
{
    // Each character is judged as if the ones before it had been typed.
    QString text = this->text();
    int start = InsertionStart();
    int length = InsertionLength();
    for (const QChar c : key) {
        if (!KeyAccepted(c, text, start, length)) {
            SystemBeep::Beep();
            return true;
        }
        // Editing keys insert nothing, so they leave the simulated text and caret as they are.
        if (!EditingKeys().contains(c)) {
            text.replace(start, length, c);
            ++start;
            length = 0;
        }
    }
    return false;
}

// Judges only the pasted text, not what it becomes together with the text around it; ValidateText
// does that once it is in.
bool EditNumberField::PasteTextOK(const QString& text, bool /*replacesSelection*/) const
{
    if (text.size() > kMaxPasteLength)
        return false;
    QString allowed = ZeroToNine();
    const QString decSep = DecimalSeparator();
    if (!IsInteger)
        allowed += decSep;
    if (MinusAllowed())
        allowed += MinusSign();
    if (ThousandsSeparatorAllowed())
        allowed += ThousandsSeparator();
    for (const QChar c : text) {
        if (!allowed.contains(c))
            return false;
    }
    // No sign gives -1 and a leading sign gives 0, so both pass.
    const qsizetype minusAt = text.indexOf(MinusSign());
    if (minusAt > 0)
        return false;
    // An empty separator would match at every position, so it is not counted.
    return decSep.isEmpty() || text.count(decSep) <= 1;
}

void EditNumberField::ValidateText()
{
    const QString text = this->text();
    const QString decSep = DecimalSeparator();
    const QString thouSep = ThousandsSeparator();
    const QString minus = MinusSign();

    // Starts from valid, and the checks below only ever withdraw that.
    IsValid = true;
    setTextColor(QColor::fromRgb(kTextColor));
    setBackgroundColor(QColor::fromRgb(kValidBackground));

    IsEmpty = text.isEmpty();
    std::optional<double> number;
    if (IsEmpty) {
        IsValid = false;
    } else {
        number = ReadNumber(text, decSep, thouSep);
        if (!number) {
            // Not a well-formed number (a second decimal separator, a stray
            // character): never read as a part of it.
            IsValid = false;
            setBackgroundColor(QColor::fromRgb(kErrorBackground));
        } else {
            if (*number < Minimum) {
                IsValid = false;
                // A zero below the minimum is invalid but not coloured as an error, since it may
                // be the start of a longer number: with a minimum of 0.1, "0" and "0." come before
                // "0.5".
                if (*number != 0)
                    setBackgroundColor(QColor::fromRgb(kErrorBackground));
            }
            if (*number > Maximum) {
                IsValid = false;
                setBackgroundColor(QColor::fromRgb(kErrorBackground));
            }
        }
        // KeyAccepted lets a digit be typed in front of an existing sign, which turns "-5" into
        // "1-5"; that is caught here, with a beep.
        if (text.indexOf(minus) > 0) {
            SystemBeep::Beep();
            IsValid = false;
            setBackgroundColor(QColor::fromRgb(kErrorBackground));
        }
    }
    // ReadNumber gives 0 for a lone sign or separator, which may lie within the limits, so the
    // text is made invalid here without the error colour.
    if (text.size() == 1 && (text == decSep || text == thouSep || text == minus))
        IsValid = false;
    // number holds a value here, because an empty or unreadable text has already cleared IsValid.
    if (IsValid) {
        Value = *number;
        Precision = MNumberFormatting::PrecisionInput(text.toStdString());
    }
    // Comes last, so that the empty colour replaces the valid one set at the start.
    if (IsEmpty)
        setBackgroundColor(QColor::fromRgb(kEmptyBackground));
}

QString EditNumberField::LimitString(double limit, const char* fractionPattern) const
{
    // Infinity equals its own floor, so without the isfinite test it would count as whole. A limit
    // of 1000 is whole; 0.5 takes the caller's fraction pattern.
    const bool whole = std::isfinite(limit) && std::floor(limit) == limit;
    const char* pattern = !whole             ? fractionPattern
        : MNumberFormatting::gSameDecThouSep ? "-#"
                                             : "-#,#";
    const NumberPattern::NumberFormat format {MNumberFormatting::gDecSep,
                                              MNumberFormatting::gThouSep};
    return QString::fromStdString(NumberPattern::Format(limit, pattern, format));
}

QString EditNumberField::MinimumString() const
{
    return LimitString(Minimum, "-#.######");
}

QString EditNumberField::MaximumString() const
{
    return LimitString(Maximum, "-#.#");
}
