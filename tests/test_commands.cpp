// The window's commands: the text size buttons, the save at shut-down on every path,
// the clipboard copy, the information page and the menu items.
#include "guitest.h"
#include "testdata.h"

#include "data/settings.h"
#include "platform/plainlabel.h"
#include "platform/quit.h"
#include "viewer/window1.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {

// The day of thursday(); friday() is one step forward from it.
const QDateTime kNow(QDate(2026, 3, 5), QTime(10, 0));
const QString kDownloadFailed =
    QStringLiteral("Achtung!\n\n Beim Download der benötigten Datei(en) hat sich ein Fehler erreignet.");

// Two days with texts that a careless copy would damage: Mac Roman punctuation, a
// no-break space, an empty Sunday name and an empty teaching-text reference.
QString thursday()
{
    return testdata::record(QStringLiteral("05.03.2026"), QStringLiteral("Donnerstag"), QStringLiteral("Mustersonntag"),
                            QStringLiteral("Muster 1,1"),
                            QStringLiteral("Früh\u00A0am Morgen \u2013 \u201EBeispiel\u201C"),
                            QStringLiteral("Beispiel 3,16"), QStringLiteral("Ein erfundener Lehrtext."));
}
QString friday()
{
    return testdata::record(QStringLiteral("06.03.2026"), QStringLiteral("Freitag"), QString(),
                            QStringLiteral("Muster 40,8"), QStringLiteral("Ein Mustersatz."), QString(),
                            QStringLiteral("Noch einer."));
}
const QString kThursdayClip = QStringLiteral("Losung und Lehrtext für Donnerstag, 05.03.2026 \rMustersonntag\r\r"
                                             "Losung: Muster 1,1\rFrüh\u00A0am Morgen \u2013 \u201EBeispiel\u201C\r\r"
                                             "Lehrtext: Beispiel 3,16\rEin erfundener Lehrtext.");
// Empty fields keep their lines: the missing Sunday name gives three \r in a row after the date,
// and the missing reference leaves "Lehrtext: " with nothing behind it.
const QString kFridayClip = QStringLiteral("Losung und Lehrtext für Freitag, 06.03.2026 \r\r\r"
                                           "Losung: Muster 40,8\rEin Mustersatz.\r\r"
                                           "Lehrtext: \rNoch einer.");

QString resourcePath(const QString& name)
{
    return testdata::resourceFolder() + u'/' + name;
}
const QString kPrefs = QStringLiteral("dezudove2026.prefs");
const QString kInfos = QStringLiteral("infos2026.html");

// Presses of the size buttons, one character each: "0", "-" or "+".
void pressSizeButtons(Window1* window, const QString& presses)
{
    for (QChar c : presses) {
        // Any character other than "0" and "-" presses the third button, so a typing error in a
        // data row counts as "+".
        QToolButton* button = c == u'0' ? window->BevelButton1()
            : c == u'-'                 ? window->BevelButton2()
                                        : window->BevelButton3();
        QTest::mouseClick(button, Qt::LeftButton);
    }
}

// Gives the button and the menu item of a command comparable names, so one test body can run both
// from its data rows. An unknown name ends the process, because otherwise a test expecting no
// change would pass without having done anything.
void runCommand(Window1* window, const QString& how)
{
    if (how == QLatin1String("copy button"))
        QTest::mouseClick(window->PushButton2(), Qt::LeftButton);
    else if (how == QLatin1String("copy menu"))
        window->EditCopy()->trigger();
    else if (how == QLatin1String("info button"))
        QTest::mouseClick(window->Info(), Qt::LeftButton);
    else if (how == QLatin1String("info menu"))
        window->AblageUeber()->trigger();
    else
        qFatal("unknown command %s", qPrintable(how));
}

// Anchor and position are kept apart, so a selection made backwards differs from the same range
// made forwards.
struct Selection {
    int anchor;
    int position;
    bool operator==(const Selection&) const = default;
};
Selection selectionOf(QPlainTextEdit* area)
{
    return {area->textCursor().anchor(), area->textCursor().position()};
}
void select(QPlainTextEdit* area, int from, int to)
{
    QTextCursor cursor = area->textCursor();
    // The first call moves anchor and position together, the second only the position. from may
    // therefore be the larger: 2 and 0 give anchor 2, position 0, a selection made backwards.
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    // textCursor() returned a copy, so the selection takes effect only when it is set back.
    area->setTextCursor(cursor);
}

// What the window shows and keeps, for checks that a command changed none of it.
QStringList windowState(Window1* window)
{
    // A flat list of strings lets QCOMPARE name the index of the first difference. The list holds
    // the preferences file too, so a command that saved a changed size early is noticed, and both
    // ends of each selection, so a moved cursor is noticed as well.
    return {window->Datum()->caption(),
            window->Losungsvers()->caption(),
            window->Lehrtextvers()->caption(),
            window->Losungstext()->toPlainText(),
            window->Lehrtext()->toPlainText(),
            window->Blindfeld()->toPlainText(),
            QString::number(window->Text_Size),
            window->t_datum,
            QString::number(window->Losungstext()->font().pointSizeF()),
            QString::number(selectionOf(window->Losungstext()).anchor),
            QString::number(selectionOf(window->Losungstext()).position),
            QString::number(selectionOf(window->Lehrtext()).anchor),
            QString::number(selectionOf(window->Lehrtext()).position),
            QString::fromUtf8(testdata::readFile(resourcePath(kPrefs))),
            window->isVisible() ? QStringLiteral("visible") : QStringLiteral("hidden")};
}

} // namespace

// Each test starts with an empty resource folder and a FakeDesktop of its own, writes the files it
// needs, opens the window and compares the window, the recorded events and the files afterwards.
// Only shutDownSaves() opens no window here: it leaves that to shutDownScenario() in a separate
// run, since it checks how the program ends.
class TestCommands : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeDesktop> desktop;

    Window1* open(const QStringList& records = {thursday()})
    {
        // Both files must be there before the window opens. Without one of them the start tries a
        // download and reports its failure, as the "open ended" rows of shutDownSaves show.
        testdata::writeFile(kInfos, "<p>Infos</p>");
        testdata::writeDataFile(2026, records);
        Window1* window = openMainWindow();
        // The day-change timer has no part in these tests.
        window->Timer1()->stop();
        return window;
    }

private Q_SLOTS:
    void init()
    {
        testdata::resetResourceFolder();
        desktop = std::make_unique<FakeDesktop>();
        desktop->clock = kNow;
    }
    void cleanup()
    {
        // The window is closed while its desktop still exists; the folder goes last, so that
        // anything written on closing is removed with it.
        closeMainWindow();
        desktop.reset();
        testdata::resetResourceFolder();
    }

    // Each press sets Text_Size and both text areas at once; sizes of 0 and below are
    // shown as 1. Nothing is saved or shown.
    void sizeButtons_data()
    {
        QTest::addColumn<qint64>("start");
        QTest::addColumn<QString>("presses");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<int>("pixels");
        QTest::newRow("+") << qint64(12) << "+" << qint64(13) << 13;
        QTest::newRow("-") << qint64(12) << "-" << qint64(11) << 11;
        // 12 + 3 = 15, then back to 12: the button sets a fixed size and does not undo single
        // presses.
        QTest::newRow("0 after presses of +") << qint64(12) << "+++0" << qint64(12) << 12;
        // Starts at 30 to show that "0" means 12 and not the size the program started with.
        QTest::newRow("0 after presses of -") << qint64(30) << "--0" << qint64(12) << 12;
        QTest::newRow("0 from below zero") << qint64(-5) << "0" << qint64(12) << 12;
        QTest::newRow("- at 1 gives 0") << qint64(1) << "-" << qint64(0) << 1;
        QTest::newRow("- twice at 1 gives -1") << qint64(1) << "--" << qint64(-1) << 1;
        // Counts from the stored -1, not from the 1 on show: -1 + 3 = 2, where the shown size
        // would have led to 4.
        QTest::newRow("+ back up from -1") << qint64(-1) << "+++" << qint64(2) << 2;
    }
    void sizeButtons()
    {
        QFETCH(qint64, start);
        QFETCH(QString, presses);
        QFETCH(qint64, size);
        const QByteArray prefs = "Size=" + QByteArray::number(start) + '\n';
        testdata::writeFile(kPrefs, prefs);
        Window1* window = open();
        // Makes sure the start size came from the file, negative ones included; otherwise the
        // presses would count from somewhere else.
        QCOMPARE(window->Text_Size, start);
        // Drops what the start recorded, so the empty list below speaks for the presses alone.
        desktop->clear();

        pressSizeButtons(window, presses);
        QCOMPARE(window->Text_Size, size);
        QTEST(fontPixels(window->Lehrtext()), "pixels");
        QTEST(fontPixels(window->Losungstext()), "pixels");
        QCOMPARE(desktop->events, QStringList{});
        // The presses have changed Text_Size, yet the file still has the start size: saving
        // belongs to the shut-down.
        QCOMPARE(testdata::readFile(resourcePath(kPrefs)), prefs);
    }

    // What the preferences file holds after the program has ended, started again as
    // a scenario "presses:path" on the files prepared here.
    void shutDownSaves_data()
    {
        QTest::addColumn<QByteArray>("prefs"); // null: no file
        QTest::addColumn<bool>("infoPage");
        QTest::addColumn<bool>("dataFile");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QByteArray>("after"); // null: no file
        QTest::addColumn<QStringList>("events");
        // Null, not merely empty: the test writes a preferences file for every array that is not
        // null.
        const QByteArray none;
        const QStringList quiet;
        QTest::newRow("size 15, close box")
            << QByteArray("Size=12\n") << true << true << false << "+++:close-box" << QByteArray("Size=15\n") << quiet;
        QTest::newRow("size 15, Beenden")
            << QByteArray("Size=14\n") << true << true << false << "+:menu" << QByteArray("Size=15\n") << quiet;
        // The key is read in lower case and without a line end, but written back in the one usual
        // form.
        QTest::newRow("size=14 unchanged, Schließen")
            << QByteArray("size=14") << true << true << false << ":schliessen" << QByteArray("Size=14\n") << quiet;
        // The fraction is cut off, not rounded: 14.9 becomes 14.
        QTest::newRow("Size=14.9 unchanged, Return")
            << QByteArray("Size=14.9\n") << true << true << false << ":return" << QByteArray("Size=14\n") << quiet;
        // A 0 read from the file counts as 12 and is saved as such, unlike a 0 reached with the
        // buttons, which is saved as 0 further down.
        QTest::newRow("Size=0 unchanged, Ctrl+Q")
            << QByteArray("Size=0\n") << true << true << false << ":ctrl-q" << QByteArray("Size=12\n") << quiet;
        // The first line counts although it ends in \r\n; the file is rewritten as a whole, with a
        // single line ended by \n.
        QTest::newRow("second line dropped") << QByteArray("Size=16\r\nSize=20\r\n") << true << true << false
                                             << ":close-box" << QByteArray("Size=16\n") << quiet;
        // 1 - 2 = -1 is saved as it is, although the window shows such a size as 1.
        QTest::newRow("below zero keeps its sign")
            << QByteArray("Size=1\n") << true << true << false << "--:schliessen" << QByteArray("Size=-1\n") << quiet;
        QTest::newRow("size 13, Ctrl+Q") << QByteArray("Size=12\n") << true << true << false << "+:ctrl-q"
                                         << QByteArray("Size=13\n") << quiet;
        QTest::newRow("a chosen 0 is saved")
            << QByteArray("Size=1\n") << true << true << false << "-:close-box" << QByteArray("Size=0\n") << quiet;
        // The press makes the size 15, but the file keeps 14. The failed save shows no message and
        // does not stop the program from ending with code 0.
        QTest::newRow("read-only folder, Schließen")
            << QByteArray("Size=14\n") << true << true << true << "+:schliessen" << QByteArray("Size=14\n") << quiet;
        QTest::newRow("read-only folder, Beenden")
            << QByteArray("Size=14\n") << true << true << true << "+:menu" << QByteArray("Size=14\n") << quiet;
        // The scenario's desktop serves no pages, so a missing file leads to one request and then
        // the message.
        const QStringList infoFailed{"get: " + infoUrl(2026) + " (30)", "message: " + kDownloadFailed};
        // A press of "+" leaves no file behind when the start ended this early. After a failure at
        // the data file, a chosen size is saved, as the last two rows show.
        QTest::newRow("open ended at the information page")
            << none << false << true << false << "+:schliessen" << none << infoFailed;
        QTest::newRow("open ended at the information page, old file kept")
            << QByteArray("Size=14\n") << false << true << false << "+:menu" << QByteArray("Size=14\n") << infoFailed;
        // The size was never read: the file stays as it is until the user chooses one.
        const QStringList dataFailed{"get: " + dataUrl(2026) + " (0)", "message: " + kDownloadFailed};
        QTest::newRow("open ended at the data file")
            << none << true << false << false << ":close-box" << none << dataFailed;
        QTest::newRow("open ended at the data file, old file kept")
            << QByteArray("Size=18\n") << true << false << false << ":close-box" << QByteArray("Size=18\n")
            << dataFailed;
        // The 18 in the file was never read, so the press counts from the default: 12 + 1 = 13,
        // not 19.
        QTest::newRow("open ended at the data file, + counts from 12")
            << QByteArray("Size=18\n") << true << false << false << "+:menu" << QByteArray("Size=13\n") << dataFailed;
        QTest::newRow("open ended at the data file, - counts from 12")
            << QByteArray("Size=18\n") << true << false << false << "-:menu" << QByteArray("Size=11\n") << dataFailed;
    }
    void shutDownSaves()
    {
        QFETCH(QByteArray, prefs);
        QFETCH(bool, infoPage);
        QFETCH(bool, dataFile);
        QFETCH(bool, readOnly);
        QFETCH(QString, scenario);
        // A null array leaves the file out altogether; an empty one would create an empty file,
        // which is a different start.
        if (!prefs.isNull())
            testdata::writeFile(kPrefs, prefs);
        if (infoPage)
            testdata::writeFile(kInfos, "");
        if (dataFile)
            testdata::writeDataFile(2026, {thursday()});
        // Comes after all the files are written, as nothing can be added later. A skip still runs
        // cleanup(), which takes away a mount that was only half prepared.
        if (readOnly && !testdata::makeReadOnly(testdata::resourceFolder()))
            QSKIP("no read-only folder can be made here");

        const ScenarioRun run = runScenario(scenario);
        QVERIFY(run.finished);
        // Code 3 would mean that the chosen path did not quit the program, and code 2 that the
        // scenario text was malformed.
        QCOMPARE(run.exitCode, 0);
        QTEST(run.events, "events");
        // Read while a read-only mount is still in place: it holds the files the program saw.
        const QString path = resourcePath(kPrefs);
        QTEST(QFile::exists(path) ? testdata::readFile(path) : QByteArray(), "after");
    }

    // The clipboard gets the hidden clipboard text of the last day found, byte for
    // byte, from the button and from the menu alike; the window stays as it was.
    void copy_data()
    {
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<int>("forward"); // steps forward before the copy
        QTest::addColumn<QString>("expected");
        QTest::newRow("today found") << QStringList{thursday()} << 0 << kThursdayClip;
        // The clock says Thursday but only Friday is on file. The copy still writes to the
        // clipboard, an empty text, rather than leaving the old content there.
        QTest::newRow("no day found yet") << QStringList{friday()} << 0 << QString();
        // The step leads to Friday, which has no record here, so Thursday's text stays the one to
        // copy.
        QTest::newRow("missing day keeps the last found") << QStringList{thursday()} << 1 << kThursdayClip;
        QTest::newRow("next day found") << QStringList{thursday(), friday()} << 1 << kFridayClip;
        // The start misses Thursday and the step then finds Friday: a miss does not block later
        // days.
        QTest::newRow("found after a miss") << QStringList{friday()} << 1 << kFridayClip;
    }
    void copy()
    {
        QFETCH(QStringList, records);
        QFETCH(int, forward);
        QFETCH(QString, expected);
        Window1* window = open(records);
        for (int i = 0; i < forward; ++i)
            window->go_forw()->click();
        // Two different ranges, the second made backwards, so that a copy which went through the
        // text areas' own selection would show up in windowState().
        select(window->Losungstext(), 1, 3);
        select(window->Lehrtext(), 2, 0);
        const QStringList before = windowState(window);
        desktop->clear();

        int writes = 0;
        for (const QString how : {"copy button", "copy menu"}) {
            // Set anew for each round; without it the text left by the button would let a menu
            // item pass that writes nothing.
            desktop->clipboard = QStringLiteral("stale");
            runCommand(window, how);
            QCOMPARE(desktop->clipboardWrites, ++writes); // one handler, run once
            QCOMPARE(desktop->clipboard, expected);
            QCOMPARE(windowState(window), before);
        }
        QCOMPARE(desktop->events, QStringList{});
    }

    // The local page while it exists, tested anew at each call, else the page on the
    // server over plain HTTP; the window year stays that of the start.
    void info_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("fetchedAtStart");
        QTest::newRow("button") << "info button" << false;
        QTest::newRow("menu") << "info menu" << false;
        QTest::newRow("button, page fetched at start") << "info button" << true;
        QTest::newRow("menu, page fetched at start") << "info menu" << true;
    }
    void info()
    {
        QFETCH(QString, how);
        QFETCH(bool, fetchedAtStart);
        // One minute before the new year. The clock moves to 2026 once the window is open, so a
        // page name built from the current date would be infos2026.html and fail the comparison.
        desktop->clock = QDateTime(QDate(2025, 12, 31), QTime(23, 59));
        const QString page = resourcePath(QStringLiteral("infos2025.html"));
        // Here the page is missing at the start and has to be downloaded. The body looks like an
        // error page but is saved all the same, which the check for the file below confirms.
        if (fetchedAtStart)
            desktop->serve(infoUrl(2025), "<h1>404</h1>");
        else
            testdata::writeFile(QStringLiteral("infos2025.html"), "<p>Infos</p>");
        testdata::writeDataFile(2025, {testdata::record(QStringLiteral("31.12.2025"))});
        Window1* window = openMainWindow();
        window->Timer1()->stop(); // the new year below must not reach the day-change logic
        QVERIFY(QFile::exists(page));
        // Removes the events of the start, among them a possible download, so that the list holds
        // only what the command does.
        desktop->clear();
        desktop->clock = QDateTime(QDate(2026, 1, 1), QTime(0, 1));

        const QString local = "open: " + QUrl::fromLocalFile(page).toString();
        const QString remote = "open: http://" + dz::downloadServer() + "/infos2025.html";
        runCommand(window, how);
        QCOMPARE(desktop->events, QStringList{local});
        // The same window now runs the command without the file, and later with it again, so an
        // answer remembered from the first call would be caught.
        QVERIFY(QFile::remove(page));
        runCommand(window, how);
        QCOMPARE(desktop->events, (QStringList{local, remote}));
        QVERIFY(!QFile::exists(page)); // nothing was downloaded
        testdata::writeFile(QStringLiteral("infos2025.html"), "");
        runCommand(window, how);
        QCOMPARE(desktop->events, (QStringList{local, remote, local}));
    }

    // Without a known page the command ends silently and the window goes on.
    void infoWithoutAPage_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("button") << "info button";
        QTest::newRow("menu") << "info menu";
    }
    void infoWithoutAPage()
    {
        QFETCH(QString, how);
        Window1* window = open();
        // Takes away the page the window learnt at its start; the files on disk stay as they are.
        window->f_info.reset();
        desktop->clear();
        const QStringList before = windowState(window);
        runCommand(window, how);
        QCOMPARE(desktop->events, QStringList{});
        QCOMPARE(windowState(window), before);
        // A second command shows that the window still works after the silent end of the first.
        runCommand(window, QStringLiteral("copy menu"));
        QCOMPARE(desktop->clipboard, kThursdayClip);
    }

    // "&Alles auswählen" is disabled anew each time, whoever enabled it. Of the other
    // items, only those that do something are offered.
    void selectAllIsDisabled_data()
    {
        QTest::addColumn<QString>("when");
        QTest::newRow("file menu about to show") << "file";
        QTest::newRow("edit menu about to show") << "edit";
        QTest::newRow("edit menu shown") << "popup";
        QTest::newRow("window activated") << "activate";
    }
    void selectAllIsDisabled()
    {
        QFETCH(QString, when);
        Window1* window = open();
        // A second window to take the activation away, since a window that is already active would
        // get no new activation event.
        QWidget other;
        // The second round catches a handler that disables the item only the first time.
        for (int round = 0; round < 2; ++round) {
            if (when == QLatin1String("activate")) {
                other.show();
                other.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&other));
            }
            // Enabled as late as possible, after the other window has become active, so that only
            // the event under test can disable it again.
            window->EditSelectAll()->setEnabled(true);
            if (when == QLatin1String("file")) {
                Q_EMIT window->FileMenu()->aboutToShow();
            } else if (when == QLatin1String("edit")) {
                Q_EMIT window->EditMenu()->aboutToShow();
            } else if (when == QLatin1String("popup")) {
                // popup() raises aboutToShow by itself, so this row goes the way a real opening
                // does, where the two rows above only emit the signal.
                window->EditMenu()->popup(window->mapToGlobal(QPoint(10, 10)));
                QVERIFY(window->EditMenu()->isVisible());
                window->EditMenu()->hide();
            } else {
                window->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(window));
            }
            QVERIFY2(!window->EditSelectAll()->isEnabled(), qPrintable(QStringLiteral("round %1").arg(round)));
        }
        for (QAction* item : {window->FileQuit(), window->AblageUeber(), window->EditCopy()})
            QVERIFY2(item->isEnabled(), qPrintable(item->objectName()));
        for (QAction* item : {window->EditUndo(), window->EditCut(), window->EditPaste(), window->EditClear()})
            QVERIFY2(!item->isEnabled(), qPrintable(item->objectName()));
        QCOMPARE(desktop->events, QStringList{});
    }

    // The edit items without a handler of the program's change nothing when chosen.
    void otherEditItemsDoNothing_data()
    {
        QTest::addColumn<QString>("item");
        for (const char* item : {"EditUndo", "EditCut", "EditPaste", "EditClear", "EditSelectAll"})
            QTest::newRow(item) << QString::fromLatin1(item);
    }
    void otherEditItemsDoNothing()
    {
        QFETCH(QString, item);
        Window1* window = open();
        window->Lehrtext()->setFocus();
        select(window->Lehrtext(), 0, 4);
        desktop->clipboard = QStringLiteral("before");
        desktop->clear();
        const QStringList before = windowState(window);

        // Looked up by object name, so the names in the data rows must match those of the actions;
        // a wrong one stops at the check below.
        QAction* action = window->menuBar()->findChild<QAction*>(item);
        QVERIFY(action);
        // trigger() does nothing on a disabled action, and these items are normally disabled;
        // without this line the test would pass without trying anything.
        action->setEnabled(true);
        action->trigger();
        QCOMPARE(windowState(window), before);
        QCOMPARE(desktop->events, QStringList{});
        QCOMPARE(desktop->clipboard, QStringLiteral("before"));
        QCOMPARE(desktop->clipboardWrites, 0);
        QVERIFY(!isQuitting());
    }
};

namespace {

// "presses:path": opens the program, presses the size buttons and ends it by
// one of the quit paths.
int shutDownScenario(App& app, const QString& name)
{
    // Empty parts are kept, so ":menu" still gives two parts, the first without any presses. A
    // name with no colon, or with more than one, is refused with code 2.
    const QStringList parts = name.split(u':');
    if (parts.size() != 2)
        return 2;
    FakeDesktop desktop;
    desktop.clock = kNow;
    const QString presses = parts[0];
    const QString path = parts[1];
    // Runs as soon as app.run() has started the event loop, so that the quit has a loop to end.
    // The captured locals stay valid, as this function does not return before the loop does.
    QTimer::singleShot(0, [&] {
        Window1* window = openMainWindow();
        window->Timer1()->stop(); // the day-change timer has no part here
        pressSizeButtons(window, presses);
        if (path == QLatin1String("close-box")) {
            window->close();
        } else if (path == QLatin1String("schliessen")) {
            QTest::mouseClick(window->PushButton1(), Qt::LeftButton);
        } else if (path == QLatin1String("return")) {
            // Return presses "Schließen", not the button that has the focus.
            window->PushButton2()->setFocus();
            // The key goes to the copy button on purpose: a focused button that took Return for
            // itself would copy and leave the program running, which ends in code 3.
            QTest::keyClick(window->PushButton2(), Qt::Key_Return);
        } else if (path == QLatin1String("menu")) {
            window->FileQuit()->trigger();
        } else if (path == QLatin1String("ctrl-q")) {
            QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
        }
        // A path that did not quit leaves the loop running: end it, marked below.
        if (!isQuitting())
            QCoreApplication::exit();
    });
    const int rc = app.run();
    // The loop also ends when no quit took place, so its own code cannot tell the two cases apart;
    // isQuitting() decides, and 3 stands for a path that failed or a name that matched none.
    return finishScenario(desktop, isQuitting() ? rc : 3);
}

} // namespace

DZ_GUI_TEST_MAIN(TestCommands, shutDownScenario)
#include "test_commands.moc"
