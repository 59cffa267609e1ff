// The name of the user the process runs as, in the shape the game's
// GetUserNameA call expects.
#pragma once

#include <cstddef>

// The account of the effective user (getpwuid_r), else $USER, cut to
// size - 1 characters, every byte outside printable ASCII replaced by '_'.
// 1 with a non-empty name in buffer; 0 (buffer empty) when neither gives one.
int OsGetUserName(char* buffer, size_t size);
// The same cut and replacement of a given name, for the sources above.
int OsCopyUserName(const char* name, char* buffer, size_t size);
