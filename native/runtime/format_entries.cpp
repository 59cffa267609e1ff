#include "runtime/format_entries.h"

#include <atomic>
#include <cstring>
#include <memory>

#include "runtime/format.h"
#include "runtime/log.h"

namespace {

std::atomic<bool> g_sprintfCutLogged{false};

// Formatting goes through a scratch of the thread's own, so that a format
// whose arguments point into the destination still reads them unchanged.
char* Scratch() {
  thread_local std::unique_ptr<char[]> scratch;
  if (!scratch) scratch.reset(new char[kOriginalSprintfLimit]);
  return scratch.get();
}

}  // namespace

int OriginalVsprintf(char* buffer, const char* format, va_list arguments) {
  char* scratch = Scratch();
  int length = OriginalVsnprintf(scratch, kOriginalSprintfLimit, format, arguments);
  if (length >= kOriginalSprintfLimit) {
    if (!g_sprintfCutLogged.exchange(true)) {
      ReferenceLog("sprintf: a result of %d bytes was cut to %d (format \"%.64s\")", length,
                   kOriginalSprintfLimit - 1, format);
    }
    length = kOriginalSprintfLimit - 1;
  }
  memcpy(buffer, scratch, static_cast<size_t>(length) + 1);
  return length;
}

int OriginalSprintf(char* buffer, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  int length = OriginalVsprintf(buffer, format, arguments);
  va_end(arguments);
  return length;
}

int OriginalSprintf004f47a0(char* buffer, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  int length = OriginalVsprintf(buffer, format, arguments);
  va_end(arguments);
  return length;
}

int OriginalFormatString(char* buffer, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  int length = OriginalVsprintf(buffer, format, arguments);
  va_end(arguments);
  return length;
}

int FormatOriginalPath(char* buffer, const char* format, const char* a, const char* b) {
  return OriginalSprintf(buffer, format, a, b);
}
