#pragma once
// Spell checking while typing: underlines the words of a text document that
// the spell checker does not know, with the desktop's spell-check underline.
// The marks are drawn over the text and never change a character of it;
// without a checker (no dictionary installed) nothing is marked.
#include <QSyntaxHighlighter>

class SpellChecker;

class SpellHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT
public:
    SpellHighlighter(QTextDocument* document, const SpellChecker* checker);

    // How an unknown word is marked.
    static QTextCharFormat UnknownWordFormat();

protected:
    void highlightBlock(const QString& text) override;

private:
    const SpellChecker* checker_;
};
