// The application frame: the window's design, the keys, the menus and the guard.
#include "guitest.h"
#include "testdata.h"

#include "data/errors.h"
#include "platform/guard.h"
#include "platform/plainlabel.h"
#include "viewer/menubar1.h"
#include "viewer/window1.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>

// Each test opens the real window over a fresh folder, with the clock on 05.03.2026 and a data
// record for that day. quitPaths() adds scenario runs, which work on the files this setup wrote.
class TestFrame : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeDesktop> desktop;
    Window1* window = nullptr;

private Q_SLOTS:
    void init()
    {
        testdata::resetResourceFolder();
        desktop = std::make_unique<FakeDesktop>();
        desktop->clock = QDateTime(QDate(2026, 3, 5), QTime(10, 0));
        testdata::writeFile(QStringLiteral("infos2026.html"), "<p>info</p>");
        testdata::writeDataFile(2026, {testdata::record(QStringLiteral("05.03.2026"))});
        window = openMainWindow();
    }
    void cleanup()
    {
        closeMainWindow();
        desktop.reset();
    }

    void contentAreaKeepsItsSizeBelowTheMenuBar()
    {
        QWidget* content = window->centralWidget();
        QCOMPARE(content->size(), QSize(541, 341));
        QVERIFY(window->menuBar()->isVisible());
        // QRect::bottom() is the last row inside the rectangle, so bottom + 1 is the first row
        // below the menu bar: no gap and no overlap.
        QCOMPARE(content->geometry().top(), window->menuBar()->geometry().bottom() + 1);
        QCOMPARE(window->minimumSize(), window->maximumSize()); // cannot be resized
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
        const QRect area(QPoint(0, 0), content->size());
        // A widget's geometry is relative to its parent, so just the direct children can be
        // compared with this area. Blindfeld lies inside Datum and is checked on its own in the
        // next test.
        for (QWidget* child : content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(area.contains(child->geometry()), qPrintable(child->objectName()));
    }

    void controlsReadInTheirDesignOrder()
    {
        QList<QAbstractButton*> buttons = window->centralWidget()->findChildren<QAbstractButton*>();
        // Sorts by row, then from left to right within a row, so the list follows the layout and
        // not the order of creation. Buttons of one row need exactly the same y for this.
        std::ranges::sort(buttons, {}, [](QWidget* button) { return std::pair(button->y(), button->x()); });
        QStringList captions;
        for (QAbstractButton* button : buttons)
            captions << button->objectName() + u' ' + button->text();
        QCOMPARE(captions,
                 (QStringList{"go_back <- zurück", "go_today heute", "go_forw vor \u2013>", "BevelButton3 +",
                              "BevelButton1 0", "BevelButton2 -", "Info Info", "PushButton1 Schließen",
                              "PushButton2 In die Zwischenablage"}));
        QCOMPARE(window->Label1()->text(), QStringLiteral("Textgröße:"));
        // The watchword stands left of the teaching text, each under its reference.
        QVERIFY(window->Losungstext()->geometry().right() < window->Lehrtext()->x());
        QVERIFY(window->Losungsvers()->geometry().right() < window->Lehrtextvers()->x());
        QVERIFY(!window->Blindfeld()->isVisible());
        QCOMPARE(window->Blindfeld()->parentWidget(), window->Datum());
        // Blindfeld is placed relative to Datum; adding Datum's position gives its place in the
        // content area.
        QCOMPARE(window->Blindfeld()->geometry().translated(window->Datum()->pos()), QRect(483, 26, 39, 22));
        QCOMPARE(window->Timer1()->interval(), 5000);
        QVERIFY(window->Timer1()->isActive());
        QVERIFY(!window->Timer1()->isSingleShot());
        // Texts from the data file must show tags as typed, so no label may interpret rich text.
        for (PlainLabel* label : window->findChildren<PlainLabel*>())
            QCOMPARE(label->textFormat(), Qt::PlainText);
    }

    // The date heading keeps its CR; the label shows a line break there.
    void dateLabelShowsTwoLines()
    {
        window->Datum()->setCaption(QStringLiteral("Sonntag, 01.03.2026\rMustersonntag"));
        QCOMPARE(window->Datum()->caption(), QStringLiteral("Sonntag, 01.03.2026\rMustersonntag"));
        QCOMPARE(window->Datum()->text(), QStringLiteral("Sonntag, 01.03.2026\nMustersonntag"));
    }

    void focusFollowsTheTabOrderAndSkipsTheBevelButtons()
    {
        window->Losungstext()->setFocus();
        QStringList chain;
        // Notes the focused widget before each Tab, so the chain begins with Losungstext. It also
        // shows that Tab moves on from a text area instead of being typed into it.
        for (int i = 0; i < 5; ++i) {
            chain << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(chain, (QStringList{"Losungstext", "Lehrtext", "PushButton1", "PushButton2", "Info"}));
        for (QToolButton* bevel : window->findChildren<QToolButton*>()) {
            // Being skipped by Tab is not enough: a click must not give a bevel button the focus
            // either.
            QCOMPARE(bevel->focusPolicy(), Qt::NoFocus);
            QTest::mouseClick(bevel, Qt::LeftButton);
            QVERIFY(!bevel->hasFocus());
        }
    }

    // Escape presses no button, wherever the focus is.
    void escapePressesNothing()
    {
        QList<QSignalSpy*> spies;
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
            spies << new QSignalSpy(button, &QAbstractButton::clicked);
        // One round starts in a text area and one on a button, where a key could count as a press.
        // The casts give both list items the same type.
        for (QWidget* focus : {static_cast<QWidget*>(window->Losungstext()), static_cast<QWidget*>(window->Info())}) {
            focus->setFocus();
            QTest::keyClick(focus, Qt::Key_Escape);
        }
        for (QSignalSpy* spy : spies)
            QCOMPARE(spy->count(), 0);
        qDeleteAll(spies);
    }

    void menus()
    {
        QCOMPARE(window->menuBar(), MenuBar1::instance());
        QCOMPARE(MenuBar1::instance(), MenuBar1::instance());
        const auto menus = window->menuBar()->findChildren<QMenu*>();
        QCOMPARE(menus.size(), 2);

        // Turns a menu into comparable text: a separator becomes "-", an item its title, a bar and
        // its shortcut. "&Löschen|" is thus an item without a shortcut.
        auto describe = [](QMenu* menu) {
            QStringList items;
            for (QAction* a : menu->actions())
                items << (a->isSeparator() ? QStringLiteral("-") : a->text() + u'|' + a->shortcut().toString());
            return items;
        };
        QCOMPARE(window->FileMenu()->title(), QStringLiteral("&Ablage"));
        QCOMPARE(describe(window->FileMenu()), (QStringList{"Beenden|Ctrl+Q", "Über…|"}));
        QCOMPARE(window->EditMenu()->title(), QStringLiteral("&Bearbeiten"));
        QCOMPARE(describe(window->EditMenu()),
                 (QStringList{"&Rückgängig|Ctrl+Z", "-", "&Ausschneiden|Ctrl+X", "&Kopieren|Ctrl+C", "&Einfügen|Ctrl+V",
                              "&Löschen|", "-", "&Alles auswählen|Ctrl+A"}));
        // On macOS, Qt uses these roles to move Quit and About into the application menu.
        QCOMPARE(window->FileQuit()->menuRole(), QAction::QuitRole);
        QCOMPARE(window->AblageUeber()->menuRole(), QAction::AboutRole);
        QCOMPARE(window->UntitledMenu0()->isSeparator(), true);
        QCOMPARE(window->UntitledMenu1()->isSeparator(), true);
        for (QAction* item : {window->FileQuit(), window->AblageUeber(), window->EditCopy()})
            QVERIFY(item->isEnabled());
    }

    // A failed download is reported once; any other error silently; the window goes on.
    void guard_data()
    {
        QTest::addColumn<bool>("network");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("network error")
            << true
            << QStringList{"Achtung!\n\n Beim Download der benötigten Datei(en) hat sich ein Fehler erreignet."};
        QTest::newRow("other error") << false << QStringList{};
    }
    void guard()
    {
        QFETCH(bool, network);
        // runGuarded() has to keep both exceptions from leaving it; one that got through would
        // fail the test before the messages are compared.
        runGuarded([&] {
            if (network)
                throw dz::NetworkError("x");
            throw dz::FileError("x");
        });
        QTEST(desktop->messages(), "messages");
        QCOMPARE(desktop->beeps(), 0);

        // Empties the heading so that the click has something to restore; this shows that the
        // window still answers after the error.
        window->Datum()->setCaption(QString());
        window->go_today()->click();
        // The weekday is taken from the data record and not worked out: 05.03.2026 is really a
        // Thursday. The CR stays at the end even without a Sunday name.
        QCOMPARE(window->Datum()->caption(), QStringLiteral("Montag, 05.03.2026\r"));
    }

    // A real handler whose error stays unseen: the information page before the open
    // event has known it.
    void errorInAHandlerIsSilent()
    {
        // Without f_info the click on Info runs into an error; the empty event list shows that it
        // is neither reported nor opens a page.
        window->f_info.reset();
        window->Info()->click();
        QCOMPARE(desktop->events, QStringList{});
    }

    // Every way of ending the program from the main window exits with 0 after the
    // text-size save.
    void quitPaths_data()
    {
        QTest::addColumn<QString>("scenario");
        // These names must match the branches in quitScenario(); an unknown one would quit nothing
        // and end with exit code 3.
        for (const char* s :
             {"return-in-text-area", "enter-on-button", "click-schliessen", "ctrl-q", "menu-beenden", "close-box"})
            QTest::newRow(s) << QString::fromLatin1(s);
    }
    void quitPaths()
    {
        QFETCH(QString, scenario);
        // Two Size lines go in and one comes out: the save keeps the first value, 14. That the
        // file changed at all proves the save ran before the program ended.
        testdata::writeFile(QStringLiteral("dezudove2026.prefs"), "Size=14\nSize=20\n");
        const ScenarioRun run = runScenario(scenario);
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.events, QStringList{});
        QCOMPARE(testdata::readFile(testdata::resourceFolder() + QStringLiteral("/dezudove2026.prefs")),
                 QByteArray("Size=14\n"));
    }
};

namespace {

int quitScenario(App& app, const QString& name)
{
    FakeDesktop desktop;
    desktop.clock = QDateTime(QDate(2026, 3, 5), QTime(10, 0));
    // Runs once app.run() has started the event loop. That matters because a quit request made
    // before the loop runs has no effect.
    QTimer::singleShot(0, [name] {
        Window1* window = openMainWindow();
        if (name == QLatin1String("return-in-text-area")) {
            window->Losungstext()->setFocus();
            QTest::keyClick(window->Losungstext(), Qt::Key_Return);
        } else if (name == QLatin1String("enter-on-button")) {
            window->Info()->setFocus();
            // Info has the focus, yet Enter on the number pad must quit instead of pressing it.
            QTest::keyClick(window->Info(), Qt::Key_Enter, Qt::KeypadModifier);
        } else if (name == QLatin1String("click-schliessen")) {
            QTest::mouseClick(window->PushButton1(), Qt::LeftButton);
        } else if (name == QLatin1String("ctrl-q")) {
            QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
        } else if (name == QLatin1String("menu-beenden")) {
            window->FileQuit()->trigger();
        } else if (name == QLatin1String("close-box")) {
            window->close();
        }
        // Still running here means the path did not quit.
        QTimer::singleShot(2000, [] { QCoreApplication::exit(3); });
    });
    return finishScenario(desktop, app.run());
}

} // namespace

DZ_GUI_TEST_MAIN(TestFrame, quitScenario)
#include "test_frame.moc"
