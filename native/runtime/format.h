// The game's printf dialect: the Windows runtime's rules, in which the length
// modifier l (%ld, %lu, %lx) is a 32-bit value, ll and I64 are 64-bit, and %p
// prints 16 upper-case hex digits. %e, %E, %f, %g and %G take a double (also
// with L) and print as that runtime did: three exponent digits (1.000000e+000),
// halves rounded up (%.0f of 0.5 is 1), 17 significant digits at most, and
// 1.#INF00, -1.#IND00, 1.#QNAN0 for the special values (see float_digits.h).
// %+u and % x take no sign; %n writes nothing; an unknown conversion character
// is written as it stands and reads no argument.
#pragma once

#include <cstdarg>
#include <cstddef>

// Bounded formatting: never writes more than size bytes, always terminates
// when size > 0, returns the length the whole result would have.
int OriginalVsnprintf(char* buffer, size_t size, const char* format, va_list arguments);
int OriginalSnprintf(char* buffer, size_t size, const char* format, ...);
