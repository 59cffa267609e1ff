#include "runtime/image.h"

#include <cstring>

#include "os/process_info.h"
#include "runtime/format.h"
#include "runtime/log.h"

namespace {

bool g_ready;

bool InDataImage(uint32_t address) {
  return address >= kOriginalDataImageStart && address < kOriginalDataImageEnd;
}

// The row whose image extent holds the address, or -1. Rows inside the data
// image reach to the next row inside it.
long FindRow(uint32_t address) {
  long found = -1;
  long low = 0;
  long high = static_cast<long>(kOriginalGlobalCount) - 1;
  while (low <= high) {
    long middle = (low + high) / 2;
    if (kOriginalGlobals[middle].imageAddress <= address) {
      found = middle;
      low = middle + 1;
    } else {
      high = middle - 1;
    }
  }
  return found;
}

int ValidateRows(char* message, size_t size) {
  bool anyInside = false;
  bool anyHashed = false;
  uint32_t previous = 0;
  for (uint32_t i = 0; i < kOriginalGlobalCount; ++i) {
    const OriginalGlobalEntry& row = kOriginalGlobals[i];
    if (row.nativeAddress == 0) {
      OriginalSnprintf(message, size, "globals table: %s (original 0x%08lx) has no runtime address", row.name,
                       row.imageAddress);
      return 0;
    }
    if (!InDataImage(row.imageAddress)) continue;
    if (!anyInside && row.imageAddress != kOriginalDataImageStart) {
      OriginalSnprintf(message, size, "globals table: the data image starts at 0x%08lx, not 0x%08lx",
                       row.imageAddress, kOriginalDataImageStart);
      return 0;
    }
    if (anyInside && row.imageAddress < previous) {
      OriginalSnprintf(message, size,
                       "globals table: %s (original 0x%08lx) comes after 0x%08lx: the table is not sorted by "
                       "original address",
                       row.name, row.imageAddress, previous);
      return 0;
    }
    anyInside = true;
    previous = row.imageAddress;
    uint32_t next = kOriginalDataImageEnd;
    for (uint32_t j = i + 1; j < kOriginalGlobalCount; ++j) {
      if (InDataImage(kOriginalGlobals[j].imageAddress)) {
        next = kOriginalGlobals[j].imageAddress;
        break;
      }
    }
    if (next > kOriginalHashStart) anyHashed = true;
  }
  if (!anyInside) {
    OriginalSnprintf(message, size, "globals table: no variable lies in the data image 0x%08lx..0x%08lx",
                     kOriginalDataImageStart, kOriginalDataImageEnd);
    return 0;
  }
  if (!anyHashed) {
    OriginalSnprintf(message, size, "globals table: no variable lies in the hashed range 0x%08lx..0x%08lx",
                     kOriginalHashStart, kOriginalHashEnd);
    return 0;
  }
  return 1;
}

}  // namespace

int GlobalsImageInitialize(char* message, size_t size) {
  if (g_ready) return 1;
  if (!ValidateRows(message, size)) return 0;
  g_ready = true;
  return 1;
}

void ApplyOriginalNarrowPointers() {
  for (uint32_t i = 0; i < kOriginalNarrowPointerCount; ++i) {
    auto* slot = reinterpret_cast<uint32_t*>(kOriginalNarrowPointers[i].slot);
    *slot = static_cast<uint32_t>(kOriginalNarrowPointers[i].target);
  }
  if (kOriginalNarrowPointerCount > 0)
    ReferenceLog("original static data: %lu narrow pointer slot(s) filled in at startup", kOriginalNarrowPointerCount);
}

void* GlobalsImageAddress(uint32_t imageAddress) {
  if (!g_ready || !InDataImage(imageAddress)) return nullptr;
  long row = FindRow(imageAddress);
  if (row < 0) return nullptr;
  const OriginalGlobalEntry& entry = kOriginalGlobals[row];
  return reinterpret_cast<void*>(entry.nativeAddress + (imageAddress - entry.imageAddress));
}

const char* GlobalsNameOf(uint32_t imageAddress, uint32_t* offset) {
  long row = FindRow(imageAddress);
  if (row < 0) return nullptr;
  const OriginalGlobalEntry& entry = kOriginalGlobals[row];
  uint32_t next = kOriginalDataImageEnd;
  if (static_cast<uint32_t>(row) + 1 < kOriginalGlobalCount) next = kOriginalGlobals[row + 1].imageAddress;
  uint32_t extent = InDataImage(entry.imageAddress) ? next - entry.imageAddress : entry.naturalSize;
  if (imageAddress - entry.imageAddress >= extent) return nullptr;
  if (offset != nullptr) *offset = imageAddress - entry.imageAddress;
  return entry.name;
}

// The image's code ranges are not part of this build's tables yet.
const char* NameOriginalFunction(uint32_t, uint32_t*) { return nullptr; }

uint32_t OriginalGlobalCount() { return kOriginalGlobalCount; }
uint32_t OriginalCodeSymbolCount() { return kOriginalCodeSymbolCount; }

void ResolveOriginalImagePath(char* buffer, size_t size) {
  if (size == 0) return;
  DWORD length = GetEnvironmentVariableA("SALTMARROW_ORIGINAL", buffer, static_cast<DWORD>(size));
  if (length == 0 || length >= size) OriginalSnprintf(buffer, size, "%s", "SALTMARROW.EXE.original-P7");
  buffer[size - 1] = 0;
}

int VerifyOriginalGlobals(const char* path) {
  ReferenceLog(
      "verify-globals: skipped - this build uses the natural variable layout (SALTMARROW_GLOBALS_NATURAL=1), whose "
      "bytes are the original's data rewritten for the 64-bit ABI, so a byte-for-byte comparison with %s would "
      "report every pointer and every record. tools/gen_globals's report is the check for this layout.",
      path);
  return 0;
}
