// SIGHUP, SIGQUIT and SIGUSR1 as a request to end the game, like the SIGTERM
// and SIGINT that SDL turns into a quit event: the handler only notes the
// signal, and the window layer's pump closes the window. Each handler is
// reset when it fires, so a second signal that nobody took up ends the
// process by its default action.
#pragma once

// Installs the handlers (while the window exists).
void OsCatchQuitSignals();
// Restores the default actions.
void OsReleaseQuitSignals();
// The caught signal's name, once per signal; null when none is pending.
const char* OsTakeQuitSignal();
