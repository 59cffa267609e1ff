// The static records: constructed once each in order before the main loop,
// destroyed in the reverse order at exit with every block released once; and
// the record constructors they use.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/startup.h"
#include "app/static_records.h"
#include "runtime/arena.h"
#include "runtime/arena_child.h"
#include "runtime/image_vars.h"
#include "runtime/vector.h"
#include "save/save_record_fields.h"
#include "world/image_vars.h"

namespace {

std::vector<int> g_constructed;
std::vector<int> g_destroyed;
std::vector<void*> g_blocks;
std::vector<std::string> g_failures;
std::string g_logFile;

void Observe(int number, int destroyed) { (destroyed ? g_destroyed : g_constructed).push_back(number); }

void Check(bool ok, const std::string& what) {
  if (!ok) g_failures.push_back(what);
}

std::vector<OriginalVector*> PlainVectors() {
  return {&og_vector_g_siteNameRecordsTag,        &og_vector_g_fleetShipRoster,
          &og_vector_g_fleetShipRecords,          &og_vector_g_fleetShipLoadVector,
          &og_vector_g_fleetShipNotReadyFlags,    &og_vector_g_fleetCargoRows,
          &og_vector_g_fleetWeaponRows,           &og_vector_g_fleetShipStatRows,
          &og_vector_g_fleetOfficerRows,          &og_vector_g_fleetHoardRows,
          &og_vector_g_fleetPassengerRows,        &og_vector_g_fleetPrisonerRows,
          &og_vector_g_fleetHeldItemRows,         &og_vector_g_fleetRowboatRows,
          &og_vector_g_fleetExpandedGroups,       &og_vector_g_fleetSelectedRowNodes,
          &og_vector_g_fleetAuxRowVector,         &og_vector_g_fleetEntityVectorBase,
          &og_vector_g_fleetRecordVectorBase,     &og_vector_g_missionRecordListEnabled,
          &og_vector_g_recruitPool,               &og_vector_g_shipyardFleetShipsTag,
          &og_vector_g_shipyardFleetRecordsTag,   &og_vector_g_shipyardFleetPricesTag,
          &og_vector_g_previewShipsVector,        &og_vector_g_previewMarkerGroupsVector,
          &og_vector_g_previewShipQuotesVector,   &og_vector_g_mapYearRevisionRecordsTag,
          &og_pack_g_dockBattleRecord.record.participants, &og_pack_g_dockBattleRecord.record.items,
          &og_pack_g_visitPostBattleRecord.boatQueue};
}

// Runs after every clean-up of the static records: they were registered later.
void CheckAfterExit() {
  std::vector<int> order;
  for (int n = 36; n >= 2; --n) order.push_back(n);
  Check(g_destroyed == order, "the clean-ups ran out of order or more than once");
  for (OriginalVector* v : PlainVectors())
    Check(v->begin == 0 && v->end == 0 && v->capacityEnd == 0 && (v->tag & 0xff) == 0, "a vector was not cleared");
  for (const OriginalVector& v : g_shipInfoRowVectors) Check(v.begin == 0 && v.end == 0, "an array vector was kept");
  Check(g_continuationRecordsBegin == 0 && g_repairSelectionsBegin == nullptr, "a held vector was kept");
  for (void* block : g_blocks) {
    ArenaBlockHeader header;
    std::memcpy(&header, static_cast<uint8_t*>(block) - sizeof header, sizeof header);
    Check(header.magic == kArenaMagicFree, "a block was not released");
  }
  for (const std::string& line : ReadLines(g_logFile))
    Check(line.find("bad free") == std::string::npos, "a block was released twice: " + line);
  for (const std::string& failure : g_failures) std::fprintf(stderr, "%s\n", failure.c_str());
  _exit(g_failures.empty() ? 0 : 1);
}

void Grow(OriginalVector* v) {
  uint32_t value = 0x1234;
  InsertOriginalVectorElements(v, v->end, 3, &value);
  g_blocks.push_back(reinterpret_cast<void*>(uintptr_t{v->begin}));
}

}  // namespace

TEST(StaticRecords, ConstructedInOrderAndDestroyedInReverseAtExit) {
  RunInFreshChild([] {
    g_logFile = UseFreshLog();
    std::atexit(CheckAfterExit);
    og_vector_g_fleetCargoRows.tag = 0x12345678;  // only the tag byte is the constructor's
    SetStaticRecordObserver(Observe);
    RunStaticInitializers();
    std::vector<int> order;
    for (int n = 1; n <= 36; ++n) order.push_back(n);
    Check(g_constructed == order, "the initialisers ran out of order");
    Check(og_vector_g_fleetCargoRows.tag == 0x12345600, "the tag's upper bytes changed");
    for (OriginalVector* v : PlainVectors()) Check(QueryOriginalVectorElementCount(v) == 0 && v->begin == 0, "not empty");
    for (const OriginalVector& v : g_shipInfoRowVectors)
      Check((v.tag & 0xff) == (static_cast<uint32_t>(reinterpret_cast<uintptr_t>(&v)) >> 24), "element tag");
    static const OriginalSaveRecordBlock zero{};
    Check(std::memcmp(&og_block_g_primaryShip, &zero, sizeof zero) == 0, "the player block is not zero");
    for (OriginalVector* v : PlainVectors()) Grow(v);
    Grow(&g_shipInfoRowVectors[0]);
    Grow(&g_shipInfoRowVectors[11]);
    void* held = OriginalOperatorNew(16);
    g_continuationRecordsBegin = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(held));
    g_blocks.push_back(held);
    g_repairSelectionsBegin = static_cast<uint32_t*>(OriginalOperatorNew(16));
    g_blocks.push_back(g_repairSelectionsBegin);
    std::exit(3);  // the check at exit answers instead; 3 says it never ran
  });
}

TEST(StaticRecords, PostBattleRecordIsBuiltEmptyAndMissionFieldsAreCleared) {
  OriginalPostBattleRecord record;
  std::memset(&record, 0xab, sizeof record);
  ConstructOriginalPostBattleRecord(&record);
  EXPECT_EQ(record.participants.tag, 0xababab00u);
  EXPECT_EQ(record.items.begin | record.items.end | record.items.capacityEnd | record.boatQueue.begin, 0u);
  EXPECT_EQ(record.word0 | record.wordA8 | record.gold | record.words3c[12], 0u);
  EXPECT_EQ(record.sailors, 0);
  EXPECT_EQ(record.goods[13], 0.0f);
  // The departure threshold is not the reset's.
  uint32_t threshold;
  std::memcpy(&threshold, &record.departureThreshold, sizeof threshold);
  EXPECT_EQ(threshold, 0xababababu);

  OriginalMissionRecord mission;
  std::memset(&mission, 0xab, sizeof mission);
  EXPECT_EQ(ResetOriginalSaveRecordFields(&mission), &mission);
  const auto* bytes = reinterpret_cast<const uint8_t*>(&mission);
  for (uint32_t i = 0; i < sizeof mission; ++i) {
    bool kept = (i >= 20 && i < 24) || (i >= 42 && i < 44);
    EXPECT_EQ(bytes[i], kept ? 0xab : 0) << "byte " << i;
  }
}
