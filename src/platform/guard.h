#pragma once

#include <exception>
#include <functional>

// Every handler the toolkit calls (window events, button and timer Actions, menu
// handlers) runs through here: an error ends only that handler and goes to the
// unhandled-error handler, and the toolkit never sees an exception.
void runGuarded(const std::function<void()>& handler) noexcept;

void setUnhandledErrorHandler(std::function<void(const std::exception&)> handler);

// Whether a handler, or the report of its error, has begun and not yet ended. Events
// arrive in that state while a message box, a dialog or a download waits.
bool isHandlerRunning();

// Thrown to end the running handler without an error.
struct EndOfHandler {};
