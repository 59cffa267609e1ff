// The fixed object pool the DirectX shim objects live in: 1 MB of static
// storage below 4 GB, carved from the bottom; a freed block is reused only
// for a request of exactly its size.
#pragma once

#include <cstdint>

#include "os/critical_section.h"

constexpr uint32_t kPoolBytes = 1048576;
constexpr uint32_t kPoolMagic = 0x4C4F4F50;  // "POOL"

struct PlatformPoolBlock {
  uint32_t size;  // payload bytes, a multiple of 16
  uint32_t inUse;
  PlatformPoolBlock* next;  // only while on the free list
  uint32_t magic;
  uint32_t padding[3];  // keeps payloads 16-byte aligned
};

// A zeroed payload, or null when the pool is exhausted.
void* PlatformAlloc(uint32_t size);
void PlatformFree(void* payload);

// The platform core's lock: it guards the pool and is also the presenter's
// lock. Entered through the operating system's own entry, so taking it is
// never a lock-step yield point. Recursive.
CRITICAL_SECTION* PlatformCoreLock();
void PlatformCoreEnter();
void PlatformCoreLeave();
// Holds the core's lock for its scope.
struct CoreGuard {
  CoreGuard() { PlatformCoreEnter(); }
  ~CoreGuard() { PlatformCoreLeave(); }
  CoreGuard(const CoreGuard&) = delete;
  CoreGuard& operator=(const CoreGuard&) = delete;
};
// Bytes carved so far.
uint64_t PlatformPoolUsed();
// Empties the pool and its free list; only for tests.
void PlatformPoolReset();
