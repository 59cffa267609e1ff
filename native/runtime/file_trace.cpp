#include "runtime/file_trace.h"

#include <atomic>
#include <cstdarg>

#include "runtime/format.h"
#include "runtime/replay/boundary_trace.h"

namespace {

std::atomic<FileTraceObserver> g_fileTraceObserver{nullptr};

}  // namespace

void FileTrace(const char* format, ...) {
  char line[768];
  va_list arguments;
  va_start(arguments, format);
  OriginalVsnprintf(line, sizeof line, format, arguments);
  va_end(arguments);
  BoundaryTrace("%s", line);
  if (FileTraceObserver observer = g_fileTraceObserver.load()) observer(line);
}

void SetFileTraceObserver(FileTraceObserver observer) { g_fileTraceObserver.store(observer); }
