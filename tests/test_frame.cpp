// The application frame: the window's design, the keys, the menus and the guard.
#include "guitest.h"
#include "testdata.h"

#include "app/guard.h"
#include "app/menubar1.h"
#include "errors.h"
#include "viewer/plainlabel.h"
#include "viewer/window1.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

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
        QCOMPARE(content->geometry().top(), window->menuBar()->geometry().bottom() + 1);
        QCOMPARE(window->minimumSize(), window->maximumSize()); // cannot be resized
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
        const QRect area(QPoint(0, 0), content->size());
        for (QWidget* child : content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(area.contains(child->geometry()), qPrintable(child->objectName()));
    }
};

DZ_GUI_TEST_MAIN(TestFrame, nullptr)
#include "test_frame.moc"
