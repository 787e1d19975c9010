#pragma once
// Text counted as its reader sees it: in the characters that are drawn and
// that the caret steps over (grapheme clusters), so that an emoji, a flag,
// an emoji with its skin tone or a letter with a combining accent each count
// one, where UTF-16 code units would count two or more.
#include <QString>
#include <QStringView>

namespace UserCharacters {

// How many characters the text holds.
qsizetype Count(QStringView text);

// The code unit where the first `characters` characters of the text end; the
// text's length when it holds no more.
qsizetype End(QStringView text, qsizetype characters);

// The first boundary between characters at or after the code unit `at`.
qsizetype BoundaryFrom(QStringView text, qsizetype at);

// The first `characters` characters of the text (none for 0 or fewer).
QString Leading(const QString& text, qsizetype characters);

// How many characters may still go in over the code units [from, to) of the
// text, which are replaced, so that it holds at most `limit` (fewer than none
// when it holds more already).
qsizetype Room(QStringView text, qsizetype from, qsizetype to, qsizetype limit);

} // namespace UserCharacters
