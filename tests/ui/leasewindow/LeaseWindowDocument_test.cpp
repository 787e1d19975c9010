// The document side of a lease window, without a window: the modified
// state, the calculation guard, the filling flag, the document's file, and
// the values a new window starts with.
#include "ui/leasewindow/LeaseWindowDocument.h"

#include "core/platform/QWFileRepresentation.h"
#include "core/plist/plist.h"

#include "support/TestFiles.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>

TEST(LeaseWindowDocument, ModifiedStateIsAnnouncedOnlyWhenItChanges)
{
    LeaseWindowDocument document;
    QSignalSpy modified(&document, &LeaseWindowDocument::modifiedChanged);
    QSignalSpy changed(&document, &LeaseWindowDocument::changed);
    document.SetDirty(true);
    document.SetDirty(true);
    document.SetDirty(false);
    ASSERT_EQ(modified.count(), 2);
    EXPECT_TRUE(modified.at(0).at(0).toBool());
    EXPECT_FALSE(modified.at(1).at(0).toBool());
    EXPECT_EQ(changed.count(), 2);
    EXPECT_FALSE(document.IsModified());
}

TEST(LeaseWindowDocument, NoCalculationStartsWhileOneRuns)
{
    LeaseWindowDocument document;
    int nestedAnswers = 0;
    bool nestedStarted = true;
    QObject::connect(&document, &LeaseWindowDocument::calculationStarting, [&] {
        ++nestedAnswers;
        EXPECT_TRUE(document.IsCalculating());
        nestedStarted = document.CalculateLease();
    });
    QSignalSpy calculated(&document, &LeaseWindowDocument::calculated);
    EXPECT_TRUE(document.CalculateLease());
    EXPECT_EQ(nestedAnswers, 1);
    EXPECT_FALSE(nestedStarted);
    EXPECT_EQ(calculated.count(), 1);
    EXPECT_FALSE(document.IsCalculating());
}

TEST(LeaseWindowDocument, FillingScopesRestoreTheFlagTheyFound)
{
    LeaseWindowDocument document;
    {
        const LeaseWindowDocument::UpdateScope outer(document);
        {
            const LeaseWindowDocument::UpdateScope inner(document);
            EXPECT_TRUE(document.doingupdate());
        }
        EXPECT_TRUE(document.doingupdate());
    }
    EXPECT_FALSE(document.doingupdate());
}

TEST(LeaseWindowDocument, TheFileHolderComesWithTheFirstFile)
{
    LeaseWindowDocument document;
    EXPECT_EQ(document.document(), nullptr);
    EXPECT_FALSE(document.GetDocFile().has_value());
    EXPECT_EQ(document.SetDocFile(std::nullopt), -1);
    ASSERT_NE(document.document(), nullptr);
    const std::filesystem::path file =
        std::filesystem::path(KESTRANE_FIXTURES_DIR) / "no-such.qwkv";
    EXPECT_EQ(document.SetDocFile(file), 1);
    EXPECT_EQ(document.GetDocFile(), file);
}

TEST(LeaseWindowDocument, AnUntitledTreeIsEmptyAndHasNoSaveLocation)
{
    LeaseWindowDocument document;
    EXPECT_EQ(document.leaseplist(), nullptr);
    document.NewDocumentTree();
    ASSERT_NE(document.leaseplist(), nullptr);
    EXPECT_TRUE(document.leaseplist()->savePath.empty());
    EXPECT_FALSE(document.leaseplist()->error);
    EXPECT_FALSE(document.leaseplist()->Save());
}

TEST(LeaseWindowDocument, ANewWindowStartsWithTheDesignValues)
{
    const LeaseWindowDocument document;
    const LeaseWindowState& state = document.state;
    EXPECT_EQ(LeaseWindowState::kPaneInfo, 1);
    EXPECT_EQ(state.lastMinimumNumberOfPayments, 1);
    EXPECT_EQ(state.lastMinimumLeaseAmount, 0);
    EXPECT_EQ(state.optioninfo.size(), 5u);
    EXPECT_EQ(state.optionused.size(), 6u);
    EXPECT_EQ(state.listFocus.size(), 2u);
    for (const std::string& info : state.optioninfo)
        EXPECT_TRUE(info.empty());
    for (bool used : state.optionused)
        EXPECT_FALSE(used);
    for (bool focus : state.listFocus)
        EXPECT_FALSE(focus);
    EXPECT_FALSE(state.data.has_value());
    EXPECT_EQ(state.totalpaid, 0);
    EXPECT_EQ(state.curprecision, 0);
    EXPECT_FALSE(state.needsUpdating);
    EXPECT_FALSE(state.sheetshown);
    EXPECT_FALSE(state.EditPrintNoteHasFocus);
    EXPECT_EQ(document.bindocversion, 0);
    EXPECT_EQ(document.model().datacount, 0);
    EXPECT_EQ(document.model().apr, 0);
    EXPECT_FALSE(document.model().eventRec.has_value());
}

// Where a document's file is, judged by the file itself. The document saved
// as a.qwkv; then what the user did in the file manager, and whether a file
// now at a.qwkv is another window's document exactly as that window wrote
// it. The document follows its own file, keeps a path whose file another
// program wrote anew, waits at the path of a deleted file, and lets go for
// good of a path that names another window's document.
TEST(LeaseWindowDocument, FindsItsOwnFileByTheFileItself)
{
    namespace fs = std::filesystem;
    const auto rewrite = [](const fs::path& file, const std::string& bytes) {
        TestFiles::WriteFile(file.string() + ".new", bytes);
        fs::rename(file.string() + ".new", file); // a new inode, as a safe save leaves
    };
    const struct
    {
        const char* name;
        // What the user did in the document's folder.
        std::function<void(const fs::path& folder)> change;
        bool anotherWindowsAtTheName; // the file now at a.qwkv is another window's document
        const char* followed;         // the name answered, if any
        const char* held;             // the file held afterwards, if any
    } cases[] = {
        {"untouched", [](const fs::path&) {}, false, nullptr, "a.qwkv"},
        {"written anew by another program",
         [&](const fs::path& f) { rewrite(f / "a.qwkv", "their lease"); }, false, nullptr,
         "a.qwkv"},
        {"renamed", [](const fs::path& f) { fs::rename(f / "a.qwkv", f / "c.qwkv"); }, false,
         "c.qwkv", "c.qwkv"},
        {"renamed, and another window saved at its name",
         [](const fs::path& f) {
             fs::rename(f / "a.qwkv", f / "c.qwkv");
             TestFiles::WriteFile(f / "a.qwkv", "the other window's lease");
         },
         true, "c.qwkv", "c.qwkv"},
        {"deleted", [](const fs::path& f) { fs::remove(f / "a.qwkv"); }, false, nullptr,
         "a.qwkv"},
        {"deleted, and another window saved at its name",
         [](const fs::path& f) {
             fs::remove(f / "a.qwkv");
             TestFiles::WriteFile(f / "a.qwkv", "the other window's lease");
         },
         true, nullptr, nullptr},
        {"renamed and changed, and another window saved at its name",
         [](const fs::path& f) {
             fs::rename(f / "a.qwkv", f / "c.qwkv");
             TestFiles::WriteFile(f / "c.qwkv", "changed by another program");
             TestFiles::WriteFile(f / "a.qwkv", "the other window's lease");
         },
         true, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TestFiles::TempFolder folder;
        LeaseWindowDocument document;
        ASSERT_TRUE(document.SaveAs(folder / "a.qwkv"));
        c.change(folder.path());
        const std::optional<FileStamp> atTheName = FileStamp::Of(folder / "a.qwkv");
        const auto anotherWindows = [&](const FileStamp& stamp) {
            return c.anotherWindowsAtTheName && atTheName == stamp;
        };
        const std::optional<fs::path> followed = document.FindOwnFile(anotherWindows);
        EXPECT_EQ(followed, c.followed ? std::optional<fs::path>(folder / c.followed)
                                       : std::nullopt);
        const std::optional<fs::path> held =
            c.held ? std::optional<fs::path>(folder / c.held) : std::nullopt;
        EXPECT_EQ(document.HeldFile(), held);
        // Save writes where the document is held, and asks for a file when
        // it is held nowhere; the window's title and folder keep its name.
        EXPECT_EQ(document.leaseplist()->savePath, held.value_or(fs::path()));
        EXPECT_EQ(document.GetDocFile(), held.value_or(folder / "a.qwkv"));

        // Looked for again, once another program wrote the file at a.qwkv
        // anew, no longer as the other window wrote it: a path let go of
        // stays let go, so two windows never come to hold one file.
        if (fs::exists(folder / "a.qwkv"))
            rewrite(folder / "a.qwkv", "written anew once more");
        EXPECT_EQ(document.FindOwnFile(anotherWindows), std::nullopt);
        EXPECT_EQ(document.HeldFile(), held);
    }
}
