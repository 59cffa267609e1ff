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

struct OriginalCodeSymbol {
  uint64_t nativeFunction;
  uint32_t imageAddress;
  uint32_t reserved;
  const char* name;
};

struct OriginalNarrowPointer {
  uint64_t slot;
  uint64_t target;
};

// The tables; defined by the image's table source.
extern const OriginalGlobalEntry kOriginalGlobals[];
extern const uint32_t kOriginalGlobalCount;
extern const OriginalCodeSymbol kOriginalCodeSymbols[];
extern const uint32_t kOriginalCodeSymbolCount;
extern const OriginalNarrowPointer kOriginalNarrowPointers[];
extern const uint32_t kOriginalNarrowPointerCount;

// 1 when the tables are valid and the state is built, else 0 with a message.
int GlobalsImageInitialize(char* message, size_t size);
void ApplyOriginalNarrowPointers();
void* GlobalsImageAddress(uint32_t imageAddress);
// The variable whose image extent holds the address and the offset into it.
const char* GlobalsNameOf(uint32_t imageAddress, uint32_t* offset);
// The game function whose image code range holds the address, and its start.
const char* NameOriginalFunction(uint32_t imageAddress, uint32_t* start);
uint32_t OriginalGlobalCount();
uint32_t OriginalCodeSymbolCount();

void ResolveOriginalImagePath(char* buffer, size_t size);
int VerifyOriginalGlobals(const char* path);
