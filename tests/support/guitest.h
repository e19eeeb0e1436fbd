#pragma once

#include "app/app.h"
#include "fakedesktop.h"

#include <QString>
#include <QTest>

class Window1;

// Tests of the windows run the real App under the offscreen platform. Since a quit
// ends a program for good, whatever quits runs as a scenario: this test binary started
// again with "--scenario NAME", which builds the program on a FakeDesktop, runs the
// event loop and prints what the desktop saw before it exits.
using ScenarioFunction = int (*)(App& app, const QString& name);

int runGuiTests(int argc, char** argv, QObject& tests, ScenarioFunction scenarios);

struct ScenarioRun {
    int exitCode = -1;
    bool finished = false; // ended by itself, without a crash or a time-out
    QStringList events;    // the FakeDesktop's events, in order
};
ScenarioRun runScenario(const QString& name);

// The scenario's end: prints the events for runScenario and answers exitCode.
int finishScenario(const FakeDesktop& desktop, int exitCode);

// Builds the main window (construction steps and open event), shows it and waits
// until it is active, so that keys reach it as they would a person's.
Window1* openMainWindow();

// Destroys the main window, so that the next test builds a new one.
void closeMainWindow();

// A tick of the window's timer, on the same way to its handler as a real one.
void tick(Window1* window);

// The size at which a control's text is drawn, in logical pixels.
int fontPixels(const QWidget* control);

#define DZ_GUI_TEST_MAIN(TestClass, scenarios)                                                                         \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        qputenv("QT_QPA_PLATFORM", "offscreen");                                                                       \
        App app(argc, argv);                                                                                           \
        TestClass tests;                                                                                               \
        return runGuiTests(argc, argv, tests, scenarios);                                                              \
    }
