#pragma once

#include <QApplication>
#include <QString>

#include <exception>

// The application object. Start-up (main) creates it; it builds the shared menu bar,
// then run() makes the main window, whose open event holds all start logic, and runs
// the event loop until quit() is asked for.
//
// The program's layers:
//   src/data    date keys, resource folder, data file, preferences, downloads (Qt Core only)
//   src/app     this object, the menu bar, the guard around every handler, the desktop seam
//   src/viewer  the main window Window1 and its handlers
//   src/notice  the notice window Window2
class App : public QApplication {
public:
    App(int& argc, char** argv);
    ~App() override;

    static App* instance();

    // Called with every error that escaped a handler: a failed download is shown to
    // the user, everything else silently. Always answers that the error was handled.
    bool Event_UnhandledException(const std::exception& error);
    void Constructor() {}

    // Closes every open window (so their close events run), ends the event loop and
    // makes run() answer exitCode. The call does not return to the handler that made
    // it: that handler ends here. A request while quitting changes nothing.
    void quit(int exitCode);
    bool isQuitting() const { return m_quitting; }

    // Makes the main window and runs the event loop; answers the exit code.
    int run();

    // Version data (1.0.3, final release).
    int MajorVersion = 1;
    int MinorVersion = 0;
    int BugVersion = 3;
    int StageCode = 3;
    int NonReleaseVersion = 0;
    QString ShortVersion;
    QString LongVersion;
    QString PackageInfo;

private:
    void LateStartup();

    bool m_quitting = false;
    int m_exitCode = 0;
};
