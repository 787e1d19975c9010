/*
 * Finds a Hunspell dictionary on disk and asks it about single words. ForUser searches the
 * desktop's folders through Open, first for the system locale and then for the fallback language,
 * and keeps the outcome. IsKnown hands each word over in the dictionary's own encoding, using the
 * UTF-8 test the constructor made once.
 */
#include "ui/controls/SpellChecker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QStringEncoder>

#include <hunspell.hxx>

namespace {

constexpr char kFallbackLanguage[] = "en_US";

// Where the desktop keeps its Hunspell dictionaries.
QStringList DictionaryFolders()
{
    QStringList folders;
    for (const QString& data :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders << QDir(data).filePath(QStringLiteral("hunspell"));
    const QString system = QStringLiteral("/usr/share/hunspell");
    // The standard locations often hold this folder already; the test keeps it from being searched
    // twice.
    if (!folders.contains(system))
        folders << system;
    return folders;
}

} // namespace

SpellChecker::SpellChecker(std::unique_ptr<Hunspell> hunspell) : hunspell_(std::move(hunspell))
{
    utf8_ = QString::fromStdString(hunspell_->get_dict_encoding())
                .compare(QStringLiteral("UTF-8"), Qt::CaseInsensitive) == 0;
}

SpellChecker::~SpellChecker() = default;

std::unique_ptr<SpellChecker> SpellChecker::Open(const QStringList& folders,
                                                 const QString& language)
{
    if (language.isEmpty())
        return nullptr;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        const QString affix = dir.filePath(language + QStringLiteral(".aff"));
        const QString words = dir.filePath(language + QStringLiteral(".dic"));
        // Regular files only: a pipe in their place would keep the reader waiting.
        if (!QFileInfo(affix).isFile() || !QFileInfo(words).isFile())
            continue;
        auto hunspell = std::make_unique<Hunspell>(QFile::encodeName(affix).constData(),
                                                   QFile::encodeName(words).constData());
        // The constructor is private, so make_unique could not reach it.
        return std::unique_ptr<SpellChecker>(new SpellChecker(std::move(hunspell)));
    }
    return nullptr;
}

const SpellChecker* SpellChecker::ForUser()
{
    // Set up once, even when several threads call. A failed search is kept too, so a dictionary
    // installed later is not picked up until the next run. The static keeps ownership; callers
    // must not delete the pointer.
    static const std::unique_ptr<SpellChecker> checker = [] {
        const QStringList folders = DictionaryFolders();
        std::unique_ptr<SpellChecker> opened = Open(folders, QLocale::system().name());
        return opened ? std::move(opened) : Open(folders, QString::fromLatin1(kFallbackLanguage));
    }();
    return checker.get();
}

bool SpellChecker::IsKnown(const QString& word) const
{
    if (utf8_)
        return hunspell_->spell(word.toStdString());
    // Older dictionaries are written in a single-byte character set.
    QStringEncoder encoder(hunspell_->get_dict_encoding().c_str());
    if (!encoder.isValid())
        return true;
    const QByteArray bytes = encoder.encode(word);
    // A Cyrillic word cannot be written in ISO-8859-1, for example; answering true keeps it from
    // being reported as misspelled.
    if (encoder.hasError())
        return true;
    return hunspell_->spell(bytes.toStdString());
}
