#include "runtime/log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "os/process_info.h"
#include "runtime/format.h"
#include "runtime/setting_log.h"

extern "C" char __executable_start;
extern "C" char _end;

char g_logPath[kLogPathSize] = "saltmarrow-reference.log";
volatile uint32_t g_framesPresented;

namespace {

constexpr const char* kLogFileName = "saltmarrow-reference.log";
constexpr size_t kLineLimit = 8192;

// The duplicate of standard error a report writes to when the log cannot be
// opened or stops taking writes; plain LF there, as on any terminal.
int g_reportStandardError = -1;
// The log descriptor of the report being written, while it is the log.
int g_reportLog = -1;

// Both are read by every thread that logs, beside a report on another one.
int ReportFd(const int* marker) { return __atomic_load_n(marker, __ATOMIC_ACQUIRE); }
void SetReportFd(int* marker, int fd) { __atomic_store_n(marker, fd, __ATOMIC_RELEASE); }

void WriteAll(int fd, const char* data, size_t length);

// Mended: a report whose log opened but refused its writes (a full disk)
// was lost; the report's descriptor is turned into standard error and the
// rest of the report, from the refused write on, goes there.
bool DivertReport(int fd) {
  if (fd != ReportFd(&g_reportLog) || dup3(STDERR_FILENO, fd, O_CLOEXEC) < 0) return false;
  SetReportFd(&g_reportLog, -1);
  SetReportFd(&g_reportStandardError, fd);
  static const char kNote[] = "saltmarrow-reference: the log refused a write; the report continues here\n";
  WriteAll(fd, kNote, sizeof kNote - 1);
  return true;
}

void WriteAll(int fd, const char* data, size_t length) {
  while (length > 0) {
    ssize_t n = write(fd, data, length);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (!DivertReport(fd)) return;
      // A refused CR LF goes on as the terminal's LF.
      if (length >= 2 && data[0] == '\r' && data[1] == '\n') {
        ++data;
        --length;
      }
      continue;
    }
    data += n;
    length -= static_cast<size_t>(n);
  }
}

// Text mode: every LF goes to disk as CR LF.
void WriteTextMode(int fd, const char* text, size_t length) {
  size_t start = 0;
  for (size_t i = 0; i < length; ++i) {
    if (text[i] != '\n' || fd == ReportFd(&g_reportStandardError)) continue;
    WriteAll(fd, text + start, i - start);
    bool terminal = fd == ReportFd(&g_reportStandardError);
    WriteAll(fd, terminal ? "\n" : "\r\n", terminal ? 1 : 2);
    start = i + 1;
  }
  WriteAll(fd, text + start, length - start);
}

void LogWriteV(int log, const char* format, va_list arguments) {
  char line[kLineLimit];
  int length = OriginalVsnprintf(line, sizeof line, format, arguments);
  if (length < 0) return;
  size_t stored = static_cast<size_t>(length) < sizeof line ? static_cast<size_t>(length) : sizeof line - 1;
  WriteTextMode(log, line, stored);
}

}  // namespace

int OpenLog(const char* mode) {
  int flags = O_WRONLY | O_CREAT | O_CLOEXEC;
  flags |= (mode != nullptr && mode[0] == 'w') ? O_TRUNC : O_APPEND;
  return open(g_logPath, flags, 0644);
}

int OpenReportLog() {
  int log = OpenLog("a");
  if (log >= 0) {
    SetReportFd(&g_reportLog, log);
    return log;
  }
  log = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  if (log >= 0) SetReportFd(&g_reportStandardError, log);
  return log;
}

void CloseLog(int log) {
  if (log < 0) return;
  if (log == ReportFd(&g_reportStandardError)) SetReportFd(&g_reportStandardError, -1);
  if (log == ReportFd(&g_reportLog)) SetReportFd(&g_reportLog, -1);
  close(log);
}

void LogWrite(int log, const char* format, ...) {
  if (log < 0) return;
  va_list arguments;
  va_start(arguments, format);
  LogWriteV(log, format, arguments);
  va_end(arguments);
}

void LogWriteText(int log, const char* text) {
  if (log >= 0) WriteTextMode(log, text, strlen(text));
}

void ReferenceLogV(const char* format, va_list arguments) {
  int log = OpenLog("a");
  if (log < 0) return;
  char line[kLineLimit];
  int length = OriginalVsnprintf(line, sizeof line - 1, format, arguments);
  if (length >= 0) {
    size_t stored = static_cast<size_t>(length) < sizeof line - 1 ? static_cast<size_t>(length) : sizeof line - 2;
    line[stored] = '\n';
    WriteTextMode(log, line, stored + 1);
  }
  CloseLog(log);
}

void ReferenceLog(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  ReferenceLogV(format, arguments);
  va_end(arguments);
}

void DefaultLogPath(char* buffer, size_t size) {
  if (size == 0) return;
  char exe[kLogPathSize];
  DWORD length = GetModuleFileNameA(nullptr, exe, sizeof exe);
  const char* slash = length > 0 ? strrchr(exe, '/') : nullptr;
  size_t nameLength = strlen(kLogFileName);
  if (slash != nullptr) {
    size_t directory = static_cast<size_t>(slash - exe) + 1;
    if (directory + nameLength < size) {
      memcpy(buffer, exe, directory);
      memcpy(buffer + directory, kLogFileName, nameLength + 1);
      return;
    }
  }
  size_t cut = nameLength < size - 1 ? nameLength : size - 1;
  memcpy(buffer, kLogFileName, cut);
  buffer[cut] = 0;
}

void StartLog() {
  DWORD length = GetEnvironmentVariableA("SALTMARROW_LOG", g_logPath, sizeof g_logPath);
  bool overlong = length >= sizeof g_logPath;
  if (length == 0 || overlong) DefaultLogPath(g_logPath, sizeof g_logPath);
  int log = OpenLog("w");
  if (log < 0) {
    // Mended: a log that cannot be opened must not leave a crash reported nowhere.
    fprintf(stderr, "saltmarrow-reference: the log %s could not be opened (%s); crash and hang reports go to "
            "standard error\n", g_logPath, strerror(errno));
  }
  CloseLog(log);
  char directory[kLogPathSize];
  if (GetCurrentDirectoryA(sizeof directory, directory) == 0) strcpy(directory, "?");
  ReferenceLog("%s started (pid %lu) in %s; log %s", kProductText, GetCurrentProcessId(), directory, g_logPath);
  if (overlong) {
    char accepted[48];
    OriginalSnprintf(accepted, sizeof accepted, "a path of at most %lu characters",
                     static_cast<uint32_t>(sizeof g_logPath - 1));
    LogSettingTooLong("log", "SALTMARROW_LOG", length - 1, accepted, g_logPath);
  }
}

void RuntimeNoteFrame() { __atomic_add_fetch(&g_framesPresented, 1, __ATOMIC_SEQ_CST); }

int RuntimeAddressInThisImage(uintptr_t address) {
  static uintptr_t base = reinterpret_cast<uintptr_t>(&__executable_start);
  static uintptr_t end = reinterpret_cast<uintptr_t>(&_end);
  return address >= base && address < end ? 1 : 0;
}
