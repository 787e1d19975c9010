#include "ui/prefs/LastCheckTime.h"

#include "core/dates/DateValue.h"

#include <QDate>
#include <QTime>

namespace LastCheckTime {

QString Text(double seconds, const QLocale& locale)
{
    if (seconds == 0)
        return QString();
    // The stored moment is local time already: its fields are shown as they
    // are, with no time zone between.
    const DateValue moment(seconds);
    const QDate date(moment.Year(), moment.Month(), moment.Day());
    const QTime time(moment.Hour(), moment.Minute(), moment.Second());
    return locale.toString(date, QLocale::LongFormat) + QLatin1Char(' ') +
        locale.toString(time, QLocale::ShortFormat);
}

} // namespace LastCheckTime
