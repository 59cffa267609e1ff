#include "os/module_info.h"

#include <link.h>
#include <unistd.h>

#include <cstring>

namespace {

struct Search {
  uintptr_t address;
  OsModule* module;
  int found;
};

int SegmentsHold(const dl_phdr_info* info, uintptr_t address, uintptr_t* base) {
  int holds = 0;
  uintptr_t lowest = UINTPTR_MAX;
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& header = info->dlpi_phdr[i];
    if (header.p_type != PT_LOAD) continue;
    uintptr_t start = info->dlpi_addr + header.p_vaddr;
    if (start < lowest) lowest = start;
    if (address >= start && address - start < header.p_memsz) holds = 1;
  }
  *base = lowest & ~static_cast<uintptr_t>(0xfff);
  return holds;
}

void ExecutablePath(char* buffer, size_t size) {
  ssize_t length = readlink("/proc/self/exe", buffer, size - 1);
  buffer[length > 0 ? length : 0] = 0;
}

int VisitModule(dl_phdr_info* info, size_t, void* data) {
  auto* search = static_cast<Search*>(data);
  uintptr_t base = 0;
  if (!SegmentsHold(info, search->address, &base)) return 0;
  OsModule* module = search->module;
  module->base = base;
  // The loader names the executable with an empty string.
  module->isExecutable = info->dlpi_name == nullptr || info->dlpi_name[0] == 0;
  if (module->isExecutable) {
    ExecutablePath(module->path, sizeof module->path);
  } else {
    strncpy(module->path, info->dlpi_name, sizeof module->path - 1);
    module->path[sizeof module->path - 1] = 0;
  }
  search->found = 1;
  return 1;
}

}  // namespace

int OsModuleOf(uintptr_t address, OsModule* module) {
  Search search{address, module, 0};
  dl_iterate_phdr(VisitModule, &search);
  return search.found;
}

const char* OsModuleFileName(const OsModule* module) {
  const char* slash = strrchr(module->path, '/');
  return slash != nullptr ? slash + 1 : module->path;
}
