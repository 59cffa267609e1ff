#include "platform/object_pool.h"

#include <cstring>
#include <mutex>

#include "platform/platform_core.h"

static_assert(sizeof(PlatformPoolBlock) == 32);

namespace {
alignas(16) uint8_t g_pool[kPoolBytes];
uint64_t g_poolUsed;
PlatformPoolBlock* g_poolFree;
uint8_t g_poolExhaustedLogged;

PlatformPoolBlock* TakeFree(uint32_t size) {
  for (PlatformPoolBlock** link = &g_poolFree; *link != nullptr; link = &(*link)->next) {
    PlatformPoolBlock* block = *link;
    if (block->size != size) continue;
    *link = block->next;
    block->next = nullptr;
    return block;
  }
  return nullptr;
}

PlatformPoolBlock* Carve(uint32_t size) {
  if (g_poolUsed + sizeof(PlatformPoolBlock) + size > kPoolBytes) return nullptr;
  auto* block = reinterpret_cast<PlatformPoolBlock*>(g_pool + g_poolUsed);
  block->size = size;
  block->next = nullptr;
  block->magic = kPoolMagic;
  g_poolUsed += sizeof(PlatformPoolBlock) + size;
  return block;
}

CRITICAL_SECTION g_coreLock;
std::once_flag g_coreLockOnce;

}  // namespace

CRITICAL_SECTION* PlatformCoreLock() {
  std::call_once(g_coreLockOnce, [] { InitializeCriticalSection(&g_coreLock); });
  return &g_coreLock;
}

void PlatformCoreEnter() { OsEnterCriticalSection(PlatformCoreLock()); }
void PlatformCoreLeave() { LeaveCriticalSection(PlatformCoreLock()); }

void* PlatformAlloc(uint32_t size) {
  if (size > kPoolBytes) return nullptr;
  size = size == 0 ? 16 : (size + 15) & ~15u;
  PlatformPoolBlock* block;
  {
    CoreGuard guard;
    block = TakeFree(size);
    if (block == nullptr) block = Carve(size);
    if (block == nullptr) {
      bool first = g_poolExhaustedLogged == 0;
      g_poolExhaustedLogged = 1;
      if (first) PlatformLog("platform: object pool of %u bytes exhausted", kPoolBytes);
      return nullptr;
    }
    block->inUse = 1;
  }
  void* payload = block + 1;
  memset(payload, 0, size);
  return payload;
}

void PlatformFree(void* payload) {
  if (payload == nullptr) return;
  auto* bytes = static_cast<uint8_t*>(payload);
  CoreGuard guard;
  bool inside = bytes >= g_pool + sizeof(PlatformPoolBlock) && bytes <= g_pool + g_poolUsed &&
                (bytes - g_pool) % 16 == 0;
  auto* block = reinterpret_cast<PlatformPoolBlock*>(bytes) - 1;
  if (!inside || block->magic != kPoolMagic) {
    PlatformLog("platform: PlatformFree(%p) is not a pool block; ignored", payload);
    return;
  }
  if (!block->inUse) {
    PlatformLog("platform: PlatformFree(%p) double free; ignored", payload);
    return;
  }
  block->inUse = 0;
  block->next = g_poolFree;
  g_poolFree = block;
}

uint64_t PlatformPoolUsed() {
  CoreGuard guard;
  return g_poolUsed;
}

void PlatformPoolReset() {
  CoreGuard guard;
  memset(g_pool, 0, kPoolBytes);
  g_poolUsed = 0;
  g_poolFree = nullptr;
  g_poolExhaustedLogged = 0;
}
