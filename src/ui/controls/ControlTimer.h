#pragma once
// A window's timer control: a period and a mode. Off it waits; single fires
// Action once when the period has passed and turns itself off; multiple fires
// Action at every period. Setting single or multiple (again) starts the
// period anew.
#include <QObject>
#include <QTimer>

class ControlTimer : public QObject
{
    Q_OBJECT
public:
    static constexpr int kModeOff = 0;
    static constexpr int kModeSingle = 1;
    static constexpr int kModeMultiple = 2;

    explicit ControlTimer(QObject* parent = nullptr);

    int Mode() const { return mode_; }
    // A mode other than the three counts as off.
    void SetMode(int mode);
    // The period in milliseconds; a running timer keeps its current period
    // until it is set going again.
    int Period() const { return period_; }
    void SetPeriod(int milliseconds);

    // Whether the timer is waiting to fire.
    bool IsRunning() const { return timer_.isActive(); }

signals:
    void Action();

private:
    void Fire();

    QTimer timer_;
    int mode_ = kModeOff;
    int period_ = 1000;
};
