// The fault signals (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP) as
// Windows-shaped exceptions. The handler runs on an alternate signal stack,
// hands the exception to the installed filter, then restores the default
// action and raises the signal again, so the process ends by that signal.
#pragma once

#include <csignal>

#include "os/thread_context.h"

constexpr size_t kOsAltSignalStackSize = 512 * 1024;

// The calling thread's alternate signal stack (kept for the thread's life);
// 1 when it is in place.
int OsInstallAltSignalStack();
void OsReleaseAltSignalStack();

// The filter gets the exception and the fault context; its answer does not
// change the ending.
using OsFaultFilter = LONG (*)(EXCEPTION_POINTERS* exception);
void OsInstallFaultFilter(OsFaultFilter filter);

// The Windows exception of a signal: code, address and, for access
// violations, the access kind (0 read, 1 write, 8 execute) and the address.
void OsExceptionFromSignal(int signal, const siginfo_t* info, const CONTEXT* context, EXCEPTION_RECORD* record);

// For the fault being reported: 1 with the signal and the sender's process
// id when another process (or the program itself) sent the signal with
// kill, sigqueue or tgkill; 0 when an instruction raised it.
int OsFaultSender(int* signal, int* pid);

// Runs onExpiry from SIGALRM after the given seconds, unless disarmed with
// 0: a report that hangs on a lock held by a stopped or crashed thread
// still ends the process.
void OsArmDeadline(unsigned seconds, void (*onExpiry)());

// Ends the process by this signal with its default action (a core dump
// where the system keeps one).
[[noreturn]] void OsDieBySignal(int signal);
