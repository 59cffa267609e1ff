// The game's printf dialect: the Windows runtime's rules, in which the length
// modifier l (%ld, %lu, %lx) is a 32-bit value, ll and I64 are 64-bit, and %p
// prints 16 upper-case hex digits.
#pragma once

#include <cstdarg>
#include <cstddef>

// Bounded formatting: never writes more than size bytes, always terminates
// when size > 0, returns the length the whole result would have.
int OriginalVsnprintf(char* buffer, size_t size, const char* format, va_list arguments);
int OriginalSnprintf(char* buffer, size_t size, const char* format, ...);
