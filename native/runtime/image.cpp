#include "runtime/image.h"

#include <algorithm>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "os/process_info.h"
#include "runtime/format.h"
#include "runtime/image_state.h"
#include "runtime/log.h"

namespace image_state {

const OriginalImageTables* g_tables;
bool g_ready;
uint32_t* g_originalExtent;
uint32_t* g_dataByAddress;
uint64_t g_dataLow;
uint64_t g_dataHigh;
uint8_t* g_mapped;
uint32_t g_hashedFirst;
uint32_t g_hashedLast;
uint32_t* g_codeByAddress;
uint32_t g_codeCount;
uint64_t g_codeLow;
uint64_t g_codeHigh;

}  // namespace image_state

using namespace image_state;

namespace {

int Refuse(char* message, size_t size, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  if (message != nullptr && size > 0) OriginalVsnprintf(message, size, format, arguments);
  va_end(arguments);
  return 0;
}

// Step 3: every row has storage, and the rows inside the data image start at
// its first byte and never go down.
int CheckRows(const OriginalImageTables& tables, char* message, size_t size) {
  bool anyInside = false;
  uint32_t previous = 0;
  for (uint32_t i = 0; i < tables.globalCount; ++i) {
    const OriginalGlobalEntry& row = tables.globals[i];
    if (row.nativeAddress == 0)
      return Refuse(message, size, "globals table: %s (original 0x%08lx) has no runtime address", row.name,
                    row.imageAddress);
    if (!InOriginalDataImage(row.imageAddress)) {
      g_originalExtent[i] = row.naturalSize;
      continue;
    }
    if (!anyInside && row.imageAddress != kOriginalDataImageStart)
      return Refuse(message, size, "globals table: the data image starts at 0x%08lx, not 0x%08lx", row.imageAddress,
                    kOriginalDataImageStart);
    if (anyInside && row.imageAddress < previous)
      return Refuse(message, size,
                    "globals table: %s (original 0x%08lx) comes after 0x%08lx: the table is not sorted by original "
                    "address",
                    row.name, row.imageAddress, previous);
    anyInside = true;
    previous = row.imageAddress;
  }
  return 1;
}

// Step 4: a row inside the data image reaches to the next row inside it.
int ComputeExtents(const OriginalImageTables& tables, char* message, size_t size) {
  long last = -1;
  for (uint32_t i = 0; i < tables.globalCount; ++i) {
    uint32_t address = tables.globals[i].imageAddress;
    if (!InOriginalDataImage(address)) continue;
    if (last >= 0) g_originalExtent[last] = address - tables.globals[last].imageAddress;
    last = i;
  }
  if (last < 0)
    return Refuse(message, size, "globals table: no variable lies in the data image 0x%08lx..0x%08lx",
                  kOriginalDataImageStart, kOriginalDataImageEnd);
  g_originalExtent[last] = kOriginalDataImageEnd - tables.globals[last].imageAddress;
  return 1;
}

bool CompareGlobalEntries(uint32_t a, uint32_t b) {
  return g_tables->globals[a].nativeAddress < g_tables->globals[b].nativeAddress;
}

bool CompareCodeSymbols(uint32_t a, uint32_t b) {
  return g_tables->codeSymbols[a].nativeFunction < g_tables->codeSymbols[b].nativeFunction;
}

void MarkMappedRows(const OriginalImageTables& tables) {
  g_mapped = static_cast<uint8_t*>(std::calloc(std::max(tables.globalCount, 1u), 1));
  if (g_mapped == nullptr) return;
  for (uint32_t i = 0; i < tables.layoutMapCount; ++i) {
    long row = FindImageRow(tables.layoutMap[i].imageAddress);
    if (row >= 0) g_mapped[row] = 1;
  }
}

int FindHashedRows(const OriginalImageTables& tables, char* message, size_t size) {
  g_hashedFirst = g_hashedLast = 0;
  bool found = false;
  for (uint32_t i = 0; i < tables.globalCount; ++i) {
    const OriginalGlobalEntry& row = tables.globals[i];
    if (!InOriginalDataImage(row.imageAddress)) continue;
    if (!found && static_cast<uint64_t>(row.imageAddress) + g_originalExtent[i] > kOriginalHashStart) {
      found = true;
      g_hashedFirst = i;
    }
    if (found) g_hashedLast = i + 1;
  }
  if (!found)
    return Refuse(message, size, "globals table: no variable lies in the hashed range 0x%08lx..0x%08lx",
                  kOriginalHashStart, kOriginalHashEnd);
  return 1;
}

int OrderCodeSymbols(const OriginalImageTables& tables, char* message, size_t size) {
  g_codeCount = tables.codeSymbolCount;
  g_codeByAddress = static_cast<uint32_t*>(std::malloc(std::max(g_codeCount, 1u) * sizeof(uint32_t)));
  if (g_codeByAddress == nullptr) return Refuse(message, size, "globals table: out of memory");
  for (uint32_t i = 0; i < g_codeCount; ++i) g_codeByAddress[i] = i;
  std::sort(g_codeByAddress, g_codeByAddress + g_codeCount, CompareCodeSymbols);
  g_codeLow = g_codeCount > 0 ? tables.codeSymbols[g_codeByAddress[0]].nativeFunction : 0;
  g_codeHigh = g_codeCount > 0 ? tables.codeSymbols[g_codeByAddress[g_codeCount - 1]].nativeFunction : 0;
  return 1;
}

int BuildState(const OriginalImageTables& tables, char* message, size_t size) {
  uint32_t rows = std::max(tables.globalCount, 1u);
  g_originalExtent = static_cast<uint32_t*>(std::calloc(rows, sizeof(uint32_t)));
  g_dataByAddress = static_cast<uint32_t*>(std::malloc(rows * sizeof(uint32_t)));
  if (g_originalExtent == nullptr || g_dataByAddress == nullptr)
    return Refuse(message, size, "globals table: out of memory");
  if (!CheckRows(tables, message, size) || !ComputeExtents(tables, message, size)) return 0;
  for (uint32_t i = 0; i < tables.globalCount; ++i) g_dataByAddress[i] = i;
  std::sort(g_dataByAddress, g_dataByAddress + tables.globalCount, CompareGlobalEntries);
  MarkMappedRows(tables);
  DataWatchInitialize();
  const OriginalGlobalEntry& lowest = tables.globals[g_dataByAddress[0]];
  const OriginalGlobalEntry& highest = tables.globals[g_dataByAddress[tables.globalCount - 1]];
  g_dataLow = lowest.nativeAddress;
  g_dataHigh = highest.nativeAddress + highest.naturalSize;
  return FindHashedRows(tables, message, size) && OrderCodeSymbols(tables, message, size);
}

}  // namespace

// Before initialisation the image has no rows.
const OriginalImageTables& ActiveImageTables() {
  static const OriginalImageTables kNoTables = {};
  return g_tables != nullptr ? *g_tables : kNoTables;
}

bool InOriginalDataImage(uint32_t address) {
  return address >= kOriginalDataImageStart && address < kOriginalDataImageEnd;
}

long FindImageRow(uint32_t address) {
  const OriginalImageTables& tables = ActiveImageTables();
  long low = 0, high = static_cast<long>(tables.globalCount) - 1, found = -1;
  while (low <= high) {
    long middle = low + (high - low) / 2;
    if (tables.globals[middle].imageAddress <= address) {
      found = middle;
      low = middle + 1;
    } else {
      high = middle - 1;
    }
  }
  return found;
}

long FindImageRowHolding(uint32_t address) {
  if (!g_ready) return -1;
  long row = FindImageRow(address);
  if (row < 0 || address - g_tables->globals[row].imageAddress >= g_originalExtent[row]) return -1;
  return row;
}

int GlobalsImageInitializeFrom(const OriginalImageTables& tables, char* message, size_t size) {
  if (g_ready) return 1;
  GlobalsImageReset();
  g_tables = &tables;
  if (!BuildState(tables, message, size)) {
    GlobalsImageReset();
    return 0;
  }
  g_ready = true;
  ImageCanonicalBuild();  // from the search's own answers, which need the state ready
  return 1;
}

void GlobalsImageReset() {
  DataWatchReset();
  ImageCanonicalReset();
  std::free(g_originalExtent);
  std::free(g_dataByAddress);
  std::free(g_mapped);
  std::free(g_codeByAddress);
  g_originalExtent = g_dataByAddress = g_codeByAddress = nullptr;
  g_mapped = nullptr;
  g_dataLow = g_dataHigh = g_codeLow = g_codeHigh = 0;
  g_hashedFirst = g_hashedLast = g_codeCount = 0;
  g_tables = nullptr;
  g_ready = false;
}

void ApplyOriginalNarrowPointers() {
  const OriginalImageTables& tables = ActiveImageTables();
  uint32_t filled = 0;
  for (uint32_t i = 0; i < tables.narrowPointerCount; ++i) {
    // Clean-up entries name a function and have no slot to fill.
    if (tables.narrowPointers[i].slot == 0) continue;
    uint32_t target = static_cast<uint32_t>(tables.narrowPointers[i].target);
    std::memcpy(reinterpret_cast<void*>(tables.narrowPointers[i].slot), &target, sizeof target);
    ++filled;
  }
  if (filled > 0) ReferenceLog("original static data: %lu narrow pointer slot(s) filled in at startup", filled);
}

uint32_t GlobalsOriginalExtent(uint32_t row) {
  if (!g_ready || row >= g_tables->globalCount) return 0;
  return g_originalExtent[row];
}

void* GlobalsImageAddress(uint32_t imageAddress) {
  if (!g_ready || !InOriginalDataImage(imageAddress)) return nullptr;
  long row = FindImageRowHolding(imageAddress);
  if (row < 0) return nullptr;
  const OriginalGlobalEntry& entry = g_tables->globals[row];
  return reinterpret_cast<void*>(entry.nativeAddress + (imageAddress - entry.imageAddress));
}

const char* GlobalsNameOf(uint32_t imageAddress, uint32_t* offset) {
  long row = FindImageRowHolding(imageAddress);
  if (row < 0) return nullptr;
  if (offset != nullptr) *offset = imageAddress - g_tables->globals[row].imageAddress;
  return g_tables->globals[row].name;
}

const char* NameOriginalFunction(uint32_t imageAddress, uint32_t* start) {
  const OriginalImageTables& tables = ActiveImageTables();
  long low = 0, high = static_cast<long>(tables.functionCount) - 1, found = -1;
  while (low <= high) {
    long middle = low + (high - low) / 2;
    if (tables.functions[middle].start <= imageAddress) {
      found = middle;
      low = middle + 1;
    } else {
      high = middle - 1;
    }
  }
  if (found < 0 || imageAddress >= tables.functions[found].end) return nullptr;
  if (start != nullptr) *start = tables.functions[found].start;
  return tables.functions[found].name;
}

void GlobalsHashedEntryRange(uint32_t* first, uint32_t* end) {
  if (first != nullptr) *first = g_ready ? g_hashedFirst : 0;
  if (end != nullptr) *end = g_ready ? g_hashedLast : 0;
}

uint32_t OriginalGlobalCount() { return ActiveImageTables().globalCount; }
uint32_t OriginalCodeSymbolCount() { return ActiveImageTables().codeSymbolCount; }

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
