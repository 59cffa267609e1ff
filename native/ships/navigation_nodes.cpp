// The navigation node files, little-endian, fields without gaps.
//
// Node file (".nf"):
//   offset  size     content
//   0       4        magic "3DON"
//   4       4        u32 node count N
//   8       76 x N   node records:
//                      0   1   flags (0x02: the node of the town in byte 1)
//                      1   1   town index (0-84, with flag 0x02)
//                      2   2   not read
//                      4   4   i32 world x
//                      8   4   i32 world y
//                      12  64  16 x i32 neighbour node numbers, 0 for none
//
// Companion (the node file's path with everything from the last "." made
// ".roo"), one of two forms:
//   route blobs:  "1OOR", u32 count (= N), then per node a u32 length L and
//                 L bytes, the node's route blob;
//   next hops:    no magic, N x N u16, row c column d the next node from c
//                 toward d (0: unreachable); kept only as a raw table.
//
// Route blob: entries in increasing order of their bound, each a u16 W
// (bits 0-13 the bound: it serves the destinations above the previous
// entry's bound up to its own) and by bits 15-14:
//   00  4 bytes  next node = the u16 after W
//   01  3 bytes  next node = the u8 after W
//   10  2 bytes  next node = the destination itself
//   11  3 bytes  next node = the blob's node + the i8 after W
#include "ships/navigation_nodes.h"

#include <cstring>

#include "gfx/whole_file.h"
#include "runtime/arena.h"
#include "runtime/byte_reader.h"
#include "runtime/log.h"
#include "ships/image_vars.h"
#include "world/image_vars.h"
#include "world/town_records.h"

namespace {

constexpr uint32_t kNodeMagic = 0x4E4F4433;   // "3DON"
constexpr uint32_t kRouteMagic = 0x524F4F31;  // "1OOR"
constexpr uint64_t kRecordBytes = 76;
constexpr uint32_t kLinkCount = 16;

// Mended: the count is checked against the file before anything is
// allocated, so a short or lying file cannot be read past its end.
int NodeFileFits(const char* path, ByteReader* reader, uint32_t* count) {
  if (ByteReaderU32(reader) != kNodeMagic || !ByteReaderOk(reader)) return 0;
  *count = ByteReaderU32(reader);
  if (ByteReaderOk(reader) && *count <= kMaxNavigationNodes && ByteReaderLeft(reader) >= *count * kRecordBytes)
    return 1;
  ReferenceLog("navigation nodes: %s does not hold its %u nodes; no set", path, *count);
  return 0;
}

// One record; 0 when it links outside the set (those links are dropped).
int ReadNode(ByteReader* reader, OriginalNavigationNode* nodes, uint32_t count, uint32_t i) {
  OriginalNavigationNode& node = nodes[i];
  uint8_t flags = ByteReaderU8(reader);
  uint8_t town = ByteReaderU8(reader);
  ByteReaderSkip(reader, 2);
  node.index = i;
  node.x = ByteReaderI32(reader);
  node.y = ByteReaderI32(reader);
  int inside = 1;
  for (uint32_t k = 0; k < kLinkCount; ++k) {
    int32_t link = ByteReaderI32(reader);
    // Mended: a neighbour number outside the set becomes no link.
    int linked = link > 0 && static_cast<uint32_t>(link) < count;
    if (link != 0 && !linked) inside = 0;
    node.links[k] = linked ? &nodes[link] : nullptr;
  }
  // A later node of the same town wins.
  if ((flags & kNavigationTownNode) != 0 && town < kTownCount) g_townRecords[town].worldNode = i;
  node.flags = flags;
  node.markerCount = 0;
  return inside;
}

void CompanionPath(const char* path, char* out, size_t size) {
  out[0] = 0;
  const char* dot = strrchr(path, '.');
  size_t stem = dot != nullptr ? static_cast<size_t>(dot - path) : strlen(path);
  if (stem + sizeof ".roo" > size) return;
  memcpy(out, path, stem);
  memcpy(out + stem, ".roo", sizeof ".roo");
}

// Route blobs node by node. Mended: a length beyond the bytes left ends
// the reading; that node and those after it keep no blob.
void ReadRouteBlobs(const char* path, ByteReader* reader, OriginalNavigationNode* nodes, uint32_t count) {
  if (ByteReaderU32(reader) != count || !ByteReaderOk(reader)) return;
  for (uint32_t i = 0; i < count; ++i) {
    uint32_t length = ByteReaderU32(reader);
    const uint8_t* bytes = ByteReaderView(reader, length);
    if (bytes == nullptr) {
      ReferenceLog("navigation nodes: %s ends inside the route of node %u; later nodes keep none", path, i);
      return;
    }
    // A block that cannot be had leaves the node without a blob.
    nodes[i].routeBlob = CreateOriginalRouteBlob(bytes, length);
  }
}

void ReadCompanion(const char* path, OriginalNavigationNode* nodes, uint32_t count, void** rawTable) {
  char companion[260];
  CompanionPath(path, companion, sizeof companion);
  uint32_t size = 0;
  uint8_t* file = companion[0] != 0 ? LoadWholeFile(companion, &size) : nullptr;
  if (file == nullptr) return;
  ByteReader reader = ByteReaderOver(file, size);
  if (size >= 4 && ByteReaderU32(&reader) == kRouteMagic) {
    ReadRouteBlobs(companion, &reader, nodes, count);
  } else if (rawTable != nullptr) {
    // Mended: the table is kept only when it holds every row, so the
    // matrix walk cannot read past it.
    if (uint64_t{size} == uint64_t{count} * count * 2) {
      *rawTable = file;
      return;
    }
    ReferenceLog("navigation nodes: %s is not a %u x %u next-hop table; none kept", companion, count, count);
    *rawTable = nullptr;
  }
  OriginalFree(file);
}

}  // namespace

OriginalNavigationNode* LoadOriginalNavigationNodes(const char* path, uint32_t* count, void** rawTable) {
  uint32_t size = 0;
  uint8_t* file = LoadWholeFile(path, &size);
  if (file == nullptr) return nullptr;
  ByteReader reader = ByteReaderOver(file, size);
  uint32_t n = 0;
  OriginalNavigationNode* nodes = nullptr;
  if (NodeFileFits(path, &reader, &n)) {
    uint32_t bytes = (n > 0 ? n : 1) * static_cast<uint32_t>(sizeof(OriginalNavigationNode));
    nodes = static_cast<OriginalNavigationNode*>(OriginalAllocate(bytes));
  }
  if (nodes != nullptr) {
    memset(static_cast<void*>(nodes), 0, (n > 0 ? n : 1) * sizeof(OriginalNavigationNode));
    int inside = 1;
    for (uint32_t i = 0; i < n; ++i) inside &= ReadNode(&reader, nodes, n, i);
    if (!inside) ReferenceLog("navigation nodes: %s links nodes outside its %u; those links dropped", path, n);
    if (count != nullptr) *count = n;
    ReadCompanion(path, nodes, n, rawTable);
  }
  OriginalFree(file);
  return nodes;
}

void ReleaseOriginalNavigationNodes(OriginalNavigationNode** nodes, uint32_t* count, void** rawTable) {
  if (nodes == nullptr || *nodes == nullptr) return;
  for (uint32_t i = 0; count != nullptr && i < *count; ++i) {
    ReleaseOriginalRouteBlob((*nodes)[i].routeBlob);
    (*nodes)[i].routeBlob = nullptr;
  }
  OriginalFree(*nodes);
  *nodes = nullptr;
  if (rawTable != nullptr && *rawTable != nullptr) {
    OriginalFree(*rawTable);
    *rawTable = nullptr;
  }
  if (count != nullptr) *count = 0;
}

int EnsureOriginalMainNavigationNodes() {
  if (g_worldNodes == nullptr)
    g_worldNodes = LoadOriginalNavigationNodes("data/nr/main.nf", &g_worldNodeCount, nullptr);
  return g_worldNodes != nullptr;
}

uint32_t StoreOriginalWorldNodeMarkerCounts(uint8_t* out, uint32_t capacity) {
  uint32_t count = g_worldNodes != nullptr ? g_worldNodeCount : 0;
  if (uint64_t{count} * 2 > capacity) return 0;
  for (uint32_t i = 0; i < count; ++i) {
    out[2 * i] = static_cast<uint8_t>(g_worldNodes[i].markerCount);
    out[2 * i + 1] = static_cast<uint8_t>(g_worldNodes[i].markerCount >> 8);
  }
  return count * 2;
}

int RestoreOriginalWorldNodeMarkerCounts(const uint8_t* bytes, uint32_t size) {
  uint32_t count = g_worldNodes != nullptr ? g_worldNodeCount : 0;
  if (uint64_t{count} * 2 != size) return 0;
  for (uint32_t i = 0; i < count; ++i)
    g_worldNodes[i].markerCount = static_cast<uint16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
  return 1;
}
