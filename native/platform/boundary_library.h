// The runtime boundary: a log writer for the console and the loading of
// outside libraries, which this build refuses.
#pragma once

// One line of at most 1,022 characters to standard error, flushed.
void RuntimeBoundaryLog(const char* format, ...);
// Always null: see the comment in the source.
void* RuntimeLoadBoundaryLibrary(const char* name);
// The export's address, or null (logged) when the module lacks it.
void* RuntimeResolveBoundaryExport(void* module, const char* libraryName, const char* exportName);
