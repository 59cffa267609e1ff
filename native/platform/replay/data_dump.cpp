#include "platform/replay/data_dump.h"

#include <cstdio>
#include <cstdlib>

#include "runtime/image.h"
#include "runtime/path_map.h"
#include "runtime/replay/replay_state.h"

void DumpOriginalData(const char* reason) {
  if (g_dump.path[0] == 0 || GlobalsImageAddress(kOriginalHashStart) == nullptr) return;
  constexpr uint32_t length = kOriginalHashEnd - kOriginalHashStart;
  void* buffer = calloc(1, length);
  char mapped[1024];
  FILE* file = MapGamePath(g_dump.path, mapped, sizeof mapped) ? fopen(mapped, "wb") : nullptr;
  bool written = false;
  if (buffer != nullptr && file != nullptr) {
    GlobalsCanonicalCopy(buffer, kOriginalHashStart, length);
    written = fwrite(buffer, 1, length, file) == length;
  }
  if (file != nullptr) written = fclose(file) == 0 && written;
  free(buffer);
  if (written) Note("static data dumped to %s (%s; %lu bytes from original 0x%08lx, canonical)", g_dump.path, reason,
                    length, kOriginalHashStart);
  g_dump.path[0] = 0;
}
