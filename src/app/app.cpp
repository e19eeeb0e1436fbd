#include "app.h"

#include "app/desktop.h"
#include "app/guard.h"
#include "app/menubar1.h"
#include "errors.h"
#include "viewer/window1.h"

void reportUnhandled(const std::exception& error) noexcept
{
    try {
        if (App* app = App::instance())
            app->Event_UnhandledException(error);
    } catch (...) {
        // The report itself failed; there is nobody left to tell.
    }
}

App::App(int& argc, char** argv) : QApplication(argc, argv)
{
    Constructor();
    // Only quit() ends the program, after the main window's shut-down sequence.
    setQuitOnLastWindowClosed(false);
    MenuBar1::instance();
}

App::~App()
{
    Window1::discardInstance();
    MenuBar1::discardInstance();
}

App* App::instance()
{
    return static_cast<App*>(QCoreApplication::instance());
}

bool App::Event_UnhandledException(const std::exception& error)
{
    if (dynamic_cast<const dz::NetworkError*>(&error)) {
        Desktop::current().showMessage(
            QStringLiteral("Achtung!") + u'\n' + u'\n'
            + QStringLiteral(" Beim Download der benötigten Datei(en) hat sich ein Fehler erreignet."));
    }
    return true;
}

void App::quit(int exitCode)
{
    if (m_quitting)
        return;
    m_quitting = true;
    m_exitCode = exitCode;
    closeAllWindows();
    QCoreApplication::exit(exitCode);
    throw QuitRequested();
}

void App::LateStartup()
{
    Window1::instance();
}

int App::run()
{
    try {
        LateStartup();
        // A quit during start-up (the notice) comes before the event loop could run.
        return m_quitting ? m_exitCode : exec();
    } catch (const std::exception& error) {
        Event_UnhandledException(error);
        return 1;
    }
}
