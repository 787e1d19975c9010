// The text area keeps its limit however text arrives, and tells its owner
// of every change once the text keeps it.
#include "ui/controls/TextArea.h"

#include "support/DropToMove.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

TEST(TextArea, TypedPastedAndSetTextKeepTheLimit)
{
    TextArea area;
    area.SetLimitText(10);
    area.show();
    area.setFocus();
    QTest::keyClicks(&area, "abcdefghijkl");
    EXPECT_EQ(area.Text(), "abcdefghij");

    // A paste in the middle loses the end of what was pasted.
    area.SetText("abcdefgh");
    QTextCursor cursor = area.textCursor();
    cursor.setPosition(4);
    area.setTextCursor(cursor);
    QGuiApplication::clipboard()->setText("XYZW");
    area.paste();
    EXPECT_EQ(area.Text(), "abcdXYefgh");

    area.SetText(QString(30, QLatin1Char('x')));
    EXPECT_EQ(area.Text().length(), 10);
}

TEST(TextArea, APasteThatDoesNotFitIsUndoneWhole)
{
    TextArea area;
    area.SetLimitText(5);
    area.insertPlainText("abc");
    area.moveCursor(QTextCursor::End);
    QGuiApplication::clipboard()->setText("defgh");
    area.paste();
    EXPECT_EQ(area.Text(), "abcde");
    area.undo();
    EXPECT_EQ(area.Text(), "abc");
}

TEST(TextArea, CountsCharactersAsTheUserSeesThemAndNeverSplitsOne)
{
    // Each is one character on screen, spelt with two to four UTF-16 units.
    const QString face = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString thumb = QString::fromUtf8("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD"); // with a skin tone
    const QString flag = QString::fromUtf8("\xF0\x9F\x87\xBA\xF0\x9F\x87\xB8");
    const QString accented = QString::fromUtf8("e\xCC\x81"); // e and a combining accent
    TextArea area;
    area.SetLimitText(4);
    area.insertPlainText("abc" + face);
    EXPECT_EQ(area.Text(), "abc" + face);
    EXPECT_EQ(area.Length(), 4);

    area.clear();
    area.insertPlainText(face + thumb + flag + accented + "z");
    EXPECT_EQ(area.Text(), face + thumb + flag + accented);

    // What does not fit is cut by whole characters, typed, pasted or put in.
    area.SetText("ab");
    area.moveCursor(QTextCursor::End);
    QGuiApplication::clipboard()->setText(thumb + flag + face);
    area.paste();
    EXPECT_EQ(area.Text(), "ab" + thumb + flag);
    area.setFocus();
    QTest::sendKeyEvent(QTest::Press, &area, Qt::Key_unknown, face, Qt::NoModifier);
    EXPECT_EQ(area.Text(), "ab" + thumb + flag);
    area.SetText("abc" + flag + flag);
    EXPECT_EQ(area.Text(), "abc" + flag);

    // A character that joins the last one adds none: the full area takes it,
    // typed or pasted, and still refuses one of its own.
    area.SetText("abce");
    area.moveCursor(QTextCursor::End);
    QTest::sendKeyEvent(QTest::Press, &area, Qt::Key_unknown, QString(QChar(0x0301)),
                        Qt::NoModifier);
    EXPECT_EQ(area.Text(), "abc" + accented);
    QGuiApplication::clipboard()->setText(QString::fromUtf8("\xF0\x9F\x8F\xBD")); // a skin tone
    area.SetText("abc" + thumb.left(2));
    area.moveCursor(QTextCursor::End);
    area.paste();
    EXPECT_EQ(area.Text(), "abc" + thumb);
    QTest::sendKeyEvent(QTest::Press, &area, Qt::Key_unknown, QStringLiteral("z"), Qt::NoModifier);
    EXPECT_EQ(area.Text(), "abc" + thumb);
}

TEST(TextArea, ADropThatDoesNotGoInWholeIsACopy)
{
    // Text dragged to be moved: cut to what fits it is copied, and the source
    // keeps it; with no room it is refused.
    const struct
    {
        int room;
        QString added;
        Qt::DropAction answer;
    } drops[] = {
        {20, QStringLiteral("Hello World"), Qt::MoveAction},
        {5, QStringLiteral("Hello"), Qt::CopyAction},
        {0, QString(), Qt::IgnoreAction},
    };
    for (const auto& drop : drops) {
        SCOPED_TRACE(drop.room);
        TextArea area;
        area.SetLimitText(55);
        area.SetText(QString(55 - drop.room, QLatin1Char('-')));
        area.show();
        EXPECT_EQ(DropToMove::Drop(*area.viewport(), QStringLiteral("Hello World")), drop.answer);
        EXPECT_EQ(area.Text().remove(QLatin1Char('-')), drop.added);
    }
}

TEST(TextArea, EveryWayInLeavesOutWhatADocumentDoesNotKeep)
{
    // Line ends and tabs are kept (a line end as the area's own); control
    // characters, U+FFFE, U+FFFF and half a surrogate pair are not.
    const QString typed = QString::fromUtf8("N\x01O\x02P\xEF\xBF\xBF\tQ\r\nR") + QChar(0xDC00);
    const QString kept = QStringLiteral("NOP\tQ\nR");
    const struct
    {
        const char* way;
        std::function<void(TextArea&)> put;
    } ways[] = {
        {"Ctrl+V",
         [&typed](TextArea& area) {
             QGuiApplication::clipboard()->setText(typed);
             QTest::keyClick(&area, Qt::Key_V, Qt::ControlModifier);
         }},
        {"a key's text",
         [&typed](TextArea& area) {
             QTest::sendKeyEvent(QTest::Press, &area, Qt::Key_N, typed, Qt::NoModifier);
         }},
        {"an input method",
         [&typed](TextArea& area) {
             QInputMethodEvent input;
             input.setCommitString(typed);
             QApplication::sendEvent(&area, &input);
         }},
        {"code", [&typed](TextArea& area) { area.SetText(typed); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        TextArea area;
        area.SetLimitText(250);
        area.show();
        area.setFocus();
        way.put(area);
        EXPECT_EQ(area.Text(), kept);
    }

    // A paste is one edit: Undo takes it back whole.
    TextArea area;
    area.insertPlainText("ab");
    area.moveCursor(QTextCursor::End);
    QGuiApplication::clipboard()->setText(typed);
    area.paste();
    EXPECT_EQ(area.Text(), "ab" + kept);
    area.undo();
    EXPECT_EQ(area.Text(), "ab");
}

TEST(TextArea, OneChangePerEditAndNoLimitWithZero)
{
    TextArea area;
    QSignalSpy changes(&area, &TextArea::TextChange);
    area.SetText(QString(300, QLatin1Char('y')));
    EXPECT_EQ(area.Text().length(), 300);
    area.SetLimitText(250); // cuts the text held
    EXPECT_EQ(area.Text().length(), 250);
    changes.clear();
    area.insertPlainText("zz");
    EXPECT_EQ(area.Text().length(), 250);
    EXPECT_EQ(changes.count(), 1);
}

namespace {

// Clipboard data that another program changes while it is read: each reading
// (of its formats or of its data) answers the next of its states, and the
// last one from then on. A state is a text, or no text: nothing at all, as
// when the program that held the clipboard has gone.
class ChangingData : public QMimeData
{
public:
    explicit ChangingData(std::vector<std::optional<QString>> states) : states_(std::move(states))
    {}

    QStringList formats() const override
    {
        return Next() ? QStringList {QStringLiteral("text/plain")} : QStringList();
    }

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType) const override
    {
        const std::optional<QString> state = Next();
        if (!state || !mimeType.startsWith(QLatin1String("text/plain")))
            return {};
        return *state;
    }

private:
    std::optional<QString> Next() const
    {
        const std::optional<QString> state = states_[read_];
        read_ = std::min(read_ + 1, states_.size() - 1);
        return state;
    }

    std::vector<std::optional<QString>> states_;
    mutable std::size_t read_ = 0;
};

} // namespace

// The note is plain text: a paste takes only the text of what is on the
// clipboard, read once, and hands the clipboard's own data to nothing else.
// Data without text, or that loses or gains its text while it is read, is
// no crash and puts nothing into the note that it could not take.
TEST(TextArea, APasteTakesOnlyTheTextItReadOnce)
{
    const QString late = QString::fromUtf8("late\x01") + QString(40, QLatin1Char('z'));
    const struct
    {
        const char* clipboard;
        std::function<QMimeData*()> data;
        QString held; // the note after the paste
    } pastes[] = {
        {"a picture, no text",
         [] {
             auto* picture = new QMimeData;
             picture->setData(QStringLiteral("image/png"), QByteArray("\x89PNG\r\n"));
             return picture;
         },
         QStringLiteral("note")},
        {"no data at all: its owner has gone",
         [] { return new ChangingData({std::nullopt}); }, QStringLiteral("note")},
        {"text that goes while it is read",
         [] { return new ChangingData({QStringLiteral("abc"), std::nullopt}); },
         QStringLiteral("noteabc")},
        {"text that comes once the paste found none",
         [&late] { return new ChangingData({std::nullopt, std::nullopt, late}); },
         QStringLiteral("note")},
    };
    for (const auto& paste : pastes) {
        SCOPED_TRACE(paste.clipboard);
        TextArea area;
        area.SetLimitText(14);
        area.SetText(QStringLiteral("note"));
        area.show();
        area.setFocus();
        area.moveCursor(QTextCursor::End);
        QGuiApplication::clipboard()->setMimeData(paste.data()); // owned by the clipboard
        QTest::keyClick(&area, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(area.Text(), paste.held);
    }

    // Data without text is nothing to paste: Edit > Paste is not offered.
    TextArea area;
    auto* picture = new QMimeData;
    picture->setData(QStringLiteral("image/png"), QByteArray("\x89PNG\r\n"));
    QGuiApplication::clipboard()->setMimeData(picture);
    EXPECT_FALSE(area.canPaste());
    QGuiApplication::clipboard()->setText(QStringLiteral("text"));
    EXPECT_TRUE(area.canPaste());
}
