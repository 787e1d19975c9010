#pragma once
// Text counted as its reader sees it: in the characters that are drawn and
// that the caret steps over (grapheme clusters), so that an emoji, a flag,
// an emoji with its skin tone or a letter with a combining accent each count
// one, where UTF-16 code units would count two or more.
#include <QStringView>

namespace UserCharacters {

// How many characters the text holds.
qsizetype Count(QStringView text);

// The code unit where the first `characters` characters of the text end; the
// text's length when it holds no more.
qsizetype End(QStringView text, qsizetype characters);

// The first boundary between characters at or after the code unit `at`.
qsizetype BoundaryFrom(QStringView text, qsizetype at);

} // namespace UserCharacters
