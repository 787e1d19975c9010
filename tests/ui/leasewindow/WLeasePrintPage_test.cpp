// The "Info && Print" page: every edit goes into the lease's print items or
// its print date and marks the document modified without touching the
// results; the note counts the characters left; the print date shows in
// canonical form once left; and what the page shows is what is printed,
// exported and saved.
#include "MenuWindowTestSupport.h"

#include "core/plist/plist.h"
#include "ui/controls/EditDateField.h"
#include "ui/controls/EditTextField.h"
#include "ui/controls/SpellChecker.h"
#include "ui/controls/TextArea.h"
#include "ui/leasewindow/LeaseWindowDocument.h"

#include <QCheckBox>
#include <QLabel>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using LeaseInputTest::Day;
using LeaseInputTest::ScreenDate;
using LeaseInputTest::TypeInto;

class LeaseWindowPrintPage : public MenuWindowTest
{
protected:
    void SetUp() override
    {
        MenuWindowTest::SetUp();
        Choose("ViewInfoPrint");
    }

    // Gives a text field the focus and replaces its text, as typing does
    // (also with characters the test keyboard has no key for).
    static void TypeText(QLineEdit* field, const QString& text)
    {
        field->setFocus(Qt::TabFocusReason);
        field->selectAll();
        field->insert(text);
    }

    // The note's counter as it reads.
    QString Counter() const { return window->LabelNoteCharsLeft()->text(); }

    // Types into the note at its end, as a user does.
    void TypeIntoNote(const QString& text)
    {
        TextArea* note = window->EditPrintNote();
        note->setFocus(Qt::TabFocusReason);
        note->moveCursor(QTextCursor::End);
        QTest::keyClicks(note, text);
    }
    // Enters text the test keyboard has no keys for at the note's end.
    void EnterIntoNote(const QString& text)
    {
        TextArea* note = window->EditPrintNote();
        note->setFocus(Qt::TabFocusReason);
        note->moveCursor(QTextCursor::End);
        note->insertPlainText(text);
    }

    // Saves the document under a new name in the test's folder and opens
    // the file in a new window.
    std::unique_ptr<WLease> SavedAndReopened(const char* name)
    {
        const fs::path file = folder / name;
        choices.files.push_back(file);
        Choose("FileSaveAs");
        EXPECT_TRUE(fs::exists(file));
        auto reopened = std::make_unique<WLease>();
        EXPECT_TRUE(reopened->ShowMe(file));
        return reopened;
    }

    // The results and the calculation are as they were.
    void ExpectResultsUntouched(const QString& payment)
    {
        EXPECT_EQ(window->BevelButtonResult(0)->Result(), payment);
        EXPECT_FALSE(window->TimerCalculateInput()->IsRunning());
    }
};

} // namespace

TEST_F(LeaseWindowPrintPage, EachBoxStoresItsPrintItemAndMarksTheDocument)
{
    CalculateALease();
    const QString payment = window->BevelButtonResult(0)->Result();
    const struct
    {
        QCheckBox* box;
        std::size_t item;
    } boxes[] = {
        {window->CheckPrintTitle(), LeasePrintItem::kTitle},
        {window->CheckPrintPreparedBy(), LeasePrintItem::kPreparedBy},
        {window->CheckPrintPreparedFor(), LeasePrintItem::kPreparedFor},
        {window->CheckPrintRate(), LeasePrintItem::kRate},
        {window->CheckPrintNote(), LeasePrintItem::kNote},
        {window->CheckPrintDate(), LeasePrintItem::kDate},
        {window->CheckPrintAmortization(), LeasePrintItem::kAmortization},
        {window->CheckPrintDetails(), LeasePrintItem::kDetails},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.box->text().toStdString());
        for (int click = 0; click < 2; ++click) {
            window->windowDocument().SetDirty(false);
            const bool before = Lease().printit[b.item];
            QTest::mouseClick(b.box, Qt::LeftButton);
            EXPECT_EQ(Lease().printit[b.item], !before);
            EXPECT_EQ(Lease().printit[b.item], b.box->isChecked());
            EXPECT_TRUE(Modified());
        }
    }
    ExpectResultsUntouched(payment);
}

TEST_F(LeaseWindowPrintPage, TheTextFieldsStoreTheirTextsAndKeepTheirFocusFlags)
{
    CalculateALease();
    const QString payment = window->BevelButtonResult(0)->Result();
    const struct
    {
        EditTextField* field;
        std::size_t item;
        const char* text;
    } fields[] = {
        {window->EditPrintTitle(), LeasePrintItem::kTitle, "Fleet renewal"},
        {window->EditPrintBy(), LeasePrintItem::kPreparedBy, "Zoë Ågren"},
        {window->EditPrintFor(), LeasePrintItem::kPreparedFor, "Harbour Works"},
    };
    for (const auto& f : fields) {
        SCOPED_TRACE(f.text);
        window->windowDocument().SetDirty(false);
        TypeText(f.field, QString::fromUtf8(f.text));
        EXPECT_TRUE(f.field->HasFocus);
        EXPECT_EQ(Lease().printingstring[f.item], f.text);
        EXPECT_TRUE(Modified());
        LeaseInputTest::LeaveField();
        EXPECT_FALSE(f.field->HasFocus);
    }
    // Nothing else is written into: print strings 3 and 5 stay unused.
    EXPECT_TRUE(Lease().printingstring[LeasePrintItem::kRate].empty());
    EXPECT_TRUE(Lease().printingstring[LeasePrintItem::kDate].empty());
    ExpectResultsUntouched(payment);
}

TEST_F(LeaseWindowPrintPage, TheNoteCountsTheCharactersLeft)
{
    EXPECT_EQ(Counter(), QStringLiteral("(250 chars left)"));
    // Characters, not bytes: each of these takes two bytes in UTF-8.
    window->windowDocument().SetDirty(false);
    EnterIntoNote(QStringLiteral("Zoë's fee, 5 £"));
    EXPECT_EQ(Counter(), QStringLiteral("(236 chars left)"));
    EXPECT_EQ(Lease().printingstring[LeasePrintItem::kNote], "Zoë's fee, 5 £");
    EXPECT_TRUE(Modified());

    // The 250th character leaves 0; a 251st is refused.
    TypeIntoNote(QString(235, QLatin1Char('x')));
    EXPECT_EQ(Counter(), QStringLiteral("(1 chars left)"));
    TypeIntoNote(QStringLiteral("y"));
    EXPECT_EQ(Counter(), QStringLiteral("(0 chars left)"));
    TypeIntoNote(QStringLiteral("z"));
    EXPECT_EQ(window->EditPrintNote()->Text().size(), 250);
    EXPECT_EQ(Counter(), QStringLiteral("(0 chars left)"));
    EXPECT_EQ(Lease().printingstring[LeasePrintItem::kNote].back(), 'y');

    // Deleting the whole note gives the whole count back.
    window->EditPrintNote()->selectAll();
    QTest::keyClick(window->EditPrintNote(), Qt::Key_Delete);
    EXPECT_EQ(Counter(), QStringLiteral("(250 chars left)"));
    EXPECT_TRUE(Lease().printingstring[LeasePrintItem::kNote].empty());

    // A note that code puts in is counted too.
    window->EditPrintNote()->SetText(QStringLiteral("Paid monthly"));
    EXPECT_EQ(Counter(), QStringLiteral("(238 chars left)"));
}

TEST_F(LeaseWindowPrintPage, TheNoteCountsCharactersAsTheUserSeesThem)
{
    // An emoji, one with a skin tone, a flag and a letter with a combining
    // accent: one character each, though two to four UTF-16 units.
    const QString face = QString::fromUtf8("\xF0\x9F\x98\x80");
    EnterIntoNote(face +
                  QString::fromUtf8("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD"
                                    "\xF0\x9F\x87\xBA\xF0\x9F\x87\xB8"
                                    "e\xCC\x81"));
    EXPECT_EQ(Counter(), QStringLiteral("(246 chars left)"));

    // The note holds 250 of them, and refuses a 251st as it refuses any.
    window->EditPrintNote()->clear();
    TextArea* note = window->EditPrintNote();
    for (int k = 0; k < 251; ++k)
        QTest::sendKeyEvent(QTest::Press, note, Qt::Key_unknown, face, Qt::NoModifier);
    EXPECT_EQ(Counter(), QStringLiteral("(0 chars left)"));
    EXPECT_EQ(note->Text(), face.repeated(250));
    EXPECT_EQ(Lease().printingstring[LeasePrintItem::kNote], face.repeated(250).toStdString());
}

TEST_F(LeaseWindowPrintPage, WhatTheFieldsShowIsWhatIsSaved)
{
    TypeALease();
    // Typed, then pasted: a title and a note holding characters a document
    // does not keep, and line ends.
    EditTextField* title = window->EditPrintTitle();
    title->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(title, "Offer ");
    QGuiApplication::clipboard()->setText(QString::fromUtf8("A\x01"
                                                            "B\x0b"
                                                            "C\xEF\xBF\xBE"
                                                            "D\xE2\x80\xA8"
                                                            "E"));
    QTest::keyClick(title, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(title->text(), QStringLiteral("Offer ABCD E"));
    TextArea* note = window->EditPrintNote();
    TypeIntoNote(QStringLiteral("N"));
    QGuiApplication::clipboard()->setText(QString::fromUtf8("\x01O\x02P\r\nline\ttwo"));
    note->paste();
    EXPECT_EQ(note->Text(), QStringLiteral("NOP\nline\ttwo"));
    LeaseInputTest::LeaveField();
    EXPECT_EQ(Lease().printingstring[LeasePrintItem::kTitle], title->text().toStdString());
    EXPECT_EQ(Lease().printingstring[LeasePrintItem::kNote], note->Text().toStdString());

    const std::unique_ptr<WLease> reopened = SavedAndReopened("shown.qwkv");
    plist saved(folder / "shown.qwkv");
    plistDict& printing = saved.root().child("Printing");
    EXPECT_EQ(printing.child("Title").GetString("Value"), title->text().toStdString());
    EXPECT_EQ(printing.child("Note").GetString("Value"), note->Text().toStdString());
    EXPECT_EQ(reopened->EditPrintTitle()->text(), title->text());
    EXPECT_EQ(reopened->EditPrintNote()->Text(), note->Text());
}

TEST_F(LeaseWindowPrintPage, ADocumentReadShowsWhatItsSaveKeeps)
{
    // The earlier writer wrote a control character in a text as it stood;
    // the reader leaves it out, and the window shows what a save writes.
    TypeALease();
    TypeText(window->EditPrintTitle(), QStringLiteral("Offer"));
    TypeIntoNote(QStringLiteral("Net"));
    const fs::path file = folder / "earlier.qwkv";
    choices.files.push_back(file);
    Choose("FileSaveAs");
    std::string bytes = TestFiles::ReadFile(file);
    for (const auto& [was, now] : {std::pair<std::string, std::string>("Offer",
                                                                       "Of\x01"
                                                                       "fer"),
                                   std::pair<std::string, std::string>("Net",
                                                                       "N\x02"
                                                                       "et")}) {
        const std::size_t at = bytes.find(">" + was + "<");
        ASSERT_NE(at, std::string::npos) << was;
        bytes.replace(at + 1, was.size(), now);
    }
    TestFiles::WriteFile(file, bytes);

    WLease reopened;
    ASSERT_TRUE(reopened.ShowMe(file));
    EXPECT_EQ(reopened.EditPrintTitle()->text(), QStringLiteral("Offer"));
    EXPECT_EQ(reopened.EditPrintNote()->Text(), QStringLiteral("Net"));
    EXPECT_EQ(reopened.LabelNoteCharsLeft()->text(), QStringLiteral("(247 chars left)"));
    TypeInto(reopened.EditLeasePmts(), QStringLiteral("60"));
    LeaseInputTest::LeaveField();
    WLeaseInputProbe::SaveChanges(reopened, false);
    const std::string savedBytes = TestFiles::ReadFile(file);
    EXPECT_EQ(savedBytes.find_first_of("\x01\x02"), std::string::npos);
    plist saved(file);
    plistDict& printing = saved.root().child("Printing");
    EXPECT_EQ(printing.child("Title").GetString("Value"), "Offer");
    EXPECT_EQ(printing.child("Note").GetString("Value"), "Net");
}

TEST_F(LeaseWindowPrintPage, ThePrintDateIsKeptAsARealDateAndShownInFullOnceLeft)
{
    CalculateALease();
    const QString payment = window->BevelButtonResult(0)->Result();
    EditDateField* date = window->EditPrintDate();

    // One-digit day and month: stored at once, shown with two digits once left.
    window->windowDocument().SetDirty(false);
    TypeInto(date, QStringLiteral("5/3/2012"));
    EXPECT_TRUE(Lease().valid[LeaseSlot::kPrintDate]);
    EXPECT_EQ(Lease().value[LeaseSlot::kPrintDate], Day(5, 3, 2012));
    EXPECT_TRUE(Modified());
    LeaseInputTest::LeaveField();
    EXPECT_EQ(date->text(), QStringLiteral("05/03/2012"));
    EXPECT_FALSE(date->HasFocus);

    // A real date outside the field's range is kept as valid, but leaving
    // the field does not write it anew.
    TypeInto(date, QStringLiteral("1/1/2300"));
    EXPECT_TRUE(Lease().valid[LeaseSlot::kPrintDate]);
    EXPECT_EQ(Lease().value[LeaseSlot::kPrintDate], Day(1, 1, 2300));
    EXPECT_FALSE(date->IsValid);
    LeaseInputTest::LeaveField();
    EXPECT_EQ(date->text(), QStringLiteral("1/1/2300"));

    // No real date: the flag goes, the day stays, the document is modified.
    window->windowDocument().SetDirty(false);
    TypeInto(date, QStringLiteral("31/02/2012"));
    EXPECT_FALSE(Lease().valid[LeaseSlot::kPrintDate]);
    EXPECT_EQ(Lease().value[LeaseSlot::kPrintDate], Day(1, 1, 2300));
    EXPECT_TRUE(Modified());
    LeaseInputTest::LeaveField();
    EXPECT_EQ(date->text(), QStringLiteral("31/02/2012"));
    ExpectResultsUntouched(payment);
}

TEST_F(LeaseWindowPrintPage, GettingTheFocusDoesNotSelectThePrintDate)
{
    // Focus that arrives by a click or from code (tabbing in selects by the
    // field's own habit).
    EditDateField* date = window->EditPrintDate();
    date->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(date->hasFocus());
    EXPECT_TRUE(date->HasFocus);
    EXPECT_FALSE(date->text().isEmpty());
    EXPECT_FALSE(date->hasSelectedText());
}

TEST_F(LeaseWindowPrintPage, TheNoteMarksUnknownWordsAndKeepsItsTextAsTyped)
{
    TypeALease();
    TypeIntoNote(QStringLiteral("Valid for thirtty days"));
    QCoreApplication::processEvents();
    EXPECT_EQ(Lease().printingstring[LeasePrintItem::kNote], "Valid for thirtty days");
    EXPECT_EQ(window->EditPrintNote()->Text(), QStringLiteral("Valid for thirtty days"));
    if (!SpellChecker::ForUser())
        GTEST_SKIP() << "no English dictionary installed: the note marks nothing";
    std::vector<std::pair<int, int>> marked;
    const QTextBlock block = window->EditPrintNote()->document()->firstBlock();
    for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
        if (range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
            marked.emplace_back(range.start, range.length);
    }
    const std::vector<std::pair<int, int>> thirtty = {{10, 7}};
    EXPECT_EQ(marked, thirtty);

    // A document whose note holds unknown words opens unmodified.
    const std::unique_ptr<WLease> reopened = SavedAndReopened("note.qwkv");
    QCoreApplication::processEvents();
    EXPECT_EQ(reopened->EditPrintNote()->Text(), QStringLiteral("Valid for thirtty days"));
    EXPECT_FALSE(reopened->windowDocument().IsModified());
}

TEST_F(LeaseWindowPrintPage, ThePageAsShownIsPrintedAndSaved)
{
    TypeALease();
    TypeText(window->EditPrintTitle(), QStringLiteral("Offer"));
    TypeInto(window->EditPrintDate(), ScreenDate(1, 4, 2011));
    TypeIntoNote(QStringLiteral("Valid for 30 days"));
    const bool details = !window->CheckPrintDetails()->isChecked();
    const bool note = !window->CheckPrintNote()->isChecked();
    QTest::mouseClick(window->CheckPrintDetails(), Qt::LeftButton);
    QTest::mouseClick(window->CheckPrintNote(), Qt::LeftButton);
    LeaseInputTest::LeaveField();

    const LeaseReport report = WLeaseMenusProbe::Report(*window);
    EXPECT_EQ(report.printTitle, "Offer");
    EXPECT_EQ(report.printDate, "01/04/2011");
    EXPECT_EQ(report.printNote, "Valid for 30 days");
    EXPECT_EQ(report.Prints(LeaseReport::kDetails), details);
    EXPECT_EQ(report.Prints(LeaseReport::kNote), note);
    for (std::size_t item = 0; item < LeaseReport::kPrintItemCount; ++item)
        EXPECT_EQ(report.printit[item], Lease().printit[item]) << item;

    // The document keeps the page: a reopened window shows it again.
    const std::unique_ptr<WLease> reopened = SavedAndReopened("offer.qwkv");
    EXPECT_EQ(reopened->EditPrintTitle()->text(), QStringLiteral("Offer"));
    EXPECT_EQ(reopened->EditPrintDate()->text(), QStringLiteral("01/04/2011"));
    EXPECT_EQ(reopened->EditPrintNote()->Text(), QStringLiteral("Valid for 30 days"));
    EXPECT_EQ(reopened->CheckPrintDetails()->isChecked(), details);
    EXPECT_EQ(reopened->CheckPrintNote()->isChecked(), note);
    EXPECT_EQ(reopened->LabelNoteCharsLeft()->text(), QStringLiteral("(233 chars left)"));
    EXPECT_FALSE(reopened->windowDocument().IsModified());
}

TEST_F(LeaseWindowPrintPage, TextsLongerThanTheirFieldsAreKeptWholeUntilEdited)
{
    // A document written elsewhere with a title and a note longer than the
    // fields hold.
    TypeALease();
    const fs::path file = folder / "long.qwkv";
    choices.files.push_back(file);
    Choose("FileSaveAs");
    ASSERT_TRUE(fs::exists(file));
    std::string title;
    for (int k = 0; title.size() < 80; ++k)
        title += static_cast<char>('A' + k % 26);
    std::string note;
    for (int k = 0; note.size() < 300; ++k)
        note += static_cast<char>('a' + k % 26);
    // Names of 80 characters as the user sees them, two UTF-16 units each:
    // the fields show 60 of them, never 30 nor half of one.
    const QString accented = QString::fromUtf8("e\xCC\x81"); // e and a combining accent
    const QString face = QString::fromUtf8("\xF0\x9F\x98\x80");
    const std::string by = accented.repeated(80).toStdString();
    const std::string forWhom = face.repeated(80).toStdString();
    {
        plist written(file);
        plistDict& printing = written.root().child("Printing");
        printing.child("Title").SetString("Value", title);
        printing.child("Note").SetString("Value", note);
        printing.child("PreparedBy").SetString("Value", by);
        printing.child("PreparedFor").SetString("Value", forWhom);
        ASSERT_TRUE(written.Save());
    }
    const auto savedText = [&file](const char* item) {
        plist saved(file);
        return saved.root().child("Printing").child(item).GetString("Value");
    };
    const auto savedTexts = [&savedText] {
        return std::pair {savedText("Title"), savedText("Note")};
    };

    WLease reopened;
    ASSERT_TRUE(reopened.ShowMe(file));
    const CFLeaseRecord& lease = reopened.windowDocument().model().lease;
    EXPECT_EQ(reopened.EditPrintTitle()->text().toStdString(), title.substr(0, 60));
    EXPECT_EQ(reopened.EditPrintNote()->Text().toStdString(), note.substr(0, 250));
    EXPECT_EQ(reopened.EditPrintBy()->text(), accented.repeated(60));
    EXPECT_EQ(reopened.EditPrintFor()->text(), face.repeated(60));
    EXPECT_EQ(lease.printingstring[LeasePrintItem::kTitle], title);
    EXPECT_EQ(lease.printingstring[LeasePrintItem::kNote], note);
    EXPECT_EQ(lease.printingstring[LeasePrintItem::kPreparedBy], by);
    EXPECT_EQ(lease.printingstring[LeasePrintItem::kPreparedFor], forWhom);
    EXPECT_FALSE(reopened.windowDocument().IsModified());

    // Saved unchanged, and saved after an edit elsewhere: both texts whole.
    WLeaseInputProbe::SaveChanges(reopened, false);
    EXPECT_EQ(savedTexts(), std::pair(title, note));
    TypeInto(reopened.EditLeasePmts(), QStringLiteral("60"));
    LeaseInputTest::LeaveField();
    ASSERT_TRUE(reopened.windowDocument().IsModified());
    WLeaseInputProbe::SaveChanges(reopened, false);
    EXPECT_EQ(savedTexts(), std::pair(title, note));
    EXPECT_EQ(std::pair(savedText("PreparedBy"), savedText("PreparedFor")), std::pair(by, forWhom));
    EXPECT_TRUE(alerts.alerts.empty());

    // Once the user edits the note, the lease keeps what its field holds; the
    // title, not edited, stays whole.
    TextArea* area = reopened.EditPrintNote();
    area->moveCursor(QTextCursor::End);
    area->textCursor().deletePreviousChar();
    EXPECT_EQ(lease.printingstring[LeasePrintItem::kNote], note.substr(0, 249));
    EXPECT_TRUE(reopened.windowDocument().IsModified());
    WLeaseInputProbe::SaveChanges(reopened, false);
    EXPECT_EQ(savedTexts(), std::pair(title, note.substr(0, 249)));
}

TEST_F(LeaseWindowPrintPage, TheNoteHidesItsSelectionWhileTheWindowIsInactive)
{
    TextArea* note = window->EditPrintNote();
    note->SetText(QStringLiteral("MMMMMMMMMMMMMMMMMMMM"));
    note->setFocus(Qt::TabFocusReason);
    note->selectAll();
    // Whether any pixel of the note's text area has a selection colour.
    const auto selectionDrawn = [note] {
        const QPalette colours = QApplication::palette(note);
        const QColor active = colours.color(QPalette::Active, QPalette::Highlight);
        const QColor inactive = colours.color(QPalette::Inactive, QPalette::Highlight);
        const QImage image = note->viewport()->grab().toImage();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == active || image.pixelColor(x, y) == inactive)
                    return true;
        return false;
    };
    ASSERT_TRUE(selectionDrawn());

    {
        QWidget other;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        ASSERT_FALSE(window->isActiveWindow());
        EXPECT_FALSE(selectionDrawn());
        EXPECT_TRUE(note->textCursor().hasSelection()); // hidden, not lost
    }

    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    note->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(selectionDrawn());
}
