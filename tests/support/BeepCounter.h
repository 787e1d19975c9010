#pragma once
// Counts the system beeps sounded while it lives, instead of sounding them.
#include "ui/controls/SystemBeep.h"

#include <functional>
#include <utility>

class BeepCounter
{
public:
    BeepCounter() : previous_(SystemBeep::SetHandler([this] { ++count_; })) {}
    ~BeepCounter() { SystemBeep::SetHandler(std::move(previous_)); }
    BeepCounter(const BeepCounter&) = delete;
    BeepCounter& operator=(const BeepCounter&) = delete;

    int count() const { return count_; }
    void reset() { count_ = 0; }

private:
    int count_ = 0;
    std::function<void()> previous_;
};
