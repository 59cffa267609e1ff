// The image layout built from the manifests: every variable's image address
// (AUTO ones from the lock file), the fills between them, the layout-map rows
// of pointer slots, the game functions' code ranges, and the checks that
// refuse an image whose save ranges would not round-trip.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "manifest.h"

constexpr uint32_t kCodeStart = 0x401000;
constexpr uint32_t kCodeEnd = 0x4fefc5;
constexpr uint32_t kDataStart = 0x4ff000;
constexpr uint32_t kDataEnd = 0x715f84;
constexpr uint32_t kHashStart = 0x504000;
// Each AUTO game function gets a code range of this many bytes.
constexpr uint32_t kFunctionSpan = 16;

// One row of kOriginalGlobals: a manifest variable or a fill (row null).
struct ImageEntry {
  uint32_t address = 0;
  uint32_t size = 0;
  std::string name;
  const ManifestRow* row = nullptr;
};

struct CodeRange {
  uint32_t start = 0;
  uint32_t end = 0;
  const ManifestRow* row = nullptr;
};

// A layout-map row: a pointer slot (kind 1), or plain bytes of a record
// variable whose native form differs from its image form (kind 0).
struct PointerSlot {
  uint32_t address = 0;
  const ManifestRow* row = nullptr;
  uint32_t element = 0;
  uint32_t length = 4;
  uint32_t kind = 1;
  uint32_t nativeOffset = 0;  // from the variable's start; record variables only
};

struct ImageLayout {
  std::vector<ImageEntry> entries;  // sorted by image address
  std::vector<PointerSlot> slots;   // layout-map rows, all pointer slots
  std::vector<const ManifestRow*> aliases;
  std::vector<const ManifestRow*> narrows;
  std::vector<const ManifestRow*> saveRanges;
  std::vector<CodeRange> functions;  // sorted by start
  std::vector<const Manifest*> headers;  // manifests whose expansion header the tables include
  std::string lockText;              // the lock file as it should now read
  std::vector<std::string> notes;    // AUTO rows that moved or were placed
};

// Element size in the image and whether it is a pointer slot (for a record
// of the active schema: whether it holds pointer fields); false for a type
// the generator does not know.
bool ImageTypeSize(const std::string& type, uint32_t& size, bool& pointer);

// Builds the layout; false with errors naming the rows.
bool BuildLayout(std::vector<Manifest>& manifests, const std::string& lockText, ImageLayout& layout,
                 std::vector<std::string>& errors);
