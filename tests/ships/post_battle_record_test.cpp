// The post-battle record: participant categories and the counts, the
// lists, the totals, the reset and the sharing-out over a fleet.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "fleet_fixture.h"
#include "gfx/presentation_flags.h"
#include "runtime/vector.h"
#include "ships/fleet_transfers.h"
#include "ships/post_battle_share.h"

namespace {

class PostBattle : public FleetWorld {
 protected:
  OriginalPostBattleRecord record{};
  void SetUp() override {
    FleetWorld::SetUp();
    ConstructOriginalPostBattleRecord(&record);
  }
  void TearDown() override {
    OriginalFunction004204a0(&record, 0);
    OriginalFunction0041f990(&record);
    FleetWorld::TearDown();
  }
  int32_t Held() const { return QueryOriginalVectorElementCount(&record.participants); }
};

TEST_F(PostBattle, ParticipantsCountByTheSecondTypeByteFirst) {
  struct Row {
    uint8_t type, second;
    int32_t officers, prisoners, passengers;
  };
  const Row rows[] = {
      {16, 0, 1, 0, 0},  {16, 16, 0, 0, 0}, {12, 0, 0, 1, 0}, {11, 0, 0, 0, 1},
      {16, 12, 0, 1, 0}, {5, 11, 0, 0, 1},  {5, 0, 0, 0, 0},  {17, 0, 0, 0, 0},
  };
  for (const Row& row : rows) {
    OriginalFunction004204a0(&record, 0);
    OriginalUnit* unit = Unit(row.type, row.second);
    RecordOriginalPostBattleEntityOutcome(&record, unit);
    EXPECT_EQ(Held(), 1) << int{row.type} << "/" << int{row.second};
    EXPECT_EQ(record.officers, row.officers) << int{row.type} << "/" << int{row.second};
    EXPECT_EQ(record.prisoners, row.prisoners) << int{row.type} << "/" << int{row.second};
    EXPECT_EQ(record.passengers, row.passengers) << int{row.type} << "/" << int{row.second};
    EXPECT_NE(unit->header.flags & kEntityInactive, 0u);
  }
}

TEST_F(PostBattle, RemovingAUnitTheRecordDoesNotHoldChangesNoCount) {
  OriginalUnit* held = Unit(16);
  OriginalUnit* stranger = Unit(16);
  RecordOriginalPostBattleEntityOutcome(&record, held);
  RemoveOriginalPostBattleParticipant(&record, stranger);
  EXPECT_EQ(record.officers, 1);
  RemoveOriginalPostBattleParticipant(&record, held);
  EXPECT_EQ(record.officers, 0);
  EXPECT_EQ(Held(), 0);
  RemoveOriginalPostBattleParticipant(&record, nullptr);
  RecordOriginalPostBattleEntityOutcome(&record, nullptr);
  EXPECT_EQ(QueryOriginalPostBattleParticipantListEntry(&record, 0), nullptr);
}

TEST_F(PostBattle, ListsAndQueueIgnoreNullAndIndicesPastTheEnd) {
  OriginalEntity* marker = Make(16);
  InsertOriginalPostBattleRecordListEntry(&record, marker);
  InsertOriginalPostBattleRecordListEntry(&record, nullptr);
  EXPECT_EQ(record.itemCount, 1);
  EXPECT_EQ(QueryOriginalPostBattleRecordListFront(&record), marker);
  EXPECT_EQ(QueryOriginalPostBattleRecordListEntry(&record, 1), nullptr);
  RemoveOriginalPostBattleRecordEntry(&record, Make(16));
  EXPECT_EQ(record.itemCount, 1);

  InsertOriginalPostBattleRecordQueueEntry(&record, 0);
  InsertOriginalPostBattleRecordQueueEntry(&record, 7);
  EraseOriginalPostBattleQueuedRecord(&record, 1);
  EXPECT_EQ(record.boats, 1);
  EraseOriginalPostBattleQueuedRecord(&record, 0);
  EXPECT_EQ(record.boats, 0);
  EXPECT_EQ(QueryOriginalVectorElementCount(&record.boatQueue), 0);
}

TEST_F(PostBattle, GrandTotalCountsThingsAndUncountedParticipants) {
  EXPECT_EQ(ComputeOriginalPostBattleRecordGrandTotal(&record), 0.0);
  RecordOriginalPostBattleEntityOutcome(&record, Unit(5));
  EXPECT_EQ(ComputeOriginalPostBattleRecordGrandTotal(&record), 1.0);
  RecordOriginalPostBattleEntityOutcome(&record, Unit(16));
  record.gold = 100, record.goods[12] = 2.0f, record.shot = 0.5f;
  EXPECT_EQ(ComputeOriginalPostBattleRecordGrandTotal(&record), 1 + 1 + 100 + 2 + 0.5);
}

TEST_F(PostBattle, LoadWeightAndScoreWeighCargoButNotJewels) {
  OriginalShip* ship = Ship();
  struct Row {
    uint32_t commodity;
    double expected;
  };
  for (const Row& row : {Row{0, 2058.0}, Row{12, 10.0}}) {
    OriginalFunction004204a0(&record, 0);
    record.shot = 10.0f;
    record.goods[row.commodity] = 1.0f;
    record.wordAc = 99;
    ComputeOriginalFleetLoadWeightTotal(&record, ship);
    EXPECT_EQ(record.loadWeight, row.expected) << row.commodity;
    EXPECT_EQ(record.wordAc, 0u);
    EXPECT_EQ(ComputeOriginalPostBattleScore(&record), row.expected) << row.commodity;
  }
  record.loadWeight = 5.0f;
  ComputeOriginalFleetLoadWeightTotal(&record, nullptr);
  EXPECT_EQ(record.loadWeight, 5.0f);

  OriginalFunction004204a0(&record, 0);
  record.cannons = 1, record.muskets = 1, record.pistols = 1, record.grenades = 1, record.sailors = 2;
  record.boats = 1;
  ComputeOriginalFleetLoadWeightTotal(&record, ship);
  EXPECT_EQ(record.loadWeight, 2048 + 100 + 50 + 50 + 2 * 200);
  EXPECT_EQ(ComputeOriginalPostBattleScore(&record), 2048 + 100 + 50 + 50 + 2 * 200 + 4096);
}

TEST_F(PostBattle, ResetWithFlag2KeepsPeopleAndGold) {
  OriginalUnit* officer = Unit(16);
  OriginalEntity* marker = Make(16);
  RecordOriginalPostBattleEntityOutcome(&record, officer);
  RecordOriginalPostBattleEntityOutcome(&record, Unit(12));
  RecordOriginalPostBattleEntityOutcome(&record, Unit(11));
  InsertOriginalPostBattleRecordListEntry(&record, marker);
  InsertOriginalPostBattleRecordQueueEntry(&record, 1);
  record.sailors = 3, record.gunners = 4, record.marines = 5, record.gold = 600;
  record.cannons = 7, record.shot = 8.0f, record.goods[3] = 9.0f, record.words3c[12] = 10, record.word38 = 11;

  OriginalFunction004204a0(&record, kPostBattleKeepPeopleAndGold);
  EXPECT_EQ(Held(), 3);
  EXPECT_EQ(record.officers + record.prisoners + record.passengers, 3);
  EXPECT_EQ(record.sailors + record.gunners + record.marines, 12);
  EXPECT_EQ(record.gold, 600u);
  EXPECT_EQ(record.word38, 11u);
  EXPECT_EQ(record.cannons, 0);
  EXPECT_EQ(record.shot, 0.0f);
  EXPECT_EQ(record.goods[3], 0.0f);
  EXPECT_EQ(record.words3c[12], 0u);
  EXPECT_EQ(record.boats + record.itemCount, 0);
  EXPECT_EQ(QueryOriginalVectorElementCount(&record.boatQueue), 0);
  EXPECT_NE(marker->flags & kEntityReleased, 0u);
  EXPECT_EQ(officer->header.flags & kEntityReleased, 0u);

  OriginalFunction004204a0(&record, 0);
  EXPECT_EQ(Held(), 0);
  EXPECT_EQ(record.officers + record.prisoners + record.passengers + record.sailors + record.gold, 0u);
  EXPECT_EQ(record.word38, 0u);
  EXPECT_NE(officer->header.flags & kEntityReleased, 0u);
}

// Every operation of a random sequence keeps the counts equal to the lists.
TEST_F(PostBattle, CountsFollowTheListsThroughARandomSequence) {
  std::mt19937 random(39);
  std::vector<OriginalUnit*> units;
  std::vector<OriginalEntity*> items;
  const uint8_t kinds[][2] = {{16, 0}, {16, 16}, {12, 0}, {11, 0}, {5, 0}, {16, 11}, {3, 12}};
  for (int step = 0; step < 400; ++step) {
    switch (random() % 8) {
      case 0:
      case 1: {
        const uint8_t* kind = kinds[random() % std::size(kinds)];
        units.push_back(Unit(kind[0], kind[1]));
        RecordOriginalPostBattleEntityOutcome(&record, units.back());
        break;
      }
      case 2:
        if (!units.empty()) {
          size_t at = random() % units.size();
          RemoveOriginalPostBattleParticipant(&record, units[at]);
          RemoveOriginalPostBattleParticipant(&record, units[at]);  // a second time: no longer held
          units.erase(units.begin() + static_cast<ptrdiff_t>(at));
        }
        break;
      case 3: items.push_back(Make(16)), InsertOriginalPostBattleRecordListEntry(&record, items.back()); break;
      case 4:
        if (!items.empty()) {
          size_t at = random() % items.size();
          RemoveOriginalPostBattleRecordEntry(&record, items[at]);
          items.erase(items.begin() + static_cast<ptrdiff_t>(at));
        }
        break;
      case 5: InsertOriginalPostBattleRecordQueueEntry(&record, random() % 3); break;
      case 6: EraseOriginalPostBattleQueuedRecord(&record, random() % 4); break;
      default:
        if (random() % 10 == 0) {
          uint32_t flags = random() % 2 == 0 ? 0 : kPostBattleKeepPeopleAndGold;
          OriginalFunction004204a0(&record, flags);
          items.clear();
          if (flags == 0) units.clear();
        }
        break;
    }
    int32_t counts[4] = {};
    for (int32_t i = 0; i < Held(); ++i)
      ++counts[QueryPostBattleParticipantCategory(QueryOriginalPostBattleParticipantListEntry(&record, i))];
    ASSERT_EQ(record.officers, counts[kParticipantOfficer]) << step;
    ASSERT_EQ(record.prisoners, counts[kParticipantPrisoner]) << step;
    ASSERT_EQ(record.passengers, counts[kParticipantPassenger]) << step;
    ASSERT_EQ(Held(), static_cast<int32_t>(units.size())) << step;
    ASSERT_EQ(record.itemCount, QueryOriginalVectorElementCount(&record.items)) << step;
    ASSERT_EQ(record.itemCount, static_cast<int32_t>(items.size())) << step;
    ASSERT_EQ(record.boats, QueryOriginalVectorElementCount(&record.boatQueue)) << step;
  }
}

TEST_F(PostBattle, CaptureNeedsAQueuedBoatAndRoom) {
  OriginalShip* ship = Ship();
  record.boats = 2;
  EXPECT_EQ(CaptureOriginalShipIntoFleetRecord(&record, ship), -1);
  EXPECT_EQ(record.boats, 2);
  EXPECT_EQ(ship->boatCount, 0u);
  EXPECT_EQ(CaptureOriginalShipIntoFleetRecord(&record, nullptr), -1);

  record.boats = 0;
  InsertOriginalPostBattleRecordQueueEntry(&record, 1);
  ship->loadTotal = 250 * 2048 - 4095;  // one load unit short of a boat's room
  EXPECT_EQ(CaptureOriginalShipIntoFleetRecord(&record, ship), -1);
  ship->loadTotal -= 1;
  EXPECT_EQ(CaptureOriginalShipIntoFleetRecord(&record, ship), 1);
  EXPECT_EQ(record.boats, 0);
  EXPECT_EQ(ship->boatCount, 1u);
  EXPECT_EQ(ship->loadTotal, 250u * 2048);
}

TEST_F(PostBattle, CannonsGoFourAtATimeUntilEveryShipRefuses) {
  OriginalShip* first = Ship();
  OriginalShip* second = Ship();
  Fleet({first, second});
  record.cannons = 10;
  OriginalFunction00421fd0(&record, first, kPostBattleAllCategories, 0);
  EXPECT_EQ(first->cannonCount, 4u);
  EXPECT_EQ(second->cannonCount, 4u);
  EXPECT_EQ(record.cannons, 2);
}

// Without the gold category the summed results may step past the
// saturation mark: the sharing-out still ends.
TEST_F(PostBattle, SharingOutWithoutGoldEnds) {
  OriginalShip* first = Ship();
  OriginalShip* second = Ship();
  Fleet({first, second});
  record.cannons = 4;
  OriginalFunction00421fd0(&record, first, 0x4000 | 0x8000 | 0x10000, 0);  // cannons, muskets, pistols
  EXPECT_EQ(first->cannonCount + second->cannonCount, 4u);
  EXPECT_EQ(record.cannons, 0);
}

TEST_F(PostBattle, SharingOutSpreadsGoldCargoAndPeople) {
  OriginalShip* first = Ship();
  OriginalShip* second = Ship();
  Fleet({first, second});
  record.gold = 1001;
  record.goods[0] = 3.0f, record.goods[12] = 2.0f;
  record.sailors = 5;
  OriginalUnit* officer = Unit(16);
  officer->header.allegiance = kAllegiancePlayer;
  RecordOriginalPostBattleEntityOutcome(&record, officer);
  InsertOriginalPostBattleRecordQueueEntry(&record, 1);

  OriginalFunction00421fd0(&record, first, kPostBattleAllCategories, 0);
  EXPECT_EQ(first->shipGold + second->shipGold, 1001u);
  EXPECT_EQ(first->shipGold, 501u);  // shares of 500, the last peso to the first ship
  EXPECT_EQ(first->cargoAmounts[0] + second->cargoAmounts[0], 3.0f);
  EXPECT_EQ(first->cargoAmounts[12] + second->cargoAmounts[12], 2.0f);
  EXPECT_EQ(first->boatCount + second->boatCount, 1u);
  EXPECT_EQ(first->officerCount + second->officerCount, 1u);
  EXPECT_EQ(ComputeOriginalPostBattleRecordGrandTotal(&record), 0.0);
}

TEST_F(PostBattle, ShipsWithoutSailorsAreLeftOutButTakeTheRestInTheVictoryView) {
  OriginalShip* first = Ship();
  OriginalShip* second = Ship();
  second->sailorCount = 0;
  Fleet({first, second});
  first->loadTotal = 250 * 2048;  // a full hold
  record.gold = 300, record.goods[12] = 4.0f;

  OriginalFunction00421fd0(&record, first, kPostBattleAllCategories, 0);
  EXPECT_EQ(first->shipGold, 300u);
  EXPECT_EQ(first->cargoAmounts[12], 4.0f);  // Jewels take no room
  EXPECT_EQ(second->shipGold, 0u);

  record.gold = 200, record.goods[1] = 1.0f;
  og_alias_g_fleetSupplySharePerShip = 0;
  g_activeViewId = kViewVictory;
  OriginalFunction00421fd0(&record, first, kPostBattleAllCategories, 0);
  EXPECT_EQ(first->shipGold, 500u);  // the first ship still takes its gold shares
  EXPECT_EQ(second->cargoAmounts[1], 1.0f);
  EXPECT_EQ(record.goods[1], 0.0f);
}

}  // namespace
