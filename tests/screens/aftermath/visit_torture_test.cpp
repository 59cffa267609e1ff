#include "screens/aftermath/visit_torture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "runtime/random.h"
#include "screens/aftermath/victory_fixture.h"
#include "world/fleet_gold.h"
#include "world/town_records.h"

namespace {

constexpr uint32_t kTown = 5;
constexpr int16_t kYear = 1650;
constexpr int32_t kMerciful = 101, kBarbaric = 104, kQuestion = 106, kLoot = 118;

class VisitTorture : public VictoryTest {
 protected:
  void SetUp() override {
    VictoryTest::SetUp();
    og_alias_g_currentTownIndex = kTown;
    g_currentDate.year = kYear;
    g_townSurrendered = 1;
    InitializeOriginalVictoryView(nullptr);
  }
  static OriginalGovernorYearRecord& Governor() { return g_governorRecords[OriginalTownYearSlot(kTown, kYear)]; }
  static void Appoint(int8_t kind, const char* name = "Don Alvaro") {
    std::snprintf(Governor().name, sizeof Governor().name, "%s", name);
    Governor().topicKind = static_cast<uint8_t>(kind);
    Governor().attitude = 0;
  }
  static void Open() {
    g_visitGovernorTalked = g_visitGovernorGone = 0;
    Send(g_visitTortureRoot, kUiEventActivated, 0);
  }
  static std::string Line(int32_t id) {
    OriginalControlNode* c = FindOriginalRootControl(g_visitTortureRoot, id);
    if ((c->flags & kControlTextBuffer) != 0 && c->value != 0)
      return reinterpret_cast<const char*>(static_cast<uintptr_t>(c->value));
    return c->caption;
  }
};

struct OutcomeCase {
  int8_t kind;
  int32_t severity;
  std::set<int32_t> results;
};

TEST_F(VisitTorture, TheAnswerFollowsTheGovernorsKindAndTheSeverity) {
  const OutcomeCase cases[] = {
      {0, 4, {0, 6}},     // Barbaric leaves kind 0 no way to refuse
      {3, 5, {1, 7}},     // Fiendish: talks or dies
      {6, 5, {2, 8}},
      {1, 1, {0, 3, 6}},
      {7, 1, {1}},        // a kind no group lists answers the severity
      {7, 2, {2}},
      {7, 5, {5}},
      {-3, 3, {3}},
  };
  for (const OutcomeCase& c : cases) {
    Appoint(c.kind);
    std::set<int32_t> seen;
    for (uint32_t seed = 1; seed <= 400; ++seed) {
      g_holdrand = seed;
      g_visitGovernorTalked = g_visitGovernorGone = 0;
      int32_t result = ResolveOriginalTortureOutcome(c.severity);
      seen.insert(result);
      bool listed = c.kind >= 0 && c.kind <= 8 && c.kind != 7;
      EXPECT_EQ(g_visitGovernorTalked != 0, listed && result <= 2) << int{c.kind} << " " << result;
      EXPECT_EQ(g_visitGovernorGone != 0, listed && result >= 6) << int{c.kind} << " " << result;
    }
    EXPECT_EQ(seen, c.results) << "kind " << int{c.kind} << ", severity " << c.severity;
  }
}

TEST_F(VisitTorture, AGovernorOfKindSevenTalksAndIsLootedAgainAndAgainInACategoryZeroTown) {
  Appoint(7);
  g_townRecords[kTown].awareness = 0;
  g_townRecords[kTown].wealth = 5000.0f;
  g_townRecords[kTown].stock[12] = 40.0f;
  Open();
  for (int round = 0; round < 2; ++round) {
    uint32_t gold = SumOriginalFleetField53c();
    og_alias_g_visitScore = 0;
    Press(g_visitTortureRoot, kMerciful);
    EXPECT_EQ(Line(113), "The Governor resists for a while, but then talks.");
    uint32_t pesos = SumOriginalFleetField53c() - gold;
    EXPECT_LT(pesos, 666u);
    EXPECT_EQ(Line(kLoot), "Treasure Looted, 0 Jewels and " + std::to_string(pesos) + " Pesos");
    EXPECT_EQ(og_alias_g_visitScore, 3u);
    EXPECT_EQ(g_visitGovernorTalked, 0);
    EXPECT_EQ(g_visitGovernorGone, 0);
  }
}

TEST_F(VisitTorture, RepeatedBarbarityStopsTheAttitudeAtMinusTen) {
  Appoint(7);
  Open();
  const int8_t attitudes[] = {-7, -10, -10};
  for (int8_t attitude : attitudes) {
    Press(g_visitTortureRoot, kBarbaric);
    EXPECT_EQ(static_cast<int8_t>(Governor().attitude), attitude);
  }
  EXPECT_EQ(Line(116), "The Governor still will not talk.");
}

TEST_F(VisitTorture, ReopeningEmptiesTheResultLinesButKeepsTheFlags) {
  Appoint(0);
  Open();
  for (uint32_t seed = 1; g_visitGovernorGone == 0 && seed < 400; ++seed) {
    g_holdrand = seed;
    g_visitGovernorTalked = 0;
    Press(g_visitTortureRoot, kBarbaric);
  }
  ASSERT_EQ(g_visitGovernorGone, 1);
  EXPECT_EQ(Line(116), "The Governor drops dead of fright.");
  Send(g_visitTortureRoot, kUiEventActivated, 0);
  EXPECT_EQ(Line(116), "");
  EXPECT_EQ(g_visitGovernorGone, 1);
  uint32_t infamy = og_alias_g_visitScore;
  Press(g_visitTortureRoot, kMerciful);
  EXPECT_EQ(og_alias_g_visitScore, infamy) << "no button acts after his death";
}

TEST_F(VisitTorture, NoGovernorOrATownOutsideTheRecordsEndsTheInterrogation) {
  for (uint32_t town : {kTown, 85u, 200u}) {
    og_alias_g_currentTownIndex = town;
    Appoint(0, town == kTown ? "No name" : "Don Alvaro");
    OriginalGovernorYearRecord before = Governor();
    Open();
    EXPECT_EQ(Line(kQuestion), "There is no Governor in this town.") << town;
    EXPECT_EQ(g_visitGovernorTalked, 1);
    EXPECT_EQ(g_visitGovernorGone, 1);
    Press(g_visitTortureRoot, kMerciful);
    EXPECT_EQ(std::memcmp(&before, &Governor(), sizeof before), 0) << "nothing written";
  }
}

}  // namespace
