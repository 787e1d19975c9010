#pragma once
// The application object for one test: a scratch home and data folder, the
// alerts, beeps and opened addresses recorded, the user's formats fixed to
// British English, and every window gone at the end.
#include "app/App.h"
#include "app/OpenFileDialog.h"
#include "core/cashflow/SettingsGlobals.h"
#include "core/plist/plist.h"
#include "lease/documents/LeaseDocument.h"
#include "lease/model/CFLeaseRecord.h"
#include "lease/model/LeaseSlots.h"
#include "prefs/HttpTransport.h"
#include "ui/controls/EditNumberField.h"
#include "ui/controls/MAlerts.h"
#include "ui/controls/SystemBeep.h"
#include "ui/leasewindow/WLease.h"
#include "ui/prefs/WCheckForUpdates.h"
#include "ui/prefs/WPrefs.h"
#include "ui/shell/Menu.h"
#include "ui/shell/MenuCommands.h"
#include "ui/shell/UrlOpener.h"

#include "support/LeaseTestSupport.h"
#include "support/ProbingAlertPresenter.h"
#include "support/QtTestEnvironment.h"
#include "support/RecordingChoicePresenter.h"
#include "support/ScopedEnvironment.h"
#include "support/TestFiles.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A transport that counts its requests and never answers them.
class CountingTransport : public HttpTransport
{
public:
    explicit CountingTransport(int& requests) : requests_(requests) {}
    void Get(const std::string&, PageHandler, ErrorHandler) override { ++requests_; }
    void Close() override {}

private:
    int& requests_;
};

// Presses a key, Ctrl by default, in `window` as the user does: it goes to
// the window's focused control, or to the window when none has the focus.
inline void PressKeys(QWidget* window, Qt::Key key,
                      Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
{
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused != nullptr && focused->window() == window ? focused : window, key,
                    modifiers);
}

class AppTest : public ::testing::Test
{
protected:
    AppTest()
        : home_("HOME", folder.path().c_str()),
          data_("XDG_DATA_HOME", (folder.path() / "data").c_str()),
          config_("XDG_CONFIG_HOME", (folder.path() / "config").c_str()),
          // The built resources, whatever the test runner's environment says.
          resources_("KESTRANE_RESOURCES", KESTRANE_RESOURCES_DIR),
          presenter_(alerts),
          choicePresenter_(choices)
    {
        // The update check asks no server: its requests are counted and
        // never answered.
        WCheckForUpdates::SetTransportFactory(
            [this] { return std::make_unique<CountingTransport>(updateRequests); });
        previousBeep_ = SystemBeep::SetHandler([this] { ++beeps; });
        previousOpener_ = UrlOpener::SetHandler([this](const QUrl& address) {
            opened.push_back(address);
            return true;
        });
        previousDialog_ =
            OpenFileDialog::SetHandler([this](const QString& title, const QString& filter,
                                              const std::filesystem::path& folder) {
                asked.push_back((title + " | " + filter).toStdString());
                openFolders.push_back(folder);
                return chosen;
            });
    }
    ~AppTest() override
    {
        for (QWidget* window : {static_cast<QWidget*>(WCheckForUpdates::Existing()),
                                static_cast<QWidget*>(WPrefs::Existing())})
            delete window;
        app.reset();
        WCheckForUpdates::SetTransportFactory(nullptr);
        SystemBeep::SetHandler(previousBeep_);
        UrlOpener::SetHandler(previousOpener_);
        OpenFileDialog::SetHandler(previousDialog_);
    }

    // A lease saved as Kestrane saves it, at `relative` in the test's folder.
    std::filesystem::path SaveLease(const std::string& relative)
    {
        const std::filesystem::path file = folder.path() / relative;
        std::filesystem::create_directories(file.parent_path());
        CFLeaseRecord lease;
        FillRegularLease(lease);
        plist document;
        LeaseDocument(lease, document.root()).SetLeaseValues();
        document.savePath = file;
        EXPECT_TRUE(document.Save());
        return file;
    }

    // The rate of the lease document in `file`.
    static double RateIn(const std::filesystem::path& file)
    {
        plist document(file);
        CFLeaseRecord lease;
        LeaseDocument(lease, document.root())
            .GetLeaseValues(MGlobalsAndConstants::CurrentSettings());
        return lease.value[LeaseSlot::kRate];
    }

    // Makes the application object, with `arguments` after the program name.
    App& MakeApp(std::vector<std::string> arguments = {})
    {
        arguments_ = {"kestrane"};
        arguments_.insert(arguments_.end(), arguments.begin(), arguments.end());
        argv_.clear();
        for (std::string& argument : arguments_)
            argv_.push_back(argument.data());
        argv_.push_back(nullptr);
        argc_ = static_cast<int>(arguments_.size());
        // This program has no test main of its own to choose the platform.
        QtTestEnvironment::UseDefaults();
        app = std::make_unique<App>(argc_, argv_.data());
        app->SetLocaleSource([] { return QLocale(QLocale::English, QLocale::UnitedKingdom); });
        return *app;
    }

    // The start-up and the first window, as Run makes them, without the
    // event loop.
    App& StartApp()
    {
        MakeApp();
        app->Event_Open();
        app->Event_NewDocument();
        return *app;
    }

    // Runs the application until `inside` has run from its event loop and
    // quit it. Answers Run's exit code.
    int RunApp(std::function<void()> inside)
    {
        QTimer::singleShot(0, app.get(), [this, inside] {
            inside();
            app->quit();
        });
        return app->Run();
    }

    static QAction* Item(QWidget* window, const char* name)
    {
        auto* main = qobject_cast<QMainWindow*>(window);
        return main ? Menu::Lookup(main->menuBar(), QString::fromLatin1(name)) : nullptr;
    }

    // Types `text` into the field as the user does, and leaves it with Tab.
    static void TypeInto(QLineEdit* field, const QString& text)
    {
        field->setFocus(Qt::TabFocusReason);
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Tab);
    }

    // Types the rate into the window as the user does: a change of its lease.
    static void TypeRate(WLease& window, const QString& rate)
    {
        TypeInto(window.EditLeaseRate(), rate);
    }

    // Chooses a menu item of the window, enabled as its menu shows it.
    static void Choose(WLease& window, const char* item)
    {
        QAction* action = Item(&window, item);
        ASSERT_NE(action, nullptr) << item;
        for (QMenu* menu : window.menuBar()->findChildren<QMenu*>())
            MenuCommands::EnablingPass(menu);
        ASSERT_TRUE(action->isEnabled()) << item;
        action->trigger();
    }

    static QString Title(const QWidget* window)
    {
        return window->windowTitle().remove(QStringLiteral("[*]"));
    }

    TestFiles::TempFolder folder;
    ProbingAlertPresenter alerts;
    // File dialogs and pop-up menus of the windows, answered as cancelled
    // unless a test says otherwise.
    RecordingChoicePresenter choices;
    int beeps = 0;
    int updateRequests = 0;
    std::vector<QUrl> opened;
    // What the open dialog answers, and what it was asked.
    std::optional<std::filesystem::path> chosen;
    std::vector<std::string> asked;
    // The folder each open dialog started in.
    std::vector<std::filesystem::path> openFolders;
    std::unique_ptr<App> app;

private:
    ScopedEnvironment home_;
    ScopedEnvironment data_;
    ScopedEnvironment config_;
    ScopedEnvironment resources_;
    MAlerts::ScopedPresenter presenter_;
    Choices::ScopedPresenter choicePresenter_;
    std::function<void()> previousBeep_;
    std::function<bool(const QUrl&)> previousOpener_;
    OpenFileDialog::Handler previousDialog_;
    std::vector<std::string> arguments_;
    std::vector<char*> argv_;
    int argc_ = 0;
};
