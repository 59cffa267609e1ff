// The boundary-trace lines of the game's file calls. Each line is formatted
// here once, then handed to the boundary trace and to an observer a test
// may set.
#pragma once

using FileTraceObserver = void (*)(const char* line);

// Formats with the game's printf dialect (at most 767 characters).
void FileTrace(const char* format, ...);
// Null stops observing.
void SetFileTraceObserver(FileTraceObserver observer);
