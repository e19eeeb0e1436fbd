// Writes sample year files for trying the program without a download server:
//   dezudove_samples FOLDER YEAR...
// For each year it writes "Dezudove Free YEAR TAB MAC.csv" (Mac Roman, tab separated,
// seven fields a line) unless that file exists, and for the first year given an
// information page unless one exists. All texts are invented samples.
#include "data/datekey.h"
#include "data/resources.h"
#include "data/wholefile.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QStringEncoder>

#include <cstdio>

namespace {

// Monday comes first to match QDate::dayOfWeek(), which counts from 1 for Monday to 7 for Sunday.
const char* const kWeekdays[] = {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"};

// sampleLine() picks an entry with n % 5, so the remainder must change with the number of entries.
// Every letter has to exist in Mac Roman, or writeYear() fails.
const char* const kWatchwords[] = {
    "Beispieltext: Früh am Morgen öffnet sich das Fenster, und ein neuer Tag beginnt.",
    "Beispieltext: Wer geduldig wartet, sieht die Blüten der Bäume aufgehen.",
    "Beispieltext: Über dem Hügel zieht leise der Nebel davon.",
    "Beispieltext: Die Straße ist weit; Schritt für Schritt kommt man voran.",
    "Beispieltext: Im Garten wächst, was man gesät hat; das Übrige schenkt der Regen.",
};

// Four entries against five above, so the same pair of texts comes back only after 20 days.
const char* const kTeachings[] = {
    "Beispieltext: Ein freundliches Wort kostet nichts und wärmt doch den ganzen Tag.",
    "Beispieltext: Wer teilt, hat am Ende nicht weniger, sondern mehr.",
    "Beispieltext: Die Stille nach dem Sturm lässt die Vögel wieder singen.",
    "Beispieltext: Fröhlich ist, wer die kleinen Dinge schätzt.",
};

// Builds one record from the day alone, so repeated runs give the same line. 7 January 2024, a
// Sunday with n = 7, gets "Muster-Sonntag 1 (Beispiel)", the third watchword, the fourth teaching
// and, as 7 is not divisible by 3, no quotes.
QString sampleLine(QDate day)
{
    const QChar tab(u'\t');
    const int n = day.dayOfYear();
    const QString weekday = QString::fromLatin1(kWeekdays[day.dayOfWeek() - 1]);
    // Adding 6 before the division rounds up, so days 1 to 7 give 1 and day 8 gives 2. On other
    // weekdays the field is empty but keeps its tab.
    const QString sunday =
        day.dayOfWeek() == 7 ? QStringLiteral("Muster-Sonntag %1 (Beispiel)").arg((n + 6) / 7) : QString();
    QString watchword = QString::fromUtf8(kWatchwords[n % 5]);
    QString teaching = QString::fromUtf8(kTeachings[n % 4]);
    // Every third day the texts stand in double quotes, which the reader takes off.
    if (n % 3 == 0) {
        watchword = u'"' + watchword + u'"';
        teaching = u'"' + teaching + u'"';
    }
    // Six tabs part seven fields, with none after the last, since the reader would count it to
    // field 7.
    return dz::dateKey(dz::dayPartsOf(day)) + tab + weekday + tab + sunday + tab
        + QStringLiteral("Muster %1,%2").arg(day.month()).arg(day.day()) + tab + watchword + tab
        + QStringLiteral("Beispiel %1,%2").arg(n % 12 + 1).arg(n % 20 + 1) + tab + teaching;
}

// True means that the file is there, whether just written or found; an existing one is never
// touched, so real data is not replaced by samples.
bool writeYear(const QString& folder, int year)
{
    const QString path = folder + u'/' + dz::dataFileName(QString::number(year));
    if (QFile::exists(path))
        return true;
    // The reader takes the separator from the sixth character, so the first name must keep its
    // five letters with the tab right after it.
    QString text = QStringLiteral("Datum\tWtag\tSonntag\tLosungsvers\tLosungstext\tLehrtextvers\tLehrtext\r\n");
    // Ending on the change of year instead of a day count takes care of leap years: 2024 gets 366
    // records.
    for (QDate day(year, 1, 1); day.year() == year; day = day.addDays(1))
        text += sampleLine(day) + QStringLiteral("\r\n");
    QStringEncoder encoder("macintosh");
    const QByteArray bytes = encoder.encode(text);
    // A letter that Mac Roman lacks sets the encoder's error flag, and then no file is written at
    // all.
    return !encoder.hasError() && dz::WholeFile(path).write(bytes);
}

bool writeInfoPage(const QString& folder, int year)
{
    const QString path = folder + u'/' + dz::infoFileName(year);
    if (QFile::exists(path))
        return true;
    // The single arg() call fills both places marked %1, in the title and in the heading.
    const QString page =
        QStringLiteral(
            "<!DOCTYPE html>\n<html lang=\"de\"><head><meta charset=\"utf-8\"><title>Beispiel %1</title></head>\n"
            "<body><h1>Beispieltexte %1</h1><p>Diese Seite und alle Texte sind Beispiele zum Ausprobieren. "
            "Die echten Jahresdateien kommen vom Download-Server.</p></body></html>\n")
            .arg(year);
    // UTF-8 has to agree with the charset the page declares in its head.
    return dz::WholeFile(path).write(page.toUtf8());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program's own name counts as the first argument, so a folder and one year make three.
    // Wrong usage exits with 2, a failed write with 1.
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: dezudove_samples FOLDER YEAR...\n");
        return 2;
    }
    const QString folder = args.at(1);
    // A folder that already exists counts as success.
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
        return 1;
    }
    for (int i = 2; i < args.size(); ++i) {
        bool ok = false;
        const int year = args.at(i).toInt(&ok);
        // Evaluated from left to right: no file is tried for an argument that is no number, and
        // the information page is written only for the first year, at index 2, after its data
        // file. The first failure ends the run, and files of earlier years stay.
        if (!ok || !writeYear(folder, year) || (i == 2 && !writeInfoPage(folder, year))) {
            std::fprintf(stderr, "cannot write the samples for %s\n", qPrintable(args.at(i)));
            return 1;
        }
    }
    return 0;
}
