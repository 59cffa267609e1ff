#include "runtime/exit_and_iterate.h"

#include <cstddef>
#include <cstdlib>

int32_t OriginalFunction004f534e(OriginalExitFunction function) { return atexit(function) == 0 ? 0 : -1; }

void OriginalFunction004f548d(void* first, uint32_t width, uint32_t count, OriginalElementFunction function) {
  char* element = static_cast<char*>(first);
  for (uint32_t i = 0; i < count; ++i) function(element + static_cast<size_t>(i) * width);
}

void OriginalFunction004f53af(void* first, uint32_t width, uint32_t count, OriginalElementFunction function) {
  char* element = static_cast<char*>(first);
  for (uint32_t i = count; i > 0; --i) function(element + static_cast<size_t>(i - 1) * width);
}
