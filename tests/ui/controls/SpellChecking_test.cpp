// Spell checking while typing: a dictionary of our own making knows some
// words; the highlighter underlines the others and changes no character; a
// missing dictionary marks nothing and says nothing; the text area raises no
// change for redrawn marks.
#include "ui/controls/SpellChecker.h"
#include "ui/controls/SpellHighlighter.h"
#include "ui/controls/TextArea.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace {

void Write(const QString& path, const QByteArray& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// A folder holding the dictionary "xx_TEST": five words, UTF-8.
class SmallDictionary : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Write(folder.filePath("xx_TEST.aff"), "SET UTF-8\n");
        Write(folder.filePath("xx_TEST.dic"), "5\nlease\npayment\nnote\nthe\nrésumé\n");
        checker = SpellChecker::Open({missing.path(), folder.path()}, QStringLiteral("xx_TEST"));
        ASSERT_NE(checker, nullptr);
    }

    // The stretches of the first block drawn as unknown words: start, length.
    static std::vector<std::pair<int, int>> Marked(const QTextDocument& document)
    {
        std::vector<std::pair<int, int>> marked;
        for (const QTextLayout::FormatRange& range : document.firstBlock().layout()->formats()) {
            if (range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
                marked.emplace_back(range.start, range.length);
        }
        return marked;
    }

    QTemporaryDir missing; // holds no dictionary
    QTemporaryDir folder;
    std::unique_ptr<SpellChecker> checker;
};

} // namespace

TEST_F(SmallDictionary, KnowsItsWordsAndNoOthers)
{
    for (const char* word : {"lease", "payment", "Lease", "résumé"})
        EXPECT_TRUE(checker->IsKnown(QString::fromUtf8(word))) << word;
    for (const char* word : {"leese", "paymnet", "cat"})
        EXPECT_FALSE(checker->IsKnown(QString::fromUtf8(word))) << word;
}

TEST_F(SmallDictionary, AMissingDictionaryOpensNothing)
{
    EXPECT_EQ(SpellChecker::Open({missing.path()}, QStringLiteral("xx_TEST")), nullptr);
    EXPECT_EQ(SpellChecker::Open({folder.path()}, QStringLiteral("yy_NONE")), nullptr);
    EXPECT_EQ(SpellChecker::Open({folder.path()}, QString()), nullptr);
    // The word list alone is no dictionary.
    QFile::remove(folder.filePath("xx_TEST.aff"));
    EXPECT_EQ(SpellChecker::Open({folder.path()}, QStringLiteral("xx_TEST")), nullptr);
}

TEST_F(SmallDictionary, UnknownWordsAreUnderlinedAndTheTextStaysAsTyped)
{
    const QString text = QStringLiteral("the leese note, 1,234 paymnet x2");
    QTextDocument document(text);
    document.clearUndoRedoStacks();
    SpellHighlighter highlighter(&document, checker.get());
    highlighter.rehighlight();
    const std::vector<std::pair<int, int>> expected = {{4, 5}, {22, 7}};
    EXPECT_EQ(Marked(document), expected);
    // Marks are no edit: the text is the same and there is nothing to undo.
    EXPECT_EQ(document.toPlainText(), text);
    EXPECT_FALSE(document.isUndoAvailable());
}

TEST_F(SmallDictionary, WithoutADictionaryNothingIsMarked)
{
    QTextDocument document(QStringLiteral("leese paymnet"));
    SpellHighlighter highlighter(&document, nullptr);
    highlighter.rehighlight();
    EXPECT_TRUE(Marked(document).empty());
}

TEST(TextAreaSpelling, RedrawnMarksRaiseNoChange)
{
    TextArea area;
    area.SetLimitText(250);
    area.SetSpellChecking(true);
    EXPECT_TRUE(area.SpellChecking());
    QSignalSpy changes(&area, &TextArea::TextChange);
    area.SetText(QStringLiteral("Teh lease notte"));
    QCoreApplication::processEvents(); // the first marking is done later
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(area.Text(), QStringLiteral("Teh lease notte"));
    area.SetSpellChecking(false);
    EXPECT_FALSE(area.SpellChecking());
    QCoreApplication::processEvents();
    EXPECT_EQ(changes.count(), 1);
}
