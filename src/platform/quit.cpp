#include "quit.h"

#include "guard.h"

#include <QApplication>

#include <optional>

namespace {
std::optional<int> g_exitCode;
}

void quitProgram(int exitCode)
{
    if (isQuitting())
        return;
    g_exitCode = exitCode;
    QApplication::closeAllWindows();
    QApplication::exit(exitCode);
    throw EndOfHandler();
}

bool isQuitting()
{
    return g_exitCode.has_value();
}

int runUntilQuit()
{
    // Only quitProgram ends the loop, not a window that happens to be the last.
    QApplication::setQuitOnLastWindowClosed(false);
    return isQuitting() ? *g_exitCode : QApplication::exec();
}
