// The game logic's malloc, operator new, free and _msize, over the arena or,
// with SALTMARROW_HEAP=crt, over the C runtime heap.
#include <malloc.h>

#include <cstdlib>

#include "runtime/arena.h"
#include "runtime/low_place.h"

using namespace arena;

void* HeapAlloc_(uint32_t size) {
  ArenaInit();
  void* payload = g_useCrt ? malloc(size) : ArenaAlloc(size);
  if (g_heapCheck) RuntimeLowCheck(payload, size, "game heap block (malloc / operator new)");
  return payload;
}

void HeapFree_(void* payload) {
  ArenaInit();
  if (g_useCrt) free(payload);
  else ArenaFree(payload);
}

uint32_t OriginalAllocationSize(void* payload) {
  ArenaInit();
  if (g_useCrt) return static_cast<uint32_t>(malloc_usable_size(payload));
  return ArenaSize(payload);
}

void* OriginalMalloc(uint32_t size) { return HeapAlloc_(size); }
void* OriginalAllocate(uint32_t size) { return HeapAlloc_(size); }
void* OriginalOperatorNew(uint32_t size) { return HeapAlloc_(size); }
void* OriginalOperatorNew004f523b(uint32_t size) { return HeapAlloc_(size); }
void OriginalFree(void* payload) { HeapFree_(payload); }
void ReleaseOriginalAllocation(void* payload) { HeapFree_(payload); }
void OriginalOperatorDelete(void* payload) { HeapFree_(payload); }
void OriginalFunction004f4264(void* payload, uint32_t) { HeapFree_(payload); }
