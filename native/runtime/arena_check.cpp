// The heap check's walk over every block header of the arena.
#include "runtime/arena.h"
#include "runtime/format.h"
#include "runtime/log.h"
#include "runtime/stack_trace.h"

using namespace arena;

namespace {

struct HeaderWords {
  uint32_t requested, capacity, magic, reserved;
};

HeaderWords ReadHeader(uint64_t address) {
  HeaderWords words;
  ArenaPeek(address, &words, sizeof words);
  return words;
}

int IsSound(uint64_t address, const HeaderWords& h) {
  if (h.magic != kArenaMagicLive && h.magic != kArenaMagicFree) return 0;
  if (h.capacity == 0 || h.capacity % 16 != 0) return 0;
  return address + 16 + h.capacity <= g_top;
}

// Up to 48 bytes from 32 before the header, leaving out what lies outside
// the carved part.
void DumpAround(uint64_t header, char* text, size_t size) {
  size_t length = 0;
  text[0] = 0;
  for (uint64_t a = header - 32; a < header + 16; ++a) {
    if (a < g_base || a >= g_top) continue;
    uint8_t byte = 0;
    ArenaPeek(a, &byte, 1);
    length += static_cast<size_t>(OriginalSnprintf(text + length, size - length, "%02x ", byte));
    if (length >= size) break;
  }
}

void Report(uint64_t header, const HeaderWords& h, uint64_t previous, const char* operation) {
  g_validateReported = 1;
  ReferenceLog("arena: CORRUPT header at 0x%08lx on %s: requested %u capacity %u magic 0x%08x reserved 0x%08x",
               static_cast<uint32_t>(header), operation, h.requested, h.capacity, h.magic, h.reserved);
  if (previous != 0) {
    HeaderWords p = ReadHeader(previous);
    ReferenceLog("arena:   previous block 0x%08lx (payload 0x%08lx): requested %u capacity %u magic 0x%08x",
                 static_cast<uint32_t>(previous), static_cast<uint32_t>(previous + 16), p.requested, p.capacity,
                 p.magic);
  }
  char bytes[48 * 3 + 1];
  DumpAround(header, bytes, sizeof bytes);
  ReferenceLog("arena:   32 bytes before the header, the header, 16 bytes after: %s", bytes);
  ReferenceLogStackTrace("arena: corruption first seen");
}

}  // namespace

#if defined(SM_SANITIZE)
// A corrupt header may lead anywhere in the arena, free (poisoned) blocks
// included: these reads are not the game's accesses.
__attribute__((no_sanitize("address"))) void ArenaPeek(uint64_t address, void* out, size_t count) {
  auto* from = reinterpret_cast<const volatile uint8_t*>(address);
  auto* to = static_cast<uint8_t*>(out);
  for (size_t i = 0; i < count; ++i) to[i] = from[i];
}
#endif

void ArenaValidate(const char* operation) {
  if (!g_heapCheck || g_validateReported) return;
  uint64_t previous = 0;
  for (uint64_t header = g_base; header < g_top;) {
    HeaderWords h = ReadHeader(header);
    if (!IsSound(header, h)) {
      Report(header, h, previous, operation);
      return;
    }
    previous = header;
    header += 16 + h.capacity;
  }
}
