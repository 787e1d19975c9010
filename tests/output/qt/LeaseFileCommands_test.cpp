// The export and companion-save commands with their save dialogs answered by
// the test, and the exported RTF read back by a real RTF reader (unrtf).
#include "core/cashflow/SaveAsInitialDirectory.h"
#include "core/platform/WriteCalls.h"
#include "output/CompanionSave.h"
#include "output/LeaseReportExport.h"
#include "output/LeaseReportFromModel.h"
#include "output/qt/LeaseFileCommands.h"
#include "support/LeaseTestSupport.h"
#include "support/RecordingAlertPresenter.h"
#include "support/SettingsGuard.h"
#include "support/TestFiles.h"
#include "ui/controls/MAlerts.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <cerrno>
#include <deque>
#include <optional>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// Answers the save dialogs in turn and keeps what they were asked.
class RecordingSaveDialogs : public SaveDialogPresenter
{
public:
    // Taken from the front, one for each dialog shown. An entry of nullopt is a dialog the user
    // cancels.
    std::deque<std::optional<SaveDialogAnswer>> answers;
    // One entry for each dialog shown, cancelled ones included, so its size tells whether a
    // command asked again. It grows through a test unless the test clears it.
    std::vector<SaveDialogRequest> requests;

    // Answers at once, through the dialog's continuation.
    void Ask(const SaveDialogRequest& request, QWidget*, SaveDialogAnswered answered) override
    {
        // Kept before the answers are looked at, so a dialog with no answer queued is recorded
        // too.
        requests.push_back(request);
        // With no answer left the dialog is cancelled. A command that shows its dialog again after
        // a refusal therefore comes to an end, and a test that wants a cancel can queue nothing.
        if (answers.empty()) {
            answered(std::nullopt);
            return;
        }
        // The answer is copied and taken off the queue before the continuation runs: the command
        // may ask again from inside that call, and the nested Ask must find the next answer at the
        // front.
        auto answer = answers.front();
        answers.pop_front();
        // An answer naming only a folder is Enter on the suggested name there.
        if (answer && !answer->file.has_filename())
            answer->file /= request.suggestedName.toStdString();
        // Comes last, as the call may re-enter Ask and change both containers.
        answered(answer);
    }
};

// The commands with the result their continuation is handed, which the
// dialogs above give at once.
bool Exported(const LeaseReport& report, QWidget* window,
              const std::optional<fs::path>& documentFile, const WriteGuard& mayWrite,
              SaveDialogPresenter& dialogs)
{
    // Empty until the continuation runs, which tells a command that never answered from one that
    // answered false.
    std::optional<bool> written;
    ExportDialog(
        report, window, documentFile, [&written](bool w) { written = w; }, mayWrite, dialogs);
    // The continuation must have run by the time ExportDialog returns. The fallback below only
    // avoids reading an empty optional; the test has failed by then.
    EXPECT_TRUE(written.has_value());
    return written.value_or(false);
}

// Does for the companion save what Exported does for the export. The title is passed apart from
// the model, as the suggested name is made from it.
CompanionSaveResult SavedPallard(LeaseModel& model, const QString& title, QWidget* window,
                                 const std::optional<fs::path>& documentFile,
                                 const WriteGuard& mayWrite, SaveDialogPresenter& dialogs)
{
    // Empty until the continuation runs, so a missing answer is not taken for one of the results.
    std::optional<CompanionSaveResult> result;
    AskSavePallardBinary(
        model, title, window, documentFile, [&result](CompanionSaveResult r) { result = r; },
        mayWrite, dialogs);
    // Needed beside the fallback: a test that expects Failed would otherwise pass when the
    // continuation was not called.
    EXPECT_TRUE(result.has_value());
    return result.value_or(CompanionSaveResult::Failed);
}

// Gives each test a calculated lease, its report, an empty folder, and recorders in place of the
// dialogs and alerts. A test queues its answers, runs a command through Exported or SavedPallard,
// then looks at the recorders and the folder.
class FileCommands : public ::testing::Test
{
protected:
    FileCommands()
    {
        // The inputs come first, then the calculation, then the report, since the report is made
        // from the calculated model.
        FillRegularLease(model.lease);
        // Turns every print item on, so that the report has all the sections the Word test looks
        // for.
        model.lease.printit.fill(true);
        // These three texts hold what an RTF writer has to escape: letters outside ASCII, braces
        // and backslashes, which are RTF's own syntax, and characters outside the Western code
        // pages. The note also has a line end, written as \r. The read-back test relies on them.
        model.lease.printingstring[LeasePrintItem::kPreparedBy] = "Jürgen Straße";
        model.lease.printingstring[LeasePrintItem::kPreparedFor] = "Café {Nord}";
        model.lease.printingstring[LeasePrintItem::kNote] =
            "Deposit {5 %} at C:\\leases\\2024\rZürich – 5 € – 東京";
        model.CalculateLease();
        report = LeaseReportFromModel(model, {"[dd/mm/yyyy]"}, "Lease 7");
    }
    // The folder last used is a global that a successful save sets. Left standing, it would decide
    // where the dialogs of the next test start.
    ~FileCommands() override { MGlobalsAndConstants::gSaveAsInitialDirectory.reset(); }

    // Queues one answer. The filter is an index into the request's filters: for an export 0 is
    // text, 1 Word and 2 Excel. The companion save has a single filter, so 0 fits it.
    void Answer(const fs::path& file, int filter = 0)
    {
        dialogs.answers.push_back(SaveDialogAnswer {file, filter});
    }

    SettingsGuard globals;
    // Members are built before the constructor's body runs, so these separators are already in
    // force when the report's numbers are written.
    NumberSeparatorsGuard separators {".", ","};
    LeaseModel model;
    LeaseReport report;
    RecordingSaveDialogs dialogs;
    RecordingAlertPresenter alerts;
    // Declared after the alerts it refers to, so it is built after them and destroyed before them.
    MAlerts::ScopedPresenter presenter {alerts};
    TestFiles::TempFolder folder;
};

TEST_F(FileCommands, TheExportDialogOffersTheThreeTypes)
{
    // No answer is queued, so the dialog is cancelled. The empty braces are an empty guard, which
    // refuses no file.
    EXPECT_FALSE(Exported(report, nullptr, std::nullopt, {}, dialogs));
    ASSERT_EQ(dialogs.requests.size(), 1u);
    const SaveDialogRequest& request = dialogs.requests[0];
    EXPECT_EQ(request.prompt, QStringLiteral("Export results as:"));
    EXPECT_EQ(request.suggestedName, QStringLiteral("Lease 7"));
    // A new document, and no folder used yet: the platform's default.
    EXPECT_TRUE(request.folder.isEmpty());
    // The order matters as well as the words, because an answer's filter is an index into this
    // list.
    EXPECT_EQ(request.filters,
              (QStringList {QStringLiteral("Text File (.txt) (*.txt)"),
                            QStringLiteral("Word File (.doc) (*.doc)"),
                            QStringLiteral("Excel File (.xls) (*.xls)")}));
    // Cancelled: nothing written, nothing said.
    EXPECT_TRUE(folder.Names().empty());
    EXPECT_TRUE(alerts.messages.empty());
}

TEST_F(FileCommands, TheSaveDialogsStartInTheDocumentsFolderElseInTheFolderLastUsed)
{
    // Only these two folders are made. The folder "gone" of the last case is left out on purpose,
    // so that the document's folder does not exist.
    fs::create_directory(folder / "project");
    fs::create_directory(folder / "elsewhere");
    struct Case
    {
        const char* name;
        std::optional<fs::path> document;
        std::optional<fs::path> lastUsed;
        std::optional<fs::path> starts; // none: the platform's default
    };
    // The document's folder wins while it exists, then the folder last used, then none. In the
    // last row "gone" is missing, so the dialog starts in "elsewhere".
    const Case cases[] = {
        {"a saved document", folder / "project" / "a.qwkv", folder / "elsewhere",
         folder / "project"},
        {"a saved document, nothing used yet", folder / "project" / "a.qwkv", std::nullopt,
         folder / "project"},
        {"a new document after a file chosen elsewhere", std::nullopt, folder / "elsewhere",
         folder / "elsewhere"},
        {"a new document, nothing used yet", std::nullopt, std::nullopt, std::nullopt},
        {"a document whose folder is gone", folder / "gone" / "a.qwkv", folder / "elsewhere",
         folder / "elsewhere"},
    };
    for (const Case& c : cases) {
        // Both commands must follow the same rule, so the five cases make ten runs.
        for (const bool exporting : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (exporting ? ", Export" : ", Save As Pallard"));
            // Set again for each run, so that no run starts from what an earlier one left in the
            // global.
            MGlobalsAndConstants::gSaveAsInitialDirectory = c.lastUsed;
            // Makes requests[0] below the request of this run.
            dialogs.requests.clear();
            if (exporting)
                EXPECT_FALSE(Exported(report, nullptr, c.document, {}, dialogs));
            else
                EXPECT_EQ(SavedPallard(model, QStringLiteral("Lease 7"), nullptr, c.document, {},
                                       dialogs),
                          CompanionSaveResult::Cancelled);
            ASSERT_EQ(dialogs.requests.size(), 1u);
            // An empty string stands for the platform's default, as in the row with neither a
            // document nor a folder last used.
            EXPECT_EQ(dialogs.requests[0].folder,
                      c.starts ? QString::fromStdString(c.starts->string()) : QString());
        }
    }
}

TEST_F(FileCommands, AnExportsFolderIsWhereTheNextDialogOfANewDocumentStarts)
{
    fs::create_directory(folder / "reports");
    Answer(folder / "reports" / "Report.txt");
    EXPECT_TRUE(Exported(report, nullptr, std::nullopt, {}, dialogs));
    // The folder of the written file is kept, without the file's name.
    EXPECT_EQ(MGlobalsAndConstants::gSaveAsInitialDirectory, folder / "reports");
    // No answer is left, so this dialog is cancelled; only the folder it was asked to start in
    // matters. It also shows that the two commands share one remembered folder.
    EXPECT_EQ(SavedPallard(model, QStringLiteral("Lease 7"), nullptr, std::nullopt, {}, dialogs),
              CompanionSaveResult::Cancelled);
    ASSERT_EQ(dialogs.requests.size(), 2u);
    EXPECT_EQ(dialogs.requests[1].folder, QString::fromStdString((folder / "reports").string()));
}

TEST_F(FileCommands, TheNamesEndingChoosesTheFormOverTheChosenType)
{
    // The type chosen contradicts the ending in all three answers. Here filter 1 is Word, yet .TXT
    // gives text, which also shows that the case of the ending does not count.
    Answer(folder / "Report.TXT", 1);
    Answer(folder / "Report.doc", 0);
    Answer(folder / "Report.xls", 0);
    // Each export takes the next queued answer, so the three files are written in the order above.
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(Exported(report, nullptr, std::nullopt, {}, dialogs));
    using LeaseReportExport::Contents;
    using LeaseReportExport::Format;
    EXPECT_EQ(TestFiles::ReadFile(folder / "Report.TXT"), Contents(report, Format::Text));
    EXPECT_EQ(TestFiles::ReadFile(folder / "Report.doc"), Contents(report, Format::Word));
    EXPECT_EQ(TestFiles::ReadFile(folder / "Report.xls"), Contents(report, Format::Excel));
    EXPECT_TRUE(alerts.messages.empty());
}

TEST_F(FileCommands, ANameWithoutOneOfTheEndingsGetsTheChosenTypesExtension)
{
    // "Report" with filter 1 becomes Report.doc. In the next answer .csv is none of the three
    // endings, so it stays part of the name and filter 2 adds its own: Table.csv.xls.
    Answer(folder / "Report", 1);
    Answer(folder / "Table.csv", 2);
    EXPECT_TRUE(Exported(report, nullptr, std::nullopt, {}, dialogs));
    EXPECT_TRUE(Exported(report, nullptr, std::nullopt, {}, dialogs));
    EXPECT_EQ(folder.Names(), (std::vector<std::string> {"Report.doc", "Table.csv.xls"}));
    // The contents follow the chosen type as well as the name: these six characters open an RTF
    // file.
    EXPECT_EQ(TestFiles::ReadFile(folder / "Report.doc").substr(0, 6), "{\\rtf1");
}

TEST_F(FileCommands, AFileThatCannotBeWrittenIsNamedInTheMessageWithTheReason)
{
    // A folder that comes to stand in the way once every question is over,
    // just before the bytes are written.
    int judged = 0;
    // The guard is asked twice in one export, the second time just before the write. It returns
    // true both times, so the failure comes from the folder in the way and not from a refusal.
    const WriteGuard folderComes = [&](const fs::path& file) {
        if (++judged == 2)
            fs::create_directory(file);
        return true;
    };
    Answer(folder / "Report.txt");
    EXPECT_FALSE(Exported(report, nullptr, std::nullopt, folderComes, dialogs));
    // The message gives the bare name first, then the reason with the full path.
    EXPECT_EQ(alerts.messages,
              std::vector<std::string> {"Unable to save the file Report.txt: Could not open file "
                                        "for saving: " +
                                        (folder / "Report.txt").string() + " is a folder."});
    EXPECT_TRUE(fs::is_directory(folder / "Report.txt"));
    EXPECT_EQ(folder.Names(), std::vector<std::string> {"Report.txt"});

    // On a full disk, the system's reason.
    alerts.messages.clear();
    // Stays in force to the end of the test, so nothing after it can expect a write to succeed.
    const WriteCalls::ScopedRefusal full(WriteCalls::Step::Write, ENOSPC);
    Answer(folder / "Report.xls");
    EXPECT_FALSE(Exported(report, nullptr, std::nullopt, {}, dialogs));
    EXPECT_EQ(alerts.messages,
              std::vector<std::string> {"Unable to save the file Report.xls: Could not write " +
                                        (folder / "Report.xls").string() +
                                        ": No space left on device."});
    // Neither Report.xls nor a partly written file is left; the one entry is the folder from the
    // first half.
    EXPECT_EQ(folder.Names(), std::vector<std::string> {"Report.txt"});
}

// What is no file (a named pipe, a socket, a folder, a link to a device) is
// never offered for replacing: the user is told what stands there, the
// dialog comes back at that name, and nothing is written or opened there.
TEST_F(FileCommands, WhatIsNoFileIsRefusedBeforeAnyQuestionAndTheDialogComesBack)
{
    // An assertion, because without the pipe in place the first case would be an ordinary export.
    ASSERT_EQ(::mkfifo((folder / "p.txt").c_str(), 0600), 0);
    ASSERT_TRUE(TestFiles::MakeSocket(folder / "s.txt"));
    fs::create_directory(folder / "f.txt");
    // Has no ending because the companion save adds none. An export would turn "d" into "d.txt"
    // and miss the link, so this case runs with the companion save.
    fs::create_symlink("/dev/null", folder / "d");
    const struct
    {
        const char* written;
        bool companion;
        const char* told;
    } cases[] = {
        {"p.txt", false, "\"p.txt\" is a named pipe"},
        {"s.txt", false, "\"s.txt\" is a socket"},
        {"f.txt", false, "\"f.txt\" is a folder"},
        {"d", true, "\"d\" is a device"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        alerts.alerts.clear();
        alerts.messages.clear();
        dialogs.requests.clear();
        Answer(folder / c.written);
        // Cancels the dialog when it comes back; together with the answer above this makes the two
        // requests counted below.
        dialogs.answers.push_back(std::nullopt);
        if (c.companion)
            EXPECT_EQ(SavedPallard(model, QStringLiteral("d"), nullptr, std::nullopt, {}, dialogs),
                      CompanionSaveResult::Cancelled);
        else
            EXPECT_FALSE(Exported(report, nullptr, std::nullopt, {}, dialogs));
        // Exactly one alert, so no question about replacing follows the refusal.
        ASSERT_EQ(alerts.alerts.size(), 1u);
        EXPECT_EQ(alerts.alerts[0].alert.explanation,
                  std::string(c.told) +
                      ", not a file, and cannot be replaced. Choose another name.");
        // Without a cancel caption the alert only tells the user something and offers no choice.
        EXPECT_FALSE(alerts.alerts[0].alert.cancelCaption.has_value());
        EXPECT_TRUE(alerts.messages.empty());
        ASSERT_EQ(dialogs.requests.size(), 2u);
        // The name that was refused is offered again, in the same folder, for the user to change.
        EXPECT_EQ(dialogs.requests[1].suggestedName, QString::fromUtf8(c.written));
        EXPECT_EQ(dialogs.requests[1].folder, QString::fromStdString(folder.path().string()));
    }
    // Each thing still has its kind, so none was replaced by a regular file.
    EXPECT_TRUE(fs::is_fifo(folder / "p.txt"));
    EXPECT_TRUE(fs::is_socket(folder / "s.txt"));
    EXPECT_TRUE(fs::is_empty(folder / "f.txt"));
    EXPECT_EQ(folder.Names(), (std::vector<std::string> {"d", "f.txt", "p.txt", "s.txt"}));
}

// The question before replacing a file names the file the export writes:
// the name as typed gets the chosen type's extension first.
TEST_F(FileCommands, TheReplaceQuestionNamesTheFileTheExportWrites)
{
    using LeaseReportExport::Contents;
    using LeaseReportExport::Format;
    // "smith.2024" shows that a dot in a name is not enough: .2024 is no known ending, so filter 2
    // makes it smith.2024.xls. "Table.TXT" has a known ending and keeps its name although filter 1
    // is Word.
    const struct
    {
        const char* typed;
        int filter;
        const char* existing; // already in the folder
        const char* written;
    } cases[] = {
        {"report", 0, "report.txt", "report.txt"},
        {"smith.2024", 2, "smith.2024.xls", "smith.2024.xls"},
        {"Table.TXT", 1, "Table.TXT", "Table.TXT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        alerts.alerts.clear();
        // The file stands under the completed name, not the typed one. A check on "report" alone
        // would find nothing and ask nothing.
        TestFiles::WriteFile(folder / c.existing, "kept");
        // Cancel keeps the file and shows the dialog again at the name the
        // question named; cancelling that writes nothing.
        alerts.answers = {AlertButton::Cancel};
        Answer(folder / c.typed, c.filter);
        dialogs.answers.push_back(std::nullopt);
        dialogs.requests.clear();
        EXPECT_FALSE(Exported(report, nullptr, std::nullopt, {}, dialogs));
        ASSERT_EQ(alerts.alerts.size(), 1u);
        EXPECT_EQ(alerts.alerts[0].alert.message,
                  "\"" + std::string(c.written) + "\" already exists. Do you want to replace it?");
        EXPECT_EQ(alerts.alerts[0].alert.actionCaption, "Replace");
        EXPECT_EQ(alerts.alerts[0].alert.cancelCaption, "Cancel");
        // One request for the first dialog and one for its return after Cancel.
        ASSERT_EQ(dialogs.requests.size(), 2u);
        EXPECT_EQ(dialogs.requests[1].suggestedName, QString::fromUtf8(c.written));
        EXPECT_EQ(dialogs.requests[1].folder, QString::fromStdString(folder.path().string()));
        EXPECT_EQ(TestFiles::ReadFile(folder / c.existing), "kept");

        // Replace writes it.
        alerts.answers = {AlertButton::Action};
        // The same answer again, with the file still there, so only the alert's answer differs
        // from the run above.
        Answer(folder / c.typed, c.filter);
        EXPECT_TRUE(Exported(report, nullptr, std::nullopt, {}, dialogs));
        const Format format =
            LeaseReportExport::FileTypes()[static_cast<std::size_t>(c.filter)].format;
        // Table.TXT is the exception: its filter says Word, but the ending decides, so its
        // contents are text.
        EXPECT_EQ(TestFiles::ReadFile(folder / c.written),
                  Contents(report, c.typed == std::string("Table.TXT") ? Format::Text : format));
    }
    // No file is left under a name as typed, such as "report" or "smith.2024".
    EXPECT_EQ(folder.Names(),
              (std::vector<std::string> {"Table.TXT", "report.txt", "smith.2024.xls"}));
}

// Enter on the suggested name in the lease document's folder writes an
// export beside the document, never over it.
TEST_F(FileCommands, TheSuggestedNameIsTheTitleWithoutTheLeaseSuffix)
{
    // Replaces the title the fixture gave the report, so that it ends like a lease document's file
    // name.
    report.title = "lease.qwkv";
    TestFiles::WriteFile(folder / "lease.qwkv", "the lease");
    // A path joined with an empty name has no file name, so the presenter above fills in the
    // suggested one: "lease", which filter 0 completes to lease.txt.
    Answer(folder.path() / "", 0);
    EXPECT_TRUE(Exported(report, nullptr, std::nullopt, {}, dialogs));
    EXPECT_EQ(dialogs.requests[0].suggestedName, QStringLiteral("lease"));
    // Nothing stood at lease.txt, so there was nothing to ask. A question here would mean the
    // export was aimed at the document.
    EXPECT_TRUE(alerts.alerts.empty());
    EXPECT_EQ(folder.Names(), (std::vector<std::string> {"lease.qwkv", "lease.txt"}));
    EXPECT_EQ(TestFiles::ReadFile(folder / "lease.qwkv"), "the lease");

    Answer(folder.path() / "");
    // The suffix is dropped whatever its case. The companion save adds no ending, so without this
    // the suggested name would differ from the document's only by case.
    EXPECT_EQ(SavedPallard(model, QStringLiteral("lease.QWKV"), nullptr, std::nullopt, {}, dialogs),
              CompanionSaveResult::Saved);
    EXPECT_EQ(dialogs.requests[1].suggestedName, QStringLiteral("lease"));
    EXPECT_EQ(folder.Names(), (std::vector<std::string> {"lease", "lease.qwkv", "lease.txt"}));
    EXPECT_EQ(TestFiles::ReadFile(folder / "lease.qwkv"), "the lease");
}

// A file the window's guard refuses is not written and not asked about.
TEST_F(FileCommands, AFileTheGuardRefusesIsNeitherAskedAboutNorWritten)
{
    TestFiles::WriteFile(folder / "lease.qwkv", "the lease");
    // Keeps each path the guard is given, to show which name was judged and how often.
    std::vector<fs::path> refused;
    const WriteGuard guard = [&refused](const fs::path& file) {
        refused.push_back(file);
        return false;
    };
    Answer(folder / "lease.qwkv");
    // A refusal by the guard counts as Cancelled, not Failed, and raises no alert although
    // lease.qwkv exists: the guard is asked before the question about replacing.
    EXPECT_EQ(
        SavedPallard(model, QStringLiteral("lease.qwkv"), nullptr, std::nullopt, guard, dialogs),
        CompanionSaveResult::Cancelled);
    Answer(folder / "lease", 1);
    EXPECT_FALSE(Exported(report, nullptr, std::nullopt, guard, dialogs));
    // One call for each command. The export's path is lease.doc, not the typed "lease", so the
    // guard judges the file that would be written.
    EXPECT_EQ(refused, (std::vector<fs::path> {folder / "lease.qwkv", folder / "lease.doc"}));
    EXPECT_TRUE(alerts.alerts.empty());
    EXPECT_EQ(folder.Names(), std::vector<std::string> {"lease.qwkv"});
    EXPECT_EQ(TestFiles::ReadFile(folder / "lease.qwkv"), "the lease");
}

// The text of unrtf's HTML, and the HTML itself.
struct ReadBack
{
    QString html;
    QString text;
};

// Gives an empty ReadBack when unrtf cannot be started, runs longer than a minute or exits with an
// error. The caller has to check that the HTML is not empty.
ReadBack ReadWithUnrtf(const fs::path& rtf)
{
    QProcess tool;
    tool.start(QStringLiteral("unrtf"),
               {QStringLiteral("--html"), QString::fromStdString(rtf.string())});
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
        return {};
    ReadBack back;
    back.html = QString::fromUtf8(tool.readAllStandardOutput());
    // Qt's own HTML reader takes out the tags and decodes the entities, leaving the text a person
    // would see.
    QTextDocument document;
    document.setHtml(back.html);
    back.text = document.toPlainText();
    return back;
}

TEST_F(FileCommands, AnRtfReaderReadsTheWordExportBackToTheSameTextAndStyles)
{
    // The filter stays 0, which is text; the .doc ending is what makes this a Word export.
    Answer(folder / "Report.doc");
    ASSERT_TRUE(Exported(report, nullptr, std::nullopt, {}, dialogs));
    // Kept for people to open in a word processor.
    QDir().mkpath(QStringLiteral(KESTRANE_RENDERS_DIR));
    const QString kept = QStringLiteral(KESTRANE_RENDERS_DIR "/lease-export.doc");
    // QFile::copy does not overwrite, so a copy from an earlier run has to go first.
    QFile::remove(kept);
    QFile::copy(QString::fromStdString((folder / "Report.doc").string()), kept);

    const ReadBack back = ReadWithUnrtf(folder / "Report.doc");
    ASSERT_FALSE(back.html.isEmpty()) << "unrtf is needed";

    // The same text: unrtf turns line ends into breaks and a TAB into blanks.
    QString expected = QString::fromStdString(
        LeaseReportExport::Contents(report, LeaseReportExport::Format::Text));
    // The text export ends its lines with \r, while the plain text of a QTextDocument uses \n.
    expected.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QString text = back.text;
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    static const QRegularExpression blanks(QStringLiteral("[ \t]+"));
    // Line ends are not among the blanks, so the lines are still compared one by one; only the
    // width of the gaps within them is ignored.
    expected.replace(blanks, QStringLiteral(" "));
    text.replace(blanks, QStringLiteral(" "));
    EXPECT_EQ(text.trimmed(), expected.trimmed());

    // The title in bold at 13 points; the headings in bold; the rest plain
    // at 10 points, which unrtf writes as font size 2.
    EXPECT_TRUE(back.html.contains(
        QStringLiteral("<span style=\"font-size:13pt\"><b>Kestrane<br>\nLease 7</b></span>")))
        << back.html.left(600).toStdString();
    EXPECT_TRUE(back.html.contains(QStringLiteral("<font size=\"2\"><br>\n<br>\nNominal")));
    QStringList bold;
    // The lazy match stops at the first closing tag, and the option lets a run go on over line
    // ends, as the title's does.
    static const QRegularExpression boldRun(QStringLiteral("<b>(.*?)</b>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    // Takes out inner tags and all white space, so "General options" reads "Generaloptions" and
    // does not depend on how unrtf breaks its lines.
    static const QRegularExpression tags(QStringLiteral("<[^>]*>|&nbsp;|\\s+"));
    for (auto match = boldRun.globalMatch(back.html); match.hasNext();) {
        const QString run = match.next().captured(1).replace(tags, QString());
        // A bold run holding only breaks or blanks is left empty by the replacement and does not
        // count.
        if (!run.isEmpty())
            bold << run;
    }
    // Bold exactly: the title, the headings and the information list's
    // section titles.
    EXPECT_EQ(bold.join(QLatin1Char('|')).toStdString(),
              "KestraneLease7|Results|DetailsGeneraloptions|Dates|Rates|Points|Residualpayment|"
              "Paymentoptions|AdvancepaymentsStepuppaymentsSeasonalpaymentsStepdownpayments|Info|"
              "AmortizationscheduleDateIDPaymentInterestInterestpaidPrincipalInterestdue");
}

TEST_F(FileCommands, TheCompanionSaveAsksAndRemembersItsFolder)
{
    EXPECT_EQ(SavedPallard(model, QStringLiteral("Lease 7"), nullptr, std::nullopt, {}, dialogs),
              CompanionSaveResult::Cancelled);
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].prompt,
              QStringLiteral("Save this document as a Pallard document"));
    EXPECT_EQ(dialogs.requests[0].suggestedName, QStringLiteral("Lease 7"));
    EXPECT_TRUE(dialogs.requests[0].folder.isEmpty()); // the platform's default
    // The pattern matches any name, in keeping with a companion file that gets no extension.
    EXPECT_EQ(dialogs.requests[0].filters, QStringList {QStringLiteral("Pallard Document (*)")});
    // A cancelled dialog leaves the remembered folder unset.
    EXPECT_FALSE(MGlobalsAndConstants::gSaveAsInitialDirectory.has_value());

    fs::create_directory(folder / "first");
    Answer(folder / "first" / "Lease 7");
    EXPECT_EQ(SavedPallard(model, QStringLiteral("Lease 7"), nullptr, std::nullopt, {}, dialogs),
              CompanionSaveResult::Saved);
    EXPECT_TRUE(fs::exists(folder / "first" / "Lease 7"));

    // The next dialog opens in the folder of the first file.
    Answer(folder / "Lease 8");
    EXPECT_EQ(SavedPallard(model, QStringLiteral("Lease 7"), nullptr, std::nullopt, {}, dialogs),
              CompanionSaveResult::Saved);
    // Index 2 is the third dialog: the first was cancelled and the second saved into "first". The
    // folder comes from that save, not from the answer to this one.
    EXPECT_EQ(dialogs.requests[2].folder, QString::fromStdString((folder / "first").string()));
    EXPECT_TRUE(alerts.messages.empty());
}

TEST_F(FileCommands, AFailedCompanionSaveSaysWhyAndStillMovesTheFolder)
{
    // A folder that comes to stand in the way just before the bytes are
    // written (one chosen in the dialog is refused before any question).
    int judged = 0;
    // Works as in the export's test: the second call comes just before the write, and the guard
    // still allows the file.
    const WriteGuard folderComes = [&](const fs::path& file) {
        if (++judged == 2)
            fs::create_directory(file);
        return true;
    };
    Answer(folder / "Lease 7");
    EXPECT_EQ(
        SavedPallard(model, QStringLiteral("Lease 7"), nullptr, std::nullopt, folderComes, dialogs),
        CompanionSaveResult::Failed);
    EXPECT_EQ(alerts.messages,
              std::vector<std::string> {"Unable to save the file Lease 7: Could not open file for "
                                        "saving: " +
                                        (folder / "Lease 7").string() + " is a folder."});
    // The folder is remembered although the save failed, so the next dialog of a new document
    // starts where the user last chose.
    EXPECT_EQ(MGlobalsAndConstants::gSaveAsInitialDirectory, folder.path());

    // In a read-only folder, the folder and the system's reason.
    alerts.messages.clear();
    // Refuses the creation of a file with the error of a read-only file system, so the folder
    // itself can stay writable for the test.
    const WriteCalls::ScopedRefusal readOnly(WriteCalls::Step::Create, EROFS);
    Answer(folder / "Lease 8");
    EXPECT_EQ(SavedPallard(model, QStringLiteral("Lease 7"), nullptr, std::nullopt, {}, dialogs),
              CompanionSaveResult::Failed);
    // The reason names the folder here, since it is the folder that does not let the file be made.
    EXPECT_EQ(alerts.messages,
              std::vector<std::string> {"Unable to save the file Lease 8: Could not open file for "
                                        "saving: the folder \"" +
                                        folder.path().string() +
                                        "\" may not be written (Read-only file system)."});
    // Only the folder made by the guard is there; the refused save left no Lease 8.
    EXPECT_EQ(folder.Names(), std::vector<std::string> {"Lease 7"});
}

} // namespace
