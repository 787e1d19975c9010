#pragma once
// The application object: starts Kestrane and opens its first window.
#include "app/PreferencesAlerts.h"

#include <QApplication>
#include <memory>

class WLease;

class App : public QApplication
{
    Q_OBJECT
public:
    App(int& argc, char** argv);
    ~App() override;

    // Opens the first window and runs the event loop.
    int Run();

private:
    PreferencesAlerts preferencesAlerts_;
    std::unique_ptr<WLease> window_;
};
