/*
 * Carries a locale's number separators and short-date format into the core's settings. Read only
 * gathers them; Apply gathers and then stores both.
 */
#include "ui/controls/LocaleAdapter.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace LocaleAdapter {

LocaleSettings Read(const QLocale& locale)
{
    LocaleSettings settings;
    settings.number.decimalSeparator = locale.decimalPoint().toStdString();
    settings.number.thousandsSeparator =
        locale.numberOptions().testFlag(QLocale::OmitGroupSeparator)
        ? std::string()
        : locale.groupSeparator().toStdString();
    // Day and month are different single digits, so the text shows their order and any zero
    // padding: 1/2 against 02/01. Only the date part is formatted.
    const QDateTime probe(QDate(1904, 1, 2), QTime(12, 0));
    settings.shortDate.probeText =
        locale.toString(probe.date(), QLocale::ShortFormat).toStdString();
    settings.shortDate.pattern = locale.dateFormat(QLocale::ShortFormat).toStdString();
    return settings;
}

void Apply(const QLocale& locale)
{
    LocaleSettings settings = Read(locale);
    NumberPattern::SetUserNumberFormat(std::move(settings.number));
    MDates::SetSystemShortDate(std::move(settings.shortDate));
}

} // namespace LocaleAdapter
