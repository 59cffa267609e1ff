// The load check of a slot file: a frozen copy of the file is scanned whole
// and replaces it under the reader's descriptor; every refusal names the
// section it reached, puts the descriptor back and leaves no copy behind.
#include <cstdlib>
#include <functional>

#include "campaign_load_fixture.h"
#include "runtime/file_wrappers.h"
#include "save/campaign_scan.h"

TEST_F(CampaignLoad, ASoundFileIsFrozenUnderTheReadersDescriptorUntilItsClose) {
  SlotFileSpec spec = SampleSlotCampaign(kNodes);
  for (bool trailing : {false, true}) {
    SCOPED_TRACE(trailing ? "extra bytes after block 26" : "exact");
    if (trailing) spec.trailing = {1, 2, 3};
    SlotFile file = WriteSlotFile(spec);
    int accepted = -1;
    int descriptor = Check(file.bytes, &accepted);
    ASSERT_EQ(accepted, 1) << (Log().empty() ? "" : Log()[0]);
    const CampaignSnapshotSlot* slot = SaveGuardSnapshotOf(descriptor);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->worldNodeCount, kNodes);
    EXPECT_EQ(CopiesLeft(), 1);
    EXPECT_EQ(SaveGuardCheckLoad(descriptor), 1) << "a frozen descriptor is accepted without a second copy";
    EXPECT_EQ(CopiesLeft(), 1);

    // The slot file changes; the reader still reads what was checked.
    Put(kSlot, std::vector<uint8_t>(file.bytes.size(), 0xEE));
    EXPECT_EQ(OriginalSeek(descriptor, 0, 1), 17);
    uint8_t magic[4];
    ASSERT_EQ(OriginalSeek(descriptor, 0, 0), 0);
    ASSERT_EQ(OriginalRead(descriptor, magic, 4), 4);
    EXPECT_EQ(memcmp(magic, "SAL5", 4), 0);
    EXPECT_EQ(OriginalClose(descriptor), 0);
    EXPECT_EQ(CopiesLeft(), 0);
    EXPECT_EQ(SaveGuardSnapshotOf(descriptor), nullptr);
  }
}

TEST_F(CampaignLoad, EachBrokenStructureIsRefusedInItsSection) {
  struct Case {
    const char* what;
    const char* section;
    std::function<void(SlotFileSpec&)> spoil;
    std::function<void(SlotFile&)> patch = nullptr;
  };
  auto entity = [](uint32_t c, int32_t index) {
    SlotEntity e;
    e.entityClass = c;
    e.saveIndex = index;
    return e;
  };
  const Case cases[] = {
      {"wrong magic", "header", [](SlotFileSpec& s) { s.header.magic = "SAL4"; }},
      {"town count 84", "header", [](SlotFileSpec& s) { s.townCount = 84; }},
      {"a block 1 tag", "header", [](SlotFileSpec&) {}, [](SlotFile& f) { f.PatchU8(2, -2, 'X'); }},
      {"a string blob without a NUL", "mission text and lists",
       [](SlotFileSpec& s) { s.missionTextUnterminated = true; }},
      {"treasure rows past the end", "mission text and lists",
       [](SlotFileSpec&) {}, [](SlotFile& f) { f.PatchU32(2, 704, 0x7FFFFFFF); }},
      {"two entities with one save index", "entities and actions",
       [](SlotFileSpec& s) { s.entities[4].saveIndex = 9; }},
      {"a tree 256 levels deep", "entities and actions",
       [](SlotFileSpec& s) { s.entities[4].actions = {SlotActionChain(256)}; }},
      {"update callback 112", "entities and actions", [](SlotFileSpec& s) { s.entities[0].updateCallback = 112; }},
      {"action callback 112", "entities and actions",
       [](SlotFileSpec& s) { s.entities[0].actions[0].callback = 112; }},
      {"a ship's nearby count 65", "entities and actions",
       [](SlotFileSpec& s) { s.entities[0].bytes = {{1486, 65}}; }},
      {"a boat name without a NUL", "entities and actions",
       [](SlotFileSpec& s) { s.entities[0].boatNameUnterminated = true; }},
      {"an effect's list count 33", "entities and actions",
       [](SlotFileSpec& s) { s.entities[1].words = {{292, 33}}; }},
      {"a unit's first count 7", "entities and actions",
       [](SlotFileSpec& s) { s.entities[2].bytes = {{608, 7}, {609, 4}}; }},
      {"a unit's second count 5", "entities and actions",
       [](SlotFileSpec& s) { s.entities[2].bytes = {{608, 6}, {609, 5}}; }},
      {"a unit's item blob of another length", "entities and actions",
       [](SlotFileSpec& s) { s.entities[2].unitBlobLength = 12; }},
      {"a building's fifth blob of another length", "entities and actions",
       [](SlotFileSpec& s) { s.entities[3].buildingBlobLength[4] = 0; }},
      {"a building's second blob of another length", "entities and actions",
       [](SlotFileSpec& s) { s.entities[3].buildingBlobLength[1] = 24; }},
      {"a building's count at 456 of 3", "entities and actions",
       [](SlotFileSpec& s) { s.entities[3].bytes = {{456, 3}}; }},
      {"a record size not its class's", "entities and actions",
       [=](SlotFileSpec& s) {
         s.entities.push_back(entity(9, 40));
         s.entities.back().recordSize = 160;
       }},
      {"class 8", "entities and actions",
       [=](SlotFileSpec& s) {
         s.entities.push_back(entity(8, 40));
         s.entities.back().recordSize = 172;
       }},
      {"a selected entity not stored", "entities and actions", [](SlotFileSpec& s) { s.selectedEntity = 4; }},
      {"a flagship not stored", "entities and actions", [](SlotFileSpec& s) { s.flagship = -2; }},
      {"an entity count of 100,001", "entities and actions", [](SlotFileSpec& s) { s.entityCount = 100001; }},
      {"a recruit count past the end", "towns and campaign blocks", [](SlotFileSpec&) {},
       [](SlotFile& f) { f.PatchU32(9, 320, 0xFFFF); }},
      {"a message naming an entity not stored", "towns and campaign blocks",
       [](SlotFileSpec& s) { s.messages[0].entity = 8; }},
      {"a message without a NUL", "towns and campaign blocks",
       [](SlotFileSpec& s) { s.messages[1].unterminated = true; }},
      {"a node count other than the world's", "world nodes and tail", [](SlotFileSpec& s) { s.worldNodes = 2; }},
      {"movie current 8", "world nodes and tail", [](SlotFileSpec& s) { s.movieCurrent = 8; }},
      {"a movie link -2", "world nodes and tail", [](SlotFileSpec& s) { s.movies[7].previous = -2; }},
      {"a queued movie path without a NUL", "world nodes and tail",
       [](SlotFileSpec& s) { s.movies[5].unterminated = true; }},
      {"a remembered unit not stored", "post-battle and trailing records",
       [](SlotFileSpec& s) { s.remembered[1] = 2; }},
      {"a dock participant of -1", "post-battle and trailing records",
       [](SlotFileSpec& s) { s.dockPassengers = {-1}; }},
      {"a rowing-boat count of 65", "post-battle and trailing records",
       [](SlotFileSpec& s) { s.dockRowingBoats = 65; }},
      {"a rowing-boat count of -1", "post-battle and trailing records",
       [](SlotFileSpec& s) { s.dockRowingBoats = -1; }},
      {"repairs past the end", "post-battle and trailing records", [](SlotFileSpec& s) { s.repairs = 0; },
       [](SlotFile& f) { f.bytes.resize(f.bytes.size() - 1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SlotFileSpec spec = SampleSlotCampaign(kNodes);
    c.spoil(spec);
    SlotFile file = WriteSlotFile(spec);
    if (c.patch) c.patch(file);
    ExpectRefused(file.bytes, Refusal(file, c.section));
  }
}

TEST_F(CampaignLoad, NodeFlagsStoredWhileNoWorldIsLoadedAreRefused) {
  g_worldNodeCount = 0;
  SlotFileSpec spec = SampleSlotCampaign(kNodes);
  SlotFile stored = WriteSlotFile(spec);
  ExpectRefused(stored.bytes, Refusal(stored, "world nodes and tail"));
  spec.worldNodes = 0;
  int accepted = -1;
  int descriptor = Check(WriteSlotFile(spec).bytes, &accepted);
  EXPECT_EQ(accepted, 1);
  EXPECT_EQ(SaveGuardSnapshotOf(descriptor)->worldNodeCount, 0u);
  OriginalClose(descriptor);
}

TEST_F(CampaignLoad, AShortFileOrAnUnstableNodeFileIsRefusedBeforeAnyCopy) {
  SlotFile file = WriteSlotFile(SampleSlotCampaign(kNodes));
  ExpectRefused(std::vector<uint8_t>(file.bytes.begin(), file.bytes.begin() + 5643), kShort);
  EXPECT_EQ(SaveGuardCheckLoad(-1), 0);

  std::vector<uint8_t> cut = NodeFile(kNodes);
  cut.pop_back();
  struct Case {
    const char* what;
    std::vector<uint8_t> nodeFile;
    uint32_t loaded;
  } cases[] = {
      {"65,537 nodes", WriteNavigationNodeFile({}, 65537), 0},
      {"a count other than the loaded world's", NodeFile(kNodes), kNodes + 1},
      {"cut short", cut, kNodes},
      {"another magic", WriteNavigationNodeFile(std::vector<NavigationNodeSpec>(kNodes), std::nullopt, "3DOM"),
       kNodes},
      {"zero nodes", WriteNavigationNodeFile({}), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Put("data/nr/main.nf", c.nodeFile);
    g_worldNodeCount = c.loaded;
    ExpectRefused(file.bytes, kStable);
  }
  unlink("data/nr/main.nf");
  ExpectRefused(file.bytes, kStable);
}

TEST_F(CampaignLoad, TheCursorNeverReadsPastTheLengthAndFindsANulAcrossPieces) {
  // 3,000 bytes of 'a' with a NUL at 2,500: past two 1,024-byte pieces.
  std::vector<uint8_t> bytes(3000, 'a');
  bytes[2500] = 0;
  Put("cursor.bin", bytes);
  int descriptor = OriginalOpen("cursor.bin", kOpenBinary);
  ASSERT_GE(descriptor, 0);
  CampaignScanState state = {descriptor, 3000, 0, "header"};
  EXPECT_EQ(CampaignTerminated(&state, 0, 3000), 1);
  EXPECT_EQ(CampaignTerminated(&state, 0, 2500), 0) << "the NUL lies just outside";
  EXPECT_EQ(CampaignTerminated(&state, 2600, 500), 0) << "no NUL after it, and none read past the end";
  EXPECT_EQ(CampaignTerminated(&state, 2990, 20), 0);

  struct Case {
    const char* what;
    uint32_t count;
    uint32_t size;
    int passes;
  } rows[] = {
      {"exactly the rest", 1000, 3, 1},
      {"one row too many", 1001, 3, 0},
      {"a row size of 0", 1, 0, 0},
      {"a count whose bytes wrap 32 bits", 0x80000001u, 2, 0},
      {"no rows", 0, 56, 1},
  };
  for (const Case& row : rows) {
    SCOPED_TRACE(row.what);
    state.offset = 0;
    EXPECT_EQ(CampaignRows(&state, row.count, row.size), row.passes);
    EXPECT_EQ(state.offset, row.passes ? row.count * row.size : 0u) << "a failed take leaves the offset";
  }

  uint32_t value = 0;
  state.offset = 2996;
  EXPECT_EQ(CampaignU32(&state, &value), 1);
  EXPECT_EQ(CampaignU32(&state, &value), 0) << "at the end";
  EXPECT_EQ(CampaignU32At(&state, 2997, &value), 0);
  EXPECT_EQ(CampaignU32At(&state, 0xFFFFFFFE, &value), 0);
  state.offset = 3001;
  EXPECT_EQ(CampaignSkip(&state, 0), 0) << "an offset past the length takes nothing";
  OriginalClose(descriptor);
}

TEST(CampaignScanValues, CallbackMovieAndEntityReferences) {
  struct Case {
    int32_t value;
    int callback;
    int movie;
  } cases[] = {{-2, 0, 0}, {-1, 1, 1}, {0, 1, 1}, {7, 1, 1}, {8, 1, 0}, {111, 1, 0}, {112, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(CampaignCallbackIndex(c.value), c.callback) << c.value;
    EXPECT_EQ(CampaignMovieReference(c.value), c.movie) << c.value;
  }
  // Indices sort as unsigned numbers: a negative index is the largest.
  uint32_t sorted[] = {0xFFFFFFF0u, 3, 0x80000000u, 9};
  qsort(sorted, 4, sizeof sorted[0], CampaignEntityIdOrder);
  EXPECT_EQ(sorted[0], 3u);
  EXPECT_EQ(sorted[3], 0xFFFFFFF0u);
  const CampaignEntityIndices indices = {sorted, 4};
  EXPECT_EQ(CampaignEntityReference(indices, -1, true), 1);
  EXPECT_EQ(CampaignEntityReference(indices, -1, false), 0);
  EXPECT_EQ(CampaignEntityReference(indices, 9, false), 1);
  EXPECT_EQ(CampaignEntityReference(indices, -16, false), 1);
  EXPECT_EQ(CampaignEntityReference(indices, 4, true), 0);
  EXPECT_EQ(CampaignEntityReference({nullptr, 0}, 0, false), 0);
}

TEST_F(CampaignLoad, TheNodeCountIsReadAgainThroughTheHeldHandle) {
  uint32_t count = 0;
  HANDLE handle = nullptr;
  ASSERT_EQ(CampaignWorldNodeCount(&count, &handle), 1);
  EXPECT_EQ(count, kNodes);
  EXPECT_EQ(CampaignWorldNodeCountHolds(handle, kNodes), 1);
  EXPECT_EQ(CampaignWorldNodeCountHolds(handle, kNodes), 1) << "read again from the start";
  Put("data/nr/main.nf", NodeFile(kNodes + 1));  // the same file, rewritten
  EXPECT_EQ(CampaignWorldNodeCountHolds(handle, kNodes), 0);
  CloseHandle(handle);
}
