// Navigation node sets: the world set of "data/nr/main.nf" (g_worldNodes)
// and the town set of the battle view's town (g_townNodes), each node with
// its links and the route blob of its ".roo" companion. The file layouts
// are described at the top of navigation_nodes.cpp.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// Link values and route-blob bounds are 14-bit and u16 node numbers, so no
// set holds more nodes.
constexpr uint32_t kMaxNavigationNodes = 0x4000;
constexpr uint16_t kNavigationTownNode = 0x02;  // node flag: the node of the town in the record

// Reads a node file and its companion: the node array (a game allocation)
// or null. The count out gets N on success only; a raw table out, when
// given, gets a headerless companion file of exactly 2 N² bytes (null when
// the companion is of that form but not that size). Town nodes are written
// into the town records.
OriginalNavigationNode* LoadOriginalNavigationNodes(const char* path, uint32_t* count, void** rawTable);
// Frees the route blobs, the array and the raw table and clears the slots;
// an empty array slot leaves everything as it is.
void ReleaseOriginalNavigationNodes(OriginalNavigationNode** nodes, uint32_t* count, void** rawTable);
// 1 when g_worldNodes is loaded: loads "data/nr/main.nf" once, never again.
int EnsureOriginalMainNavigationNodes();
// Replaces the town set with that of the town for the current year or the
// nearest earlier year from 1624 that has one; empty when none has.
void LoadOriginalTownNavigationNodes(uint32_t town);

// A route blob in a block of its own (with its length and an index of its
// entries), or null when no block can be had; released with the second.
void* CreateOriginalRouteBlob(const uint8_t* bytes, uint32_t length);
void ReleaseOriginalRouteBlob(void* blob);
// A route blob's byte count; 0 for a node without one.
uint32_t OriginalRouteBlobLength(const OriginalNavigationNode* node);
// The next node the node's blob gives toward the destination number (its
// first entry whose bound is not below it), with *direct set for "the
// destination itself"; -1 when the entries end first. The node has a blob.
int64_t FindOriginalRouteBlobNextHop(const OriginalNavigationNode* node, uint32_t from, uint32_t destination,
                                     int* direct);

// The town set may be replaced by the town-scene preload worker: readers
// of g_townNodes / g_townNodeCount hold this lock while they use them.
void LockOriginalTownNavigationNodes();
void UnlockOriginalTownNavigationNodes();
struct TownNavigationNodesGuard {
  TownNavigationNodesGuard() { LockOriginalTownNavigationNodes(); }
  ~TownNavigationNodesGuard() { UnlockOriginalTownNavigationNodes(); }
  TownNavigationNodesGuard(const TownNavigationNodesGuard&) = delete;
  TownNavigationNodesGuard& operator=(const TownNavigationNodesGuard&) = delete;
};

// Saved games keep every world node's markerCount, 2 bytes each (little-
// endian) in node order: the bytes written (0 when they do not fit), and 1
// when the bytes are exactly those of the loaded set.
uint32_t StoreOriginalWorldNodeMarkerCounts(uint8_t* out, uint32_t capacity);
int RestoreOriginalWorldNodeMarkerCounts(const uint8_t* bytes, uint32_t size);
