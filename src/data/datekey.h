#pragma once

#include <QDate>
#include <QString>

// The date key "dd.mm.yyyy" names a day everywhere in the program: it is the first
// field of a data line, the argument of the day lookup and the unit of navigation.
namespace dz {

struct DayParts {
    QString tag;   // two digits
    QString monat; // two digits
    QString jahr;  // the year in plain decimal digits
};

// n in decimal, with a "0" in front when n is below 10.
QString twoDigits(int n);

DayParts dayPartsOf(QDate date);

// tag + "." + monat + "." + jahr, whatever the parts hold.
QString dateKey(const DayParts& parts);

} // namespace dz
