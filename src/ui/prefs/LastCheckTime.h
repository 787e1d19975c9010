#pragma once
// The moment of the last update check as the preferences window shows it:
// the locale's long date, one blank and its short time.
#include <QLocale>
#include <QString>

namespace LastCheckTime {

// `seconds` since 1 January 1904, 00:00 local time; empty for 0 (never).
QString Text(double seconds, const QLocale& locale = QLocale::system());

} // namespace LastCheckTime
