#include "runtime/replay/boundary_trace.h"

#include <cstdarg>

#include "runtime/format.h"
#include "runtime/replay/replay.h"

void BoundaryTrace(const char* format, ...) {
  char line[1023];
  va_list arguments;
  va_start(arguments, format);
  OriginalVsnprintf(line, sizeof line, format, arguments);
  va_end(arguments);
  line[sizeof line - 1] = 0;
  ReplayTrace("%s", line);
}
