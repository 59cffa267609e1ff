// The saved-game writer over the running game's state: the file it writes
// passes the load check, and its fields read back as the format stores
// them. The written file is walked block by block here (not by the
// scanner), so each check names the block and offset it reads.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstring>
#include <functional>

#include "app/image_tables.h"
#include "campaign_load_fixture.h"
#include "entity/action_tree.h"
#include "entity/callback_table.h"
#include "entity/entity.h"
#include "gfx/animation_bundle.h"
#include "gfx/attached_animation.h"
#include "gfx/image_vars.h"
#include "runtime/arena.h"
#include "runtime/image_vars.h"
#include "save/image_vars.h"
#include "save/letter_history.h"
#include "save/save_blocks.h"
#include "save/save_writer.h"
#include "save/saved_game_format.h"
#include "save_file_walk.h"
#include "save_scenario.h"
#include "gfx/presentation_flags.h"
#include "screens/battle/battle_ticker.h"
#include "screens/battle/image_vars.h"
#include "shell/image_vars.h"
#include "screens/sea/caribbean_map_state.h"
#include "screens/sea/sailing_flags.h"
#include "shell/movie_queue.h"
#include "ships/ship.h"
#include "ships/ship_boats.h"
#include "world/buried_treasure.h"
#include "world/image_vars.h"
#include "world/letters_of_marque.h"

namespace {

int Refuse(const uint8_t*, uint32_t) { return 0; }

class SaveWriter : public CampaignLoad {
 protected:
  void SetUp() override {
    CampaignLoad::SetUp();
    char message[256];
    ASSERT_EQ(GlobalsImageInitialize(message, sizeof message), 1) << message;
    ResetOriginalSaveBlockTable();
    RegisterOriginalSaveBlock(SaveBlockMapFilters, {kMapStateBlockSize, true, SaveOriginalCaribbeanMapState, Refuse});
    RegisterOriginalSaveBlock(SaveBlockMovieQueue, {kMovieBlockSize, true, PackOriginalMovieBlock, Refuse});
    RegisterOriginalSaveBlock(SaveBlockSailingFlags,
                              {kSailingFlagBlockSize, false, SaveOriginalSailingFlagRecords, Refuse});
    ReleaseAllOriginalEntities();
    ClearOriginalLetterHistory();
    mkdir("data/temp", 0755);
    savedNodes_ = g_worldNodes;
    for (uint32_t i = 0; i < kNodes; ++i) nodes_[i].flags = static_cast<uint16_t>(0x100 + i);
    g_worldNodes = nodes_;
  }
  void TearDown() override {
    ReleaseAllOriginalEntities();
    g_primaryShip = 0;
    ClearOriginalLetterHistory();
    ResetOriginalSaveBlockTable();
    g_worldNodes = savedNodes_;
    CampaignLoad::TearDown();
  }
  std::vector<uint8_t> Save(const char* name = "A career", const char* description = "At sea") {
    return SaveAndRead(kSlot, name, description);
  }
  void ExpectAccepted(const std::vector<uint8_t>& bytes) {
    int accepted = -1;
    int descriptor = Check(bytes, &accepted);
    EXPECT_EQ(accepted, 1) << (Log().empty() ? "" : Log().back());
    OriginalClose(descriptor);
  }
  OriginalNavigationNode nodes_[kNodes] = {};
  OriginalNavigationNode* savedNodes_ = nullptr;
};

TEST_F(SaveWriter, EmptyRingsGiveNoEntitiesAndEveryBlockWithItsTag) {
  std::vector<uint8_t> bytes = Save();
  Walk walk = WalkFile(bytes);
  EXPECT_TRUE(walk.tagsOk);
  EXPECT_EQ(walk.block[kSaveBlockCount + 1], bytes.size()) << "no trailer after block 26";
  EXPECT_EQ(memcmp(bytes.data(), "SAL5", 4), 0);
  EXPECT_EQ(U32(bytes, offsetof(OriginalSaveHeader, entityCount)), 0u);
  EXPECT_EQ(U32(bytes, offsetof(OriginalSaveHeader, townCount)), 85u);
  EXPECT_EQ(walk.block[8] - walk.block[7], kSaveTagSize) << "block 7 empty";
  EXPECT_EQ(walk.block[9] - walk.block[8], kSaveTagSize) << "block 8 empty";
  ExpectAccepted(bytes);
}

TEST_F(SaveWriter, NameAndDescriptionAreCutToTheirFieldsWithANulAndZeroPadding) {
  const std::string longName(80, 'n'), longText(200, 'd');
  struct Case {
    std::string name, description;
  } cases[] = {{"Tortuga run", "May 1660"}, {longName, longText}, {"", ""}};
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes = Save(c.name.c_str(), c.description.c_str());
    ASSERT_GE(bytes.size(), kSaveHeaderSize);
    std::string name(reinterpret_cast<const char*>(bytes.data() + 4), 64);
    std::string text(reinterpret_cast<const char*>(bytes.data() + 68), 128);
    std::string wantName = c.name.substr(0, 63), wantText = c.description.substr(0, 127);
    EXPECT_EQ(name, wantName + std::string(64 - wantName.size(), '\0'));
    EXPECT_EQ(text, wantText + std::string(128 - wantText.size(), '\0'));
  }
}

// The scenario of save_scenario.h.
TEST_F(SaveWriter, AScenarioStoresReferencesAsIndicesAndPassesTheLoadCheck) {
  SaveScenario scenario;
  ASSERT_NO_FATAL_FAILURE(BuildSaveScenario(&scenario));
  OriginalShip* leader = scenario.leader;
  std::vector<uint8_t> bytes = Save();
  ExpectAccepted(bytes);
  Walk walk = WalkFile(bytes);
  ASSERT_TRUE(walk.tagsOk);
  ASSERT_EQ(walk.block[kSaveBlockCount + 1], bytes.size());
  ASSERT_EQ(walk.records.size(), 6u) << "class 8 is not written";
  ASSERT_EQ(walk.nodes.size(), 3u) << "the leader's three levels";

  // Ring order: leader 0, first 1, second 2, scenery 3 (not stored), unit 4,
  // building 5, then the inactive entity 6.
  const size_t leaderRecord = walk.records[0], unitRecord = walk.records[3];
  struct Field {
    const char* what;
    uint32_t expected;
    size_t at;
  } fields[] = {
      {"header entity count, class 8 not counted", 6, offsetof(OriginalSaveHeader, entityCount)},
      {"flagship index at block 2 offset 0", 0, walk.block[2]},
      {"treasure list head", 0, walk.block[2] + 700},
      {"letter list head", 0, walk.block[2] + 712},
      {"mission counters", 0, walk.block[2] + 156},
      {"", 0, walk.block[2] + 160},
      {"", 0, walk.block[2] + 164},
      {"leader's own index", 0, leaderRecord + save_entity::kSaveIndex},
      {"the unit's index past the class-8 gap", 4, unitRecord + save_entity::kSaveIndex},
      {"the inactive entity continues the numbers", 6, walk.records[5] + save_entity::kSaveIndex},
      {"the leader's member count, as in memory", EntityLink(leader->fleetLeader), leaderRecord + 1032},
      {"a follower's leader", 0, walk.records[1] + 1032},
      {"the leader's boats", 2, leaderRecord + save_entity::kShipBoatCount},
      {"a callback outside the table", 0xFFFFFFFFu, leaderRecord + save_entity::kUpdateCallback},
      {"ring links written 0", 0, leaderRecord + 4},
      {"the root's sibling links written 0", 0, leaderRecord + 60},
      {"the unit's item blob", 36, unitRecord + 888},
      {"the 0x40 parameter as the unit's index", 4, walk.nodes[2] + save_action::kParameter},
      {"its second parameter written 0", 0, walk.nodes[2] + save_action::kParameter + 4},
      {"the deployment block's address slot", 0, walk.block[24] + 4},
      {"letter history count", 2, walk.block[26] + save_tail::kPrizeQuantitiesSize},
      {"treasure count as in memory", 2, walk.block[2] + kSavePlayerTreasureCount},
      {"letter count as in memory", 3, walk.block[2] + kSavePlayerLetterCount},
      {"attached animations", 2, walk.block[6]},
      {"the first animation's number", 1, walk.block[6] + 4 + save_attached::kNumber},
      {"its links written 0", 0, walk.block[6] + 4},
      {"a bundle outside the descriptors", 0xFFFFFFFFu, walk.block[6] + 4 + save_attached::kDescriptor},
      {"the mast slot's animation number", 1, leaderRecord + 160},
      {"the side slot's animation number", 2, leaderRecord + 308},
      {"a released remembered unit", 0xFFFFFFFFu, walk.block[18]},
      {"a nearby battle ship", 1, walk.block[24] + 4 + save_deploy::kNearbyBattleShips},
      {"a released nearby battle ship", 0xFFFFFFFFu, walk.block[24] + 4 + save_deploy::kNearbyBattleShips + 124},
      {"repair selections", 2, bytes.size() - 36},
      {"the last selection ends the file", 0x77777777u, bytes.size() - 4},
  };
  for (const Field& f : fields) EXPECT_EQ(U32(bytes, f.at), f.expected) << f.what << " at " << f.at;
  EXPECT_EQ(walk.block[5] - walk.block[4], 2 * kSaveTreasureRowSize + kSaveTagSize) << "block 4's rows";
  EXPECT_EQ(walk.block[6] - walk.block[5], 3 * kSaveLetterRowSize + kSaveTagSize) << "block 5's rows";
  // The letter history's records in list order.
  const uint8_t* letters = bytes.data() + walk.block[26] + save_tail::kPrizeQuantitiesSize + 4;
  EXPECT_EQ(std::vector<uint8_t>(letters, letters + 8), (std::vector<uint8_t>{4, 1, 2, 3, 9, 2, 0, 1}));
  // Block 8's rows are written depth first, each with its number: the
  // children are numbered before their parents.
  EXPECT_EQ(U32(bytes, walk.nodes[0] + save_action::kOwnIndex), 2u);
  EXPECT_EQ(U32(bytes, walk.nodes[2] + save_action::kOwnIndex), 0u);

  ReleaseSaveScenario(&scenario);
}

TEST_F(SaveWriter, TownScratchFilesAreStoredWholeAndAnUnreadableOneFailsTheSave) {
  Put("data/temp/3.nrh", {1, 2, 3, 4, 5});
  Put("data/temp/5.nrh", {});
  std::vector<uint8_t> bytes = Save();
  Walk walk = WalkFile(bytes);
  ASSERT_TRUE(walk.tagsOk);
  std::vector<uint32_t> lengths;
  size_t at = walk.block[11];
  for (uint32_t town = 0; town < kSaveTownTempFiles; ++town) {
    lengths.push_back(U32(bytes, at));
    at += 4 + lengths.back();
  }
  std::vector<uint32_t> expected(kSaveTownTempFiles, 0);
  expected[3] = 5;
  EXPECT_EQ(lengths, expected) << "missing and empty files are length 0";
  size_t third = walk.block[11] + 3 * 4;
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + third + 4, bytes.begin() + third + 9),
            (std::vector<uint8_t>{1, 2, 3, 4, 5}));

  // A scratch file that exists but cannot be loaded (larger than the game
  // heap; sparse, so it takes no disk) keeps the previous slot.
  Put("data/temp/7.nrh", {});
  ASSERT_EQ(truncate("data/temp/7.nrh", 1u << 30), 0);
  SerializeOriginalGameToSaveFile(kSlot, "A career", "At sea");
  EXPECT_EQ(SaveGuardLastSaveSucceeded(), 0);
  EXPECT_TRUE(HasLineStartingWith(Log(), "save: 'data/temp/7.nrh' exists but could not be read; the save fails"));
  FILE* file = fopen(kSlot, "rb");
  ASSERT_NE(file, nullptr);
  std::vector<uint8_t> held;
  for (int c; (c = fgetc(file)) != EOF;) held.push_back(static_cast<uint8_t>(c));
  fclose(file);
  EXPECT_EQ(held, bytes);
  unlink("data/temp/7.nrh");
}

// The dock record's lists are written by type bytes; a participant of types
// 12 and 11 stands in both the prisoners and the passengers, and the totals
// say so, so the lists and the blocks after them stay in step.
TEST_F(SaveWriter, TheDockRecordsListsAndTheirCountsAgree) {
  OriginalPostBattleRecord& record = og_pack_g_dockBattleRecord.record;
  memset(&record, 0, sizeof record);
  struct Person {
    uint8_t type, second;
  } people[] = {{2, 0}, {12, 0}, {11, 0}, {12, 11}};
  std::vector<OriginalUnit*> units;
  for (const Person& p : people) {
    auto* unit = reinterpret_cast<OriginalUnit*>(AllocateOriginalEntityByClass(kUnitClass));
    ASSERT_NE(unit, nullptr);
    unit->unitType = p.type;
    unit->poseKind = p.second;
    RecordOriginalPostBattleEntityOutcome(&record, unit);
    units.push_back(unit);
  }
  OriginalEntity* marker = AllocateOriginalEntityByClass(kCarriedMarkerClass);
  InsertOriginalPostBattleRecordListEntry(&record, marker);
  std::vector<uint8_t> bytes = Save();
  EXPECT_TRUE(HasLineStartingWith(Log(), "save: the dock record counts"));
  ExpectAccepted(bytes);
  Walk walk = WalkFile(bytes);
  size_t dock = walk.block[19];
  EXPECT_EQ(U32(bytes, dock + save_dock::kOfficerCount), 1u);
  EXPECT_EQ(U32(bytes, dock + save_dock::kPrisonerCount), 2u);
  EXPECT_EQ(U32(bytes, dock + save_dock::kPassengerCount), 2u);
  EXPECT_EQ(U32(bytes, dock + save_dock::kRecordCount), 1u);
  std::vector<uint32_t> lists;
  for (size_t at = dock + save_dock::kLists; at < walk.block[20] - kSaveTagSize; at += 4)
    lists.push_back(U32(bytes, at));
  auto index = [](void* entity) { return EntityExtension(static_cast<OriginalEntity*>(entity))->saveIndex; };
  EXPECT_EQ(lists, (std::vector<uint32_t>{index(units[0]), index(units[1]), index(units[3]), index(units[2]),
                                          index(units[3]), index(marker)}));
  memset(&record, 0, sizeof record);
}

// The boat rows follow the ship's count, which the reader trusts: a chain
// shorter than the count is filled with empty rows.
TEST_F(SaveWriter, AShipWritesAsManyBoatRowsAsItsCount) {
  OriginalShip* ship = CreateOriginalShip(2, kAllegiancePlayer);
  ASSERT_NE(ship, nullptr);
  ASSERT_NE(CreateOriginalShipLinkedRecord(ship), nullptr);
  ASSERT_NE(CreateOriginalShipLinkedRecord(ship), nullptr);
  ship->boatCount = 3;
  std::vector<uint8_t> bytes = Save();
  ExpectAccepted(bytes);
  Walk walk = WalkFile(bytes);
  ASSERT_EQ(walk.records.size(), 1u);
  size_t rows = walk.records[0] + kCampaignEntitySizes[kShipClass];
  EXPECT_EQ(walk.block[8] - kSaveTagSize - rows, 3 * save_entity::kBoatRowSize);
  EXPECT_NE(bytes[rows + save_entity::kBoatName], 0) << "the first boat's name";
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + rows + 2 * save_entity::kBoatRowSize,
                                 bytes.begin() + rows + 3 * save_entity::kBoatRowSize),
            std::vector<uint8_t>(save_entity::kBoatRowSize, 0));
  ship->boatCount = 2;
}

// Block 13: the ticker's messages as the header counts them, each naming its
// entity by save index; a message without an entity and one whose entity
// was released (a sunk ship) both store "no entity", which a load accepts.
TEST_F(SaveWriter, TheTickersMessagesRoundTripThroughBlock13) {
  RegisterOriginalBattleMessageSaveForm();
  uint32_t savedView = g_activeViewId;
  g_activeViewId = kViewBattle;
  OriginalShip* ship = CreateOriginalShip(2, kAllegiancePlayer);
  OriginalShip* sunk = CreateOriginalShip(3, kAllegiancePlayer);
  ASSERT_NE(ship, nullptr);
  ASSERT_NE(sunk, nullptr);
  struct Message {
    const char* text;
    OriginalEntity* entity;
    int32_t stored;
  } messages[] = {{"The Swift strikes her colours.", &ship->header, 0},
                  {"A squall is coming.", nullptr, -1},
                  {"The Heron is sinking.", &sunk->header, -1}};
  for (const Message& m : messages) ASSERT_NE(AppendOriginalBattleMessage(m.text, m.entity), nullptr);
  g_battleMessageHead->x = 444;
  g_battleMessageHead->reserved1 = 0x5150;
  ReleaseOriginalEntity(&sunk->header);

  std::vector<uint8_t> bytes = Save();
  ExpectAccepted(bytes);
  Walk walk = WalkFile(bytes);
  ASSERT_TRUE(walk.tagsOk);
  ASSERT_EQ(walk.block[kSaveBlockCount + 1], bytes.size());
  EXPECT_EQ(U32(bytes, offsetof(OriginalSaveHeader, battleMessageCount)), 3u);
  ASSERT_EQ(walk.block[14] - walk.block[13], 3 * save_message::kRowSize + kSaveTagSize);
  const uint8_t* rows = bytes.data() + walk.block[13];
  for (size_t i = 0; i < std::size(messages); ++i) {
    const uint8_t* row = rows + i * save_message::kRowSize;
    EXPECT_EQ(static_cast<int32_t>(ReadSaveWord(row + save_message::kEntity)), messages[i].stored) << i;
    EXPECT_EQ(ReadSaveWord(row), 0u) << "no link is stored";
  }

  ReleaseAllOriginalBattleMessages();
  static OriginalEntity* s_ship;
  s_ship = &ship->header;
  for (size_t i = 0; i < std::size(messages); ++i)
    ASSERT_EQ(OriginalSaveBattleMessageForm().restore(rows + i * save_message::kRowSize, save_message::kRowSize,
                                                      [](int32_t index) { return index == 0 ? s_ship : nullptr; }),
              1);
  OriginalBattleMessageRecord* back = g_battleMessageHead;
  for (const Message& m : messages) {
    ASSERT_NE(back, nullptr);
    EXPECT_STREQ(reinterpret_cast<const char*>(back->text), m.text);
    EXPECT_EQ(back->entity, m.stored == 0 ? m.entity : nullptr);
    back = static_cast<OriginalBattleMessageRecord*>(back->next);
  }
  EXPECT_EQ(g_battleMessageHead->x, 444u);
  EXPECT_EQ(g_battleMessageHead->reserved1, 0x5150u);
  ReleaseAllOriginalBattleMessages();
  g_activeViewId = savedView;
}

TEST(SaveDescriptors, TheBundlesPositionUpToTheTablesEnd) {
  AnimationBundle a{}, b{}, c{};
  AnimationBundle *slotA = &a, *slotB = &b, *empty = nullptr;
  const OriginalAnimationDescriptor table[] = {{&empty, "", nullptr},
                                               {&slotA, "", nullptr},
                                               {&slotB, "", nullptr},
                                               {&slotA, "", nullptr},
                                               {nullptr, nullptr, nullptr}};
  struct Case {
    int32_t expected;
    const AnimationBundle* bundle;
  } cases[] = {{1, &a}, {2, &b}, {-1, &c}, {-1, nullptr}};
  for (const Case& c : cases) EXPECT_EQ(FindOriginalListNodeIndex(table, c.bundle), c.expected);
  EXPECT_EQ(FindOriginalListNodeIndex(nullptr, &a), -1);
}

}  // namespace

namespace {

enum KillPoint {
  kInsideTheTowns = -1,
  kAfterTheLastWrite = kSaveStepWritten,
  kAfterTheFlush = kSaveStepFlushed,
  kAfterTheRename = kSaveStepRenamed
};
int g_killAt;
void KillAtStep(SaveGuardStep step) {
  if (step == g_killAt) raise(SIGKILL);
}
void KillOnSizeLimit(int) { raise(SIGKILL); }

struct WriterKill {
  const char* what;
  int killAt;
  bool newExpected;
};

class SaveWriterKill : public SaveWriter, public ::testing::WithParamInterface<WriterKill> {};

// A child saves the campaign over an old slot and dies at its point; the
// slot holds exactly the old or exactly the new bytes, and the next save
// replaces the stale temporary file.
TEST_P(SaveWriterKill, TheSlotHoldsTheOldOrTheNewSaveNeverAMix) {
  const WriterKill& c = GetParam();
  ASSERT_NE(CreateOriginalShip(2, kAllegiancePlayer), nullptr);
  const std::vector<uint8_t> fresh = Save();
  const Walk walk = WalkFile(fresh);
  const std::vector<uint8_t> old(6000, 0x33);
  Put(kSlot, old);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    g_killAt = c.killAt;
    SaveGuardSetStepHook(KillAtStep);
    if (c.killAt == kInsideTheTowns) {
      // The file may not grow past the middle of the towns' block: the
      // write that would is stopped with a signal that kills.
      signal(SIGXFSZ, KillOnSizeLimit);
      struct rlimit limit = {walk.block[9] + 4000, walk.block[9] + 4000};
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    SerializeOriginalGameToSaveFile(kSlot, "A career", "At sea");
    _exit(5);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "exit " << WEXITSTATUS(status);
  std::vector<uint8_t> held;
  FILE* file = fopen(kSlot, "rb");
  ASSERT_NE(file, nullptr);
  for (int ch; (ch = fgetc(file)) != EOF;) held.push_back(static_cast<uint8_t>(ch));
  fclose(file);
  EXPECT_TRUE(held == (c.newExpected ? fresh : old)) << held.size() << " bytes held";
  struct stat info;
  EXPECT_EQ(stat((std::string(kSlot) + ".tmp").c_str(), &info) == 0, !c.newExpected) << "the stale temporary file";

  EXPECT_EQ(Save(), fresh) << "the next save replaces the stale temporary file";
  EXPECT_NE(stat((std::string(kSlot) + ".tmp").c_str(), &info), 0);
}

INSTANTIATE_TEST_SUITE_P(Points, SaveWriterKill,
                         ::testing::Values(WriterKill{"inside the towns' block", kInsideTheTowns, false},
                                           WriterKill{"after the last write", kAfterTheLastWrite, false},
                                           WriterKill{"after the flush", kAfterTheFlush, false},
                                           WriterKill{"after the rename", kAfterTheRename, true}),
                         [](const ::testing::TestParamInfo<WriterKill>& info) {
                           return std::string(info.param.killAt == kInsideTheTowns      ? "InsideTheTowns"
                                              : info.param.killAt == kAfterTheLastWrite ? "AfterTheLastWrite"
                                              : info.param.killAt == kAfterTheFlush     ? "AfterTheFlush"
                                                                                        : "AfterTheRename");
                         });

}  // namespace
