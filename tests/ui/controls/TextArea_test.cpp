// The text area keeps its limit however text arrives, and tells its owner
// of every change once the text keeps it.
#include "ui/controls/TextArea.h"

#include "support/DropToMove.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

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
