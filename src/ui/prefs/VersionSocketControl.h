#pragma once
// The version-check client as a control of a window: it has no visible part,
// carries its index and its owning window, and runs on the application's
// HTTP transport (or on the one its owner hands it).
#include "prefs/MacPADVersionCheckSocket.h"

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <memory>

class QWidget;

class VersionSocketControl : public QObject, public MacPADVersionCheckSocket
{
    Q_OBJECT
public:
    VersionSocketControl(QWidget* owner, std::unique_ptr<HttpTransport> transport);

    std::int32_t Index() const { return index_; }
    void SetIndex(std::int32_t index) { index_ = index; }
    QWidget* Owner() const { return owner_; }

private:
    std::int32_t index_ = 0;
    QPointer<QWidget> owner_;
};
