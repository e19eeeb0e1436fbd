#pragma once

#include <QApplication>
#include <QString>
#include <QTranslator>

#include <exception>

// The application object. main creates it; it builds the shared menu bar, then run()
// makes the main window, whose open event holds all start logic, and runs the event
// loop until the program quits.
class App : public QApplication {
public:
    App(int& argc, char** argv);
    ~App() override;

    static App* instance();

    // Called with every error that escaped a handler: a failed download is shown to
    // the user, everything else silently. Always answers that the error was handled.
    bool Event_UnhandledException(const std::exception& error);
    void Constructor() {}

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

    QTranslator m_toolkitTexts;
};
