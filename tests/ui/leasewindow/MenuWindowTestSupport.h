#pragma once
// A lease window of a new document with the menu items a lease window binds
// (and Copy Down and Copy Up, which it hides), shown and active, with every
// dialog it may open answered by a recording seam.
#include "DocumentCommandSeams.h"
#include "LeaseInputTestSupport.h"
#include "RecordingReportCommands.h"

#include "support/RecordingAlertPresenter.h"
#include "support/RecordingChoicePresenter.h"
#include "support/TestFiles.h"
#include "ui/controls/MAlerts.h"
#include "ui/controls/TBBevelButtonResult.h"
#include "ui/controls/TabPanel.h"

#include <QMenu>
#include <QMenuBar>

// The window's own operations that the menu tests call directly.
struct WLeaseMenusProbe
{
    static void EnableMenuItems(WLease& w) { w.Event_EnableMenuItems(); }
    static bool SelectAll(WLease& w) { return w.EditSelectAll_Action(); }
    static bool Clear(WLease& w) { return w.EditClear_Action(); }
    static LeaseReport Report(const WLease& w) { return w.CurrentReport(); }
};

class MenuWindowTest : public ::testing::Test, protected DocumentCommandSeams
{
protected:
    void SetUp() override
    {
        std::vector<const char*> items = LeaseWindowTestSupport::BoundMenuItems();
        items.push_back("EditCopyDown");
        items.push_back("EditCopyUp");
        QMenuBar* bar = LeaseWindowTestSupport::MenuBarWith(QStringLiteral("All"), items);
        menu = bar->findChild<QMenu*>(QStringLiteral("All"));
        window = std::make_unique<WLease>(bar);
        window->ShowMe(QStringLiteral("untitled"));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    QAction* Item(const char* name) const
    {
        return menu->findChild<QAction*>(QString::fromLatin1(name));
    }
    // Chooses the item, as the user does from the menu or by its shortcut:
    // nothing happens while it is disabled.
    void Choose(const char* name) { Item(name)->trigger(); }
    // The menu is about to be shown.
    void ShowMenu() { emit menu->aboutToShow(); }

    bool Enabled(const char* name) const { return Item(name)->isEnabled(); }

    void TypeALease()
    {
        using LeaseInputTest::ScreenDate;
        using LeaseInputTest::TypeInto;
        TypeInto(window->EditLeaseRate(), QStringLiteral("7.125"));
        TypeInto(window->EditLeaseAmount(), QStringLiteral("48000"));
        TypeInto(window->EditLeasePoints(), QStringLiteral("1.5"));
        TypeInto(window->EditLeaseDate(), ScreenDate(15, 1, 2010));
        TypeInto(window->EditLeaseFirstPmtDate(), ScreenDate(15, 2, 2010));
        TypeInto(window->EditLeasePmts(), QStringLiteral("48"));
        LeaseInputTest::LeaveField();
    }
    // Types a lease and lets the calculation timer fire.
    void CalculateALease()
    {
        TypeALease();
        LeaseInputTest::FireTimer(*window);
        ASSERT_FALSE(window->BevelButtonResult(0)->Result().isEmpty());
    }

    CFLeaseRecord& Lease() { return window->lease(); }
    bool Modified() const { return window->windowDocument().IsModified(); }

    RecordingReportCommands reports;
    const ReportCommands::ScopedCommands reportSeam {reports};
    QMenu* menu = nullptr;
    std::unique_ptr<WLease> window;
};
