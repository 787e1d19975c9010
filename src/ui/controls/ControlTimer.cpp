/*
 * Maps the modes onto a QTimer, whose timeout reaches the owner through Fire as Action.
 */
#include "ui/controls/ControlTimer.h"

ControlTimer::ControlTimer(QObject* parent) : QObject(parent)
{
    connect(&timer_, &QTimer::timeout, this, &ControlTimer::Fire);
}

void ControlTimer::SetMode(int mode)
{
    if (mode != kModeSingle && mode != kModeMultiple)
        mode = kModeOff;
    mode_ = mode;
    if (mode == kModeOff) {
        timer_.stop();
        return;
    }
    timer_.setSingleShot(mode == kModeSingle);
    timer_.start(period_);
}

void ControlTimer::SetPeriod(int milliseconds)
{
    period_ = milliseconds < 0 ? 0 : milliseconds;
}

void ControlTimer::Fire()
{
    // The mode goes off before Action is raised, so a handler can set the timer going again
    // without being overruled.
    if (mode_ == kModeSingle)
        mode_ = kModeOff;
    emit Action();
}
