// Keeping the 2 x 2 chunks around the terrain window loaded, each in the
// revision of the current year from the map-year list.
#include "runtime/format.h"
#include "runtime/log.h"
#include "runtime/vector.h"
#include "shell/image_vars.h"
#include "terrain/image_vars.h"
#include "terrain/map_bits.h"
#include "world/image_vars.h"
#include "world/map_year_data.h"

namespace {

constexpr int32_t kBaseRevision = -1;
constexpr size_t kChunkPathBytes = 64;

bool IsEmpty(const MapBitsChunk* chunk) { return chunk != nullptr && chunk->polygonCount == 0; }

const OriginalMapYearRevisionRecord* RevisionRecordAt(int32_t index) {
  uint32_t slot = GetOriginalPointerVectorElement(&og_vector_g_mapYearRevisionRecordsTag, static_cast<uint32_t>(index));
  uint32_t address = *reinterpret_cast<const uint32_t*>(static_cast<uintptr_t>(slot));
  return reinterpret_cast<const OriginalMapYearRevisionRecord*>(static_cast<uintptr_t>(address));
}

// Walking from the last year to the first, the year left is the first in
// the list not later than the current one.
void ChooseRevision(const OriginalMapYearRevisionRecord* record, int32_t slot) {
  int16_t now = g_currentDate.year;
  auto* first = reinterpret_cast<const int16_t*>(static_cast<uintptr_t>(record->yearsBegin));
  int32_t count = ComputeOriginalInt16SpanElementCount(record);
  for (int32_t i = count - 1; i >= 0; --i)
    if (first[i] <= now) g_mapChunkRevisions[slot] = first[i];
}

void ChooseRevisions(const int32_t* wanted) {
  for (int32_t& revision : g_mapChunkRevisions) revision = kBaseRevision;
  const OriginalVector* list = &og_vector_g_mapYearRevisionRecordsTag;
  int32_t records = list->begin != 0 ? QueryOriginalVectorElementCount(list) : 0;
  for (int32_t i = 0; i < records; ++i) {
    const OriginalMapYearRevisionRecord* record = RevisionRecordAt(i);
    if (record == nullptr) continue;
    for (int32_t slot = 0; slot < 4; ++slot)
      if (wanted[slot] == record->chunk && IsEmpty(g_mapBitsChunk[slot])) ChooseRevision(record, slot);
  }
}

void LoadSlot(int32_t slot, int32_t id) {
  char path[kChunkPathBytes];
  int32_t revision = g_mapChunkRevisions[slot];
  int length = revision == kBaseRevision
                   ? OriginalSnprintf(path, sizeof path, "Data/MapBits/MapChunk%d.VF", id)
                   : OriginalSnprintf(path, sizeof path, "Data/MapBits/MapChunk%d_%d.VF", id, revision);
  // Mended: a name cut short by its buffer would open another file.
  if (length < 0 || static_cast<size_t>(length) >= sizeof path) {
    ReferenceLog("map-bits: chunk %d refused: its file name is too long", id);
    return;
  }
  LoadMapBitsVectorFile(path, g_mapBitsChunk[slot], 1);
}

}  // namespace

void LoadMapBitChunksAroundPoint(int32_t x, int32_t y) {
  int32_t column = x / kMapChunkUnits;
  int32_t row = y / kMapChunkUnits;
  // Kept: rows are bounded by the world's width in chunks too.
  if (column > kMapChunkColumns || row + 1 > kMapChunkColumns) return;
  // The right neighbour of the last column is simply the next id.
  const int32_t wanted[4] = {row * kMapChunkColumns + column, row * kMapChunkColumns + column + 1,
                             (row + 1) * kMapChunkColumns + column, (row + 1) * kMapChunkColumns + column + 1};
  for (int32_t slot = 0; slot < 4; ++slot)
    if (g_mapChunkCachedIds[slot] != wanted[slot]) ReleaseMapBitsChunk(g_mapBitsChunk[slot]);
  ChooseRevisions(wanted);
  for (int32_t slot = 0; slot < 4; ++slot)
    if (IsEmpty(g_mapBitsChunk[slot])) LoadSlot(slot, wanted[slot]);
  for (int32_t slot = 0; slot < 4; ++slot) g_mapChunkCachedIds[slot] = wanted[slot];
}
