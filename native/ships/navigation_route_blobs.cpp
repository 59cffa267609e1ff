// Route blob blocks. A block keeps, before the blob's bytes, their length
// and the number of entries of an index after them: each entry's bound and
// offset, so a walk finds the entry of a destination by a binary search in
// place of a scan from the start. A blob whose bounds do not rise gets no
// index and is scanned as it stands.
#include <cstring>

#include "runtime/arena.h"
#include "ships/navigation_nodes.h"

namespace {

struct BlobHeader {
  uint32_t length;
  uint32_t indexed;
};

struct IndexEntry {
  uint32_t bound;
  uint32_t offset;
};

constexpr uint8_t kEntryLength[4] = {4, 3, 2, 3};

const BlobHeader* HeaderOf(const void* blob) {
  return reinterpret_cast<const BlobHeader*>(static_cast<const uint8_t*>(blob) - sizeof(BlobHeader));
}

uint32_t IndexOffset(uint32_t length) { return (length + 3) & ~3u; }

const IndexEntry* IndexOf(const void* blob) {
  return reinterpret_cast<const IndexEntry*>(static_cast<const uint8_t*>(blob) + IndexOffset(HeaderOf(blob)->length));
}

uint16_t Word(const uint8_t* at) { return static_cast<uint16_t>(at[0] | at[1] << 8); }

// The whole entries of the blob, or 0 when their bounds do not rise.
uint32_t CountRisingEntries(const uint8_t* bytes, uint32_t length) {
  uint32_t count = 0, previous = 0;
  for (uint32_t at = 0; at + 2 <= length;) {
    uint16_t word = Word(bytes + at);
    if (at + kEntryLength[word >> 14] > length) break;
    if (count > 0 && (word & 0x3FFFu) < previous) return 0;
    previous = word & 0x3FFFu;
    ++count;
    at += kEntryLength[word >> 14];
  }
  return count;
}

// The next node the entry at `at` gives.
int64_t Decode(const uint8_t* blob, uint32_t at, uint32_t from, int* direct) {
  uint32_t form = Word(blob + at) >> 14;
  *direct = form == 2;
  if (form == 0) return Word(blob + at + 2);
  if (form == 1) return blob[at + 2];
  if (form == 3) return int64_t{from} + static_cast<int8_t>(blob[at + 2]);
  return 0;
}

}  // namespace

void* CreateOriginalRouteBlob(const uint8_t* bytes, uint32_t length) {
  uint32_t indexed = CountRisingEntries(bytes, length);
  uint64_t size = sizeof(BlobHeader) + uint64_t{IndexOffset(length)} + uint64_t{indexed} * sizeof(IndexEntry);
  if (size > UINT32_MAX) return nullptr;
  auto* block = static_cast<uint8_t*>(OriginalAllocate(static_cast<uint32_t>(size)));
  if (block == nullptr) return nullptr;
  memset(block, 0, static_cast<size_t>(size));
  BlobHeader header = {length, indexed};
  memcpy(block, &header, sizeof header);
  uint8_t* blob = block + sizeof(BlobHeader);
  memcpy(blob, bytes, length);
  auto* index = reinterpret_cast<IndexEntry*>(blob + IndexOffset(length));
  for (uint32_t i = 0, at = 0; i < indexed; ++i) {
    index[i] = {Word(blob + at) & 0x3FFFu, at};
    at += kEntryLength[Word(blob + at) >> 14];
  }
  return blob;
}

void ReleaseOriginalRouteBlob(void* blob) {
  if (blob != nullptr) OriginalFree(static_cast<uint8_t*>(blob) - sizeof(BlobHeader));
}

uint32_t OriginalRouteBlobLength(const OriginalNavigationNode* node) {
  return node == nullptr || node->routeBlob == nullptr ? 0 : HeaderOf(node->routeBlob)->length;
}

int64_t FindOriginalRouteBlobNextHop(const OriginalNavigationNode* node, uint32_t from, uint32_t destination,
                                     int* direct) {
  const auto* blob = static_cast<const uint8_t*>(node->routeBlob);
  const BlobHeader* header = HeaderOf(blob);
  if (header->indexed > 0) {
    const IndexEntry* index = IndexOf(blob);
    uint32_t low = 0, high = header->indexed;
    while (low < high) {
      uint32_t middle = low + (high - low) / 2;
      if (index[middle].bound < destination)
        low = middle + 1;
      else
        high = middle;
    }
    return low < header->indexed ? Decode(blob, index[low].offset, from, direct) : -1;
  }
  // Mended: the scan keeps to the blob's length; entries that end before
  // the destination give no route.
  for (uint32_t at = 0; at + 2 <= header->length;) {
    uint16_t word = Word(blob + at);
    if (at + kEntryLength[word >> 14] > header->length) return -1;
    if ((word & 0x3FFFu) >= destination) return Decode(blob, at, from, direct);
    at += kEntryLength[word >> 14];
  }
  return -1;
}
