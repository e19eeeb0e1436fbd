// The main window's open event: title, version label, information page, today's
// texts, the preferences file and the text size, and what an early end leaves undone.
#include "guitest.h"
#include "testdata.h"

#include "data/settings.h"
#include "platform/plainlabel.h"
#include "viewer/window1.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
// Compared letter for letter with what the fake desktop records, so any change of wording in the
// program has to be made here too.
const QString kNoTextToday = QStringLiteral("Es gibt keine Losung für das heutige Datum.");
// The blank line and the space after it belong to the message and are compared as well.
const QString kDownloadFailed =
    QStringLiteral("Achtung!\n\n Beim Download der benötigten Datei(en) hat sich ein Fehler erreignet.");

// Notes what the date label reads whenever it is drawn.
struct DateWatcher : QObject {
    // One entry for each paint event of the label, in order, so the first entry is what a user
    // would see first.
    QStringList drawn;
    // The filter sits on the application and sees the events of every object in it, so it must
    // pick out the one label itself.
    bool eventFilter(QObject* object, QEvent* event) override
    {
        // The name test has to come before the cast: the cast is unchecked, and only the object
        // name tells that this object is the date label.
        if (event->type() == QEvent::Paint && object->objectName() == u"Datum")
            drawn << static_cast<PlainLabel*>(object)->caption();
        // False lets the event go on to its receiver; true would swallow it and the label would
        // never be painted.
        return false;
    }
};
} // namespace

// Each test first puts files into the resource folder and answers into the fake desktop, then
// opens the main window and compares. That order matters, because the open event has already run
// when openMainWindow() returns, and anything prepared later would come too late for it.
class TestOpen : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeDesktop> desktop;

    // The year is part of the file name, so 2024 gives dezudove2024.prefs.
    QString prefsPath(int year) const
    {
        return testdata::resourceFolder() + QStringLiteral("/dezudove%1.prefs").arg(year);
    }
    // Writes a data file with a single record, dated 5 March of the given year. Only the default
    // year agrees with the clock set in init(), so a call without an argument is what makes the
    // record today's.
    void writeToday(int year = 2024)
    {
        testdata::writeDataFile(
            year,
            {testdata::record(QStringLiteral("05.03.%1").arg(year), QStringLiteral("Dienstag"),
                              QStringLiteral("Sonntag?"), QStringLiteral("Muster 1,1"), QStringLiteral("heute"))});
    }
    // What an open event that ended early leaves: design texts, no shown day.
    void verifyNothingShown(Window1* window)
    {
        // These captions are the ones the window is designed with; finding them unchanged proves
        // that no lookup result, not even the question marks for a missing text, has been written
        // over them.
        QCOMPARE(window->Datum()->caption(), QStringLiteral("Datum und Sonntag"));
        QCOMPARE(window->Losungsvers()->caption(), QStringLiteral("Losungsvers"));
        QCOMPARE(window->Lehrtextvers()->caption(), QStringLiteral("Lehrtextvers"));
        QCOMPARE(window->Losungstext()->toPlainText(), QString());
        QCOMPARE(window->Lehrtext()->toPlainText(), QString());
    }
    // Checks the fields an open event fills last. A shown text does not count here:
    // endsAtThePreferences() calls this while today's text is already on the window.
    void verifyNoShownDayNorSize(Window1* window)
    {
        QCOMPARE(window->t_datum, QString());
        // The joined string is empty only if all three parts are, so one comparison covers them.
        QCOMPARE(window->t_tag + window->t_monat + window->t_jahr, QString());
        QCOMPARE(window->Text_Size, 0);
        // Label1 serves as the reference for a font that no text size has been applied to.
        QCOMPARE(window->Losungstext()->font(), window->Label1()->font());
        QCOMPARE(window->Lehrtext()->font(), window->Label1()->font());
    }

private Q_SLOTS:
    void init()
    {
        testdata::resetResourceFolder();
        desktop = std::make_unique<FakeDesktop>();
        // A fixed clock keeps the tests independent of the day they run on. 5 March 2024 is a
        // Tuesday, which agrees with the weekday in writeToday().
        desktop->clock = QDateTime(QDate(2024, 3, 5), QTime(9, 30));
    }
    // The window goes first, while the fake desktop still stands, so that whatever closing it asks
    // for meets the fake. The folder is reset last, after anything the closing window may have
    // written.
    void cleanup()
    {
        closeMainWindow();
        desktop.reset();
        testdata::resetResourceFolder();
    }

    // The complete run: the data file is there, but neither an information page nor preferences.
    // The page must therefore be fetched and saved, and the size must fall back to 12 and be
    // written to a new preferences file.
    void opensOnToday()
    {
        writeToday();
        desktop->serve(infoUrl(2024), "<p>Infos</p>");
        Window1* window = openMainWindow();

        QCOMPARE(window->windowTitle(), QStringLiteral("Die Dezudove der Reravezeze Dozozazaradur 2024"));
        QCOMPARE(window->Version()->caption(),
                 QStringLiteral("1.0.0 ") + dz::makerNotice() + QStringLiteral(" 18.09.2024"));
        QCOMPARE(window->Jahreszahl, 2024);
        // A recorded download is the address followed by a number in parentheses: 30 for the
        // information page here, 0 for the data file in missingDataFileIsDownloaded(). The list
        // has one entry, so the existing data file was not fetched.
        QCOMPARE(
            desktop->downloads(),
            QStringList{QStringLiteral("https://") + dz::downloadServer() + QStringLiteral("/infos2024.html (30)")});
        QCOMPARE(testdata::readFile(testdata::resourceFolder() + QStringLiteral("/infos2024.html")),
                 QByteArray("<p>Infos</p>"));
        // A carriage return, not a line feed, parts the date from the Sunday's name in the
        // caption.
        QCOMPARE(window->Datum()->caption(), QStringLiteral("Dienstag, 05.03.2024\rSonntag?"));
        QCOMPARE(window->Losungstext()->toPlainText(), QStringLiteral("heute"));
        QCOMPARE(window->t_datum, QStringLiteral("05.03.2024"));
        // The parts are kept as text with their leading zeros, so the day is "05" and not "5".
        QCOMPARE(QStringList({window->t_tag, window->t_monat, window->t_jahr}), (QStringList{"05", "03", "2024"}));
        QCOMPARE(window->g_datum, QStringLiteral("05.03.2024"));
        QCOMPARE(window->Text_Size, 12);
        QCOMPARE(fontPixels(window->Lehrtext()), 12);
        QCOMPARE(desktop->beeps(), 0);
        QCOMPARE(testdata::readFile(prefsPath(2024)), QByteArray("Size=12\n"));
    }

    // An information page that exists is never fetched again, even an empty one.
    void existingInformationPageIsNotFetched()
    {
        writeToday();
        testdata::writeFile(QStringLiteral("infos2024.html"), "");
        openMainWindow();
        QCOMPARE(desktop->downloads(), QStringList{});
    }

    void missingDataFileIsDownloaded()
    {
        // With the information page in place, the data file is the only thing left to download.
        testdata::writeFile(QStringLiteral("infos2024.html"), "");
        // Only the header's sixth character matters to the reader: the tab after "Datum" becomes
        // the separator. Three column names are therefore enough, while the record below them
        // still has its seven fields, the third one empty.
        QByteArray body = "Datum\tWtag\tSonntag\r\n05.03.2024\tDienstag\t\tV\tgeladen\tV\tT\r\n";
        desktop->serve(dataUrl(2024), body);
        Window1* window = openMainWindow();
        QCOMPARE(desktop->downloads(), QStringList{dataUrl(2024) + QStringLiteral(" (0)")});
        QCOMPARE(window->Losungstext()->toPlainText(), QStringLiteral("geladen"));
    }

    // No text for today: the beep and the message come before the preferences are
    // read, and today still becomes the shown day at the saved size.
    void noTextForToday()
    {
        testdata::writeFile(QStringLiteral("infos2024.html"), "");
        // The file can be read but holds only the next day, so the lookup finishes without a match
        // instead of failing.
        testdata::writeDataFile(2024, {testdata::record(QStringLiteral("06.03.2024"))});
        testdata::writeFile(QStringLiteral("dezudove2024.prefs"), "Size=14\n");
        Window1* window = openMainWindow();
        // The whole event list is compared, which fixes the order, the beep before the message,
        // and shows that nothing was downloaded.
        QCOMPARE(desktop->events, (QStringList{"beep", "message: " + kNoTextToday}));
        QCOMPARE(window->Datum()->caption(), QStringLiteral("05.03.2024"));
        QCOMPARE(window->Losungsvers()->caption(), QStringLiteral("Losung: ?"));
        QCOMPARE(window->Lehrtext()->toPlainText(), QStringLiteral("???"));
        QCOMPARE(window->t_datum, QStringLiteral("05.03.2024"));
        QCOMPARE(window->Text_Size, 14);
    }

    // "after" is what the preferences file holds once the window is open. It differs from the
    // content only where the first line is no size line; then the default replaces the whole file.
    void preferences_data()
    {
        QTest::addColumn<QByteArray>("content"); // null: no file
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("no file") << QByteArray() << qint64(12) << QByteArray("Size=12\n");
        // An empty array is not a null one, so this row does create a file, of zero bytes, and it
        // is treated like a missing one.
        QTest::newRow("empty file") << QByteArray("") << qint64(12) << QByteArray("Size=12\n");
        QTest::newRow("Size=14") << QByteArray("Size=14\n") << qint64(14) << QByteArray("Size=14\n");
        // The missing line end is still missing afterwards, which proves that a recognised line is
        // left alone and not written anew.
        QTest::newRow("size=14") << QByteArray("size=14") << qint64(14) << QByteArray("size=14");
        QTest::newRow("Size=14.9") << QByteArray("Size=14.9\n") << qint64(14) << QByteArray("Size=14.9\n");
        QTest::newRow("Size=14abc") << QByteArray("Size=14abc\n") << qint64(14) << QByteArray("Size=14abc\n");
        // A negative size is kept as it is in Text_Size; savedSizeIsApplied() shows what the font
        // makes of it.
        QTest::newRow("Size=-3") << QByteArray("Size=-3\n") << qint64(-3) << QByteArray("Size=-3\n");
        // Zero stands for no usable size, so 12 is used. The key was recognised, though, and the
        // file therefore keeps its "Size=0". The next two rows also parse to zero and go the same
        // way.
        QTest::newRow("Size=0") << QByteArray("Size=0\n") << qint64(12) << QByteArray("Size=0\n");
        QTest::newRow("Size= alone") << QByteArray("Size=\n") << qint64(12) << QByteArray("Size=\n");
        QTest::newRow("Size=abc") << QByteArray("Size=abc\n") << qint64(12) << QByteArray("Size=abc\n");
        // The equals sign must follow "Size" directly, so this is a foreign line and the file is
        // overwritten with the default.
        QTest::newRow("Sizes=14") << QByteArray("Sizes=14\n") << qint64(12) << QByteArray("Size=12\n");
        QTest::newRow("leading blank") << QByteArray(" Size=14\n") << qint64(12) << QByteArray("Size=12\n");
        QTest::newRow("second line ignored")
            << QByteArray("Size=16\nSize=20\n") << qint64(16) << QByteArray("Size=16\nSize=20\n");
        QTest::newRow("CR line end") << QByteArray("Size=16\rjunk") << qint64(16) << QByteArray("Size=16\rjunk");
    }
    void preferences()
    {
        QFETCH(QByteArray, content);
        writeToday();
        testdata::writeFile(QStringLiteral("infos2024.html"), "");
        // Null marks the row without a file; testing isEmpty() instead would skip the "empty file"
        // row too.
        if (!content.isNull())
            testdata::writeFile(QStringLiteral("dezudove2024.prefs"), content);
        Window1* window = openMainWindow();
        QTEST(window->Text_Size, "size");
        QTEST(testdata::readFile(prefsPath(2024)), "after");
    }

    void savedSizeIsApplied_data()
    {
        QTest::addColumn<QByteArray>("prefs");
        QTest::addColumn<int>("pixels");
        QTest::newRow("18") << QByteArray("Size=18") << 18;
        // Text_Size itself stays -3, as the preferences test shows; only the font is held at a
        // least height of one pixel.
        QTest::newRow("a size below 1 is shown as 1") << QByteArray("Size=-3") << 1;
    }
    void savedSizeIsApplied()
    {
        QFETCH(QByteArray, prefs);
        writeToday();
        testdata::writeFile(QStringLiteral("infos2024.html"), "");
        testdata::writeFile(QStringLiteral("dezudove2024.prefs"), prefs);
        Window1* window = openMainWindow();
        QTEST(fontPixels(window->Losungstext()), "pixels");
        QTEST(fontPixels(window->Lehrtext()), "pixels");
    }

    void startWithoutADownloadNeverDrawsThePlaceholders()
    {
        writeToday();
        // Both files exist, so no download comes between creating the window and filling it.
        testdata::writeFile(QStringLiteral("infos2024.html"), "");
        DateWatcher watcher;
        // Installed before the window is opened, since a later filter could miss the first
        // painting, the one this test is about. Qt drops the filter by itself when the watcher is
        // destroyed at the end of the function.
        qApp->installEventFilter(&watcher);
        openMainWindow();
        // Painting needs the event loop, so this keeps processing events until the label has been
        // drawn or the time limit of the macro runs out.
        QTRY_VERIFY(!watcher.drawn.isEmpty());
        QCOMPARE(watcher.drawn.first(), QStringLiteral("Dienstag, 05.03.2024\rSonntag?"));
    }

    void goesOnWhenTheServerHasNoInformationPage()
    {
        writeToday();
        testdata::writeFile(QStringLiteral("dezudove2024.prefs"), "Size=14\n");
        // An error status is an answer from the server, unlike the broken transfer in
        // endsAtTheInformationPage(). It brings no message, and the open event goes on to the
        // texts and the saved size.
        desktop->answerErrorStatus(infoUrl(2024));
        Window1* window = openMainWindow();
        QCOMPARE(desktop->events, QStringList{"get: " + infoUrl(2024) + " (30)"});
        QCOMPARE(window->Losungstext()->toPlainText(), QStringLiteral("heute"));
        QCOMPARE(window->Text_Size, 14);
        window->Info()->click();
        // With no page on disk, the button opens the address on the server, with http where the
        // download in opensOnToday() used https.
        QCOMPARE(desktop->opened(), QStringList{"http://" + dz::downloadServer() + "/infos2024.html"});
    }

    // The information page cannot be had: the open event ends there, and the first
    // timer tick shows today.
    void endsAtTheInformationPage()
    {
        writeToday();
        desktop->failDownload(infoUrl(2024));
        Window1* window = openMainWindow();
        QCOMPARE(desktop->events, (QStringList{"get: " + infoUrl(2024) + " (30)", "message: " + kDownloadFailed}));
        QCOMPARE(window->windowTitle(), QStringLiteral("Die Dezudove der Reravezeze Dozozazaradur 2024"));
        // These three mark how far the open event came: it had begun with the information page but
        // reached neither the lookup, which sets g_datum, nor the preferences.
        QVERIFY(window->f_info);
        QVERIFY(!window->prefs);
        QCOMPARE(window->g_datum, QString());
        verifyNothingShown(window);
        verifyNoShownDayNorSize(window);

        // Forgets the download and its message, so that the next comparison sees only what the
        // timer does.
        desktop->clear();
        // Called directly instead of waiting for the timer to fire.
        window->Timer1_Action(window->Timer1());
        QCOMPARE(desktop->events, QStringList{"beep"});
        QCOMPARE(window->Losungstext()->toPlainText(), QStringLiteral("heute"));
        QCOMPARE(window->t_datum, QStringLiteral("05.03.2024"));
        // The tick shows the day but makes up for nothing else: the size stays 0, the font
        // untouched, and no preferences file is created.
        QCOMPARE(window->Text_Size, 0);
        QCOMPARE(window->Losungstext()->font(), window->Label1()->font());
        QVERIFY(!QFile::exists(prefsPath(2024)));
    }

    // Here an error status counts as a failed download, since there is no going on without the
    // data file. A file that exists but cannot be opened ends the event without a message.
    void endsInTheLookup_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("data file download fails") << "transfer" << QStringList{kDownloadFailed};
        QTest::newRow("server has no data file") << "status" << QStringList{kDownloadFailed};
        QTest::newRow("data file cannot be read") << "file" << QStringList{};
    }
    void endsInTheLookup()
    {
        // The "transfer" fault has no branch below: the fake desktop is given no answer for the
        // data file, and that alone makes the download fail.
        QFETCH(QString, fault);
        testdata::writeFile(QStringLiteral("infos2024.html"), "");
        if (fault == u"status")
            desktop->answerErrorStatus(dataUrl(2024));
        if (fault == u"file") // a folder in the data file's place cannot be opened as a file
            QDir().mkpath(testdata::resourceFolder() + QStringLiteral("/Dezudove Free 2024 TAB MAC.csv"));
        Window1* window = openMainWindow();
        QTEST(desktop->messages(), "messages");
        QCOMPARE(desktop->beeps(), 0);
        // One step further than in endsAtTheInformationPage(): the flag and g_datum are already
        // set when the lookup ends the event, yet no text is shown and no preferences file is
        // made.
        QVERIFY(window->prefs);
        QCOMPARE(window->g_datum, QStringLiteral("05.03.2024"));
        verifyNothingShown(window);
        verifyNoShownDayNorSize(window);
        QVERIFY(!QFile::exists(prefsPath(2024)));
    }

    void endsAtThePreferences_data()
    {
        QTest::addColumn<bool>("readFails");
        QTest::newRow("cannot be read") << true;
        QTest::newRow("cannot be created") << false;
    }
    void endsAtThePreferences()
    {
        QFETCH(bool, readFails);
        writeToday();
        testdata::writeFile(QStringLiteral("infos2024.html"), "");
        // A folder with the file's name exists but cannot be read as a file.
        if (readFails)
            QVERIFY(QDir().mkpath(prefsPath(2024)));
        else // a link into a missing folder: no file, and none can be made
            QVERIFY(QFile::link(QStringLiteral("missing/file"), prefsPath(2024)));
        Window1* window = openMainWindow();
        QCOMPARE(desktop->events, QStringList{});
        // The texts are put up before the preferences are read, so they stay, while the shown day
        // and the size, which come after, are never set.
        QCOMPARE(window->Losungstext()->toPlainText(), QStringLiteral("heute"));
        verifyNoShownDayNorSize(window);
    }
};

DZ_GUI_TEST_MAIN(TestOpen, nullptr)
#include "test_open.moc"
