// A window's alerts come one at a time, each with the keyboard focus and
// titled with the window's document, and opening a document marks it
// modified exactly when the window changed its lease.
#include "AppTestSupport.h"

#include "core/cashflow/SettingsGlobals.h"
#include "lease/model/LeaseSlots.h"
#include "ui/controls/CFPopupPeriods.h"
#include "ui/controls/MessageBoxAlertPresenter.h"
#include "ui/leasewindow/LeaseWindowDocument.h"

#include <QApplication>
#include <QMessageBox>

#include <algorithm>
#include <deque>

namespace {

namespace fs = std::filesystem;

// The boxes a user sees and answers with the keyboard: each is noted as the
// screen shows it, then answered with the next key to its focused control.
class ScreenAlerts : public QObject
{
public:
    struct Seen
    {
        QString title;
        QString text;
        int boxesShown = 0;
        bool focusInside = false;
    };

    ScreenAlerts() : previous_(MAlerts::SetPresenter(&boxes_))
    {
        connect(&poll_, &QTimer::timeout, this, [this] { Look(); });
        poll_.start(0);
    }
    ~ScreenAlerts() override { MAlerts::SetPresenter(previous_); }

    std::deque<int> keys; // Return once they are used up
    std::vector<Seen> seen;

    static std::vector<QMessageBox*> Shown()
    {
        std::vector<QMessageBox*> shown;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
                shown.push_back(box);
        }
        return shown;
    }

private:
    void Look()
    {
        const std::vector<QMessageBox*> shown = Shown();
        if (shown.empty()) {
            waited_ = 0;
            return;
        }
        auto* active = qobject_cast<QMessageBox*>(QApplication::activeWindow());
        QWidget* focused = QApplication::focusWidget();
        const bool inside = active != nullptr && focused != nullptr && active->isAncestorOf(focused);
        // The window system takes a moment to hand the keyboard over.
        if (!inside && ++waited_ < 200)
            return;
        waited_ = 0;
        QMessageBox* box = inside ? active : shown.back();
        seen.push_back({box->windowTitle(), box->text() + QLatin1Char('|') + box->informativeText(),
                        static_cast<int>(shown.size()), inside});
        const int key = keys.empty() ? Qt::Key_Return : keys.front();
        if (!keys.empty())
            keys.pop_front();
        QTest::keyClick(inside ? focused : box, static_cast<Qt::Key>(key));
    }

    MessageBoxAlertPresenter boxes_;
    AlertPresenter* previous_;
    QTimer poll_;
    int waited_ = 0;
};

class WindowAlerts : public AppTest
{
protected:
    // A lease of the given compute method and frequencies, saved.
    fs::path SaveFrequencies(const std::string& name, int method, int compounding, int payments,
                             int yearLength = 365)
    {
        const fs::path file = folder.path() / name;
        CFLeaseRecord lease;
        FillRegularLease(lease);
        lease.value[LeaseSlot::kComputeMethod] = method;
        lease.value[LeaseSlot::kCompounding] = compounding;
        lease.value[LeaseSlot::kPaymentsPerYear] = payments;
        lease.value[LeaseSlot::kYearLength] = yearLength;
        plist document;
        LeaseDocument(lease, document.root()).SetLeaseValues();
        document.savePath = file;
        EXPECT_TRUE(document.Save());
        return file;
    }

    // Lets the queued work run until no box has shown for a good while:
    // a window's next alert may wait for its activation.
    static void Settle()
    {
        int quiet = 0;
        for (int k = 0; k < 5000 && quiet < 200; ++k) {
            QCoreApplication::processEvents();
            quiet = ScreenAlerts::Shown().empty() ? quiet + 1 : 0;
        }
    }
};

TEST_F(WindowAlerts, ANewLeaseFromIncompatiblePreferencesShowsOneAlertWithTheFocus)
{
    StartApp();
    WLease* first = app->LeaseWindows().front();
    // Preferences: method "normal", compounding "weekly", monthly payments.
    MGlobalsAndConstants::gComputeMethod = 4;
    MGlobalsAndConstants::gCPY = 52;
    MGlobalsAndConstants::gPPY = 12;
    ScreenAlerts screen;
    Item(first, "FileNewLease")->trigger();
    Settle();

    ASSERT_EQ(screen.seen.size(), 1u);
    EXPECT_EQ(screen.seen[0].boxesShown, 1);
    EXPECT_TRUE(screen.seen[0].focusInside);
    EXPECT_EQ(screen.seen[0].title, QStringLiteral("untitled 2"));
    EXPECT_TRUE(screen.seen[0].text.contains(QStringLiteral("adjusted to exact days")));
    WLease* made = app->LeaseWindows().front();
    EXPECT_EQ(made->lease().value[LeaseSlot::kCompounding], 366);
    EXPECT_EQ(made->lease().value[LeaseSlot::kPaymentsPerYear], 12);
}

// Everything the activation of one window has to say comes one box after
// the other, each with the keyboard and titled with the document's name.
TEST_F(WindowAlerts, WhatAnActivationHasToSayComesOneAlertAtATime)
{
    StartApp();
    // A refused pair, and a year length no row shows.
    const fs::path file = SaveFrequencies("Offices.qwkv", 4, 12, 52, 999);
    ScreenAlerts screen;
    app->OpenNewDocument(file);
    Settle();

    ASSERT_EQ(screen.seen.size(), 2u);
    for (const ScreenAlerts::Seen& alert : screen.seen) {
        SCOPED_TRACE(alert.text.toStdString());
        EXPECT_EQ(alert.boxesShown, 1);
        EXPECT_TRUE(alert.focusInside);
        EXPECT_EQ(alert.title, QStringLiteral("Offices.qwkv"));
    }
    // The unknown year length is told as the document is read, the
    // adjusted compounding once the window is active.
    EXPECT_TRUE(screen.seen[0].text.contains(QStringLiteral("Unknown year length")));
    EXPECT_TRUE(screen.seen[1].text.contains(QStringLiteral("adjusted to exact days")));
}

// A document is marked modified on opening exactly when the window changed
// its lease: a compounding the activation adjusts is a change to keep.
TEST_F(WindowAlerts, OpeningMarksADocumentModifiedExactlyWhenTheWindowChangedIt)
{
    struct Case
    {
        const char* name;
        int compounding, payments;
        std::size_t alerts;
        int compoundingAfter;
        bool modified;
    };
    const Case cases[] = {
        {"Monthly.qwkv", 12, 52, 1, 366, true},
        {"Weekly.qwkv", 52, 1, 1, 366, true},
        {"Allowed.qwkv", 12, 12, 0, 12, false},
        {"Days.qwkv", 366, 52, 0, 366, false},
    };
    StartApp();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = SaveFrequencies(c.name, 4, c.compounding, c.payments);
        ScreenAlerts screen;
        app->OpenNewDocument(file);
        Settle();
        WLease* window = app->LeaseWindows().front();
        ASSERT_EQ(window->GetDocFile(), file);
        EXPECT_EQ(screen.seen.size(), c.alerts);
        for (const ScreenAlerts::Seen& alert : screen.seen)
            EXPECT_EQ(alert.title, QString::fromLatin1(c.name));
        EXPECT_EQ(window->lease().value[LeaseSlot::kCompounding], c.compoundingAfter);
        EXPECT_EQ(window->lease().value[LeaseSlot::kPaymentsPerYear], c.payments);
        EXPECT_EQ(window->windowDocument().IsModified(), c.modified);
    }
}

// The question about a refused payment frequency answered Cancel changes
// nothing, so the document stays unmodified.
TEST_F(WindowAlerts, APaymentFrequencyQuestionAnsweredCancelLeavesTheDocumentUnmodified)
{
    StartApp();
    const fs::path file = SaveFrequencies("Allowed.qwkv", 4, 12, 12);
    ScreenAlerts screen;
    screen.keys = {Qt::Key_Escape};
    app->OpenNewDocument(file);
    Settle();
    WLease* window = app->LeaseWindows().front();
    ASSERT_FALSE(window->windowDocument().IsModified());

    // The user picks "weekly" payments.
    const auto& codes = window->PopupPPY()->Values();
    window->PopupPPY()->setCurrentIndex(
        static_cast<int>(std::find(codes.begin(), codes.end(), 52) - codes.begin()));
    Settle();

    ASSERT_EQ(screen.seen.size(), 1u);
    EXPECT_TRUE(screen.seen[0].focusInside);
    EXPECT_EQ(screen.seen[0].title, QStringLiteral("Allowed.qwkv"));
    EXPECT_EQ(window->PopupPPY()->ValueSet(), 12);
    EXPECT_EQ(window->lease().value[LeaseSlot::kPaymentsPerYear], 12);
    EXPECT_EQ(window->lease().value[LeaseSlot::kCompounding], 12);
    EXPECT_FALSE(window->windowDocument().IsModified());
}

} // namespace
