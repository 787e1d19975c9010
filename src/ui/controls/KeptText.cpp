#include "ui/controls/KeptText.h"

#include "core/plist/PlistCharacter.h"

namespace KeptText {
namespace {

// Calls `each` with every character of the text and the code units that spell
// it; half a surrogate pair comes as its own unit, which is no character.
template <class Each> void ForEachCharacter(const QString& text, Each each)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text.at(i);
        if (unit.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            each(QChar::surrogateToUcs4(unit, text.at(i + 1)), QStringView(text).mid(i, 2));
            ++i;
        } else {
            each(char32_t {unit.unicode()}, QStringView(text).mid(i, 1));
        }
    }
}

} // namespace

QString Kept(const QString& text)
{
    if (IsKept(text))
        return text;
    QString kept;
    kept.reserve(text.size());
    ForEachCharacter(text, [&kept](char32_t character, QStringView units) {
        if (PlistCharacter::IsKept(character))
            kept += units;
    });
    return kept;
}

bool IsKept(const QString& text)
{
    bool kept = true;
    ForEachCharacter(text, [&kept](char32_t character, QStringView) {
        kept = kept && PlistCharacter::IsKept(character);
    });
    return kept;
}

QString OneLine(const QString& text)
{
    QString line = Kept(text);
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (QChar& unit : line) {
        switch (unit.unicode()) {
        case u'\t':
        case u'\n':
        case u'\r':
        case QChar::LineSeparator:
        case QChar::ParagraphSeparator:
            unit = QLatin1Char(' ');
            break;
        default:
            break;
        }
    }
    return line;
}

} // namespace KeptText
