#pragma once
// Carries a message of the day counts to the user. The application binds a
// subclass that shows the text in its alert; the core itself never shows
// anything. A text is passed on at most once between two calls of
// BeginCalculation, so one calculation that meets the same unknown code on
// every row still shows its message once.
#include <set>
#include <string>

class DaycountNotifier
{
public:
    virtual ~DaycountNotifier() = default;

    // Passes the text to Show unless it was already shown since the last
    // BeginCalculation.
    void Notify(const std::string& message);

    // Starts a new calculation: every text may be shown once again.
    void BeginCalculation();

protected:
    virtual void Show(const std::string& message) = 0;

private:
    std::set<std::string> shown_;
};
