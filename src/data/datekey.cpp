/*
 * Turns a date into the day lookup's key: 5 January 2025 gives "05", "01" and "2025", joined as
 * "05.01.2025".
 */
#include "datekey.h"

namespace dz {

QString twoDigits(int n)
{
    const QString digits = QString::number(n);
    return n < 10 ? QStringLiteral("0") + digits : digits;
}

DayParts dayPartsOf(QDate date)
{
    return {twoDigits(date.day()), twoDigits(date.month()), QString::number(date.year())};
}

QString dateKey(const DayParts& parts)
{
    return parts.tag + u'.' + parts.monat + u'.' + parts.jahr;
}

} // namespace dz
