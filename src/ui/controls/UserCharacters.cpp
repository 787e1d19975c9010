/*
 * Finds the boundaries between characters with Qt's grapheme finder. Offsets are UTF-16 code units
 * and lengths are characters; End turns a length into an offset. Fitting counts the joined text
 * for each candidate, since the counts of separate pieces don't add up where characters join.
 */
#include "ui/controls/UserCharacters.h"

#include <QTextBoundaryFinder>

namespace UserCharacters {

qsizetype Count(QStringView text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    // The finder starts at 0 and gives -1 past the end, so each boundary found closes one
    // character and an empty text counts 0.
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

qsizetype End(QStringView text, qsizetype characters)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (qsizetype k = 0; k < characters; ++k) {
        const qsizetype next = finder.toNextBoundary();
        if (next < 0)
            break;
        end = next;
    }
    return end;
}

qsizetype BoundaryFrom(QStringView text, qsizetype at)
{
    if (at <= 0)
        return 0;
    if (at >= text.size())
        return text.size();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    // In an e followed by a combining accent, code unit 1 is no boundary and the result is 2.
    finder.setPosition(at);
    if (finder.isAtBoundary())
        return at;
    const qsizetype next = finder.toNextBoundary();
    return next < 0 ? text.size() : next;
}

QString Leading(const QString& text, qsizetype characters)
{
    return characters <= 0 ? QString() : text.left(End(text, characters));
}

QString Fitting(QStringView text, qsizetype from, qsizetype to, const QString& inserted,
                qsizetype limit)
{
    const QStringView left = text.left(from);
    const QStringView right = text.mid(to);
    const auto countWith = [left, right](QStringView part) {
        QString whole;
        whole.reserve(left.size() + part.size() + right.size());
        whole += left;
        whole += part;
        whole += right;
        return Count(whole);
    };
    if (countWith(inserted) <= limit)
        return inserted;
    // Joined on either side, n characters of the insertion add from n - 2 to
    // n characters to the text beside them: the longest part that fits has
    // from `room` to `room` + 2 characters, and `room` always fits.
    const qsizetype room = limit - Count(left) - Count(right);
    // With a limit of 10 and 6 + 3 characters kept, room is 1 and parts of 3, 2 and 1 characters
    // are tried; the first that fits is the longest. With room below -1 nothing is tried and the
    // result is empty.
    for (qsizetype characters = room + 2; characters > 0 && characters >= room; --characters) {
        const QStringView part = QStringView(inserted).left(End(inserted, characters));
        if (countWith(part) <= limit)
            return part.toString();
    }
    return {};
}

} // namespace UserCharacters
