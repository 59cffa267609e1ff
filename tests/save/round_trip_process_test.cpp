// A campaign saved, loaded and saved again: the second file equals the
// first outside the bytes a load rebuilds, and the loaded entities hold
// their references, fleets, boats, action trees, rings and attached
// animations. A refused load changes nothing.
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "app/image_tables.h"
#include "campaign_load_fixture.h"
#include "fixtures/slot_file_writer.h"
#include "entity/action_tree.h"
#include "entity/entity.h"
#include "gfx/attached_animation.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "platform/message_box.h"
#include "runtime/arena.h"
#include "runtime/image.h"
#include "runtime/image_vars.h"
#include "save/image_vars.h"
#include "save/letter_history.h"
#include "save/save_blocks.h"
#include "save/save_reader.h"
#include "save/save_writer.h"
#include "save/saved_game.h"
#include "save/saved_game_format.h"
#include "save_file_walk.h"
#include "save_scenario.h"
#include "screens/battle/battle_ticker.h"
#include "screens/battle/image_vars.h"
#include "shell/image_vars.h"
#include "shell/movie_queue.h"
#include "shell/view.h"
#include "ships/ship.h"
#include "ships/ship_boats.h"
#include "world/image_vars.h"
#include "world/post_battle_record.h"

namespace {

// Stand-ins for the screens' blocks: their bytes as they were given.
uint8_t g_mapBlock[kSaveMapFilterSize];
uint8_t g_flagBlock[save_flags::kRecords * save_flags::kRowSize];
template <uint8_t* Block, uint32_t Size>
void SaveStandIn(uint8_t* out) {
  memcpy(out, Block, Size);
}
template <uint8_t* Block, uint32_t Size>
int RestoreStandIn(const uint8_t* in, uint32_t length) {
  if (length < Size) return 0;
  memcpy(Block, in, Size);
  return 1;
}

// The flags' stand-in holds no bundle: as the sea screen's restore does
// without one, a restored flag has no animation.
int RestoreFlagStandIn(const uint8_t* in, uint32_t length) {
  if (!RestoreStandIn<g_flagBlock, sizeof g_flagBlock>(in, length)) return 0;
  for (uint32_t r = 0; r < save_flags::kRecords; ++r)
    memset(g_flagBlock + r * save_flags::kRowSize + save_flags::kAnimation, 0, 8);
  return 1;
}

uint32_t g_enteredView = 0;
template <uint32_t Id>
void EnterView(void*) {
  g_enteredView = Id;
}

int g_boxes = 0;
std::string g_boxText;
int CountBox(const SDL_MessageBoxData* box, int* chosen) {
  ++g_boxes;
  g_boxText = box->message;
  *chosen = 1;
  return 0;
}

// A load re-creates each carried boat at the front of its ship's chain, so
// the boats of a file saved after a load stand in the reverse order.
std::vector<uint8_t> BoatsReversed(std::vector<uint8_t> bytes) {
  Walk walk = WalkFile(bytes);
  for (size_t record : walk.records) {
    if (U32(bytes, record) != kShipClass) continue;
    uint32_t boats = U32(bytes, record + save_entity::kShipBoatCount);
    size_t rows = record + kCampaignEntitySizes[kShipClass];
    for (uint32_t i = 0; i < boats / 2; ++i)
      std::swap_ranges(bytes.begin() + rows + i * save_entity::kBoatRowSize,
                       bytes.begin() + rows + (i + 1) * save_entity::kBoatRowSize,
                       bytes.begin() + rows + (boats - 1 - i) * save_entity::kBoatRowSize);
  }
  return bytes;
}

OriginalEntity* BySaveIndex(uint32_t index) {
  std::pair<uint32_t, OriginalEntity*> want{index, nullptr};
  ForEachOriginalSavedEntity(
      [](OriginalEntity* entity, void* context) {
        auto* want = static_cast<std::pair<uint32_t, OriginalEntity*>*>(context);
        if (EntityExtension(entity)->saveIndex == want->first) want->second = entity;
      },
      &want);
  return want.second;
}

class RoundTrip : public CampaignLoad {
 protected:
  void SetUp() override {
    CampaignLoad::SetUp();
    char message[256];
    ASSERT_EQ(GlobalsImageInitialize(message, sizeof message), 1) << message;
    ResetOriginalSaveBlockTable();
    RegisterOriginalSaveBlock(SaveBlockMapFilters,
                              {kSaveMapFilterSize, true, SaveStandIn<g_mapBlock, kSaveMapFilterSize>,
                               RestoreStandIn<g_mapBlock, kSaveMapFilterSize>});
    RegisterOriginalSaveBlock(SaveBlockMovieQueue, {kMovieBlockSize, true, PackOriginalMovieBlock,
                                                    [](const uint8_t* in, uint32_t length) {
                                                      return UnpackOriginalMovieBlock(in, length);
                                                    }});
    RegisterOriginalSaveBlock(SaveBlockSailingFlags,
                              {sizeof g_flagBlock, false, SaveStandIn<g_flagBlock, sizeof g_flagBlock>,
                               RestoreFlagStandIn});
    RegisterOriginalView(kViewCaribbeanMap, EnterView<kViewCaribbeanMap>);
    RegisterOriginalView(kViewSailing, EnterView<kViewSailing>);
    RegisterOriginalView(kViewFrontPort, EnterView<kViewFrontPort>);
    MessageBoxSetShowForTest(CountBox);
    ReleaseAllOriginalEntities();
    ClearOriginalLetterHistory();
    mkdir("data/temp", 0755);
    savedNodes_ = g_worldNodes;
    for (uint32_t i = 0; i < kNodes; ++i) nodes_[i].flags = static_cast<uint16_t>(0x100 + i);
    g_worldNodes = nodes_;
    g_enteredView = 0;
    g_boxes = 0;
  }
  void TearDown() override {
    ReleaseAllOriginalAttachedAnimations();
    ReleaseAllOriginalEntities();
    ReleaseSavedPlayerLists();
    ReleaseScenarioRepairSelections();
    ClearOriginalLetterHistory();
    auto* slots = reinterpret_cast<uint32_t*>(&g_missionEntity) + 1;
    for (uint32_t i = 0; i < kSaveMissionTextBlobs; ++i) {
      OriginalFree(EntityFromLink<void>(slots[i]));
      slots[i] = 0;
    }
    memset(g_nearbyBattleShips, 0, sizeof g_nearbyBattleShips);
    g_rememberedUnit = nullptr;
    g_primaryShip = 0;
    MessageBoxSetShowForTest(nullptr);
    for (uint32_t id : {kViewCaribbeanMap, kViewSailing, kViewFrontPort}) RegisterOriginalView(id, nullptr);
    ResetOriginalSaveBlockTable();
    g_worldNodes = savedNodes_;
    CampaignLoad::TearDown();
  }
  std::vector<uint8_t> Save(const char* path = kSlot) {
    return SaveAndRead(path, "A career", "At sea");
  }
  // The campaign as a save of it shows it, the header left out.
  std::vector<uint8_t> State() { return Masked(Save("SavedGames/06.sav"), true); }

  OriginalNavigationNode nodes_[kNodes] = {};
  OriginalNavigationNode* savedNodes_ = nullptr;
};

TEST_F(RoundTrip, AScenarioLoadsBackAndSavesTheSameBytes) {
  SaveScenario scenario;
  ASSERT_NO_FATAL_FAILURE(BuildSaveScenario(&scenario));
  ASSERT_NE(CreateOriginalShipLinkedRecord(scenario.first), nullptr);
  NameOriginalShipBoat(static_cast<OriginalShipLinkedRecord*>(scenario.leader->boatChain));
  strcpy(static_cast<OriginalShipLinkedRecord*>(scenario.leader->boatChain)->name, "Second boat");
  memset(g_mapBlock, 0x3C, sizeof g_mapBlock);
  Put("data/temp/3.nrh", {9, 8, 7});
  g_savedViewMode = kViewSailing;
  const std::vector<uint8_t> first = Save();
  const uint32_t leaderLoad = scenario.leader->loadTotal;
  const uint32_t members = EntityLink(scenario.leader->fleetLeader);

  // The running game changes before the load replaces it.
  Put("data/temp/3.nrh", {1});
  Put("data/temp/5.nrh", {2, 2});
  memset(g_mapBlock, 0, sizeof g_mapBlock);
  ASSERT_EQ(RestoreOriginalSavedGame(kSlot), 1) << (Log().empty() ? "" : Log().back());
  EXPECT_EQ(g_boxes, 0);
  EXPECT_EQ(g_enteredView, kViewSailing);
  EXPECT_EQ(g_presentationFlags & kPresentationRestoring, 0u);

  // Ring order: leader 0, first 1, second 2, scenery 3 (not stored), unit 4,
  // building 5, dormant 6 on the inactive ring.
  auto* leader = reinterpret_cast<OriginalShip*>(BySaveIndex(0));
  auto* follower = reinterpret_cast<OriginalShip*>(BySaveIndex(1));
  OriginalEntity* unit = BySaveIndex(4);
  OriginalEntity* dormant = BySaveIndex(6);
  ASSERT_NE(leader, nullptr);
  ASSERT_NE(follower, nullptr);
  ASSERT_NE(unit, nullptr);
  ASSERT_NE(dormant, nullptr);
  EXPECT_EQ(og_alias_g_activeEntityCount, 5u) << "class 8 is not stored; one entity is inactive";
  EXPECT_EQ(og_alias_g_inactiveEntityCount, 1u);
  EXPECT_NE(dormant->flags & kEntityInactive, 0u);
  EXPECT_EQ(g_primaryShip, EntityLink(leader));
  EXPECT_EQ(EntityLink(leader->fleetLeader), members) << "the leader keeps its member count";
  EXPECT_EQ(follower->fleetLeader, leader);
  EXPECT_EQ(leader->fleetNext, follower);
  // Boats come back in the reverse of their stored order, with their names;
  // the ship's load counts them once.
  auto* boat = static_cast<OriginalShipLinkedRecord*>(leader->boatChain);
  ASSERT_NE(boat, nullptr);
  ASSERT_NE(boat->next, nullptr);
  EXPECT_STREQ(boat->next->name, "Second boat");
  EXPECT_EQ(leader->boatCount, 2u);
  EXPECT_EQ(leader->loadTotal, leaderLoad);
  // The three levels of actions with the unit as the deepest's parameter,
  // and the root's current node among them.
  auto* top = static_cast<OriginalEntityActionNode*>(leader->header.actionRoot.firstChild);
  ASSERT_NE(top, nullptr);
  auto* middle = static_cast<OriginalEntityActionNode*>(top->firstChild);
  ASSERT_NE(middle, nullptr);
  auto* deepest = static_cast<OriginalEntityActionNode*>(middle->firstChild);
  ASSERT_NE(deepest, nullptr);
  EXPECT_EQ(*OriginalActionParameter(deepest, 0), EntityLink(unit));
  EXPECT_EQ(leader->header.actionRoot.current, deepest);
  EXPECT_EQ(leader->header.updateCallback, nullptr) << "a callback outside the table";
  // The attached animations on their slots, pointing back at them.
  auto* mast = static_cast<OriginalAttachedAnimation*>(leader->mastGroups[0].attachments[0]);
  auto* side = static_cast<OriginalAttachedAnimation*>(leader->sideGroups[0].attachments[0]);
  ASSERT_NE(mast, nullptr);
  ASSERT_NE(side, nullptr);
  EXPECT_EQ(mast->ownerSlot, &leader->mastGroups[0].attachments[0]);
  EXPECT_EQ(side->ownerSlot, &leader->sideGroups[0].attachments[0]);
  EXPECT_EQ(g_activeAnimationCount, 2);
  // The unit's items, the released remembered unit, the lists.
  auto* items = EntityFromLink<uint8_t>(reinterpret_cast<OriginalUnit*>(unit)->pathBuffer);
  ASSERT_NE(items, nullptr);
  EXPECT_EQ(items[35], 0x5A);
  EXPECT_EQ(g_rememberedUnit, nullptr);
  EXPECT_EQ(og_block_g_primaryShip.buriedTreasureCount, 2u);
  EXPECT_EQ(og_block_g_primaryShip.letterHistoryCount, 3u);
  EXPECT_EQ(g_letterRecordCount, 2u);
  EXPECT_EQ(g_nearbyBattleShips[0], EntityLink(follower));
  // The scratch files as saved: rewritten, and deleted when stored empty.
  FILE* file = fopen("data/temp/3.nrh", "rb");
  ASSERT_NE(file, nullptr);
  uint8_t got[4] = {};
  EXPECT_EQ(fread(got, 1, sizeof got, file), 3u);
  fclose(file);
  EXPECT_EQ(got[0], 9);
  EXPECT_NE(access("data/temp/5.nrh", F_OK), 0);
  EXPECT_EQ(g_mapBlock[0], 0x3C);

  // Saved again after the load, and that file loaded and saved once more:
  // the same bytes outside the rebuilt ones, the boats' order aside. (The
  // first file's class-8 entity is not stored, so its numbers have a gap
  // the later files do not.)
  const std::vector<uint8_t> second = Save();
  ASSERT_EQ(RestoreOriginalSavedGame(kSlot), 1);
  const std::vector<uint8_t> third = Save();
  ASSERT_EQ(third.size(), second.size());
  std::vector<uint8_t> a = Masked(second, false), b = Masked(BoatsReversed(third), false);
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) {
      ADD_FAILURE() << "first difference at " << i << " of " << a.size();
      break;
    }
  EXPECT_EQ(Masked(first, true).size(), a.size() - kSaveHeaderSize);
}

// Every save the game writes loads: in a battle whose ticker names a sunk
// ship and whose dock record holds a released participant, the file passes
// the check and the ticker comes back, the sunk ship's message without it.
TEST_F(RoundTrip, ABattleWithASunkShipOnItsTickerLoads) {
  RegisterOriginalBattleMessageSaveForm();
  RegisterOriginalView(kViewBattle, EnterView<kViewBattle>);
  g_activeViewId = g_savedViewMode = kViewBattle;
  OriginalShip* ship = CreateOriginalShip(2, kAllegiancePlayer);
  OriginalShip* sunk = CreateOriginalShip(3, 1);
  ASSERT_NE(ship, nullptr);
  ASSERT_NE(sunk, nullptr);
  ASSERT_NE(AppendOriginalBattleMessage("The Swift fires.", &ship->header), nullptr);
  ASSERT_NE(AppendOriginalBattleMessage("The Heron is sinking.", &sunk->header), nullptr);
  OriginalPostBattleRecord& dock = og_pack_g_dockBattleRecord.record;
  auto* prisoner = reinterpret_cast<OriginalUnit*>(AllocateOriginalEntityByClass(kUnitClass));
  ASSERT_NE(prisoner, nullptr);
  prisoner->unitType = 12;
  RecordOriginalPostBattleEntityOutcome(&dock, prisoner);
  ReleaseOriginalEntity(&sunk->header);
  ReleaseOriginalEntity(&prisoner->header);
  Save();

  ReleaseAllOriginalBattleMessages();
  ASSERT_EQ(RestoreOriginalSavedGame(kSlot), 1) << (Log().empty() ? "" : Log().back());
  EXPECT_EQ(g_enteredView, kViewBattle);
  ASSERT_EQ(g_battleMessageCount, 2u);
  OriginalBattleMessageRecord* first = g_battleMessageHead;
  auto* second = static_cast<OriginalBattleMessageRecord*>(first->next);
  EXPECT_STREQ(reinterpret_cast<const char*>(first->text), "The Swift fires.");
  EXPECT_EQ(first->entity, og_alias_g_activeEntityHead) << "the one ship stored";
  EXPECT_STREQ(reinterpret_cast<const char*>(second->text), "The Heron is sinking.");
  EXPECT_EQ(second->entity, nullptr);
  EXPECT_EQ(og_alias_g_activeEntityCount, 1u);
  ReleaseAllOriginalBattleMessages();
  OriginalFunction0041f990(&dock);
  RegisterOriginalView(kViewBattle, nullptr);
  ResetOriginalSaveBlockTable();
}

// A movie that was playing starts again from its beginning, in front of
// the movies that waited behind it.
TEST_F(RoundTrip, APlayingMovieStartsAgainAheadOfTheQueue) {
  ResetOriginalMovieRequests(1);
  g_presentationFlags &= ~kPresentationNoAdviserMovies;
  for (const char* path : {"gfx/ad/first.smk", "gfx/ad/second.smk", "gfx/ad/third.smk"})
    RequestOriginalQueuedMovie(path, 0, 0, nullptr, 0);
  {
    AdviserMovieLock lock;
    OriginalMovieRequest* playing = g_movieQueueHead;
    ASSERT_NE(playing, nullptr);
    UnlinkOriginalMovieRequest(playing);
    g_currentMovie = playing;
  }
  Save();
  ResetOriginalMovieRequests(1);
  ASSERT_EQ(RestoreOriginalSavedGame(kSlot), 1);
  std::vector<std::string> queued;
  {
    AdviserMovieLock lock;
    EXPECT_EQ(g_currentMovie, nullptr);
    for (OriginalMovieRequest* r = g_movieQueueHead; r != nullptr && queued.size() < 8;
         r = static_cast<OriginalMovieRequest*>(r->next))
      queued.push_back(reinterpret_cast<const char*>(r->path));
  }
  EXPECT_EQ(queued, (std::vector<std::string>{"gfx/ad/first.smk", "gfx/ad/second.smk", "gfx/ad/third.smk"}));
  ResetOriginalMovieRequests(1);
}

// Fields a record stores as nothing hold nothing after a load, whatever a
// file put there: a building's animation slots, a town object's texts, an
// action root's parent link. Releasing the loaded entities follows none.
TEST_F(RoundTrip, WhatARecordStoresAsNothingIsClearedWhateverTheFileHolds) {
  SlotFileSpec spec;
  spec.worldNodes = kNodes;
  SlotEntity building, object, plain;
  building.entityClass = kBuildingClass;
  building.saveIndex = 0;
  building.words = {{352, 0x13572468u}, {380, 0x2468ACE0u}};
  object.entityClass = kTownObjectClass;
  object.saveIndex = 1;
  object.words = {{160, 0x11112222u}, {196, 0x33334444u}};
  plain.entityClass = 5;
  plain.saveIndex = 2;
  plain.words = {{68, 0xFFFFFFFFu}, {60, 0x55556666u}};
  spec.entities = {building, object, plain};
  Put(kSlot, WriteSlotFile(spec).bytes);
  ASSERT_EQ(RestoreOriginalSavedGame(kSlot), 1) << (Log().empty() ? "" : Log().back());
  auto* loadedBuilding = reinterpret_cast<OriginalBuilding*>(BySaveIndex(0));
  auto* loadedObject = reinterpret_cast<OriginalClass7Entity*>(BySaveIndex(1));
  OriginalEntity* loadedPlain = BySaveIndex(2);
  ASSERT_NE(loadedBuilding, nullptr);
  ASSERT_NE(loadedObject, nullptr);
  ASSERT_NE(loadedPlain, nullptr);
  for (void* slot : loadedBuilding->celAnimations) EXPECT_EQ(slot, nullptr);
  EXPECT_EQ(loadedObject->name, nullptr);
  for (void* text : loadedObject->texts) EXPECT_EQ(text, nullptr);
  EXPECT_EQ(loadedPlain->actionRoot.parent, nullptr);
  EXPECT_EQ(loadedPlain->actionRoot.siblingNext, nullptr);
  ReleaseAllOriginalEntities();
}

// The views a load enters: the map for the log book and any view without a
// case of its own.
TEST_F(RoundTrip, AViewWithoutACaseEntersTheMap) {
  struct Case {
    uint32_t saved, entered;
  } cases[] = {{kViewCaribbeanMap, kViewCaribbeanMap}, {kViewFrontPort, kViewFrontPort}, {0x10, kViewCaribbeanMap},
               {0x100, kViewCaribbeanMap},             {0x200, kViewCaribbeanMap}};
  for (const Case& c : cases) {
    g_savedViewMode = c.saved;
    Save();
    g_enteredView = 0;
    ASSERT_EQ(RestoreOriginalSavedGame(kSlot), 1) << c.saved;
    EXPECT_EQ(g_activeViewId, c.entered) << c.saved;
    EXPECT_EQ(g_enteredView, c.entered) << c.saved;
  }
}

// A refused load: the message box with the loader's text and the path, the
// log line, and the campaign exactly as it was.
TEST_F(RoundTrip, ARefusedLoadChangesNothing) {
  SaveScenario scenario;
  ASSERT_NO_FATAL_FAILURE(BuildSaveScenario(&scenario));
  std::vector<uint8_t> good = Save();
  std::vector<uint8_t> bad_tag = good;
  bad_tag[kSaveHeaderSize + kSaveStartupDefaultsSize] = 'X';
  std::vector<uint8_t> short_file(good.begin(), good.begin() + 1000);
  std::vector<uint8_t> foreign = good;
  memcpy(foreign.data(), "XYZ5", 4);
  std::vector<uint8_t> truncated(good.begin(), good.end() - 3);
  struct Case {
    const char* what;
    const char* path;
    const std::vector<uint8_t>* bytes;
    const char* text;
  } cases[] = {{"no such file", "SavedGames/05.sav", nullptr, "Cannot open the saved game:"},
               {"a damaged tag", kSlot, &bad_tag, "Invalid Identifier in save file:"},
               {"a short file", kSlot, &short_file, "Invalid Identifier in save file:"},
               {"another magic", kSlot, &foreign, "Invalid Identifier in save file:"},
               {"a file cut short", kSlot, &truncated, "Invalid Identifier in save file:"}};
  const std::vector<uint8_t> before = State();
  const uint32_t view = g_activeViewId = kViewSailing;
  for (const Case& c : cases) {
    if (c.bytes != nullptr) Put(c.path, *c.bytes);
    g_boxes = 0;
    unlink((root_ + "/test.log").c_str());
    EXPECT_EQ(RestoreOriginalSavedGame(c.path), 0) << c.what;
    EXPECT_EQ(g_boxes, 1) << c.what;
    EXPECT_EQ(g_boxText, std::string(c.text) + "\n" + c.path) << c.what;
    EXPECT_TRUE(HasLineStartingWith(Log(), std::string("load: ") + c.text + " '" + c.path + "'")) << c.what;
    EXPECT_EQ(g_activeViewId, view) << c.what;
    EXPECT_EQ(g_enteredView, 0u) << c.what;
    EXPECT_TRUE(State() == before) << c.what;
  }
  ReleaseSaveScenario(&scenario);
}

// Never half-loaded: when the heap has no room for the stored entities the
// load is refused before the running game is torn down.
TEST_F(RoundTrip, NoRoomForTheStoredEntitiesRefusesTheLoadBeforeAnythingGoes) {
  SaveScenario scenario;
  ASSERT_NO_FATAL_FAILURE(BuildSaveScenario(&scenario));
  Save();
  const std::vector<uint8_t> before = State();
  EntityBlockAllocator allocator = g_entityBlockAllocator;
  g_entityBlockAllocator = [](uint32_t) -> void* { return nullptr; };
  EXPECT_EQ(RestoreOriginalSavedGame(kSlot), 0);
  g_entityBlockAllocator = allocator;
  EXPECT_TRUE(HasLineStartingWith(Log(), "load: no memory for the 6 stored entities of 'SavedGames/02.sav'"));
  EXPECT_EQ(g_boxes, 1);
  EXPECT_EQ(g_enteredView, 0u);
  EXPECT_TRUE(State() == before);
  ReleaseSaveScenario(&scenario);
}

}  // namespace
