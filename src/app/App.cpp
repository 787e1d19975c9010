#include "app/App.h"

App::App(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Kestrane"));
    setApplicationVersion(QStringLiteral("2.0.1"));
}

App::~App() = default;

int App::Run()
{
    window_ = std::make_unique<QMainWindow>();
    window_->setWindowTitle(QStringLiteral("untitled"));
    window_->resize(800, 600);
    window_->show();
    return exec();
}
