// The loaded module (executable or shared library) that holds an address,
// from the loader's program headers; no reference is taken.
#pragma once

#include <cstddef>
#include <cstdint>

struct OsModule {
  uintptr_t base;  // the lowest loaded address of the module
  int isExecutable;
  char path[4096];
};

// 1 when a loaded segment of some module holds the address.
int OsModuleOf(uintptr_t address, OsModule* module);
// The part of a path after its last '/'.
const char* OsModuleFileName(const OsModule* module);
