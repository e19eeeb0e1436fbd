#pragma once

#include <exception>

// Thrown by App::quit to end the handler that asked to quit; the guard lets it pass
// silently, since quitting is no error.
struct QuitRequested {};

// Hands an error that escaped a handler to App::Event_UnhandledException.
void reportUnhandled(const std::exception& error) noexcept;

// Every handler the toolkit calls (window events, button and timer Actions, menu
// handlers) runs through here: an error ends only that handler, and the toolkit never
// sees an exception.
template <class F>
void runGuarded(F&& handler) noexcept
{
    try {
        handler();
    } catch (const QuitRequested&) {
    } catch (const std::exception& error) {
        reportUnhandled(error);
    } catch (...) {
        reportUnhandled(std::exception());
    }
}
