// Showing a day through the main window: the served years, the texts written, the
// display for a missing day, and the notice when a year's file cannot be had.
#include "guitest.h"
#include "testdata.h"

#include "data/settings.h"
#include "notice/window2.h"
#include "platform/plainlabel.h"
#include "viewer/window1.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>

namespace {

QStringList folderContents()
{
    return QDir(testdata::resourceFolder()).entryList(QDir::Files);
}

} // namespace

// Each test gets a fresh folder with data files for 2024, 2025 and 2026 and a clock standing on
// 01.07.2025. The current year J is therefore 2025, and the files cover J-1 to J+1.
class TestDayLookup : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeDesktop> desktop;
    Window1* window = nullptr;

private Q_SLOTS:
    void init()
    {
        testdata::resetResourceFolder();
        desktop = std::make_unique<FakeDesktop>();
        // The clock and the files have to be ready before openMainWindow(), because opening the
        // window already looks up today's day.
        desktop->clock = QDateTime(QDate(2025, 7, 1), QTime(8, 0));
        testdata::writeFile(QStringLiteral("infos2025.html"), "");
        testdata::writeDataFile(2024, {testdata::record(QStringLiteral("31.12.2024"))});
        testdata::writeDataFile(2025,
                                {testdata::record(QStringLiteral("01.07.2025"), QStringLiteral("Dienstag")),
                                 testdata::record(QStringLiteral("02.07.2025"), QStringLiteral("Mittwoch"),
                                                  QStringLiteral("5. Mustersonntag"), QStringLiteral("Muster 23,1"),
                                                  QStringLiteral("Der Text für öäü"), QStringLiteral("Beispiel 3,16"),
                                                  QStringLiteral("Der\u00a0Lehrtext"))});
        testdata::writeDataFile(2026, {testdata::record(QStringLiteral("01.01.2026"))});
        window = openMainWindow();
        // Drops what was recorded while the window opened, so that a test's event list shows just
        // what its own steps caused.
        desktop->clear();
    }
    void cleanup()
    {
        closeMainWindow();
        desktop.reset();
    }

    void servedYears_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("found");
        QTest::newRow("J-1") << "31.12.2024" << true;
        QTest::newRow("J") << "01.07.2025" << true;
        QTest::newRow("J+1") << "01.01.2026" << true;
        // No file is written for 2023 or 2027, but the refusal has to come from the year range:
        // folder and event list must stay unchanged, so not even a download may be tried.
        QTest::newRow("J-2") << "31.12.2023" << false;
        QTest::newRow("J+2") << "01.01.2027" << false;
        QTest::newRow("no year") << ".." << false;
    }
    void servedYears()
    {
        QFETCH(QString, key);
        QFETCH(bool, found);
        // A marker text: a found day replaces it, a refused key must leave it standing.
        window->Datum()->setCaption(QStringLiteral("before"));
        const QStringList files = folderContents();
        QCOMPARE(window->Losungsfile_einlesen(key), found);
        QCOMPARE(window->Datum()->caption().contains(key), found);
        if (!found)
            QCOMPARE(window->Datum()->caption(), QStringLiteral("before"));
        QCOMPARE(folderContents(), files);
        QCOMPARE(desktop->events, QStringList{});
    }

    void foundDayFillsTheWindow()
    {
        QVERIFY(window->Losungsfile_einlesen(QStringLiteral("02.07.2025")));
        QCOMPARE(window->Datum()->caption(), QStringLiteral("Mittwoch, 02.07.2025\r5. Mustersonntag"));
        QCOMPARE(window->Datum()->text(), QStringLiteral("Mittwoch, 02.07.2025\n5. Mustersonntag"));
        QCOMPARE(window->Losungsvers()->caption(), QStringLiteral("Losung: Muster 23,1"));
        QCOMPARE(window->Losungstext()->toPlainText(), QStringLiteral("Der Text für öäü"));
        QCOMPARE(window->Lehrtextvers()->caption(), QStringLiteral("Lehrtext: Beispiel 3,16"));
        // toRawText() is needed here: toPlainText() turns a no-break space into an ordinary one,
        // so it could not show whether U+00A0 from the file survived.
        QCOMPARE(window->Lehrtext()->document()->toRawText(), QStringLiteral("Der\u00a0Lehrtext"));
        window->Kopieren();
        // The clipboard text differs from the heading in one place: a blank stands between the
        // date and the CR. Lines end in CR, and two in a row leave an empty line between the
        // blocks.
        QCOMPARE(
            desktop->clipboard,
            QStringLiteral("Losung und Lehrtext für Mittwoch, 02.07.2025 \r5. Mustersonntag\r\rLosung: Muster 23,1\r"
                           "Der Text für öäü\r\rLehrtext: Beispiel 3,16\rDer\u00a0Lehrtext"));
    }

    void emptyReferencesKeepTheirBlank()
    {
        // The seven tab-separated fields are date, weekday, Sunday name, reference, text,
        // reference, text. Here the Sunday name and both references are empty, and their tabs
        // still have to be counted so that T1 and T2 stay in the text fields.
        testdata::writeDataFile(2025, {QStringLiteral("03.07.2025\tDo\t\t\tT1\t\tT2")});
        QVERIFY(window->Losungsfile_einlesen(QStringLiteral("03.07.2025")));
        QCOMPARE(window->Losungsvers()->caption(), QStringLiteral("Losung: "));
        QCOMPARE(window->Lehrtextvers()->caption(), QStringLiteral("Lehrtext: "));
    }

    // A missing day shows today's key, whichever key was asked for, and leaves the
    // clipboard text on the last day found.
    void missingDay()
    {
        QVERIFY(window->Losungsfile_einlesen(QStringLiteral("02.07.2025")));
        window->Kopieren();
        const QString lastFound = desktop->clipboard;
        QVERIFY(!window->Losungsfile_einlesen(QStringLiteral("15.08.2025")));
        QCOMPARE(window->Datum()->caption(), QStringLiteral("01.07.2025"));
        QCOMPARE(window->Losungsvers()->caption(), QStringLiteral("Losung: ?"));
        QCOMPARE(window->Losungstext()->toPlainText(), QStringLiteral("???"));
        QCOMPARE(window->Lehrtextvers()->caption(), QStringLiteral("Lehrtext: ?"));
        QCOMPARE(window->Lehrtext()->toPlainText(), QStringLiteral("???"));
        window->Kopieren();
        QCOMPARE(desktop->clipboard, lastFound);
        // The file for 2025 exists and merely lacks the day, so there is neither a download nor a
        // notice.
        QCOMPARE(desktop->events, QStringList{});
    }

    // Nothing is kept between lookups: a changed file counts at the next one.
    void fileIsReadAtEveryLookup()
    {
        QVERIFY(window->Losungsfile_einlesen(QStringLiteral("01.07.2025")));
        // Replaces the whole file for 2025 with one record whose weekday is Neu; a kept copy would
        // still give Dienstag.
        testdata::writeDataFile(2025, {testdata::record(QStringLiteral("01.07.2025"), QStringLiteral("Neu"))});
        QVERIFY(window->Losungsfile_einlesen(QStringLiteral("01.07.2025")));
        QVERIFY(window->Datum()->caption().startsWith(QStringLiteral("Neu, ")));
    }

    void missingFileOfAServedYearIsDownloaded()
    {
        // The file name has blanks, which appear as %20 in the address checked below. Without this
        // file the year 2026 is still served, so the lookup has to fetch it.
        QFile::remove(testdata::resourceFolder() + QStringLiteral("/Dezudove Free 2026 TAB MAC.csv"));
        desktop->serve(dataUrl(2026), "Datum\tWtag\n01.01.2026\tDonnerstag\tNeujahr\tV\tgeladen\tV\tT\n");
        QVERIFY(window->Losungsfile_einlesen(QStringLiteral("01.01.2026")));
        QCOMPARE(desktop->downloads(), QStringList{dataUrl(2026) + QStringLiteral(" (0)")});
        QCOMPARE(window->Losungstext()->toPlainText(), QStringLiteral("geladen"));
        QVERIFY(dataUrl(2026).endsWith(QStringLiteral("/download/2026/Dezudove%20Free%202026%20TAB%20MAC.csv")));
        QVERIFY(dataUrl(2026).startsWith(QStringLiteral("https://") + dz::downloadServer() + u'/'));
    }

    // The notice: whichever way it is closed, the program ends with 0; only its
    // default button opens the home page.
    void notice_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QStringList>("opened");
        const QStringList home{QStringLiteral("http://") + dz::downloadServer()};
        QTest::newRow("Return") << "notice-return" << home;
        QTest::newRow("click on the home page button") << "notice-click-homepage" << home;
        QTest::newRow("Escape") << "notice-escape" << QStringList{};
        QTest::newRow("click on Abbruch") << "notice-click-cancel" << QStringList{};
        QTest::newRow("close box") << "notice-close" << QStringList{};
        QTest::newRow("no resource folder") << "notice-no-folder" << QStringList{};
    }
    void notice()
    {
        QFETCH(QString, scenario);
        QFETCH(QStringList, opened);
        // The notice ends the whole program, so each row is played as a scenario run and judged by
        // its exit code and the events it hands back.
        const ScenarioRun run = runScenario(scenario);
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 0);
        // The order is part of the check: the information page is requested before the data file,
        // the beep comes before the notice is answered, and a second pair of requests would show
        // that the tick at midnight started another lookup.
        QStringList expected{
            QStringLiteral("get: ") + infoUrl(2025) + QStringLiteral(" (30)"),
            QStringLiteral("get: ") + dataUrl(2025) + QStringLiteral(" (0)"), QStringLiteral("beep"),
            QStringLiteral("buttons: Zur Homepage des Zureroride | Abbruch"),
            QStringLiteral("notice: Bitte beachten Sie: 702x206 | Das Kalvenor hat die Datei mit den Texten der "
                           "Dezudove nicht gefunden.\rIhr Programm ist beschädigt.\r\rBitte laden sie das "
                           "Kalvenor erneut herunter.")};
        for (const QString& url : opened)
            expected << QStringLiteral("open: ") + url;
        QCOMPARE(run.events, expected);
    }
};

namespace {

// The data file cannot be had: the open event's lookup shows the notice before the
// event loop runs, and the scenario answers it as the name says.
int noticeScenario(App& app, const QString& name)
{
    FakeDesktop desktop;
    desktop.clock = QDateTime(QDate(2025, 7, 1), QTime(8, 0));
    testdata::resetResourceFolder(name != QLatin1String("notice-no-folder"));
    desktop.storeNothing(infoUrl(2025));
    desktop.storeNothing(dataUrl(2025));
    // Here the data would be there for the taking, but without the folder there is no place to
    // store it, so the same events and the same notice are expected.
    if (name == QLatin1String("notice-no-folder"))
        desktop.serve(dataUrl(2025), "Datum\tWtag\n01.07.2025\tDi\t\tV\tT\tV\tT\n");

    // The notice waits in its own event loop inside app.run(), so the answer has to come from a
    // timer set up beforehand.
    auto* poll = new QTimer(&app);
    QObject::connect(poll, &QTimer::timeout, [&desktop, name, poll] {
        auto* notice = qobject_cast<Window2*>(QApplication::activeModalWidget());
        // Until the notice is the active window, key presses might not reach its default button;
        // the timer simply tries again 10 ms later.
        if (!notice || !notice->isActiveWindow())
            return;
        // Stopped before anything else, so that event handling below cannot run this answer a
        // second time.
        poll->stop();
        // Midnight passes while the notice waits: that must start no second lookup.
        desktop.clock = desktop.clock.addDays(1);
        tick(Window1::instance());
        desktop.events
            << QStringLiteral("buttons: %1 | %2").arg(notice->PushButton1()->text(), notice->PushButton2()->text());
        desktop.events << QStringLiteral("notice: %1 %2x%3 | %4")
                              .arg(notice->windowTitle())
                              .arg(notice->width())
                              .arg(notice->height())
                              .arg(notice->StaticText1()->caption());
        if (name == QLatin1String("notice-return"))
            QTest::keyClick(notice, Qt::Key_Return);
        else if (name == QLatin1String("notice-click-homepage"))
            QTest::mouseClick(notice->PushButton1(), Qt::LeftButton);
        else if (name == QLatin1String("notice-escape") || name == QLatin1String("notice-no-folder"))
            QTest::keyClick(notice, Qt::Key_Escape);
        else if (name == QLatin1String("notice-click-cancel"))
            QTest::mouseClick(notice->PushButton2(), Qt::LeftButton);
        else if (name == QLatin1String("notice-close"))
            notice->close();
    });
    poll->start(10);
    // A notice that never appears or does not close would hang the run; after 20 seconds it ends
    // with 3, which notice() rejects because it expects 0.
    QTimer::singleShot(20000, [] { QCoreApplication::exit(3); });
    // app.run() is finished before finishScenario() is entered, so the event list is complete by
    // then.
    return finishScenario(desktop, app.run());
}

} // namespace

DZ_GUI_TEST_MAIN(TestDayLookup, noticeScenario)
#include "test_daylookup.moc"
