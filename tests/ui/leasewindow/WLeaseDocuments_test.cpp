// A lease window's documents: a new document from the settings, Save and
// Save As, the prompt before closing, a save that fails, and opening XML and
// legacy documents, refused ones included.
#include "DocumentCommandSeams.h"
#include "LeaseInputTestSupport.h"

#include "core/cashflow/PrintSelections.h"
#include "core/cashflow/SaveAsInitialDirectory.h"
#include "core/cashflow/SettingsGlobals.h"
#include "core/plist/plist.h"
#include "lease/documents/LegacyFileBuilder.h"
#include "support/PlistTestSupport.h"
#include "support/RecordingAlertPresenter.h"
#include "support/RecordingChoicePresenter.h"
#include "support/TestFiles.h"
#include "ui/controls/CFPopupPeriods.h"
#include "ui/controls/EditTextField.h"
#include "ui/controls/MAlerts.h"
#include "ui/controls/PopupArrow.h"

#include <QCheckBox>

#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using LeaseInputTest::LeaveField;
using LeaseInputTest::NewDocumentWindow;
using LeaseInputTest::ScreenDate;
using LeaseInputTest::TypeInto;

// The alert texts break their lines with a carriage return, not a newline, so the expected strings
// below are put together with it.
const std::string kCR = "\r";

// Everything of a lease that its document keeps, as text.
std::string Kept(const CFLeaseRecord& lease)
{
    std::ostringstream out;
    // Seventeen significant digits tell any two different doubles apart, so two leases give the
    // same text only if the figures listed here are exactly equal.
    out.precision(17);
    // For these slots a figure counts only while its flag is set. An invalid slot is written as 0,
    // so a leftover number behind a false flag does not make two leases differ.
    for (std::size_t slot :
         {LeaseSlot::kRate, LeaseSlot::kAmount, LeaseSlot::kPayments, LeaseSlot::kPoints,
          LeaseSlot::kLeaseDate, LeaseSlot::kFirstPaymentDate, LeaseSlot::kPrintDate})
        out << slot << ": " << lease.valid[slot] << " "
            << (lease.valid[slot] ? lease.value[slot] : 0) << "\n";
    // These slots are compared by value alone; a difference in their valid flags does not show in
    // the text.
    for (std::size_t slot :
         {LeaseSlot::kAdjustDates, LeaseSlot::kPaymentsPerYear, LeaseSlot::kCompounding,
          LeaseSlot::kDaycount, LeaseSlot::kRoundingMethod, LeaseSlot::kAmountDecimals,
          LeaseSlot::kPercentageDecimals, LeaseSlot::kComputeMethod, LeaseSlot::kYearLength})
        out << slot << ": " << lease.value[slot] << "\n";
    // The US rule is held in the slot's valid flag, so the flag is what gets compared here, not a
    // value.
    out << "US rule " << lease.valid[LeaseSlot::kUSRule] << "\n";
    // The bound is inclusive, since kDetails is itself an item. Flag and text are both listed, so
    // the text of an item that is not printed counts as well.
    for (std::size_t item = 0; item <= LeasePrintItem::kDetails; ++item)
        out << "print " << item << " " << lease.printit[item] << " " << lease.printingstring[item]
            << "\n";
    // Of the payment options only the advance type goes into the text. Leases that differ in their
    // steps, seasonal months or residual compare as equal here, so a test about those has to look
    // at them itself.
    out << "advance " << lease.options.advance.paymenttype << "\n";
    return out.str();
}

// A lease document as a person or another program may write it, from the
// contents of its "ComputeOptions" (without "Rounding"), "Rounding",
// "LeaseData" and "LeasePayments" dictionaries.
std::string HandMadeLease(const std::string& compute, const std::string& rounding,
                          const std::string& data, const std::string& payments)
{
    // The four parts are pasted in as they stand, without escaping, so each has to be well-formed
    // plist text already. "Rounding" sits inside "ComputeOptions", which is why two dictionaries
    // are closed after it.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
           "<key>ComputeOptions</key><dict>\n" +
        compute + "\n<key>Rounding</key><dict>\n" + rounding +
        "\n</dict></dict>\n<key>LeaseData</key><dict>\n" + data +
        "\n</dict>\n<key>LeasePayments</key><dict>\n" + payments + "\n</dict>\n</dict>\n</plist>\n";
}

// Whether each of the six input fields shows what the lease holds: empty for
// a slot that is not valid, else the slot's number or day.
void ExpectFieldsShowTheLease(WLease& window)
{
    // Works from the lease to the fields: the flag of a slot decides whether its field must be
    // empty, and only then is the number or day compared. It suits any opened document, including
    // one with inputs missing.
    const CFLeaseRecord& lease = window.windowDocument().model().lease;
    const std::pair<EditNumberField*, std::size_t> numbers[] = {
        {window.EditLeaseRate(), LeaseSlot::kRate},
        {window.EditLeaseAmount(), LeaseSlot::kAmount},
        {window.EditLeasePoints(), LeaseSlot::kPoints},
        {window.EditLeasePmts(), LeaseSlot::kPayments}};
    for (const auto& [field, slot] : numbers) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(field->text().isEmpty(), !lease.valid[slot]);
        // A field may show text that it does not accept as valid itself. Such a field is checked
        // only for not being empty, because its Value need not stand for the lease's figure then.
        if (lease.valid[slot] && field->IsValid) {
            EXPECT_NEAR(field->Value, lease.value[slot], 1e-9);
        }
    }
    const std::pair<EditDateField*, std::size_t> dates[] = {
        {window.EditLeaseDate(), LeaseSlot::kLeaseDate},
        {window.EditLeaseFirstPmtDate(), LeaseSlot::kFirstPaymentDate}};
    for (const auto& [field, slot] : dates) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(field->text().isEmpty(), !lease.valid[slot]);
        // Dates are held to a stricter rule than numbers: a valid slot requires a valid field, and
        // the day numbers must match exactly, with no tolerance.
        if (lease.valid[slot]) {
            EXPECT_TRUE(field->IsValidDate);
            EXPECT_EQ(field->DayNumber, lease.value[slot]);
        }
    }
}

// Gives each test a new, untitled document window to start from. Tests queue the answers to file
// dialogs and alerts before the call that raises them, then look at what was asked, at the window
// and at the files in the test's folder.
class LeaseWindowDocuments : public ::testing::Test, protected DocumentCommandSeams
{
protected:
    void SetUp() override
    {
        // The setting is global and is read when a window is made, so it has to stand before the
        // window does. The test of a new document expects this 3 again in the window's state.
        MNumberFormatting::gPercentageRounding = 3;
        window = NewDocumentWindow();
    }

    // Fills all six inputs and leaves the document modified, which the tests of saving and closing
    // depend on. The rate has three decimals, as many as the percentage rounding set above, so it
    // can be shown again exactly as typed.
    void TypeALease()
    {
        TypeInto(window->EditLeaseRate(), QStringLiteral("7.125"));
        TypeInto(window->EditLeaseAmount(), QStringLiteral("48000"));
        TypeInto(window->EditLeasePoints(), QStringLiteral("1.5"));
        TypeInto(window->EditLeaseDate(), ScreenDate(15, 1, 2010));
        TypeInto(window->EditLeaseFirstPmtDate(), ScreenDate(15, 2, 2010));
        TypeInto(window->EditLeasePmts(), QStringLiteral("48"));
        LeaveField();
    }

    // Refers to the window's live lease and copies nothing, so it shows later changes and must not
    // be kept beyond the window.
    const CFLeaseRecord& Lease(const WLease& w) const { return w.windowDocument().model().lease; }
    bool Modified() const { return window->windowDocument().IsModified(); }

    // Replaced or reset within some tests. Destroying the window also gives up its hold on its
    // file, after which another window may save there.
    std::unique_ptr<WLease> window;
};

} // namespace

// The window from SetUp was made before the settings below were changed, so the test makes a
// second one and checks that one against them.
TEST_F(LeaseWindowDocuments, ANewDocumentStartsFromTheSettingsUnmodified)
{
    // A pair the US-rule mode allows, which its activation therefore keeps.
    MGlobalsAndConstants::gPPY = 2;
    // Different from the 2 payments a year above, so a mix-up of the two settings would show in
    // the slots checked below.
    MGlobalsAndConstants::gCPY = 4;
    MGlobalsAndConstants::gComputeMethod = ComputeMethod::kTValueUSRule;
    // Cleared first, so that the title is the one item switched on and the boxes can be checked
    // for both states.
    MPrinting::gPrint = {};
    MPrinting::gPrint[LeasePrintItem::kTitle] = true;
    MPrinting::gPrintString[LeasePrintItem::kTitle] = "Offer";
    window = NewDocumentWindow();

    const CFLeaseRecord& lease = Lease(*window);
    EXPECT_EQ(WLeaseInputProbe::Title(*window), QStringLiteral("untitled"));
    EXPECT_FALSE(Modified());
    EXPECT_EQ(lease.value[LeaseSlot::kPaymentsPerYear], 2);
    EXPECT_EQ(lease.value[LeaseSlot::kCompounding], 4);
    EXPECT_EQ(window->PopupPPY()->ValueSet(), 2);
    EXPECT_TRUE(lease.valid[LeaseSlot::kUSRule]);
    EXPECT_EQ(lease.value[LeaseSlot::kAdjustDates], 1);
    // Made from the same global day the window uses, not from the clock, so the three date fields
    // can be compared without depending on when the test runs.
    const QString today = QString::fromStdString(MDates::DateStringFromDaynumber(MDates::gToday));
    EXPECT_EQ(window->EditLeaseDate()->text(), today);
    EXPECT_EQ(window->EditLeaseFirstPmtDate()->text(), today);
    EXPECT_EQ(window->EditPrintDate()->text(), today);
    EXPECT_EQ(lease.value[LeaseSlot::kFirstPaymentDate], MDates::gToday);
    EXPECT_TRUE(lease.valid[LeaseSlot::kFirstPaymentDate]);
    // A new document has zero points as a real entry: the field shows 0 and the slot is valid. An
    // empty field would mean a slot that is not valid.
    EXPECT_EQ(window->EditLeasePoints()->text(), QStringLiteral("0"));
    EXPECT_TRUE(lease.valid[LeaseSlot::kPoints]);
    EXPECT_TRUE(window->EditLeaseRate()->hasFocus());
    EXPECT_TRUE(window->PopupFirstDate()->isVisible());
    // The boxes and the lease agree on the print items.
    EXPECT_TRUE(window->CheckPrintTitle()->isChecked());
    EXPECT_FALSE(window->CheckPrintRate()->isChecked());
    EXPECT_TRUE(lease.printit[LeasePrintItem::kTitle]);
    EXPECT_FALSE(lease.printit[LeasePrintItem::kRate]);
    EXPECT_EQ(window->EditPrintTitle()->text(), QStringLiteral("Offer"));
    // What the first activation compares is what the window holds.
    const LeaseWindowState& state = window->windowDocument().state;
    // The window remembers the settings it was filled with. If one of these differed from the
    // current setting now, the first activation would find a change where there was none.
    EXPECT_EQ(state.lastdecsep, MNumberFormatting::gDecSep);
    EXPECT_EQ(state.lastdateformat, MDates::gSystemFormat);
    EXPECT_EQ(state.lastComputeMethod, ComputeMethod::kTValueUSRule);
    EXPECT_EQ(state.lastPctRounding, 3);
    // No file, no save location.
    EXPECT_FALSE(window->GetDocFile().has_value());
    // Without a document file, a plain Save has nowhere to write and asks for a place, as the next
    // test shows.
    EXPECT_TRUE(window->windowDocument().leaseplist()->savePath.empty());
    EXPECT_FALSE(WLeaseInputProbe::GetDocFileLocked(*window));
}

TEST_F(LeaseWindowDocuments, SaveAsWritesTheLeaseAndReopeningGivesItBackUnmodified)
{
    TypeALease();
    ASSERT_TRUE(Modified());
    const fs::path file = folder / "fleet.qwkv";
    // The answer has to be queued before the save, because the dialog is raised and answered
    // within the call below.
    choices.files.push_back(file);
    WLeaseInputProbe::SaveChanges(*window, false); // no file yet: Save asks for one
    ASSERT_EQ(choices.fileDialogs.size(), 1u);
    const ChoicePresenter::FileRequest& request = choices.fileDialogs[0].request;
    EXPECT_TRUE(choices.fileDialogs[0].save);
    EXPECT_EQ(choices.fileDialogs[0].window, window.get());
    EXPECT_EQ(request.prompt, QStringLiteral("Save this document as"));
    EXPECT_EQ(request.suggestedName, QStringLiteral("untitled.qwkv"));
    EXPECT_EQ(request.filters, QStringList({"Lease documents (*.qwkv)", "All files (*)"}));
    // Nothing has been saved yet, so the dialog is given no folder to start in. The successful
    // save then records its folder in gSaveAsInitialDirectory, which is checked further down.
    EXPECT_FALSE(request.folder.has_value());

    EXPECT_TRUE(alerts.alerts.empty());
    EXPECT_FALSE(Modified());
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(window->GetDocFile(), file);
    EXPECT_EQ(WLeaseInputProbe::Title(*window), QStringLiteral("fleet.qwkv"));
    EXPECT_EQ(MGlobalsAndConstants::gSaveAsInitialDirectory, folder.path());
    // The saved document is the one entry in the folder, so the save leaves no temporary file
    // behind.
    EXPECT_EQ(folder.Names(), std::vector<std::string> {"fleet.qwkv"});

    // A second window reads the file from disk, so the comparison covers both directions: what the
    // first wrote and what the second made of it. Opening must not count as a change.
    auto reopened = std::make_unique<WLease>();
    ASSERT_TRUE(reopened->ShowMe(file));
    EXPECT_EQ(Kept(Lease(*reopened)), Kept(Lease(*window)));
    EXPECT_FALSE(reopened->windowDocument().IsModified());
    EXPECT_EQ(reopened->GetDocFile(), file);
    EXPECT_EQ(WLeaseInputProbe::Title(*reopened), QStringLiteral("fleet.qwkv"));
    EXPECT_EQ(reopened->EditLeaseRate()->text(), QStringLiteral("7.125"));
    // The amount was typed as 48000; the field shows it grouped and with two decimals, while the
    // lease behind it holds the plain number.
    EXPECT_EQ(reopened->EditLeaseAmount()->text(), QStringLiteral("48,000.00"));
    ExpectFieldsShowTheLease(*reopened);
    // The complete lease is calculated as soon as the timer fires.
    EXPECT_TRUE(reopened->TimerCalculateInput()->IsRunning());
}

TEST_F(LeaseWindowDocuments, SaveWritesTheDocumentsFileInPlaceAndAsksOnceItIsGone)
{
    TypeALease();
    const fs::path file = folder / "lease.qwkv";
    choices.files.push_back(file);
    // True asks for a file name even if the document has one; false writes to the document's own
    // file and asks only if there is none to write to.
    WLeaseInputProbe::SaveChanges(*window, true);
    ASSERT_TRUE(fs::exists(file));

    TypeInto(window->EditLeasePmts(), QStringLiteral("60"));
    ASSERT_TRUE(Modified());
    WLeaseInputProbe::SaveChanges(*window, false);
    EXPECT_EQ(choices.fileDialogs.size(), 1u); // no second dialog
    EXPECT_FALSE(Modified());
    // Reads the file itself, not the window, so the 60 shows that the second save reached the
    // disk.
    plist written(file);
    EXPECT_EQ(written.root().child("LeaseData").GetInteger("NumPmts"), 60);

    // Once the file was deleted, Save asks where to write again; a cancelled
    // dialog leaves the document modified.
    fs::remove(file);
    // No file is queued for the save that follows, so its dialog ends without a choice.
    TypeInto(window->EditLeasePmts(), QStringLiteral("72"));
    WLeaseInputProbe::SaveChanges(*window, false);
    EXPECT_EQ(choices.fileDialogs.size(), 2u);
    // The lost file still supplies the suggested name and the starting folder, so one click would
    // put the document back where it was.
    EXPECT_EQ(choices.fileDialogs[1].request.suggestedName, QStringLiteral("lease.qwkv"));
    EXPECT_EQ(choices.fileDialogs[1].request.folder, folder.path());
    EXPECT_TRUE(Modified());
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(LeaseWindowDocuments, ThePromptBeforeClosingAndItsAnswers)
{
    const fs::path file = folder / "answered.qwkv";
    // CancelClose returns true when the window has to stay. Answering Save is not enough to let it
    // close: with the file dialog cancelled nothing was written, so the window stays and is still
    // modified. After Don't Save the window may go, yet the document keeps its modified mark,
    // because nothing was saved.
    const struct
    {
        const char* name;
        AlertButton answer;
        std::optional<fs::path> chosen;
        bool keepsWindow;
        bool modifiedAfter;
        bool written;
    } cases[] = {
        {"save", AlertButton::Action, file, false, false, true},
        {"save, dialog cancelled", AlertButton::Action, std::nullopt, true, true, false},
        {"don't save", AlertButton::Alternate, std::nullopt, false, true, false},
        {"cancel", AlertButton::Cancel, std::nullopt, true, true, false},
        {"dismissed", AlertButton::None, std::nullopt, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier case may have written the file. Without this, the check for its existence
        // would report that case and not the present one.
        fs::remove(file);
        window = NewDocumentWindow();
        TypeALease();
        alerts.alerts.clear();
        alerts.answers = {c.answer};
        // Queued for every case, though only the Save answer leads to a file dialog. An empty
        // choice stands for a cancelled dialog.
        choices.files = {c.chosen};
        EXPECT_EQ(WLeaseInputProbe::CancelClose(*window, false), c.keepsWindow);
        ASSERT_EQ(alerts.alerts.size(), 1u);
        EXPECT_EQ(alerts.alerts[0].window, window.get());
        EXPECT_EQ(Modified(), c.modifiedAfter);
        EXPECT_EQ(fs::exists(file), c.written);
    }
    // The list was cleared at the start of each case, so this is the prompt of the last one. The
    // reference ends with the clear further down and must not be used after it.
    const MAlertTexts::AlertText& prompt = alerts.alerts[0].alert;
    EXPECT_EQ(prompt.message, "Save changes before closing");
    EXPECT_EQ(prompt.explanation,
              "Do you want to save the changes you made to this document?" + kCR +
                  "If you don't save, your changes will be lost.");
    EXPECT_EQ(prompt.actionCaption, "Save");
    EXPECT_EQ(prompt.cancelCaption, "Cancel");
    EXPECT_EQ(prompt.alternateCaption, "Don't Save");

    alerts.alerts.clear();
    alerts.answers = {AlertButton::Cancel};
    // The second argument tells quitting from closing, which changes the wording of the message.
    EXPECT_TRUE(WLeaseInputProbe::CancelClose(*window, true));
    EXPECT_EQ(alerts.alerts[0].alert.message, "Save changes before quitting");

    // The close box asks the same, and Cancel keeps the window.
    alerts.answers = {AlertButton::Cancel};
    // QWidget::close() returns false when the window refuses the close event, which is what a
    // cancelled prompt has to bring about.
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    // A window without changes closes without a question.
    window->windowDocument().SetDirty(false);
    alerts.alerts.clear();
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(alerts.alerts.empty());
}

TEST_F(LeaseWindowDocuments, AFailedSaveSaysSoAndLeavesTheWindowModified)
{
    TypeALease();
    // Into a folder that is a file: no user may write there.
    const fs::path notAFolder = folder / "plain";
    TestFiles::WriteFile(notAFolder, "x");
    // The path leads through "plain", an ordinary file, so the write fails whatever rights the
    // test runs with.
    choices.files.push_back(notAFolder / "lease.qwkv");
    WLeaseInputProbe::SaveChanges(*window, true);
    ASSERT_EQ(alerts.alerts.size(), 1u);
    EXPECT_EQ(alerts.alerts[0].alert.message, "Error");
    // The alert names the file by its last part in quotes, so the test looks for that and leaves
    // the system's own wording of the error open.
    EXPECT_NE(alerts.alerts[0].alert.explanation.find("\"lease.qwkv\""), std::string::npos)
        << alerts.alerts[0].alert.explanation;
    EXPECT_TRUE(Modified());
    // The chosen path becomes the document's file only after a successful write. Had it been taken
    // over here, the next Save would go to the same impossible place without asking.
    EXPECT_FALSE(window->GetDocFile().has_value());
    EXPECT_TRUE(window->windowDocument().leaseplist()->savePath.empty());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(LeaseWindowDocuments, ASaveIntoAReadOnlyFolderLeavesTheFileAndTheWindowAsTheyWere)
{
    TypeALease();
    const fs::path shelf = folder / "shelf";
    fs::create_directory(shelf);
    const fs::path file = shelf / "lease.qwkv";
    choices.files.push_back(file);
    WLeaseInputProbe::SaveChanges(*window, true);
    ASSERT_FALSE(Modified());
    const std::string saved = TestFiles::ReadFile(file);
    // The folder loses its write permission while the file keeps its own. A save that wrote
    // straight into the file would therefore succeed; the expected failure shows that a save also
    // needs to be able to change the folder.
    fs::permissions(shelf,
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    fs::permissions(file, fs::perms::all, fs::perm_options::add);

    TypeInto(window->EditLeasePmts(), QStringLiteral("60"));
    // The write runs as an unprivileged user, since the superuser may write
    // anywhere; the child reports what the window shows afterwards.
    const bool asExpected = PlistTest::InChild(
        [&] {
            // The window and the alerts are judged inside the child, since what changes in its
            // memory does not reach this process. The parent can check only the returned result
            // and the files on disk.
            WLeaseInputProbe::SaveChanges(*window, false);
            return alerts.alerts.size() == 1 && window->windowDocument().IsModified() &&
                window->GetDocFile() == file;
        },
        true);
    EXPECT_TRUE(asExpected);
    // Byte for byte the earlier document: the failed save neither shortened the file nor replaced
    // it, and the line below shows that no partly written file stayed beside it.
    EXPECT_EQ(TestFiles::ReadFile(file), saved);
    EXPECT_EQ(TestFiles::Names(shelf), std::vector<std::string> {"lease.qwkv"});
}

TEST_F(LeaseWindowDocuments, TruncatedAndMalformedDocumentsAreRefusedWithTheAlert)
{
    const fs::path good = fs::path(KESTRANE_FIXTURES_DIR) / "leasedocs" / "no-lease-payments.qwkv";
    const std::string whole = TestFiles::ReadFile(good);
    const fs::path truncated = folder / "truncated.qwkv";
    // Cuts the text just before the key, so the open dictionaries and the plist are never closed.
    // The fixture has to contain this key: if it were not found, the whole text would be written
    // and the document would open.
    TestFiles::WriteFile(truncated, whole.substr(0, whole.find("<key>NumPmts</key>")));
    const fs::path malformed = fs::path(KESTRANE_FIXTURES_DIR) / "leasedocs" / "not-a-plist.qwkv";
    // Three ways to fail: a document that breaks off, a file that is no property list, and a path
    // where no file was ever created. All of them must end in the same alert and leave the same
    // empty window.
    for (const fs::path& file : {truncated, malformed, folder / "missing.qwkv"}) {
        SCOPED_TRACE(file.string());
        alerts.alerts.clear();
        auto opened = std::make_unique<WLease>();
        EXPECT_FALSE(opened->ShowMe(file));
        EXPECT_FALSE(opened->isVisible());
        // A refused document must leave no trace of its path. If one stayed, a later Save in this
        // window could write over a file that was never read.
        EXPECT_FALSE(opened->GetDocFile().has_value());
        EXPECT_EQ(opened->document(), nullptr);
        EXPECT_TRUE(opened->windowDocument().leaseplist()->savePath.empty());
        ASSERT_EQ(alerts.alerts.size(), 1u);
        const MAlertTexts::AlertText& alert = alerts.alerts[0].alert;
        EXPECT_EQ(alert.message, "Error");
        // Searching backwards from position 0 can match only at the very start, so this checks how
        // the explanation begins and leaves the reason after it open.
        EXPECT_EQ(alert.explanation.rfind("Unable to open the document." + kCR + kCR, 0), 0u);
        EXPECT_NE(alert.explanation.find("\"" + file.filename().string() + "\""), std::string::npos)
            << alert.explanation;
    }
}

TEST_F(LeaseWindowDocuments, EveryReadableFixtureOpensAndShowsItsValues)
{
    // The fixtures whose step schedules lack the rows of their steps, and the
    // one that is no property list, are refused; every other one opens.
    const std::set<std::string> refused = {"steps-three-with-one-row.qwkv",
                                           "step-row-not-a-dict.qwkv", "step-values-as-string.qwkv",
                                           "not-a-plist.qwkv"};
    int opened = 0;
    for (const auto& entry :
         fs::directory_iterator(fs::path(KESTRANE_FIXTURES_DIR) / "leasedocs")) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        alerts.alerts.clear();
        auto document = std::make_unique<WLease>();
        const bool ok = document->ShowMe(entry.path());
        EXPECT_EQ(ok, refused.count(name) == 0);
        if (!ok)
            continue;
        ++opened;
        EXPECT_TRUE(alerts.alerts.empty());
        EXPECT_FALSE(document->windowDocument().IsModified());
        EXPECT_TRUE(document->isVisible());
        EXPECT_EQ(WLeaseInputProbe::Title(*document), QString::fromStdString(name));
        ExpectFieldsShowTheLease(*document);
    }
    // Counts the documents that opened, so an empty or incomplete fixture folder cannot pass
    // unnoticed. Adding a readable fixture means raising this number.
    EXPECT_EQ(opened, 14);
}

// Three yearly payments, all in February, all interest only: the balance
// is left over after the last one. Opened, the document is calculated once
// its window is filled and shown, and warns once: calculated while it was
// filled as well, it warned twice, the first time before its window showed,
// and the window system left the keyboard with the window instead of the
// warning.
TEST_F(LeaseWindowDocuments, ADocumentWithAWarningWarnsOnceItsWindowIsShown)
{
    const fs::path file =
        fs::path(KESTRANE_FIXTURES_DIR) / "leasewindow" / "balance-left-over.qwkv";
    // Hides the fixture's own window of the same name, which stays open and unused during this
    // test.
    auto window = std::make_unique<WLease>();
    ASSERT_TRUE(window->ShowMe(file));
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // Checked before the timer is fired: showing the document has only started the timer, so no
    // calculation can have warned yet. A warning at this point would come from a calculation made
    // while the window was being filled.
    EXPECT_TRUE(alerts.alerts.empty());
    EXPECT_TRUE(window->TimerCalculateInput()->IsRunning());
    // Runs the delayed calculation at once. The warning may come only after the call returns, so
    // the next line lets it arrive before the alerts are counted.
    LeaseInputTest::FireTimer(*window);
    LeaseWindowTestSupport::LetWarningAlertCome(*window);
    ASSERT_EQ(alerts.alerts.size(), 1u);
    EXPECT_EQ(alerts.alerts[0].alert.message, "Balance left after the last payment");
    EXPECT_EQ(alerts.alerts[0].window, window.get());
}

TEST_F(LeaseWindowDocuments, ALegacyDocumentOpensAndIsSavedAsANewXmlDocument)
{
    // Version 100: a lease date and a deferment of two months, no first
    // payment date.
    LegacyFile legacy(100);
    // The header announces 25 as the last slot, and the loop then writes slots 0 to 25, which
    // makes 26 entries. Slots are told apart by their place in the file, so the unused ones have
    // to be written too.
    legacy.Header(25);
    for (std::int32_t slot = 0; slot <= 25; ++slot) {
        switch (slot) {
        case 0:
            legacy.Slot(true, 2, 6.5);
            break;
        case 1:
            legacy.Slot(true, 2, 20000);
            break;
        case 2:
            legacy.Slot(true, 0, 24);
            break;
        case 3:
            legacy.Slot(true, 0, 0);
            break;
        case 10:
            // The last day of a month, chosen for the end-of-month rule: two months later the
            // first payment falls on 31 March 2011, as checked below.
            legacy.Slot(true, 0, LeaseInputTest::Day(31, 1, 2011));
            break;
        case 11:
            legacy.Slot(false, 0, 2);
            break;
        case 13:
        case 14:
            legacy.Slot(false, 0, 12);
            break;
        case 19:
        case 20:
            legacy.Slot(false, 0, 2);
            break;
        default:
            legacy.Slot(false, 0, 0);
            break;
        }
    }
    // The option blocks follow the slots in this fixed order, and each has to be there although
    // this lease uses none of them; a reader would otherwise take one block for the next.
    legacy.Advance(0, false, 0, 0).Steps(0, {}).Seasonal({}).Steps(0, {}).ResidualBlock({});
    // The name has no suffix, so the document has to be recognised as a legacy one by its
    // contents.
    const fs::path file = folder / "old lease";
    TestFiles::WriteFile(file, legacy.bytes());

    // The explanation is read only if there is an alert, so a refusal without one still gives an
    // ordinary test failure and not a read from an empty list.
    ASSERT_TRUE(window->ShowMe(file))
        << (alerts.alerts.empty() ? "" : alerts.alerts[0].alert.explanation);
    EXPECT_EQ(window->windowDocument().bindocversion, 100);
    EXPECT_EQ(WLeaseInputProbe::Title(*window), QStringLiteral("old lease"));
    EXPECT_FALSE(Modified());
    // End of month after a month end: 31 January plus two months.
    EXPECT_EQ(window->EditLeaseFirstPmtDate()->text(), ScreenDate(31, 3, 2011));
    EXPECT_EQ(window->GetDocFile(), file);

    choices.files.push_back(folder / "new lease.qwkv");
    // A plain Save, yet it asks for a name although the window has a file. The old document is not
    // overwritten with XML: its bytes are compared below, and the window moves on to the new file.
    WLeaseInputProbe::SaveChanges(*window, false);
    ASSERT_EQ(choices.fileDialogs.size(), 1u);
    EXPECT_EQ(choices.fileDialogs[0].request.suggestedName, QStringLiteral("old lease.qwkv"));
    EXPECT_EQ(TestFiles::ReadFile(file), legacy.bytes());
    plist written(folder / "new lease.qwkv");
    EXPECT_FALSE(written.error);
    EXPECT_EQ(written.root().child("LeaseData").GetInteger("NumPmts"), 24);
    EXPECT_EQ(window->GetDocFile(), folder / "new lease.qwkv");
}

TEST_F(LeaseWindowDocuments, SaveAsGivesEveryNameTheDocumentSuffixOnce)
{
    // The suffix is added to the whole name, so "Smith.2024" becomes "Smith.2024.qwkv" and its own
    // ending is not replaced. A suffix already there counts in capitals too and is kept as typed.
    const struct
    {
        const char* chosen;
        const char* written;
    } cases[] = {
        {"Acme Inc. lease", "Acme Inc. lease.qwkv"},
        {"Smith.2024", "Smith.2024.qwkv"},
        {"plain", "plain.qwkv"},
        {"fleet.qwkv", "fleet.qwkv"},
        {"Upper.QWKV", "Upper.QWKV"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        // Each name is saved from its own new window, so the document has no file yet and no
        // earlier name to carry over.
        window = NewDocumentWindow();
        TypeALease();
        choices.files = {folder / c.chosen};
        WLeaseInputProbe::SaveChanges(*window, true);
        EXPECT_TRUE(alerts.alerts.empty());
        EXPECT_FALSE(Modified());
        const fs::path written = folder / c.written;
        EXPECT_EQ(window->GetDocFile(), written);
        EXPECT_EQ(WLeaseInputProbe::Title(*window), QString::fromUtf8(c.written));
        // What was written opens again.
        auto reopened = std::make_unique<WLease>();
        ASSERT_TRUE(reopened->ShowMe(written));
        EXPECT_EQ(Kept(Lease(*reopened)), Kept(Lease(*window)));
    }
    // Exactly one file for each case and nothing under the names without the suffix. The expected
    // list has capitals before small letters, the order in which the names are compared.
    EXPECT_EQ(folder.Names(),
              (std::vector<std::string> {"Acme Inc. lease.qwkv", "Smith.2024.qwkv", "Upper.QWKV",
                                         "fleet.qwkv", "plain.qwkv"}));
}

TEST_F(LeaseWindowDocuments, SaveAsOntoTheFileOfAnotherWindowIsRefused)
{
    const fs::path held = folder / "held.qwkv";
    choices.files = {held};
    WLeaseInputProbe::SaveChanges(*window, true);
    ASSERT_EQ(window->GetDocFile(), held);
    // Kept as bytes, so that the refused save below can be shown to have left the other window's
    // document alone.
    const std::string kept = TestFiles::ReadFile(held);

    auto other = NewDocumentWindow();
    TypeInto(other->EditLeasePmts(), QStringLiteral("60"));
    // Another spelling of the same file, without its suffix.
    choices.files = {folder.path() / "." / "held"};
    WLeaseInputProbe::SaveChanges(*other, true);
    ASSERT_EQ(alerts.alerts.size(), 1u);
    EXPECT_EQ(alerts.alerts[0].window, other.get());
    EXPECT_EQ(alerts.alerts[0].alert.explanation,
              "Error writing the document." + kCR + kCR +
                  "\"held.qwkv\" is open in another window.");
    EXPECT_TRUE(other->windowDocument().IsModified());
    // The refusal comes before anything is written or taken over, so the second window is still
    // untitled and modified and can be saved elsewhere.
    EXPECT_FALSE(other->GetDocFile().has_value());
    EXPECT_EQ(TestFiles::ReadFile(held), kept);

    // A window may still save under its own file's name, and once the other
    // window is gone, so may this one: the file is there, so each is asked
    // whether to replace it, and nothing else.
    alerts.alerts.clear();
    choices.files = {held};
    WLeaseInputProbe::SaveChanges(*window, true);
    const std::string replace = "\"held.qwkv\" already exists. Do you want to replace it?";
    ASSERT_EQ(alerts.alerts.size(), 1u);
    EXPECT_EQ(alerts.alerts[0].alert.message, replace);
    // Closing the first window releases the file. It has to come before the save below, which
    // would otherwise be refused as it was above.
    window.reset();
    alerts.alerts.clear();
    choices.files = {held};
    WLeaseInputProbe::SaveChanges(*other, true);
    ASSERT_EQ(alerts.alerts.size(), 1u);
    EXPECT_EQ(alerts.alerts[0].alert.message, replace);
    EXPECT_EQ(other->GetDocFile(), held);
    EXPECT_FALSE(other->windowDocument().IsModified());
}

TEST_F(LeaseWindowDocuments, SaveInThePromptOfAWriteProtectedDocumentAsksWhereToSave)
{
    const fs::path locked = folder / "locked.qwkv";
    choices.files = {locked};
    WLeaseInputProbe::SaveChanges(*window, true);
    ASSERT_EQ(window->GetDocFile(), locked);
    // Read permission alone for everyone, the owner included, which is what makes the document
    // count as locked for an ordinary user.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const fs::path shelf = folder / "shelf";
    fs::create_directory(shelf);
    // The child runs without special rights, so the folder must be open to all for the copy to be
    // created in it.
    fs::permissions(shelf, fs::perms::all);
    TypeInto(window->EditLeasePmts(), QStringLiteral("60"));
    alerts.alerts.clear();
    // The first save left its own dialog in the list. Cleared here, the count of one in the child
    // refers to the prompt's dialog alone.
    choices.fileDialogs.clear();
    alerts.answers = {AlertButton::Action};
    choices.files = {shelf / "copy.qwkv"};
    // The superuser may write any file: the question runs as an
    // unprivileged user, to whom the document's file is locked.
    const bool asExpected = PlistTest::InChild(
        [&] {
            // Asked before the prompt, because the save behind it gives the window a new file and
            // the answer would then be about the copy. The name hides the path of the locked file
            // for the rest of this block.
            const bool locked = WLeaseInputProbe::GetDocFileLocked(*window);
            const bool keeps = WLeaseInputProbe::CancelClose(*window, true);
            // One alert and one dialog: the prompt goes straight on to asking for a place, without
            // first trying the locked file and reporting an error. The window may close, since the
            // copy holds the changes.
            return locked && !keeps && choices.fileDialogs.size() == 1 &&
                alerts.alerts.size() == 1 && window->GetDocFile() == shelf / "copy.qwkv";
        },
        true);
    EXPECT_TRUE(asExpected);
    EXPECT_TRUE(fs::exists(shelf / "copy.qwkv"));
}

// A document made by hand or by a newer version: codes no pop-up or sheet
// offers, a step of 13 payments, decimals beyond what the rounding uses and
// an amount with more decimals than its "Amounts". Opened, calculated and
// saved untouched, the file holds the same values: nothing read is limited
// to a range.
TEST_F(LeaseWindowDocuments, AnUntouchedDocumentIsSavedWithTheValuesItWasReadWith)
{
    // Unusual values are spread over all the parts: day count 77, year length 400, date adjustment
    // 9, rounding type 8 with 12 decimals, a step type of 6 and a residual type of 99. The second
    // step also has no "Value".
    const std::string text = HandMadeLease(
        R"(<key>ComputeMethod</key><integer>0</integer>
<key>DayCountConvention</key><integer>77</integer>
<key>YearLength</key><integer>400</integer>
<key>AdjustDates</key><integer>9</integer>
<key>USRule</key><false/>)",
        R"(<key>Type</key><integer>8</integer>
<key>Percentages</key><integer>12</integer>
<key>Amounts</key><integer>2</integer>)",
        R"(<key>Rate</key><real>7.5</real>
<key>CPY</key><integer>12</integer>
<key>LeaseAmount</key><real>25000.125</real>
<key>Points</key><real>0</real>
<key>LeaseDate</key><string>2024/03/01</string>
<key>PPY</key><integer>12</integer>
<key>FirstPaymentDate</key><string>2024/04/01</string>
<key>NumPmts</key><integer>48</integer>)",
        R"(<key>AdvancePmts</key><dict><key>AdvanceType</key><integer>7</integer></dict>
<key>StepUpPmts</key>
<dict>
<key>Steps</key><integer>2</integer>
<key>Values</key>
<array>
<dict><key>StepUpType</key><integer>0</integer><key>SubSteps</key><integer>13</integer><key>Value</key><real>50</real></dict>
<dict><key>StepUpType</key><integer>6</integer><key>SubSteps</key><integer>2</integer></dict>
</array>
</dict>
<key>Residual</key>
<dict>
<key>Count</key><integer>1</integer>
<key>OccursType</key><integer>5</integer>
<key>ResidualType</key><integer>99</integer>
</dict>)");
    const fs::path file = folder / "newer.qwkv";
    TestFiles::WriteFile(file, text);
    ASSERT_TRUE(window->ShowMe(file));
    // The calculation has to run before the save, since it is a point where rounded or limited
    // figures could slip back into the lease. The amount 25000.125, for one, must not become a
    // figure with the two decimals of "Amounts".
    LeaseInputTest::FireTimer(*window);
    EXPECT_FALSE(Modified());
    WLeaseInputProbe::SaveChanges(*window, false);
    ASSERT_FALSE(Modified());

    plist saved(file);
    ASSERT_FALSE(saved.error);
    plistDict& compute = saved.root().child("ComputeOptions");
    EXPECT_EQ(compute.GetInteger("DayCountConvention"), 77);
    EXPECT_EQ(compute.GetInteger("YearLength"), 400);
    EXPECT_EQ(compute.GetInteger("AdjustDates"), 9);
    EXPECT_EQ(compute.child("Rounding").GetInteger("Type"), 8);
    EXPECT_EQ(compute.child("Rounding").GetInteger("Percentages"), 12);
    EXPECT_EQ(compute.child("Rounding").GetInteger("Amounts"), 2);
    plistDict& data = saved.root().child("LeaseData");
    // GetValue gives the stored text, so this checks the spelling as well as the number: 25000.125
    // must be written with all its decimals and no others.
    EXPECT_EQ(data.GetValue("LeaseAmount"), "25000.125");
    EXPECT_EQ(data.GetValue("Rate"), "7.5");
    EXPECT_EQ(data.GetInteger("NumPmts"), 48);
    plistDict& payments = saved.root().child("LeasePayments");
    EXPECT_EQ(payments.child("AdvancePmts").GetInteger("AdvanceType"), 7);
    plistDict& steps = payments.child("StepUpPmts");
    EXPECT_EQ(steps.GetInteger("Steps"), 2);
    // Rows of the plist array count from 0, while the lease's own arrays keep the first step at
    // index 1. Index 0 here is the step with 13 payments.
    EXPECT_EQ(steps.child("Values").index(0).GetInteger("SubSteps"), 13);
    EXPECT_EQ(steps.child("Values").index(1).GetInteger("StepUpType"), 6);
    EXPECT_EQ(steps.child("Values").index(1).GetInteger("SubSteps"), 2);
    plistDict& residual = payments.child("Residual");
    EXPECT_EQ(residual.GetInteger("OccursType"), 5);
    EXPECT_EQ(residual.GetInteger("ResidualType"), 99);
}

// Codes and counts no sheet or pop-up gives, and decimals no rounding uses,
// read as stored: the window shows them, calculates and redraws without
// harm (each use guards itself), and the document stays unmodified.
TEST_F(LeaseWindowDocuments, CodesAndCountsNoSheetOffersOpenAndCalculateWithoutHarm)
{
    // Together the parts hold codes below and above the usual ones, zero where a count per year or
    // a year length belongs, a step of 30000 payments in a lease of 60, a negative step length and
    // an amount of 1e300. "Points" and "USRule" are left out altogether.
    const std::string text = HandMadeLease(
        R"(<key>ComputeMethod</key><integer>7</integer>
<key>DayCountConvention</key><integer>-4</integer>
<key>YearLength</key><integer>0</integer>
<key>AdjustDates</key><integer>-9</integer>)",
        R"(<key>Type</key><integer>-1</integer>
<key>Percentages</key><integer>40</integer>
<key>Amounts</key><integer>-3</integer>)",
        R"(<key>Rate</key><real>7.5</real>
<key>CPY</key><integer>5</integer>
<key>LeaseAmount</key><real>25000</real>
<key>LeaseDate</key><string>2024/03/01</string>
<key>PPY</key><integer>0</integer>
<key>FirstPaymentDate</key><string>2024/04/01</string>
<key>NumPmts</key><integer>60</integer>)",
        R"(<key>AdvancePmts</key><dict><key>AdvanceType</key><integer>5</integer></dict>
<key>StepUpPmts</key>
<dict>
<key>Steps</key><integer>1</integer>
<key>Values</key>
<array>
<dict><key>StepUpType</key><integer>9</integer><key>SubSteps</key><integer>30000</integer></dict>
</array>
</dict>
<key>SeasonalPmts</key>
<dict>
<key>Values</key>
<array>
<dict><key>Month</key><integer>1</integer><key>Selected</key><true/><key>SeasonalType</key><integer>4</integer></dict>
</array>
</dict>
<key>StepDownPmts</key>
<dict>
<key>Steps</key><integer>1</integer>
<key>Values</key>
<array>
<dict><key>StepDownType</key><integer>1</integer><key>SubSteps</key><integer>-7</integer><key>Value</key><real>1e300</real></dict>
</array>
</dict>
<key>Residual</key>
<dict>
<key>Count</key><integer>-2</integer>
<key>OccursType</key><integer>8</integer>
<key>ResidualType</key><integer>5</integer>
</dict>)");
    const fs::path file = folder / "odd.qwkv";
    TestFiles::WriteFile(file, text);
    ASSERT_TRUE(window->ShowMe(file));
    // Calculating with these values is the real trial: it has to return normally, and it must not
    // write corrected values back, which would mark the document as modified.
    LeaseInputTest::FireTimer(*window);
    EXPECT_FALSE(Modified());
    const CFLeaseRecord& lease = Lease(*window);
    // Read from the lease after the calculation, so each value has come through loading, showing
    // and calculating without being brought into a range.
    EXPECT_EQ(lease.value[LeaseSlot::kComputeMethod], 7);
    EXPECT_EQ(lease.value[LeaseSlot::kYearLength], 0);
    EXPECT_EQ(lease.value[LeaseSlot::kPercentageDecimals], 40);
    EXPECT_EQ(lease.options.advance.paymenttype, 5);
    // The first step stands at index 1 of the lease's arrays, so this is the document's single
    // step-up row, and the line below is its single step-down row.
    EXPECT_EQ(lease.options.stepup.substeps[1], 30000);
    EXPECT_EQ(lease.options.stepdown.substeps[1], -7);
    EXPECT_EQ(lease.options.residual.payments, -2);
}
