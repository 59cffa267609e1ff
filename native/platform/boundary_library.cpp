#include "platform/boundary_library.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>

#include "platform/platform_core.h"
#include "runtime/format.h"

void RuntimeBoundaryLog(const char* format, ...) {
  char line[1024];
  va_list arguments;
  va_start(arguments, format);
  OriginalVsnprintf(line, 1023, format, arguments);
  va_end(arguments);
  fprintf(stderr, "%s\n", line);
  fflush(stderr);
}

// Only back ends this build refuses would load a library here, and a search
// of the current directory would run a library planted in the data tree, so
// no library is loaded at all.
void* RuntimeLoadBoundaryLibrary(const char* name) {
  PlatformLog("runtime: cannot load %s (refused: this build loads no library at run time, and never from the "
              "current directory)",
              name != nullptr ? name : "(null)");
  return nullptr;
}

void* RuntimeResolveBoundaryExport(void* module, const char* libraryName, const char* exportName) {
  if (module == nullptr) return nullptr;
  void* address = dlsym(module, exportName);
  if (address == nullptr) {
    constexpr uint32_t kErrorProcNotFound = 127;
    PlatformLog("runtime: %s does not export %s (Win32 error %lu)", libraryName, exportName, kErrorProcNotFound);
  }
  return address;
}
