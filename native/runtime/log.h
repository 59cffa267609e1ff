// The one diagnostic log: one line per call, opened and closed around every
// write, text mode (CR LF on disk), no lock and no allocation.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>

constexpr size_t kLogPathSize = 260;
extern char g_logPath[kLogPathSize];
extern volatile uint32_t g_framesPresented;

// Appends the formatted text (the game's printf dialect) and a newline.
void ReferenceLog(const char* format, ...);
void ReferenceLogV(const char* format, va_list arguments);

// Opens the log with a stdio mode ("w" or "a"); -1 when it cannot. The
// returned descriptor is written with LogWrite and closed with CloseLog.
int OpenLog(const char* mode);
void CloseLog(int log);
// For a crash or hang report: the log, or a duplicate of standard error when
// the log cannot be opened, so that a report is never written nowhere; -1
// only when neither can be written.
int OpenReportLog();
// Formats into a stack buffer and writes it, each "\n" as CR LF. Safe to call
// from a signal handler.
void LogWrite(int log, const char* format, ...);
void LogWriteText(int log, const char* text);

void StartLog();
void DefaultLogPath(char* buffer, size_t size);

void RuntimeNoteFrame();
int RuntimeAddressInThisImage(uintptr_t address);

constexpr const char* kProductText = "Saltmarrow reference build";
