// Stack traces written into the log.
#pragma once

// Logs "%s: caller trace" with the tag and the calling thread's stack, until
// the trace limit (SALTMARROW_TRACE_LIMIT, default 8) is used up.
void ReferenceLogStackTrace(const char* tag);
