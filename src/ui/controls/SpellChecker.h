#pragma once
// SpellChecker: whether a word is spelled right, by one of the desktop's
// Hunspell dictionaries. The one place where Kestrane uses Hunspell.
#include <QString>
#include <QStringList>

#include <memory>

class Hunspell;

class SpellChecker
{
public:
    // The dictionary "<language>.aff" with "<language>.dic" (language as
    // "en_US") from the first folder that holds both; none when no folder does.
    static std::unique_ptr<SpellChecker> Open(const QStringList& folders, const QString& language);

    // The dictionary of the user's language, else of US English, from the
    // desktop's dictionary folders, opened at the first call and kept; none
    // when neither is installed.
    static const SpellChecker* ForUser();

    ~SpellChecker();
    SpellChecker(const SpellChecker&) = delete;
    SpellChecker& operator=(const SpellChecker&) = delete;

    // True when the dictionary knows the word, and for a word the
    // dictionary's character set cannot write.
    bool IsKnown(const QString& word) const;

private:
    explicit SpellChecker(std::unique_ptr<Hunspell> hunspell);

    std::unique_ptr<Hunspell> hunspell_;
    bool utf8_ = true;
};
