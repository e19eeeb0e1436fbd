// Today's date key and the day lookup, which shows a day of the data file.
#include "window1.h"

#include "data/datafile.h"
#include "data/datekey.h"
#include "data/resources.h"
#include "data/settings.h"
#include "notice/window2.h"
#include "platform/desktop.h"
#include "platform/plainlabel.h"
#include "platform/quit.h"

#include <QFileInfo>
#include <QPlainTextEdit>

// Overwrites g_datum, so Timer1_Action saves the old key before calling and compares it with the
// answer to notice a new day. The shown day in the t_ strings stays as it was until makeTodayShown
// copies today over it.
QString Window1::Datum_testen()
{
    Global_Date = Desktop::current().now(); // one reading for the key and all its parts
    const dz::DayParts today = dz::dayPartsOf(Global_Date.date());
    const QString key = dz::dateKey(today);
    g_datum = key;
    g_tag = today.tag;
    g_monat = today.monat;
    g_jahr = today.jahr;
    return key;
}

// Answers true only when the day's texts were put into the controls; stepTo moves the shown day on
// true and keeps it on false. Jahreszahl must be set before the first call, as Event_Open does.
bool Window1::Losungsfile_einlesen(const QString& key)
{
    const QString year = key.right(4);
    // With Jahreszahl 2024, keys ending in 2023, 2024 or 2025 pass; one ending in 2026 is refused
    // before a control changes or a download starts.
    const bool served = year == QString::number(Jahreszahl - 1) || year == QString::number(Jahreszahl)
        || year == QString::number(Jahreszahl + 1);
    if (!served)
        return false;

    const QString file = dz::resourceFile(dz::dataFileName(year));
    if (!QFileInfo::exists(file))
        Desktop::current().httpGet(dz::dataFileUrl(dz::downloadServer(), year), file, 0);
    // Checked again because httpGet can return normally without having stored a file. An exception
    // from it leaves the function before this point.
    if (!QFileInfo::exists(file)) {
        // Without its data the installation is damaged: tell the user and end.
        Desktop::current().beep();
        Window2::showModal();
        quitProgram(0);
        return false;
    }

    const std::optional<dz::DayRecord> day = dz::findDay(file, key);
    if (!day) {
        Datum()->setCaption(g_datum);
        Losungsvers()->setCaption(QStringLiteral("Losung: ?"));
        Losungstext()->setPlainText(QStringLiteral("???"));
        Lehrtextvers()->setCaption(QStringLiteral("Lehrtext: ?"));
        Lehrtext()->setPlainText(QStringLiteral("???"));
        return false;
    }

    Datum()->setCaption(day->wochentag + QStringLiteral(", ") + day->datum + u'\r' + day->sonntag);
    Losungsvers()->setCaption(QStringLiteral("Losung: ") + day->losungsvers);
    Losungstext()->setPlainText(day->losungstext);
    Lehrtextvers()->setCaption(QStringLiteral("Lehrtext: ") + day->lehrtextvers);
    Lehrtext()->setPlainText(day->lehrtext);
    // Reads the two captions back, so they must be set first; the copied text then carries the
    // same prefixes as the window.
    const QString clipboardText = QStringLiteral("Losung und Lehrtext für ") + day->wochentag + QStringLiteral(", ")
        + day->datum + QStringLiteral(" ") + u'\r' + day->sonntag + u'\r' + u'\r' + Losungsvers()->caption() + u'\r'
        + day->losungstext + u'\r' + u'\r' + Lehrtextvers()->caption() + u'\r' + day->lehrtext;
    Blindfeld()->setPlainText(clipboardText);
    return true;
}
