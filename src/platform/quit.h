#pragma once

// Closes every open window (so their close events run) and ends the event loop. The
// call does not return: the handler that made it ends here. A request while quitting
// changes nothing, and returns.
void quitProgram(int exitCode);

bool isQuitting();

// Runs the event loop until the quit and answers its exit code; after a quit during
// start-up the loop is not entered at all.
int runUntilQuit();
