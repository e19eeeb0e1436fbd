#include "guard.h"

#include <QScopedValueRollback>

namespace {

std::function<void(const std::exception&)> g_unhandledErrorHandler;
bool g_handlerRunning = false;

void reportUnhandled(const std::exception& error) noexcept
{
    try {
        if (g_unhandledErrorHandler)
            g_unhandledErrorHandler(error);
    } catch (...) {
        // The report itself failed; there is nobody left to tell.
    }
}

} // namespace

void runGuarded(const std::function<void()>& handler) noexcept
{
    const QScopedValueRollback running(g_handlerRunning, true);
    try {
        handler();
    } catch (const EndOfHandler&) {
    } catch (const std::exception& error) {
        reportUnhandled(error);
    } catch (...) {
        reportUnhandled(std::exception());
    }
}

void setUnhandledErrorHandler(std::function<void(const std::exception&)> handler)
{
    g_unhandledErrorHandler = std::move(handler);
}

bool isHandlerRunning()
{
    return g_handlerRunning;
}
