// The information page for seeded generators: the two openings and the
// Europe one, the port remark by the governor's code (codes outside 0 to 6
// take the town's remark), a nation outside the five without diplomacy or
// news, each diplomacy rule, the news periods at both ends, the chart copy
// within its field, the bounded page and the close that ends the exchange.
#include <set>
#include <string>

#include "runtime/random.h"
#include "sailing_screen_fixture.h"
#include "world/town_records.h"

namespace {

class InfoPopup : public SailingScreenTest {
 protected:
  static constexpr uint32_t kTown = 20;
  static constexpr int32_t kYear = 1650;
  void SetUp() override {
    SailingScreenTest::SetUp();
    g_currentDate.year = kYear;
    og_alias_g_gameClockMonth = 5;
    for (uint32_t k = 0; k < 35; ++k) g_townWorldEventTexts[k] = kGovernorRemarks[k % 5];
    for (uint32_t k = 0; k < 3; ++k) g_townFlavorTexts[kTown * 3 + k] = kFlavour[k];
    memset(g_diplomacyRelations, 3, sizeof g_diplomacyRelations);
    memset(g_diplomacyPriorLevels, 3, sizeof g_diplomacyPriorLevels);
    g_townRecords[kTown].nation = 1;
    Governor().topicKind = 2;
    partner_ = OtherFleet(kPortRoyalX + 100000, kPortRoyalY, 10);
    partner_->spawnTown = kTown;
    flagship_->panelPartner = partner_;
  }
  void TearDown() override {
    for (auto& t : g_townWorldEventTexts) t = nullptr;
    for (auto& t : g_townFlavorTexts) t = nullptr;
    SailingScreenTest::TearDown();
  }
  static OriginalGovernorYearRecord& Governor(uint32_t town = kTown) {
    return g_governorRecords[OriginalTownYearSlot(town, kYear)];
  }

 public:
  std::string Page(uint32_t seed = 1) {
    OriginalSrand(seed);
    g_popupTextBuffer[0] = 0;
    SendTo(g_infoPopupRoot, HandleOriginalSailingInfoPopup, kUiEventActivated, 0);
    return g_popupTextBuffer;
  }

 protected:
  static bool Has(const std::string& page, const std::string& part) { return page.find(part) != std::string::npos; }
  static std::string Opening() {
    return std::string(g_infoPopupTextTheirInvite) + g_townNames[kTown] + "\n\n";
  }

  static constexpr const char* kGovernorRemarks[5] = {"gov-0", "gov-1", "gov-2", "gov-3", "gov-4"};
  static constexpr const char* kFlavour[3] = {"town-0", "town-1", "town-2"};
  OriginalShip* partner_ = nullptr;
};

TEST_F(InfoPopup, TheOpeningNamesWhoAskedOrTheFleetFromEurope) {
  EXPECT_EQ(Page().rfind(Opening(), 0), 0u) << "the partner offered";
  EXPECT_EQ(g_activeSimState, kSimStopped);
  partner_->encounterOffer = kSignalAcceptTruce;
  EXPECT_EQ(Page().rfind(std::string(g_infoPopupTextOurInvite) + g_townNames[kTown] + "\n\n", 0), 0u);

  partner_->spawnTown = 80;
  g_townRecords[80].nation = 0;
  g_townRecords[80].knownNation = 77;
  std::string page = Page();
  const std::string first =
      "The fleet has just arrived from Europe, and the captain knows little of local affairs here.\n\n";
  EXPECT_EQ(page.rfind(first, 0), 0u) << page;
  EXPECT_FALSE(Has(page, "into")) << "the second sentence names no port";
  EXPECT_FALSE(Has(page, "gov-") || Has(page, "town-")) << "no port remark";
  EXPECT_TRUE(Has(page, "peace with France\n\n")) << "the homeland's diplomacy: " << page;
  EXPECT_FALSE(Has(page, g_infoPopupTextTownInfo));
  EXPECT_EQ(g_townRecords[80].knownNation, 77) << "the chart is left alone";
}

TEST_F(InfoPopup, ARemarkByGovernorCodeOnlyForCodesZeroToSix) {
  std::set<std::string> remarks;
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    std::string page = Page(seed).substr(Opening().size());
    remarks.insert(page.substr(0, page.find("\n\n")));
  }
  EXPECT_EQ(remarks, (std::set<std::string>{"gov-0", "gov-1", "gov-2", "gov-3", "town-0", "town-1"}));
  for (int8_t code : {int8_t{-3}, int8_t{7}, int8_t{9}}) {
    Governor().topicKind = static_cast<uint8_t>(code);
    for (uint32_t seed = 1; seed <= 30; ++seed)
      EXPECT_TRUE(Has(Page(seed), "town-")) << int{code} << " seed " << seed;
  }
}

TEST_F(InfoPopup, ANationOutsideTheFiveGivesNoDiplomacyAndNoNews) {
  g_townRecords[kTown].nation = 5;
  std::string page = Page();
  std::string remark = page.substr(Opening().size(), page.find("\n\n", Opening().size()) - Opening().size());
  EXPECT_EQ(page, Opening() + remark + "\n\n" + "\n" + g_infoPopupTextTownInfo);
}

// The sentence kinds the page shows for France toward England, over seeds.
std::set<std::string> SentenceKinds(InfoPopup* test, std::string (InfoPopup::*page)(uint32_t), uint8_t prior,
                                    uint8_t now) {
  g_diplomacyPriorLevels[1 * 8 + 0] = prior;
  g_diplomacyRelations[1 * 8 + 0] = now;
  std::set<std::string> kinds;
  const std::string plain = OriginalRelationPhrase(kPlainPhraseBase + now);
  const std::string rumour = OriginalRelationPhrase(kRumourPhraseBase + now);
  const std::pair<std::string, std::string> changes[] = {
      {"ceasefire", OriginalRelationPhrase(kCeasefirePhrase)},
      {"declaration", OriginalRelationPhrase(kDeclarationPhrase)},
      {"treaty", OriginalRelationPhrase(kTreatyPhrase)},
      {"threat", OriginalRelationPhrase(kThreatPhrase)},
      {"state", plain},
      {"state", rumour},
      {"worse", og_alias_g_diplomacyWorseningText + plain},
      {"worse", og_alias_g_diplomacyWorseningText + rumour},
      {"better", og_alias_g_diplomacyImprovingText + plain},
      {"better", og_alias_g_diplomacyImprovingText + rumour}};
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    std::string text = (test->*page)(seed);
    size_t at = text.find("France");
    size_t end = text.find("England\n\n", at);
    std::string middle = text.substr(at + 6, end - at - 6);
    std::string kind = "other: " + middle;
    for (const auto& c : changes)
      if (middle == c.second) kind = c.first;
    kinds.insert(kind);
  }
  return kinds;
}

TEST_F(InfoPopup, EachDiplomacyRuleGivesItsSentences) {
  struct Row {
    uint8_t prior, now;
    std::set<std::string> kinds;
  };
  // last year's level, this year's, the kinds of sentence seen
  const Row rows[] = {
      {3, 3, {"state"}},
      {0, 3, {"ceasefire", "treaty", "state", "better"}},
      {0, 1, {"ceasefire", "state", "better"}},
      {3, 0, {"declaration", "threat", "state", "worse"}},
      {1, 4, {"treaty", "state", "better"}},
      {4, 2, {"threat", "state", "worse"}},
      {4, 3, {"state", "worse"}},
  };
  for (const Row& r : rows)
    EXPECT_EQ(SentenceKinds(this, &InfoPopup::Page, r.prior, r.now), r.kinds) << int{r.prior} << " to " << int{r.now};
}

TEST_F(InfoPopup, APeriodMatchesFromItsStartMonthToItsEndMonth) {
  const uint16_t period[4] = {3, 1643, 8, 1649};
  struct Row {
    int32_t month, year;
    bool matches;
  };
  // month, year, matches
  const Row rows[] = {{3, 1643, true},  {8, 1649, true},  {2, 1643, false}, {9, 1649, false},
                      {0, 1646, true},  {11, 1646, true}, {11, 1642, false}, {0, 1650, false}};
  for (const Row& r : rows)
    EXPECT_EQ(OriginalNewsPeriodMatches(period, r.month, r.year), r.matches) << r.month << "/" << r.year;

  NationNewsList english = OriginalNationNewsList(0);
  EXPECT_EQ(english.count, 28u);
  EXPECT_EQ(OriginalNationNewsList(3).count, 8u);
  const uint16_t* dutch = OriginalNationNewsList(3).periods;
  EXPECT_TRUE(OriginalNewsPeriodMatches(dutch + 8 * 4, 5, 1652)) << "a Dutch period without a text";
  g_townRecords[kTown].nation = 3;
  g_currentDate.year = 1652;
  og_alias_g_gameClockMonth = 5;
  std::string page = Page();
  EXPECT_NE(page.find("Denmark\n\n\n\n"), std::string::npos) << "it reports nothing: " << page;
}

TEST_F(InfoPopup, MatchingNewsIsListedOnceEachInListOrder) {
  g_townRecords[kTown].nation = 0;
  g_currentDate.year = 1666;
  og_alias_g_gameClockMonth = 9;
  std::string page = Page();
  size_t plague = page.find("A terrible plague has struck London.\n");
  size_t fire = page.find("A great fire has destroyed much of London.\n");
  ASSERT_NE(plague, std::string::npos) << page;
  ASSERT_NE(fire, std::string::npos);
  EXPECT_LT(plague, fire);
  EXPECT_EQ(page.find("Civil War"), std::string::npos);
}

TEST_F(InfoPopup, TheChartCopyMarksTheTownAndCopiesItsFiguresWithinTheField) {
  OriginalTownRecord& town = g_townRecords[kTown];
  town.commodityOrder[0] = 5, town.commodityOrder[13] = 9;
  town.nation = 2;
  town.missionSlots[0] = 321;
  g_townYearEconomyRecords[OriginalTownYearSlot(kTown, kYear)].garrisonLevel = 3;
  memset(Governor().name, 'N', 60);
  Governor().name[60] = 0;
  std::string page = Page();
  EXPECT_TRUE(Has(page, std::string("\n") + g_infoPopupTextTownInfo));
  EXPECT_NE(town.townFlags & 1, 0);
  EXPECT_EQ(town.knownExport, 5);
  EXPECT_EQ(town.knownImport, 9);
  EXPECT_EQ(town.knownNation, 2);
  EXPECT_EQ(town.knownGarrisonLevel, 3);
  EXPECT_EQ(town.knownSizeTier, static_cast<uint8_t>(QueryOriginalTownTradeTier(kTown)));
  EXPECT_EQ(strnlen(town.knownGovernorName, sizeof town.knownGovernorName), sizeof town.knownGovernorName - 1);
  EXPECT_EQ(town.missionSlots[0], 321) << "the copy ends within its field";
}

TEST_F(InfoPopup, AYearPastTheTablesReadsTheirLastYear) {
  g_currentDate.year = 1900;
  g_townYearEconomyRecords[OriginalTownYearSlot(kTown, 1725)].garrisonLevel = 4;
  Page();
  EXPECT_EQ(g_townRecords[kTown].knownGarrisonLevel, 4);
}

TEST_F(InfoPopup, ThePageStopsAtTheBufferEndAndKeepsItsTerminator) {
  memset(g_popupTextBuffer, 'a', kPopupTextCapacity - 6);
  g_popupTextBuffer[kPopupTextCapacity - 6] = 0;
  EXPECT_EQ(AppendOriginalPopupText("0123456789"), 6u);
  EXPECT_EQ(strlen(g_popupTextBuffer), kPopupTextCapacity);
  EXPECT_EQ(g_popupTextBuffer[kPopupTextCapacity], 0);
  EXPECT_EQ(AppendOriginalPopupText("more"), 0u);
  EXPECT_EQ(g_popupTextBuffer[kPopupTextCapacity], 0);
  g_popupTextBuffer[0] = 0;
}

TEST_F(InfoPopup, ClosingEndsTheExchangeOnBothSides) {
  Page();
  flagship_->encounterOffer = kSignalAcceptTruce;
  SetOriginalControlFlag2(Screen(43));
  SetOriginalControlTextById(g_currentUiRoot, kSignalTextControl, "Accept Truce", 0);
  SendTo(g_infoPopupRoot, HandleOriginalSailingInfoPopup, kUiEventPressed, 2);
  EXPECT_EQ(g_activeSimState, kSimSailing);
  EXPECT_EQ(partner_->encounterOffer, kSignalNone);
  EXPECT_NE(partner_->encounterFlags & 0x1000000, 0u);
  EXPECT_EQ(flagship_->encounterOffer, kSignalNone);
  EXPECT_EQ(flagship_->panelPartner, nullptr);
  EXPECT_EQ(g_sailingFlagRecords[kSignalFlagRecord].pendingAnimation, kFlagLower);
  EXPECT_FALSE(IsPressed(g_currentUiRoot, 43));
  EXPECT_STREQ(TextOf(g_currentUiRoot, kSignalTextControl), "");
  OriginalEntityActionNode* node = Current(flagship_);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(static_cast<int32_t>(node->value), kShipKindPopupOrder);
}

}  // namespace
