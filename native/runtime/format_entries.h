// The game's unbounded sprintf entries. They do not know the size of the
// caller's buffer, as the game's runtime did not; call sites that know it use
// OriginalSnprintf instead.
#pragma once

#include <cstdarg>

// The longest result the unbounded entries write, terminator included. Longer
// results are cut to kOriginalSprintfLimit - 1 bytes and reported once in the
// log: no game text comes near it, so a cut means a wrong format or argument.
constexpr int kOriginalSprintfLimit = 16384;

// Formats into buffer with the game's printf dialect; returns the length
// written.
int OriginalVsprintf(char* buffer, const char* format, va_list arguments);
int OriginalSprintf(char* buffer, const char* format, ...);
int OriginalSprintf004f47a0(char* buffer, const char* format, ...);
int OriginalFormatString(char* buffer, const char* format, ...);
// The same with exactly two text arguments.
int FormatOriginalPath(char* buffer, const char* format, const char* a, const char* b);
