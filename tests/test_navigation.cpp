// The day steps, the return to today and the day-change timer, driven through the real
// buttons and the timer's signal of the main window.
//
// Each case writes data files holding exactly the days it needs, so that which day the
// labels show after a press tells which date key was looked up. The clock decides the
// window year J and today (the 15th of the given month, whose record is always there).
#include "guitest.h"
#include "testdata.h"

#include "data/datekey.h"
#include "data/resources.h"
#include "platform/plainlabel.h"
#include "viewer/window1.h"

#include <QFile>
#include <QMap>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>

namespace {

QDateTime at(const QString& text)
{
    const QDateTime moment = QDateTime::fromString(text, QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    return moment.isValid() ? moment : QDateTime(QDate::fromString(text, QStringLiteral("dd.MM.yyyy")), QTime(10, 0));
}

QStringList words(const QString& text)
{
    return text.split(u' ', Qt::SkipEmptyParts);
}

bool isKey(const QString& text)
{
    return text.count(u'.') == 2;
}

const QMap<QString, QString>& messageNames()
{
    static const QMap<QString, QString> names{
        {QStringLiteral("Weiter zurück ist nicht möglich."), QStringLiteral("no-further-back")},
        {QStringLiteral("Weiter vor geht nicht."), QStringLiteral("no-further-forward")},
        {QStringLiteral("Die neuen Dateien liegen üblicherweise erst ab Dezember vor…"), QStringLiteral("december")},
        {QStringLiteral("Es gibt keine Losung für das gewählte Datum."), QStringLiteral("no-chosen-day")},
        {QStringLiteral("Es gibt keine Losung für das heutige Datum"), QStringLiteral("no-today")},
        {QStringLiteral("Achtung!\n\n Beim Download der benötigten Datei(en) hat sich ein Fehler erreignet."),
         QStringLiteral("download-failed")},
    };
    return names;
}

} // namespace

class TestNavigation : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeDesktop> desktop;
    Window1* window = nullptr;

    // Data files for J-1, J and J+1 (and any other year named) holding exactly days,
    // in this order, and J's information page unless it is to be missing.
    void writeFiles(int windowYear, const QStringList& days, bool infoPage = true)
    {
        QMap<int, QStringList> byYear{{windowYear - 1, {}}, {windowYear, {}}, {windowYear + 1, {}}};
        for (const QString& day : days)
            byYear[day.right(4).toInt()] << testdata::record(day);
        for (auto it = byYear.cbegin(); it != byYear.cend(); ++it)
            testdata::writeDataFile(it.key(), it.value());
        if (infoPage)
            testdata::writeFile(dz::infoFileName(windowYear), "<p>info</p>");
    }

    // The window opens on clock; the timer is left to the test, which ticks it itself.
    void open(const QDateTime& clock)
    {
        desktop->clock = clock;
        window = openMainWindow();
        window->Timer1()->stop();
        desktop->clear();
    }

    void setShownDay(const QString& key)
    {
        const QStringList parts = key.isEmpty() ? QStringList{{}, {}, {}} : key.split(u'.');
        window->t_datum = key;
        window->t_tag = parts.value(0);
        window->t_monat = parts.value(1);
        window->t_jahr = parts.value(2);
    }

    // The shown day's key, or what is wrong with its parts.
    QString shownDay() const
    {
        const QString fromParts = dz::dateKey({window->t_tag, window->t_monat, window->t_jahr});
        if (window->t_datum.isEmpty() && fromParts == QLatin1String(".."))
            return {};
        if (fromParts != window->t_datum)
            return window->t_datum + QStringLiteral(" with parts ") + fromParts;
        return fromParts;
    }

    // The key of the day on the labels, "?" for the display of a missing day, else the caption.
    QString labels() const
    {
        const QString caption = window->Datum()->caption();
        if (window->Losungsvers()->caption() == QLatin1String("Losung: ?")
            && window->Losungstext()->toPlainText() == QLatin1String("???"))
            return caption == window->g_datum ? QStringLiteral("?") : QStringLiteral("? under ") + caption;
        static const QRegularExpression found(QStringLiteral("^Montag, (.*)\r$"));
        const QRegularExpressionMatch match = found.match(caption);
        if (match.hasMatch() && window->Losungsvers()->caption() == QLatin1String("Losung: Vers 1"))
            return match.captured(1);
        return caption;
    }

    // The desktop's events since the last clear, in short words.
    QString events() const
    {
        static const QRegularExpression download(QStringLiteral("^get: (\\S+) \\(\\d+\\)$"));
        QStringList out;
        for (const QString& event : desktop->events) {
            QString word = event;
            if (event.startsWith(QLatin1String("message: ")))
                word = messageNames().value(event.mid(9), event);
            const QRegularExpressionMatch match = download.match(event);
            for (int year = int(window->Jahreszahl) - 2; match.hasMatch() && year <= window->Jahreszahl + 2; ++year) {
                if (match.captured(1) == dataUrl(year))
                    word = QStringLiteral("get:") + QString::number(year);
                else if (match.captured(1) == infoUrl(year))
                    word = QStringLiteral("get:info");
            }
            out << word;
        }
        return out.join(u' ');
    }

    void press(const QString& control)
    {
        if (control == QLatin1String("back"))
            window->go_back()->click();
        else if (control == QLatin1String("forw"))
            window->go_forw()->click();
        else if (control == QLatin1String("today"))
            window->go_today()->click();
        else if (control == QLatin1String("tick"))
            tick(window);
        else
            QFAIL(qPrintable(QStringLiteral("unknown control ") + control));
    }

private Q_SLOTS:
    void init()
    {
        testdata::resetResourceFolder();
        desktop = std::make_unique<FakeDesktop>();
    }
    void cleanup()
    {
        closeMainWindow();
        window = nullptr;
        desktop.reset();
    }

    // The steps from a shown day. "shows" is the day on the labels afterwards (it is in
    // the data files), "-" for labels left as they were, "?" for the display of a missing
    // day; "days" are further days in the files.
    void steps_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("buttons");
        QTest::addColumn<QString>("days");
        QTest::addColumn<QString>("shows");
        QTest::addColumn<QString>("events");
        QTest::addColumn<QString>("shown");

        // clang-format off
        // name                                          start         J       month button  days         shows         events  shown
        QTest::newRow("back within a month")      << "20.06.2052" << "2052" << "06" << "back" << "" << "19.06.2052" << "" << "19.06.2052";
        QTest::newRow("back from 10 gives 09")    << "10.06.2052" << "2052" << "06" << "back" << "" << "09.06.2052" << "" << "09.06.2052";
        QTest::newRow("back from 02 gives 01")    << "02.06.2052" << "2052" << "06" << "back" << "" << "01.06.2052" << "" << "01.06.2052";
        QTest::newRow("forw from 09 gives 10")    << "09.06.2052" << "2052" << "06" << "forw" << "" << "10.06.2052" << "" << "10.06.2052";
        QTest::newRow("forw from 30 May")         << "30.05.2052" << "2052" << "06" << "forw" << "" << "31.05.2052" << "" << "31.05.2052";
        QTest::newRow("back from day 1 unpadded") << "1.06.2052"  << "2052" << "06" << "back" << "" << "1.06.2052"  << "" << "1.06.2052";

        // Month ends, both ways (February below).
        QTest::newRow("forw 31.01")               << "31.01.2052" << "2052" << "06" << "forw" << "" << "01.02.2052" << "" << "01.02.2052";
        QTest::newRow("back 01.02")               << "01.02.2052" << "2052" << "06" << "back" << "" << "31.01.2052" << "" << "31.01.2052";
        QTest::newRow("forw 31.03")               << "31.03.2052" << "2052" << "06" << "forw" << "" << "01.04.2052" << "" << "01.04.2052";
        QTest::newRow("back 01.04")               << "01.04.2052" << "2052" << "06" << "back" << "" << "31.03.2052" << "" << "31.03.2052";
        QTest::newRow("forw 30.04")               << "30.04.2052" << "2052" << "06" << "forw" << "" << "01.05.2052" << "" << "01.05.2052";
        QTest::newRow("back 01.05")               << "01.05.2052" << "2052" << "06" << "back" << "" << "30.04.2052" << "" << "30.04.2052";
        QTest::newRow("forw 31.05")               << "31.05.2052" << "2052" << "06" << "forw" << "" << "01.06.2052" << "" << "01.06.2052";
        QTest::newRow("back 01.06")               << "01.06.2052" << "2052" << "06" << "back" << "" << "31.05.2052" << "" << "31.05.2052";
        QTest::newRow("forw 30.06")               << "30.06.2052" << "2052" << "06" << "forw" << "" << "01.07.2052" << "" << "01.07.2052";
        QTest::newRow("back 01.07")               << "01.07.2052" << "2052" << "06" << "back" << "" << "30.06.2052" << "" << "30.06.2052";
        QTest::newRow("forw 31.07")               << "31.07.2052" << "2052" << "06" << "forw" << "" << "01.08.2052" << "" << "01.08.2052";
        QTest::newRow("back 01.08")               << "01.08.2052" << "2052" << "06" << "back" << "" << "31.07.2052" << "" << "31.07.2052";
        QTest::newRow("forw 31.08")               << "31.08.2052" << "2052" << "06" << "forw" << "" << "01.09.2052" << "" << "01.09.2052";
        QTest::newRow("back 01.09")               << "01.09.2052" << "2052" << "06" << "back" << "" << "31.08.2052" << "" << "31.08.2052";
        QTest::newRow("forw 30.09")               << "30.09.2052" << "2052" << "06" << "forw" << "" << "01.10.2052" << "" << "01.10.2052";
        QTest::newRow("back 01.10")               << "01.10.2052" << "2052" << "06" << "back" << "" << "30.09.2052" << "" << "30.09.2052";
        QTest::newRow("forw 31.10")               << "31.10.2052" << "2052" << "06" << "forw" << "" << "01.11.2052" << "" << "01.11.2052";
        QTest::newRow("back 01.11")               << "01.11.2052" << "2052" << "06" << "back" << "" << "31.10.2052" << "" << "31.10.2052";
        QTest::newRow("forw 30.11")               << "30.11.2052" << "2052" << "06" << "forw" << "" << "01.12.2052" << "" << "01.12.2052";
        QTest::newRow("back 01.12")               << "01.12.2052" << "2052" << "06" << "back" << "" << "30.11.2052" << "" << "30.11.2052";

        // February: the list of leap years decides, and it holds the shown day's year or not.
        QTest::newRow("listed: back 01.03.2028")  << "01.03.2028" << "2028" << "06" << "back" << "" << "29.02.2028" << "" << "29.02.2028";
        QTest::newRow("listed: forw 28.02.2028")  << "28.02.2028" << "2028" << "06" << "forw" << "" << "29.02.2028" << "" << "29.02.2028";
        QTest::newRow("listed: forw 29.02.2028")  << "29.02.2028" << "2028" << "06" << "forw" << "" << "01.03.2028" << "" << "01.03.2028";
        QTest::newRow("listed: first, 2016")      << "28.02.2016" << "2016" << "06" << "forw" << "" << "29.02.2016" << "" << "29.02.2016";
        QTest::newRow("listed: last, 2048")       << "01.03.2048" << "2048" << "06" << "back" << "" << "29.02.2048" << "" << "29.02.2048";
        QTest::newRow("listed shown year in J-1") << "01.03.2028" << "2029" << "06" << "back" << "" << "29.02.2028" << "" << "29.02.2028";
        QTest::newRow("plain: back 01.03.2026")   << "01.03.2026" << "2026" << "06" << "back" << "" << "28.02.2026" << "" << "28.02.2026";
        QTest::newRow("plain: forw 28.02.2026")   << "28.02.2026" << "2026" << "06" << "forw" << "" << "01.03.2026" << "" << "01.03.2026";
        QTest::newRow("before list: 2012 skips")  << "28.02.2012" << "2012" << "06" << "forw" << "29.02.2012" << "01.03.2012" << "" << "01.03.2012";
        QTest::newRow("after list: forw 28.02.2052") << "28.02.2052" << "2052" << "06" << "forw" << "29.02.2052" << "01.03.2052" << "" << "01.03.2052";
        QTest::newRow("after list: back 01.03.2052") << "01.03.2052" << "2052" << "06" << "back" << "29.02.2052" << "28.02.2052" << "" << "28.02.2052";
        QTest::newRow("forw 29.02.2052 asks 30.02")  << "29.02.2052" << "2052" << "06" << "forw" << "" << "30.02.2052" << "" << "30.02.2052";
        QTest::newRow("forw 29.02.2052, no 30.02")   << "29.02.2052" << "2052" << "06" << "forw" << "" << "?" << "beep no-chosen-day" << "29.02.2052";

        // Year bounds: only between J-1, J and J+1.
        QTest::newRow("back 01.01.J+1")           << "01.01.2053" << "2052" << "06" << "back" << "" << "31.12.2052" << "" << "31.12.2052";
        QTest::newRow("back 01.01.J")             << "01.01.2052" << "2052" << "06" << "back" << "" << "31.12.2051" << "" << "31.12.2051";
        QTest::newRow("back 01.01.J-1")           << "01.01.2051" << "2052" << "06" << "back" << "31.12.2050" << "-" << "no-further-back" << "01.01.2051";
        QTest::newRow("back 01.01.J+2")           << "01.01.2054" << "2052" << "06" << "back" << "31.12.2053" << "-" << "no-further-back" << "01.01.2054";
        QTest::newRow("forw 31.12.J-1")           << "31.12.2051" << "2052" << "06" << "forw" << "" << "01.01.2052" << "" << "01.01.2052";
        QTest::newRow("forw 31.12.J-3 goes to J") << "31.12.2049" << "2052" << "06" << "forw" << "01.01.2050" << "01.01.2052" << "" << "01.01.2052";
        QTest::newRow("forw 31.12.J+1")           << "31.12.2053" << "2052" << "12" << "forw" << "01.01.2054" << "-" << "beep no-further-forward" << "31.12.2053";

        // Into J+1 only in December; otherwise 31 December of J is looked up again.
        QTest::newRow("forw 31.12.J in December") << "31.12.2052" << "2052" << "12" << "forw" << "" << "01.01.2053" << "" << "01.01.2053";
        QTest::newRow("forw 31.12.J in November") << "31.12.2052" << "2052" << "11" << "forw" << "01.01.2053" << "31.12.2052" << "december" << "31.12.2052";
        QTest::newRow("forw 31.12.J, it missing") << "31.12.2052" << "2052" << "11" << "forw" << "01.01.2053" << "?" << "december beep no-chosen-day" << "31.12.2052";
        QTest::newRow("december brings it back") << "31.12.2052" << "2052" << "06" << "back forw" << "" << "31.12.2052" << "beep no-chosen-day december" << "31.12.2052";

        // A missing day blocks its direction only.
        QTest::newRow("missing day blocks back")  << "10.06.2052" << "2052" << "06" << "back back forw" << "" << "11.06.2052" << "beep no-chosen-day beep no-chosen-day" << "11.06.2052";

        // Before any shown day exists the keys ".." and "01.." have no served year.
        QTest::newRow("back from empty parts")    << "" << "2052" << "06" << "back" << "" << "-" << "beep no-chosen-day" << "";
        QTest::newRow("forw from empty parts")    << "" << "2052" << "06" << "forw" << "" << "-" << "beep no-chosen-day" << "";

        QTest::newRow("heute from J-1")           << "01.01.2051" << "2052" << "06" << "today" << "" << "15.06.2052" << "" << "15.06.2052";
        // clang-format on
    }
    void steps()
    {
        QFETCH(QString, start);
        QFETCH(QString, year);
        QFETCH(QString, month);
        QFETCH(QString, buttons);
        QFETCH(QString, days);
        QFETCH(QString, shows);
        QFETCH(QString, events);
        QFETCH(QString, shown);

        const QString today = QStringLiteral("15.") + month + u'.' + year;
        QStringList inFiles = words(days) << today;
        if (isKey(shows))
            inFiles << shows;
        writeFiles(year.toInt(), inFiles);
        open(at(today));
        QCOMPARE(labels(), today);
        setShownDay(start);

        for (const QString& button : words(buttons))
            press(button);

        QCOMPARE(labels(), shows == QLatin1String("-") ? today : shows);
        QCOMPARE(this->events(), events);
        QCOMPARE(shownDay(), shown);
        QCOMPARE(window->Jahreszahl, qint64(year.toInt()));
    }

    // Ticks of the day-change timer. The window opens at "opened" with "start" as the
    // shown day; the clock then moves to "tick".
    void dayChange_data()
    {
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("tick");
        QTest::addColumn<QString>("shows");
        QTest::addColumn<QString>("events");
        QTest::addColumn<QString>("shown");

        // clang-format off
        // name                                    opened                   start           tick                     shows           events                 shown
        QTest::newRow("same day")           << "15.06.2052 10:00:00" << "10.06.2052" << "15.06.2052 23:59:59" << "-"          << ""                   << "10.06.2052";
        QTest::newRow("after midnight")     << "15.06.2052 23:59:59" << "10.06.2052" << "16.06.2052 00:00:00" << "16.06.2052" << "beep"               << "16.06.2052";
        QTest::newRow("clock set back")     << "15.06.2052 10:00:00" << "15.06.2052" << "14.06.2052 10:00:00" << "14.06.2052" << "beep"               << "14.06.2052";
        QTest::newRow("to a missing day")   << "15.06.2052 23:59:59" << "15.06.2052" << "16.06.2052 00:00:01" << "?"          << "beep beep no-today" << "16.06.2052";
        QTest::newRow("New Year into J+1")  << "31.12.2052 23:59:59" << "20.12.2052" << "01.01.2053 00:00:04" << "01.01.2053" << "beep"               << "01.01.2053";
        QTest::newRow("second New Year")    << "31.12.2052 23:59:59" << "31.12.2052" << "01.01.2054 00:00:04" << "-"          << "beep beep no-today" << "01.01.2054";
        // clang-format on
    }
    void dayChange()
    {
        QFETCH(QString, opened);
        QFETCH(QString, start);
        QFETCH(QString, tick);
        QFETCH(QString, shows);
        QFETCH(QString, events);
        QFETCH(QString, shown);

        const QString openedDay = opened.left(10);
        QStringList inFiles{openedDay};
        if (isKey(shows))
            inFiles << shows;
        writeFiles(at(opened).date().year(), inFiles);
        open(at(opened));
        setShownDay(start);

        desktop->clock = at(tick);
        press(QStringLiteral("tick"));

        QCOMPARE(labels(), shows == QLatin1String("-") ? openedDay : shows);
        QCOMPARE(this->events(), events);
        QCOMPARE(shownDay(), shown);
        QCOMPARE(window->g_datum, tick.left(10));
        QCOMPARE(window->Global_Date, at(tick)); // the December rule reads the latest moment
        QCOMPARE(window->Jahreszahl, qint64(at(opened).date().year()));
    }

    // A message box runs an event loop, in which the timer goes on ticking.
    void tickWaitsForTheRunningHandler_data()
    {
        QTest::addColumn<bool>("downloadFails");
        QTest::addColumn<QString>("events");
        QTest::newRow("the handler's own message") << false << "beep no-chosen-day";
        QTest::newRow("the message of an unhandled error") << true << "get:2051 download-failed";
    }
    void tickWaitsForTheRunningHandler()
    {
        QFETCH(bool, downloadFails);
        writeFiles(2052, {QStringLiteral("01.01.2052"), QStringLiteral("02.01.2052")});
        if (downloadFails)
            QVERIFY(QFile::remove(dz::resourceFile(dz::dataFileName(QStringLiteral("2051")))));
        open(at(QStringLiteral("01.01.2052 23:59:59")));
        desktop->whileMessageShows = [this] {
            desktop->clock = at(QStringLiteral("02.01.2052 00:00:04"));
            window->BevelButton1()->click(); // a handler that ends within the running one
            tick(window);
        };
        press(QStringLiteral("back"));
        QTEST(events(), "events");
        QCOMPARE(shownDay(), QStringLiteral("01.01.2052"));

        desktop->clear();
        tick(window);
        QCOMPARE(events(), QStringLiteral("beep"));
        QCOMPARE(labels(), QStringLiteral("02.01.2052"));
    }

    // Today on 29 February 2052, a day that the steps never reach and its file lacks.
    void todayWithoutItsRecordStillBecomesTheShownDay()
    {
        writeFiles(2052, {QStringLiteral("28.02.2052"), QStringLiteral("01.03.2052")});
        open(at(QStringLiteral("29.02.2052")));
        setShownDay(QStringLiteral("01.03.2052"));

        press(QStringLiteral("today"));
        QCOMPARE(events(), QStringLiteral("beep no-today"));
        QCOMPARE(labels(), QStringLiteral("?"));
        QCOMPARE(shownDay(), QStringLiteral("29.02.2052"));

        // The steps now start from today: forward asks for 30.02.2052, backward works.
        desktop->clear();
        press(QStringLiteral("forw"));
        QCOMPARE(events(), QStringLiteral("beep no-chosen-day"));
        QCOMPARE(shownDay(), QStringLiteral("29.02.2052"));
        desktop->clear();
        press(QStringLiteral("back"));
        QCOMPARE(events(), QString());
        QCOMPARE(labels(), QStringLiteral("28.02.2052"));
        QCOMPARE(shownDay(), QStringLiteral("28.02.2052"));
    }

    // A data file missing at the press whose download fails: the error ends the handler,
    // which leaves the labels and the shown day as they were. A later tick on the same
    // day does nothing; pressing "retry" once the file can be had reaches "target".
    void downloadFailureAbandonsTheHandler_data()
    {
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("missing");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("pressedAt");
        QTest::addColumn<QString>("events");
        QTest::addColumn<QString>("today");
        QTest::addColumn<QString>("retry");
        QTest::addColumn<QString>("target");

        // clang-format off
        // name                                opened                   start       missing  button    pressed at               events                          today         retry      target
        QTest::newRow("back into J-1")   << "15.06.2052 10:00:00" << "01.01.2052" << 2051 << "back"  << ""                   << "get:2051 download-failed"      << "15.06.2052" << "back"  << "31.12.2051";
        QTest::newRow("forw into J+1")   << "15.12.2052 10:00:00" << "31.12.2052" << 2053 << "forw"  << ""                   << "get:2053 download-failed"      << "15.12.2052" << "forw"  << "01.01.2053";
        QTest::newRow("heute")           << "15.06.2052 10:00:00" << "10.06.2052" << 2052 << "today" << "16.06.2052 10:00:00" << "get:2052 download-failed"      << "16.06.2052" << "today" << "16.06.2052";
        QTest::newRow("day change")      << "31.12.2052 23:59:59" << "31.12.2052" << 2053 << "tick"  << "01.01.2053 00:00:01" << "beep get:2053 download-failed" << "01.01.2053" << "today" << "01.01.2053";
        // clang-format on
    }
    void downloadFailureAbandonsTheHandler()
    {
        QFETCH(QString, opened);
        QFETCH(QString, start);
        QFETCH(int, missing);
        QFETCH(QString, button);
        QFETCH(QString, pressedAt);
        QFETCH(QString, events);
        QFETCH(QString, today);
        QFETCH(QString, retry);
        QFETCH(QString, target);

        const int year = at(opened).date().year();
        writeFiles(year, {opened.left(10)});
        open(at(opened));
        setShownDay(start);
        QVERIFY(QFile::remove(dz::resourceFile(dz::dataFileName(QString::number(missing)))));
        if (!pressedAt.isEmpty())
            desktop->clock = at(pressedAt);

        press(button);
        QCOMPARE(this->events(), events);
        QCOMPARE(labels(), opened.left(10));
        QCOMPARE(shownDay(), start);
        QCOMPARE(window->g_datum, today);

        desktop->clear();
        press(QStringLiteral("tick"));
        QCOMPARE(this->events(), QString());
        QCOMPARE(shownDay(), start);

        desktop->serve(dataUrl(missing),
                       testdata::readFile(testdata::writeDataFile(missing, {testdata::record(target)})));
        QVERIFY(QFile::remove(dz::resourceFile(dz::dataFileName(QString::number(missing)))));
        press(retry);
        QCOMPARE(this->events(), QStringLiteral("get:") + QString::number(missing));
        QCOMPARE(labels(), target);
        QCOMPARE(shownDay(), target);
    }

    // The open event, abandoned by the failed download of the information page, left no
    // shown day and no today; the first tick counts as a day change.
    void firstTickAfterAnAbandonedOpenShowsToday()
    {
        writeFiles(2052, {QStringLiteral("15.06.2052")}, false);
        desktop->clock = at(QStringLiteral("15.06.2052"));
        window = openMainWindow();
        window->Timer1()->stop();
        QCOMPARE(events(), QStringLiteral("get:info download-failed"));
        QCOMPARE(window->g_datum, QString());
        QCOMPARE(shownDay(), QString());

        desktop->clear();
        press(QStringLiteral("tick"));
        QCOMPARE(events(), QStringLiteral("beep"));
        QCOMPARE(labels(), QStringLiteral("15.06.2052"));
        QCOMPARE(shownDay(), QStringLiteral("15.06.2052"));
    }
};

DZ_GUI_TEST_MAIN(TestNavigation, nullptr)
#include "test_navigation.moc"
