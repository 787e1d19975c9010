#include "ui/controls/UserCharacters.h"

#include <QTextBoundaryFinder>

namespace UserCharacters {

qsizetype Count(QStringView text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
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

qsizetype Room(QStringView text, qsizetype from, qsizetype to, qsizetype limit)
{
    QString left = text.left(from).toString();
    left += text.mid(to);
    return limit - Count(left);
}

} // namespace UserCharacters
