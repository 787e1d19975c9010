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

// The longest leading part of `inserted`, by its whole characters, that may
// replace the code units [from, to) of the text so that the text holds at most
// `limit` characters. The text is judged as it would be after the insertion:
// a combining accent, a skin tone or a joiner that joins the character beside
// it adds no character, and goes in where the text is full.
QString Fitting(QStringView text, qsizetype from, qsizetype to, const QString& inserted,
                qsizetype limit);

} // namespace UserCharacters
