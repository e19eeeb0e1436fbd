// The day steps, the return to today and the day-change timer. The steps work on the
// shown day's strings with a fixed month table and leap-year list, not with a calendar.
#include "window1.h"

#include "data/datekey.h"
#include "platform/desktop.h"

#include <array>

namespace {

// Years with a 29 February; the list ends with 2048, and so do leap years here.
constexpr std::array<const char*, 9> kLeapYears = {"2016", "2020", "2024", "2028", "2032",
                                                   "2036", "2040", "2044", "2048"};

bool isListedLeapYear(const QString& year)
{
    for (const char* leap : kLeapYears) {
        if (year == QLatin1String(leap))
            return true;
    }
    return false;
}

// The leading decimal digits of a day string as a number; no digits give 0. Digits
// beyond any real day are not read, so that the number cannot overflow.
int dayNumber(const QString& day)
{
    int n = 0;
    for (QChar c : day) {
        if (c < u'0' || c > u'9' || n > 100000)
            break;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

// The last day of each month, January first; February has 29 days in a listed leap year.
std::array<QString, 12> lastDaysOfMonths(bool leapYear)
{
    const QString d28 = leapYear ? QStringLiteral("29") : QStringLiteral("28");
    const QString d30 = QStringLiteral("30"), d31 = QStringLiteral("31");
    return {d31, d28, d31, d30, d31, d30, d31, d31, d30, d31, d30, d31};
}

const QString kNoTextForChosenDay = QStringLiteral("Es gibt keine Losung für das gewählte Datum.");
const QString kNoTextForToday = QStringLiteral("Es gibt keine Losung für das heutige Datum");

} // namespace

void Window1::go_back_Action(QToolButton*)
{
    dz::DayParts day{t_tag, t_monat, t_jahr};
    schaltjahr = isListedLeapYear(day.jahr);

    if (dayNumber(day.tag) > 1) {
        day.tag = dz::twoDigits(dayNumber(day.tag) - 1);
    } else if (day.tag == QLatin1String("01") && day.monat == QLatin1String("01")) {
        // Back into the year before, but only into a served year.
        if (day.jahr == QString::number(Jahreszahl + 1)) {
            day = {QStringLiteral("31"), QStringLiteral("12"), QString::number(Jahreszahl)};
        } else if (day.jahr == QString::number(Jahreszahl)) {
            day = {QStringLiteral("31"), QStringLiteral("12"), QString::number(Jahreszahl - 1)};
        } else {
            Desktop::current().showMessage(QStringLiteral("Weiter zurück ist nicht möglich."));
            return;
        }
    } else if (day.tag == QLatin1String("01")) {
        // From the first of a month to the last day of the month before.
        const std::array<QString, 12> lastDays = lastDaysOfMonths(schaltjahr);
        for (int month = 2; month <= 12; ++month) {
            if (day.monat == dz::twoDigits(month)) {
                day.tag = lastDays[month - 2];
                day.monat = dz::twoDigits(month - 1);
                break;
            }
        }
    }
    stepTo(day);
}

void Window1::go_forw_Action(QToolButton*)
{
    dz::DayParts day{t_tag, t_monat, t_jahr};
    schaltjahr = isListedLeapYear(day.jahr);

    // The last day of a month up to November leads to the first of the next month.
    const std::array<QString, 12> lastDays = lastDaysOfMonths(schaltjahr);
    int monthEnded = 0;
    for (int month = 1; month <= 11 && monthEnded == 0; ++month) {
        if (day.tag == lastDays[month - 1] && day.monat == dz::twoDigits(month))
            monthEnded = month;
    }

    if (monthEnded != 0) {
        day.tag = QStringLiteral("01");
        day.monat = dz::twoDigits(monthEnded + 1);
    } else if (day.tag == QLatin1String("31") && day.monat == QLatin1String("12")) {
        // Into the next year, but only into a served year, and into J+1 only in December,
        // when its file is usually out.
        if (day.jahr == QString::number(Jahreszahl + 1)) {
            Desktop::current().beep();
            Desktop::current().showMessage(QStringLiteral("Weiter vor geht nicht."));
            return;
        }
        if (day.jahr != QString::number(Jahreszahl)) {
            day = {QStringLiteral("01"), QStringLiteral("01"), QString::number(Jahreszahl)};
        } else if (Global_Date.date().month() > 11) {
            day = {QStringLiteral("01"), QStringLiteral("01"), QString::number(Jahreszahl + 1)};
        } else {
            // Shows 31 December once more.
            Desktop::current().showMessage(
                QStringLiteral("Die neuen Dateien liegen üblicherweise erst ab Dezember vor…"));
        }
    } else {
        day.tag = dz::twoDigits(dayNumber(day.tag) + 1);
    }
    stepTo(day);
}

// The common tail of both steps: the shown day moves only when its texts were found.
void Window1::stepTo(const dz::DayParts& day)
{
    const QString key = dz::dateKey(day);
    if (Losungsfile_einlesen(key)) {
        t_datum = key;
        t_tag = day.tag;
        t_monat = day.monat;
        t_jahr = day.jahr;
    } else {
        Desktop::current().beep();
        Desktop::current().showMessage(kNoTextForChosenDay);
    }
}

void Window1::go_today_Action(QToolButton*)
{
    showToday(Datum_testen());
}

void Window1::Timer1_Action(QTimer*)
{
    const QString seenBefore = g_datum;
    if (Datum_testen() == seenBefore)
        return;
    Desktop::current().beep();
    showToday(Datum_testen());
}

void Window1::showToday(const QString& key)
{
    if (!Losungsfile_einlesen(key)) {
        Desktop::current().beep();
        Desktop::current().showMessage(kNoTextForToday);
    }
    makeTodayShown();
}

void Window1::makeTodayShown()
{
    t_datum = g_datum;
    t_tag = g_tag;
    t_monat = g_monat;
    t_jahr = g_jahr;
}
