/*
 * Ties the program's life to one object. Construction registers the error handler before it builds
 * the menu bar; run() then makes the main window and stays in the event loop until the program
 * quits. Destruction undoes this while QApplication still exists, which widgets need.
 */
#include "app.h"

#include "data/errors.h"
#include "platform/desktop.h"
#include "platform/guard.h"
#include "platform/quit.h"
#include "viewer/menubar1.h"
#include "viewer/window1.h"

#include <QLibraryInfo>

App::App(int& argc, char** argv) : QApplication(argc, argv)
{
    Constructor();
    setUnhandledErrorHandler(std::bind_front(&App::Event_UnhandledException, this));
    // The program speaks German whatever the locale, so Qt's own texts do too, where
    // their translation is installed.
    if (m_toolkitTexts.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&m_toolkitTexts);
    MenuBar1::instance();
}

App::~App()
{
    Window1::discardInstance();
    MenuBar1::discardInstance();
    // The handler is bound to this object, so it must not stay registered once the object is gone.
    setUnhandledErrorHandler(nullptr);
}

App* App::instance()
{
    return static_cast<App*>(QCoreApplication::instance());
}

bool App::Event_UnhandledException(const std::exception& error)
{
    // The cast also matches HttpStatusError, which derives from NetworkError.
    if (dynamic_cast<const dz::NetworkError*>(&error)) {
        Desktop::current().showMessage(
            QStringLiteral("Achtung!") + u'\n' + u'\n'
            + QStringLiteral(" Beim Download der benötigten Datei(en) hat sich ein Fehler erreignet."));
    }
    return true;
}

void App::LateStartup()
{
    Window1::instance();
}

int App::run()
{
    try {
        LateStartup();
        return runUntilQuit();
    } catch (const std::exception& error) {
        // Errors from making the main window arrive here, and the program ends with exit code 1.
        Event_UnhandledException(error);
        return 1;
    }
}
