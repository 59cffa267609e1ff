// Stack traces and address descriptions written into the log.
#pragma once

#include <cstddef>
#include <cstdint>

#include "os/thread_context.h"
#include "os/win_types.h"

// Logs "%s: caller trace" with the tag and the calling thread's stack, until
// the trace limit (SALTMARROW_TRACE_LIMIT, default 8) is used up.
void ReferenceLogStackTrace(const char* tag);

// Writes the stack of a thread, starting from its captured context, into an
// open log. The thread must be the caller or stopped.
void WriteStackTrace(int log, HANDLE thread, CONTEXT* context);

// The two halves of WriteStackTrace for a caller that has stopped another
// thread: the walk (no allocation, no lock) while the thread is stopped,
// the names and lines afterwards. A negative count is a walk that could
// not start.
// restarted: the walk began again from the return address at the stack
// pointer, the first address lying in no mapping.
int CollectStackTrace(CONTEXT* context, uint64_t* frames, int max, int* restarted);
void WriteCollectedStackTrace(int log, const uint64_t* frames, int count, int fromSignal, int restarted);

// One line naming the module and offset of an address, with a note when it
// looks like an address of the game image.
void DescribeAddress(uint64_t address, char* buffer, size_t size);
