/*
 * Runs ordinary tests in this process and each scenario in a child process of the same binary. The
 * two processes talk over standard output: finishScenario prints one marked line per event, and
 * runScenario turns these lines back into a list. Tests that open the window share one instance,
 * so it must be closed before the next test can get a new one.
 */
#include "guitest.h"

#include "viewer/window1.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTimer>

#include <cstdio>

int runGuiTests(int argc, char** argv, QObject& tests, ScenarioFunction scenarios)
{
    if (argc >= 3 && qstrcmp(argv[1], "--scenario") == 0 && scenarios)
        return scenarios(*App::instance(), QString::fromLocal8Bit(argv[2]));
    return QTest::qExec(&tests, argc, argv);
}

ScenarioRun runScenario(const QString& name)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--scenario"), name});
    ScenarioRun run;
    // False after two minutes or when the child could not start; the run then keeps exit code -1
    // and finished false.
    if (!child.waitForFinished(120000)) {
        child.kill();
        child.waitForFinished();
        return run;
    }
    run.finished = child.exitStatus() == QProcess::NormalExit;
    run.exitCode = child.exitCode();
    const QString output = QString::fromUtf8(child.readAllStandardOutput());
    for (const QString& line : output.split(u'\n', Qt::SkipEmptyParts)) {
        // The prefix is seven characters long; lines without it are other output and are skipped.
        if (line.startsWith(QStringLiteral("event: ")))
            run.events << line.mid(7).replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    }
    return run;
}

int finishScenario(const FakeDesktop& desktop, int exitCode)
{
    // Line breaks inside an event are escaped, because the reader splits the output at each line
    // break.
    for (QString event : desktop.events)
        std::printf("event: %s\n", qPrintable(event.replace(u'\n', QStringLiteral("\\n"))));
    std::fflush(stdout);
    return exitCode;
}

Window1* openMainWindow()
{
    Window1* window = Window1::instance();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        qWarning("the main window did not become active");
    return window;
}

void closeMainWindow()
{
    Window1::discardInstance();
}

void tick(Window1* window)
{
    // Invoked by name because timeout is a private signal, which code outside QTimer cannot emit
    // directly.
    QVERIFY(QMetaObject::invokeMethod(window->Timer1(), "timeout"));
}

int fontPixels(const QWidget* control)
{
    // fontInfo describes the font actually matched, which can differ from the one requested.
    return control->fontInfo().pixelSize();
}
