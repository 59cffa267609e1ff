// The one log line for a file the program will not use: "<what>: <path>
// refused: <reason>", at most once per file and run, however often a view
// reads it again. The path is compared as the path mapping matches it
// (case and separator aside).
#pragma once

// The reason is formatted with the game's printf dialect.
void LogRefusedFile(const char* what, const char* path, const char* reasonFormat, ...);
// Tests only: every file may be named again.
void ForgetRefusedFilesForTest();
