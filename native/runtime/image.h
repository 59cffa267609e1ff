// The game image: the game's globals with their fixed image addresses, and
// the tables that translate between image addresses and this program.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr uint32_t kOriginalDataImageStart = 0x4ff000;
constexpr uint32_t kOriginalDataImageEnd = 0x715f84;
constexpr uint32_t kOriginalHashStart = 0x504000;
constexpr uint32_t kOriginalHashEnd = 0x715f84;
constexpr int kOriginalGlobalsNaturalLayout = 1;

struct OriginalGlobalEntry {
  uint64_t nativeAddress;
  uint32_t naturalSize;
  uint32_t imageAddress;
  const char* name;
};

// kind 1: a 32-bit pointer slot of the image held as an 8-byte pointer;
// kind 0: image bytes held unchanged.
struct OriginalLayoutRow {
  uint32_t imageAddress;
  uint32_t imageLength;
  uint64_t nativeAddress;
  uint32_t kind;
  uint32_t reserved;
};

// An abnormal-exit clean-up entry has slot 0 and its function as target.
struct OriginalNarrowPointer {
  uint64_t slot;
  uint64_t target;
};

struct OriginalCodeSymbol {
  uint64_t nativeFunction;
  uint32_t imageAddress;
  uint32_t reserved;
  const char* name;
};

struct OriginalFunctionRange {
  uint32_t start;
  uint32_t end;  // exclusive
  const char* name;
};

struct OriginalSaveRange {
  const char* name;
  uint32_t start;
  uint32_t length;
};

// The generated tables (generated/globals_table.cpp). They name every game
// function and variable, so only the program's wiring (app/image_tables.h)
// names them; the runtime works on the set it was initialised from.
extern const OriginalGlobalEntry kOriginalGlobals[];
extern const uint32_t kOriginalGlobalCount;
extern const OriginalLayoutRow kOriginalLayoutMap[];
extern const uint32_t kOriginalLayoutMapCount;
extern const OriginalNarrowPointer kOriginalNarrowPointers[];
extern const uint32_t kOriginalNarrowPointerCount;
extern const OriginalCodeSymbol kOriginalCodeSymbols[];
extern const uint32_t kOriginalCodeSymbolCount;
extern const OriginalFunctionRange kOriginalFunctions[];
extern const uint32_t kOriginalFunctionCount;
extern const OriginalSaveRange kSaveRanges[];
extern const uint32_t kSaveRangeCount;

// One set of tables: the program hands over the generated one, tests bring
// their own.
struct OriginalImageTables {
  const OriginalGlobalEntry* globals;
  uint32_t globalCount;
  const OriginalLayoutRow* layoutMap;
  uint32_t layoutMapCount;
  const OriginalNarrowPointer* narrowPointers;
  uint32_t narrowPointerCount;
  const OriginalCodeSymbol* codeSymbols;
  uint32_t codeSymbolCount;
  const OriginalFunctionRange* functions;
  uint32_t functionCount;
  const OriginalSaveRange* saveRanges;
  uint32_t saveRangeCount;
};

// 1 when the tables are valid and the state is built (also on every later
// call), else 0 with a message ("globals table: ...") cut to the buffer.
int GlobalsImageInitializeFrom(const OriginalImageTables& tables, char* message, size_t size);
// Drops the built state so another set of tables can be initialised.
void GlobalsImageReset();

void ApplyOriginalNarrowPointers();
// The row's image extent; 0 for a row past the table or before initialisation.
uint32_t GlobalsOriginalExtent(uint32_t row);
// The native address of that image byte, or null.
void* GlobalsImageAddress(uint32_t imageAddress);
// The variable whose image extent holds the address and the offset into it.
const char* GlobalsNameOf(uint32_t imageAddress, uint32_t* offset);
// The game function whose image code range holds the address, and its start.
const char* NameOriginalFunction(uint32_t imageAddress, uint32_t* start);
// The value as the game image would hold it: a native address of an image
// variable or game function becomes its image address.
uint64_t GlobalsCanonicalWord(uint64_t value);
uint32_t GlobalsCanonicalDword(uint32_t value);

// The canonical form's direct look-up, built with the image state over the
// span of the native data and code ranges. blocks[(value - low) >>
// kCanonicalBlockShift] points at the block's answers (inside answers), one
// per byte: the one at value % kCanonicalBlockBytes (low is a multiple of
// it) is the index into deltas of what the value needs added. Blocks where
// nothing changes share their answers. blocks[blockCount] serves every
// value outside the span. No blocks (blockCount 0): not built, every value
// goes to the search.
struct CanonicalLookup {
  const uint16_t* const* blocks;
  const uint16_t* answers;  // what the blocks point into
  const uint64_t* deltas;   // canonical - value
  uint64_t low;
  uint64_t blockCount;
};
constexpr uint32_t kCanonicalBlockShift = 8;
constexpr uint64_t kCanonicalBlockBytes = uint64_t{1} << kCanonicalBlockShift;
namespace image_state {
extern CanonicalLookup g_canonicalLookup;
}

// GlobalsCanonicalWord from built tables (t.blockCount > 0), for loops over
// many words (pass a copy of g_canonicalLookup): a bound and three loads,
// with no branch.
inline uint64_t CanonicalWordFromTables(const CanonicalLookup& t, uint64_t value) {
  uint64_t block = (value - t.low) >> kCanonicalBlockShift;
  const uint16_t* first = t.blocks[block < t.blockCount ? block : t.blockCount];
  return value + t.deltas[first[value & (kCanonicalBlockBytes - 1)]];
}

// GlobalsCanonicalWord by searching the sorted tables.
uint64_t GlobalsCanonicalWordBySearch(uint64_t value);

// Translate an image range between the variables and the game's 32-bit bytes;
// buffer[0] stands for image address start.
void GlobalsImageRangeCapture(uint32_t start, uint32_t length, void* buffer);
void GlobalsImageRangeRestore(uint32_t start, uint32_t length, const void* buffer);
// A capture in canonical form (addresses as image addresses), for data dumps.
void GlobalsCanonicalCopy(void* buffer, uint32_t start, uint32_t length);
// The rows the frame hash covers: [first, end); 0 and 0 before initialisation.
void GlobalsHashedEntryRange(uint32_t* first, uint32_t* end);
uint32_t OriginalGlobalCount();
uint32_t OriginalCodeSymbolCount();

// The data watch (SALTMARROW_DATA_WATCH): reports changes of one variable at
// the sites that call the poll, at most 6 of them.
void GlobalsDataWatchPoll(const char* site);
// Each byte as "%02x " with the last blank removed ("" for no bytes).
void HexBytes(char* buffer, const uint8_t* bytes, uint32_t count);

void ResolveOriginalImagePath(char* buffer, size_t size);
int VerifyOriginalGlobals(const char* path);
