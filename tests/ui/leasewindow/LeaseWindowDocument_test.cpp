// The document side of a lease window, without a window: the modified
// state, the calculation guard, the filling flag, the document's file, and
// the values a new window starts with.
#include "ui/leasewindow/LeaseWindowDocument.h"

#include "core/platform/QWFileRepresentation.h"
#include "core/plist/plist.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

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
