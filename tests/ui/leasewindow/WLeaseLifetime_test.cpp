// Lease windows come and go whole: no handler of an opening window finds its
// lease missing, and closed windows leave nothing behind (the sanitizer
// build runs this program with the leak checker on as well).
#include "LeaseWindowTestSupport.h"

#include "core/plist/plist.h"
#include "lease/model/LeaseModel.h"
#include "ui/leasewindow/LeaseWindowDocument.h"

#include <QApplication>

namespace {

// Opens a window, shows it and lets it paint, then closes and deletes it.
void OpenAndClose()
{
    auto window = std::make_unique<WLease>();
    QCoreApplication::processEvents();
    window->close();
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

TEST(LeaseWindowLifetime, TwentyWindowsOpenAndCloseLeavingNothingBehind)
{
    OpenAndClose(); // the first window sets up what the application keeps for good
    const qsizetype widgets = QApplication::allWidgets().size();
    const qsizetype windows = QApplication::topLevelWidgets().size();
    for (int k = 0; k < 20; ++k)
        OpenAndClose();
    EXPECT_EQ(QApplication::allWidgets().size(), widgets);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windows);
}

TEST(LeaseWindowLifetime, NoHandlerOfAnOpeningWindowFindsItsLeaseMissing)
{
    int calls = 0;
    int missing = 0;
    EventBindings::SetObserver([&](const QObject* control, const QString&) {
        ++calls;
        const QObject* owner = control;
        while (owner && !qobject_cast<const WLease*>(owner))
            owner = owner->parent();
        const auto* window = qobject_cast<const WLease*>(owner);
        // The window, its document and the lease in its model are all there
        // whenever a handler is about to run.
        if (!window || window->windowDocument().model().lease.value.size() != LeaseSlot::kCount)
            ++missing;
    });
    for (int k = 0; k < 20; ++k)
        OpenAndClose();
    EventBindings::SetObserver({});
    EXPECT_GT(calls, 20 * 24); // at least every control's Open in every window
    EXPECT_EQ(missing, 0);
}

TEST(LeaseWindowLifetime, AnOpenedWindowHasItsDocumentAndNoFile)
{
    WLease window;
    const LeaseWindowDocument& document = window.windowDocument();
    EXPECT_FALSE(document.doingupdate());
    EXPECT_FALSE(document.IsModified());
    ASSERT_NE(window.windowDocument().leaseplist(), nullptr);
    EXPECT_TRUE(window.windowDocument().leaseplist()->savePath.empty());
    EXPECT_FALSE(window.windowDocument().leaseplist()->error);
    EXPECT_EQ(window.document(), nullptr);
    EXPECT_FALSE(window.GetDocFile().has_value());
    // Slots 0 to 3 count as not yet entered.
    for (std::size_t slot = 0; slot < 4; ++slot)
        EXPECT_EQ(window.windowDocument().model().last.value[slot], -1);
    // Without a valid amount the caps use the maximum lease amount.
    EXPECT_DOUBLE_EQ(window.maxAmounts(), 100'000'000.0);
    EXPECT_DOUBLE_EQ(window.maxPercentage(), 1.0);
    EXPECT_TRUE(window.screencur().empty());
    EXPECT_TRUE(window.screenpct().empty());
    EXPECT_FALSE(window.needsUpdating());
    EXPECT_FALSE(window.sheetshown());
}

TEST(LeaseWindowLifetime, TheTitleBarShowsTheModifiedState)
{
    WLease window;
    window.setWindowTitle(QStringLiteral("untitled"));
    window.windowDocument().SetDirty(true);
    EXPECT_TRUE(window.isWindowModified());
    window.windowDocument().SetDirty(false);
    EXPECT_FALSE(window.isWindowModified());
}
