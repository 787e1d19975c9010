/*
 * Cuts each block of text at its word boundaries and underlines the stretches the checker rejects.
 * Qt calls highlightBlock again for a block whose text changed, and each call works from that
 * block's text alone. IsWord sifts out spaces, punctuation and anything with a digit before the
 * checker is asked.
 */
#include "ui/controls/SpellHighlighter.h"

#include "ui/controls/SpellChecker.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

// Words are checked; numbers, and words with digits in them, are not.
bool IsWord(QStringView text)
{
    const bool letters =
        std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
    const bool digits = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    return letters && !digits;
}

} // namespace

SpellHighlighter::SpellHighlighter(QTextDocument* document, const SpellChecker* checker)
    : QSyntaxHighlighter(document), checker_(checker)
{}

QTextCharFormat SpellHighlighter::UnknownWordFormat()
{
    QTextCharFormat format;
    format.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    format.setUnderlineColor(Qt::red);
    return format;
}

void SpellHighlighter::highlightBlock(const QString& text)
{
    if (!checker_)
        return;
    const QTextCharFormat unknown = UnknownWordFormat();
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
    qsizetype start = 0;
    while (start >= 0 && start < text.size()) {
        const qsizetype end = words.toNextBoundary();
        if (end < 0)
            break;
        // The stretch up to a boundary that ends an item is a word.
        const bool endsWord = words.boundaryReasons() & QTextBoundaryFinder::EndOfItem;
        // In "teh cat" the boundaries after the start are 3, 4 and 7: "teh" (0 to 3) and "cat" (4
        // to 7) end an item, the space between them does not.
        const QString word = text.mid(start, end - start);
        if (endsWord && IsWord(word) && !checker_->IsKnown(word))
            setFormat(static_cast<int>(start), static_cast<int>(end - start), unknown);
        start = end;
    }
}
