// The campaign save scanner: walks a frozen copy of a slot file from its
// first byte to the end of block 26 and refuses any count, length, tag or
// reference that does not fit the format (saved_game_format.h), so that the
// reader, which checks only the magic, sees a sound structure. It reads the
// copy by explicit seeks and never writes it; bulk ranges are skipped unread.
#pragma once

#include <cstdint>

#include "os/win_types.h"

struct CampaignScanState {
  int descriptor;
  uint32_t length;
  uint32_t offset;      // only grows; where a failed scan stopped
  const char* section;  // the section the scan had reached
};

// The stored entity save indices, sorted, for reference checks.
struct CampaignEntityIndices {
  const uint32_t* sorted;
  uint32_t count;
};

// "data/nr/main.nf" under a shared lock: 1 with its node count and the open
// handle (kept open, and locked, until the caller closes it), else 0.
int CampaignWorldNodeCount(uint32_t* count, HANDLE* handle);
// Reads the node count of an open navigation file again from its start;
// 1 when it is still the given count.
int CampaignWorldNodeCountHolds(HANDLE handle, uint32_t count);
// A private copy of the descriptor's first length bytes, made under a
// shared lock of the source: the copy's descriptor at offset 0 with its path,
// or -1 with the path empty (nothing left behind).
int CampaignSnapshot(int descriptor, uint32_t length, char* path, uint32_t pathSize);
// 1 when the whole file passes; 0 leaves the state where the scan stopped.
int CampaignScanFile(CampaignScanState* state, uint32_t worldNodeCount);

// Cursor operations, 1 or 0; nothing reads past the length.
int CampaignTake(CampaignScanState* state, uint32_t n, uint32_t* offset);
int CampaignSkip(CampaignScanState* state, uint32_t n);
int CampaignReadAt(const CampaignScanState* state, uint32_t offset, void* buffer, uint32_t size);
int CampaignU8At(const CampaignScanState* state, uint32_t offset, uint8_t* value);
int CampaignU16At(const CampaignScanState* state, uint32_t offset, uint16_t* value);
int CampaignU32At(const CampaignScanState* state, uint32_t offset, uint32_t* value);
int CampaignU32(CampaignScanState* state, uint32_t* value);
int CampaignTag(CampaignScanState* state);
int CampaignBlob(CampaignScanState* state, uint32_t limit);
// A blob whose bytes hold a NUL when it is not empty.
int CampaignStringBlob(CampaignScanState* state);
// 1 when a NUL lies within length bytes from offset.
int CampaignTerminated(const CampaignScanState* state, uint32_t offset, uint32_t length);
int CampaignFixedBlob(CampaignScanState* state, uint32_t n, uint32_t* offset);
int CampaignRows(CampaignScanState* state, uint32_t count, uint32_t size);

// Value checks.
int CampaignCallbackIndex(int32_t value);
int CampaignMovieReference(int32_t value);
int CampaignEntityReference(const CampaignEntityIndices& indices, int32_t value, bool noneAllowed);
// Orders two save indices as unsigned numbers (for qsort).
int CampaignEntityIdOrder(const void* a, const void* b);

// Record checks.
int CampaignEntity(CampaignScanState* state, uint32_t* saveIndex, uint32_t* rootChildren);
int CampaignActions(CampaignScanState* state, uint32_t topLevelCount);
int CampaignMessages(CampaignScanState* state, const CampaignEntityIndices& indices, uint32_t count);
int CampaignMovieBlob(CampaignScanState* state);
int CampaignTail(CampaignScanState* state, const CampaignEntityIndices& indices);
