#pragma once
// Carries a message of the day counts to the user. The application binds a
// subclass that shows the text in its alert; the core itself never shows
// anything. Every message is passed on as it comes: the day counts remember
// nothing between calls.
#include <string>

class DaycountNotifier
{
public:
    virtual ~DaycountNotifier() = default;

    // Passes the text to Show.
    void Notify(const std::string& message);

protected:
    virtual void Show(const std::string& message) = 0;
};
