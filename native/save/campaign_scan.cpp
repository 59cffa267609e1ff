#include "save/campaign_scan.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "entity/entity.h"
#include "os/file_lock.h"
#include "runtime/asset_packs.h"
#include "runtime/file_descriptors.h"
#include "runtime/file_wrappers.h"
#include "save/saved_game_format.h"
#include "world/image_vars.h"

namespace {

constexpr char kWorldNodeFile[] = "data/nr/main.nf";
constexpr char kWorldNodeMagic[4] = {'3', 'D', 'O', 'N'};
constexpr uint32_t kWorldNodeLimit = 65536;
constexpr uint64_t kWorldNodeRecordSize = 76;
constexpr uint32_t kCopyPiece = 16384;
constexpr uint32_t kTerminatorPiece = 1024;
constexpr uint32_t kEntityLimit = 100000;
constexpr uint32_t kSmallestEntityRecord = 164;  // the size and the smallest record
constexpr uint32_t kCallbackSlots = 112;
constexpr int32_t kMovieSlots = 8;

uint32_t Remaining(const CampaignScanState* state) {
  return state->offset > state->length ? 0 : state->length - state->offset;
}

uint32_t LittleU32(const uint8_t* bytes) {
  return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

// The node count of the navigation file at its start, with its size checked.
int ReadWorldNodeCount(HANDLE handle, uint32_t* count) {
  DWORD high = 0;
  DWORD low = SystemGetFileSize(handle, &high);
  uint64_t size = static_cast<uint64_t>(high) << 32 | low;
  if (low == INVALID_SET_FILE_POINTER || size <= 7) return 0;
  if (SetFilePointer(handle, 0, nullptr, FILE_BEGIN) != 0) return 0;
  uint8_t head[8];
  DWORD read = 0;
  if (!ReadFile(handle, head, sizeof head, &read, nullptr) || read != sizeof head) return 0;
  uint32_t n = LittleU32(head + 4);
  if (memcmp(head, kWorldNodeMagic, 4) != 0 || n < 1 || n > kWorldNodeLimit) return 0;
  if (size < 8 + kWorldNodeRecordSize * n) return 0;
  *count = n;
  return 1;
}

// Writes all of the bytes, repeating partial writes.
int WriteAll(int descriptor, const uint8_t* data, uint32_t size) {
  while (size > 0) {
    int written = GameDescriptorWrite(descriptor, data, size);
    if (written <= 0) return 0;
    data += written;
    size -= static_cast<uint32_t>(written);
  }
  return 1;
}

int CopyFrozen(int source, int copy, uint32_t length) {
  if (GameDescriptorSeek(source, 0, 0) != 0) return 0;
  static uint8_t piece[kCopyPiece];
  for (uint32_t done = 0; done < length;) {
    uint32_t size = length - done < kCopyPiece ? length - done : kCopyPiece;
    if (GameDescriptorRead(source, piece, size) != static_cast<int>(size)) return 0;
    if (!WriteAll(copy, piece, size)) return 0;
    done += size;
  }
  return GameDescriptorCommit(copy) == 0 && GameDescriptorLength(copy) == length && GameDescriptorSeek(copy, 0, 0) == 0;
}

// The two arrays of a scan, freed however it ends.
struct EntityArrays {
  uint32_t* indices = nullptr;
  uint32_t* children = nullptr;
  ~EntityArrays() {
    free(indices);
    free(children);
  }
};

int ReadCount(const CampaignScanState* state, uint32_t offset, uint32_t bytes, uint32_t* value) {
  if (bytes == 1) {
    uint8_t v;
    if (!CampaignU8At(state, offset, &v)) return 0;
    *value = v;
    return 1;
  }
  if (bytes == 2) {
    uint16_t v;
    if (!CampaignU16At(state, offset, &v)) return 0;
    *value = v;
    return 1;
  }
  return CampaignU32At(state, offset, value);
}

// The lists of a class whose counts the table names must stay within
// their slots.
int ListCountsFit(const CampaignScanState* state, uint32_t record, uint32_t entityClass) {
  for (size_t i = 0; i < kSaveReplacedFieldCount; ++i) {
    const SaveReplacedField& field = kSaveReplacedFields[i];
    if (field.entityClass != entityClass || field.kind != SaveFieldKind::EntityList) continue;
    uint32_t count;
    if (!ReadCount(state, record + field.countOffset, field.countBytes, &count) || count > field.repeat) return 0;
  }
  return 1;
}

int ShipBoats(CampaignScanState* state, uint32_t record) {
  uint32_t boats;
  if (!CampaignU32At(state, record + save_entity::kShipBoatCount, &boats)) return 0;
  if (Remaining(state) / save_entity::kBoatRowSize < boats) return 0;
  for (uint32_t i = 0; i < boats; ++i) {
    uint32_t boat;
    if (!CampaignTake(state, save_entity::kBoatRowSize, &boat) ||
        !CampaignTerminated(state, boat + save_entity::kBoatName, save_entity::kBoatNameSize))
      return 0;
  }
  return 1;
}

// A blob whose length is count items of the given size.
int SizedBlob(CampaignScanState* state, uint32_t record, uint32_t countOffset, uint32_t countBytes, uint32_t itemSize) {
  uint32_t count;
  uint32_t length;
  if (!ReadCount(state, record + countOffset, countBytes, &count) || !CampaignU32(state, &length)) return 0;
  // Mended: the reader sizes the buffer from the count, so a blob of
  // another length would be read past or left short.
  if (static_cast<uint64_t>(count) * itemSize != length) return 0;
  return CampaignSkip(state, length);
}

int MovieSlotNumber(const CampaignScanState* state, uint32_t offset, int32_t* value) {
  uint32_t raw;
  if (!CampaignU32At(state, offset, &raw)) return 0;
  *value = static_cast<int32_t>(raw);
  return CampaignMovieReference(*value);
}

int StoredReference(const CampaignScanState* state, const CampaignEntityIndices& indices, uint32_t offset,
                    bool noneAllowed) {
  uint32_t value;
  return CampaignU32At(state, offset, &value) &&
         CampaignEntityReference(indices, static_cast<int32_t>(value), noneAllowed);
}

int DockRecord(CampaignScanState* state, const CampaignEntityIndices& indices) {
  uint32_t start;
  if (!CampaignTake(state, save_dock::kLists, &start)) return 0;
  uint32_t officers, prisoners, passengers, records, boats;
  if (!CampaignU32At(state, start + save_dock::kOfficerCount, &officers) ||
      !CampaignU32At(state, start + save_dock::kPrisonerCount, &prisoners) ||
      !CampaignU32At(state, start + save_dock::kPassengerCount, &passengers) ||
      !CampaignU32At(state, start + save_dock::kRecordCount, &records) ||
      !CampaignU32At(state, start + save_dock::kRowingBoatCount, &boats))
    return 0;
  // Mended: the reader makes as many rowing-boat queue entries as this count.
  int32_t rowingBoats = static_cast<int32_t>(boats);
  if (rowingBoats < 0 || rowingBoats > save_dock::kRowingBoatLimit) return 0;
  uint64_t listed = static_cast<uint64_t>(officers) + prisoners + passengers + records;
  if (Remaining(state) / 4 < listed) return 0;
  for (uint64_t i = 0; i < listed; ++i) {
    uint32_t value;
    if (!CampaignU32(state, &value) || !CampaignEntityReference(indices, static_cast<int32_t>(value), false)) return 0;
  }
  return 1;
}

}  // namespace

int CampaignWorldNodeCount(uint32_t* count, HANDLE* handle) {
  char resolved[260];
  const char* path = AssetPackResolve(kWorldNodeFile, resolved, sizeof resolved) ? resolved : kWorldNodeFile;
  HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE || file == nullptr) return 0;
  uint32_t n = 0;
  bool stable = OsLockFileShared(FileHandleDescriptor(file)) == 0 && ReadWorldNodeCount(file, &n) &&
                (g_worldNodeCount == 0 || n == g_worldNodeCount);
  if (!stable) {
    CloseHandle(file);
    return 0;
  }
  *count = n;
  *handle = file;
  return 1;
}

int CampaignWorldNodeCountHolds(HANDLE handle, uint32_t count) {
  uint32_t n = 0;
  return handle != nullptr && ReadWorldNodeCount(handle, &n) && n == count;
}

int CampaignSnapshot(int descriptor, uint32_t length, char* path, uint32_t pathSize) {
  path[0] = 0;
  if (OsLockFileShared(descriptor) != 0) return -1;
  // Mended: a name made up first and opened later could be taken over
  // through a link in a shared temporary directory; the copy is created
  // with a name no one can guess and used only through its descriptor.
  int copy = OsCreateTemporaryFile("SLM", path, pathSize);
  int copied = copy >= 0 && CopyFrozen(descriptor, copy, length);
  OsUnlockFile(descriptor);
  if (copied) return copy;
  if (copy >= 0) {
    GameDescriptorClose(copy);
    unlink(path);
  }
  path[0] = 0;
  return -1;
}

int CampaignTake(CampaignScanState* state, uint32_t n, uint32_t* offset) {
  if (state->offset > state->length || state->length - state->offset < n) return 0;
  if (offset != nullptr) *offset = state->offset;
  state->offset += n;
  return 1;
}

int CampaignSkip(CampaignScanState* state, uint32_t n) { return CampaignTake(state, n, nullptr); }

int CampaignReadAt(const CampaignScanState* state, uint32_t offset, void* buffer, uint32_t size) {
  if (offset > state->length || state->length - offset < size) return 0;
  if (GameDescriptorSeek(state->descriptor, offset, 0) != offset) return 0;
  return GameDescriptorRead(state->descriptor, buffer, size) == static_cast<int>(size);
}

int CampaignU8At(const CampaignScanState* state, uint32_t offset, uint8_t* value) {
  return CampaignReadAt(state, offset, value, 1);
}

int CampaignU16At(const CampaignScanState* state, uint32_t offset, uint16_t* value) {
  uint8_t bytes[2];
  if (!CampaignReadAt(state, offset, bytes, 2)) return 0;
  *value = static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
  return 1;
}

int CampaignU32At(const CampaignScanState* state, uint32_t offset, uint32_t* value) {
  uint8_t bytes[4];
  if (!CampaignReadAt(state, offset, bytes, 4)) return 0;
  *value = LittleU32(bytes);
  return 1;
}

int CampaignU32(CampaignScanState* state, uint32_t* value) {
  uint32_t offset;
  return CampaignTake(state, 4, &offset) && CampaignU32At(state, offset, value);
}

int CampaignTag(CampaignScanState* state) {
  uint32_t offset;
  char tag[kSaveTagSize];
  return CampaignTake(state, kSaveTagSize, &offset) && CampaignReadAt(state, offset, tag, kSaveTagSize) &&
         memcmp(tag, g_saveChunkTag, kSaveTagSize) == 0;
}

int CampaignBlob(CampaignScanState* state, uint32_t limit) {
  uint32_t length;
  return CampaignU32(state, &length) && length <= limit && CampaignSkip(state, length);
}

int CampaignStringBlob(CampaignScanState* state) {
  uint32_t length;
  uint32_t offset;
  if (!CampaignU32(state, &length) || !CampaignTake(state, length, &offset)) return 0;
  return length == 0 || CampaignTerminated(state, offset, length);
}

int CampaignTerminated(const CampaignScanState* state, uint32_t offset, uint32_t length) {
  uint8_t piece[kTerminatorPiece];
  for (uint32_t done = 0; done < length;) {
    uint32_t size = length - done < kTerminatorPiece ? length - done : kTerminatorPiece;
    if (!CampaignReadAt(state, offset + done, piece, size)) return 0;
    if (memchr(piece, 0, size) != nullptr) return 1;
    done += size;
  }
  return 0;
}

int CampaignFixedBlob(CampaignScanState* state, uint32_t n, uint32_t* offset) {
  uint32_t length;
  return CampaignU32(state, &length) && length == n && CampaignTake(state, n, offset);
}

int CampaignRows(CampaignScanState* state, uint32_t count, uint32_t size) {
  if (size == 0 || Remaining(state) / size < count) return 0;
  return CampaignSkip(state, count * size);
}

int CampaignCallbackIndex(int32_t value) { return value >= -1 && value < static_cast<int32_t>(kCallbackSlots); }

int CampaignMovieReference(int32_t value) { return value >= -1 && value < kMovieSlots; }

int CampaignEntityReference(const CampaignEntityIndices& indices, int32_t value, bool noneAllowed) {
  if (noneAllowed && value == -1) return 1;
  uint32_t key = static_cast<uint32_t>(value);
  return indices.sorted != nullptr &&
         bsearch(&key, indices.sorted, indices.count, sizeof key, CampaignEntityIdOrder) != nullptr;
}

int CampaignEntityIdOrder(const void* a, const void* b) {
  uint32_t left = *static_cast<const uint32_t*>(a);
  uint32_t right = *static_cast<const uint32_t*>(b);
  return left < right ? -1 : left > right ? 1 : 0;
}

int CampaignEntity(CampaignScanState* state, uint32_t* saveIndex, uint32_t* rootChildren) {
  uint32_t size;
  uint32_t record;
  if (!CampaignU32(state, &size) || size < save_entity::kMinimumSize || size > save_entity::kMaximumSize ||
      !CampaignTake(state, size, &record))
    return 0;
  uint32_t entityClass, update, draw;
  if (!CampaignU32At(state, record + save_entity::kClass, &entityClass) || entityClass < 1 ||
      entityClass > kEntityClassCount || size != kCampaignEntitySizes[entityClass])
    return 0;
  if (!CampaignU32At(state, record + save_entity::kUpdateCallback, &update) ||
      !CampaignU32At(state, record + save_entity::kDrawCallback, &draw) ||
      !CampaignCallbackIndex(static_cast<int32_t>(update)) || !CampaignCallbackIndex(static_cast<int32_t>(draw)))
    return 0;
  if (!CampaignU32At(state, record + save_entity::kRootChildCount, rootChildren) ||
      !CampaignU32At(state, record + save_entity::kSaveIndex, saveIndex) || *saveIndex == 0xFFFFFFFFu)
    return 0;
  // Mended: a building's two-slot list is checked like the other lists.
  if (!ListCountsFit(state, record, entityClass)) return 0;
  switch (entityClass) {
    case kShipClass:
      return ShipBoats(state, record);
    case kUnitClass:
      return SizedBlob(state, record, save_entity::kUnitItemCount, 2, save_entity::kUnitItemSize);
    case kBuildingClass:
      for (const save_entity::BufferBlob& blob : save_entity::kBuildingBlobs)
        if (!SizedBlob(state, record, blob.countOffset, blob.countBytes, blob.itemSize)) return 0;
      return 1;
    default:
      return 1;
  }
}

int CampaignActions(CampaignScanState* state, uint32_t topLevelCount) {
  uint32_t remaining[save_action::kMaximumDepth];
  uint32_t depth = 1;
  remaining[0] = topLevelCount;
  while (depth > 0) {
    if (remaining[depth - 1] == 0) {
      --depth;
      continue;
    }
    uint32_t node, firstChild, children, callback;
    if (!CampaignTake(state, save_action::kRowSize, &node) ||
        !CampaignU32At(state, node + save_action::kFirstChild, &firstChild) ||
        !CampaignU32At(state, node + save_action::kChildCount, &children) ||
        !CampaignU32At(state, node + save_action::kCallback, &callback) ||
        !CampaignCallbackIndex(static_cast<int32_t>(callback)))
      return 0;
    --remaining[depth - 1];
    if (static_cast<int32_t>(firstChild) < 0 || children == 0) continue;
    if (depth + 1 >= save_action::kMaximumDepth || Remaining(state) / save_action::kRowSize < children) return 0;
    remaining[depth++] = children;
  }
  return 1;
}

int CampaignMessages(CampaignScanState* state, const CampaignEntityIndices& indices, uint32_t count) {
  for (uint32_t i = 0; i < count; ++i) {
    uint32_t message;
    if (!CampaignTake(state, save_message::kRowSize, &message) ||
        !CampaignTerminated(state, message + save_message::kText, save_message::kTextSize) ||
        !StoredReference(state, indices, message + save_message::kEntity, true))
      return 0;
  }
  return 1;
}

int CampaignMovieBlob(CampaignScanState* state) {
  uint32_t pool;
  if (!CampaignFixedBlob(state, save_movies::kSize, &pool)) return 0;
  int32_t next[save_movies::kSlots];
  for (uint32_t n = 0; n < save_movies::kSlots; ++n) {
    int32_t previous;
    if (!MovieSlotNumber(state, pool + save_movies::kSlotSize * n + save_movies::kNext, &next[n]) ||
        !MovieSlotNumber(state, pool + save_movies::kSlotSize * n + save_movies::kPrevious, &previous))
      return 0;
  }
  int32_t head, current;
  if (!MovieSlotNumber(state, pool + save_movies::kQueueHead, &head) ||
      !MovieSlotNumber(state, pool + save_movies::kCurrent, &current))
    return 0;
  auto pathEnds = [&](int32_t slot) {
    return CampaignTerminated(state, pool + save_movies::kSlotSize * slot + save_movies::kPath, save_movies::kPathSize);
  };
  if (current != -1 && !pathEnds(current)) return 0;
  // Mended: every queued movie's path is played later, not only the
  // current one's.
  uint32_t seen = 0;
  for (int32_t slot = head; slot != -1 && (seen & 1u << slot) == 0; slot = next[slot]) {
    seen |= 1u << slot;
    if (!pathEnds(slot)) return 0;
  }
  return 1;
}

int CampaignTail(CampaignScanState* state, const CampaignEntityIndices& indices) {
  if (!CampaignMovieBlob(state) || !CampaignTag(state)) return 0;
  state->section = "post-battle and trailing records";
  if (!CampaignSkip(state, kSaveTownAlarmsSize) || !CampaignTag(state) || !CampaignSkip(state, kSaveTownSceneSize) ||
      !CampaignTag(state))
    return 0;
  for (uint32_t i = 0; i < kSaveRememberedUnits; ++i) {
    uint32_t remembered;
    if (!CampaignU32(state, &remembered) || !CampaignEntityReference(indices, static_cast<int32_t>(remembered), true))
      return 0;
  }
  if (!CampaignSkip(state, kSaveBoatRowsAndCategory) || !CampaignTag(state)) return 0;
  if (!DockRecord(state, indices) || !CampaignTag(state)) return 0;
  if (!CampaignSkip(state, save_mission::kSize) || !CampaignTag(state) ||
      !CampaignFixedBlob(state, kSaveFrontPortSize, nullptr) || !CampaignTag(state) ||
      !CampaignSkip(state, kSaveSelectionSize) || !CampaignTag(state) ||
      !CampaignSkip(state, kSaveGovernorDialogueSize) || !CampaignTag(state) ||
      !CampaignFixedBlob(state, save_deploy::kSize, nullptr) || !CampaignTag(state) ||
      !CampaignSkip(state, save_flags::kRecords * save_flags::kRowSize) || !CampaignTag(state))
    return 0;
  uint32_t letters, repairs;
  return CampaignSkip(state, save_tail::kPrizeQuantitiesSize) && CampaignU32(state, &letters) &&
         CampaignRows(state, letters, save_tail::kLetterSize) && CampaignSkip(state, save_tail::kGiftChoicesSize) &&
         CampaignU32(state, &repairs) && CampaignRows(state, repairs, save_tail::kRepairSize);
}

int CampaignScanFile(CampaignScanState* state, uint32_t worldNodeCount) {
  state->section = "header";
  uint32_t header, player;
  char magic[4];
  uint32_t entities, messages, towns, treasures, letters;
  if (!CampaignTake(state, kSaveHeaderSize, &header) || !CampaignReadAt(state, header, magic, 4) ||
      memcmp(magic, kSaveMagic, 4) != 0 ||
      !CampaignU32At(state, header + offsetof(OriginalSaveHeader, entityCount), &entities) ||
      !CampaignU32At(state, header + offsetof(OriginalSaveHeader, battleMessageCount), &messages) ||
      !CampaignU32At(state, header + offsetof(OriginalSaveHeader, townCount), &towns) || towns != kSaveTownCount)
    return 0;
  if (!CampaignSkip(state, kSaveStartupDefaultsSize) || !CampaignTag(state) ||
      !CampaignTake(state, kSavePlayerRecordSize, &player) || !CampaignTag(state) ||
      !CampaignU32At(state, player + kSavePlayerTreasureCount, &treasures) ||
      !CampaignU32At(state, player + kSavePlayerLetterCount, &letters))
    return 0;

  state->section = "mission text and lists";
  if (!CampaignBlob(state, state->length)) return 0;
  for (uint32_t i = 1; i < kSaveMissionTextBlobs; ++i)
    if (!CampaignStringBlob(state)) return 0;
  uint32_t animations;
  if (!CampaignTag(state) || !CampaignRows(state, treasures, kSaveTreasureRowSize) || !CampaignTag(state) ||
      !CampaignRows(state, letters, kSaveLetterRowSize) || !CampaignTag(state) || !CampaignU32(state, &animations) ||
      !CampaignRows(state, animations, save_attached::kRowSize) || !CampaignTag(state))
    return 0;

  state->section = "entities and actions";
  if (Remaining(state) / kSmallestEntityRecord < entities || entities > kEntityLimit) return 0;
  EntityArrays arrays;
  size_t elements = entities > 0 ? entities : 1;
  arrays.indices = static_cast<uint32_t*>(malloc(elements * sizeof(uint32_t)));
  arrays.children = static_cast<uint32_t*>(malloc(elements * sizeof(uint32_t)));
  if (arrays.indices == nullptr || arrays.children == nullptr) return 0;
  for (uint32_t i = 0; i < entities; ++i)
    if (!CampaignEntity(state, &arrays.indices[i], &arrays.children[i])) return 0;
  qsort(arrays.indices, entities, sizeof(uint32_t), CampaignEntityIdOrder);
  for (uint32_t i = 1; i < entities; ++i)
    if (arrays.indices[i] == arrays.indices[i - 1]) return 0;
  const CampaignEntityIndices indices = {arrays.indices, entities};
  if (!StoredReference(state, indices, header + offsetof(OriginalSaveHeader, selectedEntity), true) ||
      !StoredReference(state, indices, player + kSavePlayerFlagship, true) || !CampaignTag(state))
    return 0;
  for (uint32_t i = 0; i < entities; ++i)
    if (!CampaignActions(state, arrays.children[i])) return 0;
  if (!CampaignTag(state)) return 0;

  state->section = "towns and campaign blocks";
  for (uint32_t town = 0; town < kSaveTownCount; ++town) {
    uint32_t record;
    uint16_t recruits;
    if (!CampaignTake(state, save_towns::kRecordSize, &record) ||
        !CampaignU16At(state, record + save_towns::kRecruitCount, &recruits) ||
        !CampaignRows(state, recruits, save_towns::kRecruitRowSize))
      return 0;
  }
  if (!CampaignSkip(state, save_towns::kGovernorRangeSize) || !CampaignTag(state) ||
      !CampaignFixedBlob(state, kSaveMapFilterSize, nullptr) || !CampaignTag(state))
    return 0;
  for (uint32_t i = 0; i < kSaveTownTempFiles; ++i)
    if (!CampaignBlob(state, state->length)) return 0;
  if (!CampaignTag(state) || !CampaignSkip(state, kSaveCameraSize) || !CampaignTag(state) ||
      !CampaignMessages(state, indices, messages) || !CampaignTag(state))
    return 0;

  state->section = "world nodes and tail";
  return CampaignRows(state, worldNodeCount, kSaveWorldNodeSize) && CampaignTag(state) && CampaignTail(state, indices);
}
