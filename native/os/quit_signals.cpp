#include "os/quit_signals.h"

#include <csignal>

namespace {

struct QuitSignal {
  int number;
  const char* name;
};

constexpr QuitSignal kQuitSignals[] = {{SIGHUP, "SIGHUP"}, {SIGQUIT, "SIGQUIT"}, {SIGUSR1, "SIGUSR1"}};

volatile sig_atomic_t g_caught;

void OnQuitSignal(int signal) { g_caught = signal; }

void SetAction(void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = flags;
  sigemptyset(&action.sa_mask);
  for (const QuitSignal& quit : kQuitSignals) sigaction(quit.number, &action, nullptr);
}

}  // namespace

void OsCatchQuitSignals() { SetAction(OnQuitSignal, SA_RESTART | SA_RESETHAND); }

void OsReleaseQuitSignals() { SetAction(SIG_DFL, 0); }

const char* OsTakeQuitSignal() {
  int caught = g_caught;
  if (caught == 0) return nullptr;
  g_caught = 0;
  for (const QuitSignal& quit : kQuitSignals)
    if (quit.number == caught) return quit.name;
  return nullptr;
}
