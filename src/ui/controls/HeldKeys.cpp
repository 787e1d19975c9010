/*
 * Keeps two process-wide tables: the keys now down, and each key's latest let-go time. Note fills
 * both and Repeats reads only the times, so noting a press first does not change what Repeats says
 * of it. ForgetDown leaves the times in place.
 */
#include "ui/controls/HeldKeys.h"

#include <QKeyEvent>

#include <algorithm>
#include <map>

namespace HeldKeys {
namespace {

std::set<int>& DownKeys()
{
    static std::set<int> keys;
    return keys;
}

// Each key's last let-go, by the window system's time.
std::map<int, quint64>& LetGo()
{
    static std::map<int, quint64> times;
    return times;
}

} // namespace

int KeyOf(int key, quint32 nativeScanCode)
{
    if (key != 0 && key != Qt::Key_unknown)
        return key;
    // The minus one keeps scan code 0 off key 0: it gives -1, and 38 gives -39.
    return -static_cast<int>(nativeScanCode) - 1;
}

int KeyOf(const QKeyEvent& key)
{
    return KeyOf(key.key(), key.nativeScanCode());
}

void Note(int key, bool press, quint64 timestamp, bool flaggedRepeat)
{
    // Comes before the flagged return, so a flagged let-go still updates the time.
    if (!press && timestamp != 0) {
        quint64& last = LetGo()[key];
        last = std::max(last, timestamp);
    }
    if (flaggedRepeat)
        return;
    if (press)
        DownKeys().insert(key);
    else
        DownKeys().erase(key);
}

void Note(const QKeyEvent& key)
{
    if (key.type() != QEvent::KeyPress && key.type() != QEvent::KeyRelease)
        return;
    Note(KeyOf(key), key.type() == QEvent::KeyPress, key.timestamp(), key.isAutoRepeat());
}

bool Repeats(int key, quint64 timestamp, bool flaggedRepeat)
{
    if (flaggedRepeat)
        return true;
    if (timestamp == 0)
        return false;
    const auto found = LetGo().find(key);
    // The order test guards the unsigned subtraction from wrapping. After a let-go at 1000, a
    // press at 1010 repeats and one at 1011 does not.
    return found != LetGo().end() && timestamp >= found->second &&
        timestamp - found->second <= kRepeatPairMilliseconds;
}

bool Repeats(const QKeyEvent& press)
{
    return Repeats(KeyOf(press), press.timestamp(), press.isAutoRepeat());
}

const std::set<int>& Down()
{
    return DownKeys();
}

void ForgetDown()
{
    DownKeys().clear();
}

} // namespace HeldKeys
