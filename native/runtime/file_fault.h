// The one log line for a file that is damaged or refused: "<what>:
// <path> <what was wrong>", at most once per file and run, however often a
// view reads it again. The path is compared as the path mapping matches it
// (case and separator aside).
#pragma once

// The fault is formatted with the game's printf dialect.
void LogFileFault(const char* what, const char* path, const char* faultFormat, ...);
// Tests only: every file may be named again.
void ForgetFileFaultsForTest();
