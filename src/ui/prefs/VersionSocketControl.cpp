/*
 * Makes the check client a child of its window, which deletes it.
 */
#include "ui/prefs/VersionSocketControl.h"

#include <QWidget>

VersionSocketControl::VersionSocketControl(QWidget* owner, std::unique_ptr<HttpTransport> transport)
    : QObject(owner), MacPADVersionCheckSocket(std::move(transport)), owner_(owner)
{}
