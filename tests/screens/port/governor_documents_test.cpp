// The document window's papers: titles, bodies and signatures by kind, the
// Commonwealth wording, the enemy of a letter of marque, and the kinds
// without a paper; composed on the test layout's window.
#include <gtest/gtest.h>

#include "governor_audience_fixture.h"

namespace {

class Documents : public GovernorAudience {
 protected:
  void SetUp() override {
    GovernorAudience::SetUp();
    SetPlayer("Blake");
  }
  static void SetPlayer(const std::string& name) {
    memset(og_alias_g_currentPlayerName, 0, sizeof og_alias_g_currentPlayerName);
    memcpy(og_alias_g_currentPlayerName, name.data(), name.size());
  }
  static void Open(uint8_t kind) {
    g_governorDocumentKind = kind;
    OriginalControlEvent event{};
    event.code = kUiEventActivated, event.root = g_governorScrollRoot;
    HandleOriginalGovernorScrollDocument(&event);
  }
  static std::string Title() { return Caption(g_governorScrollRoot, kScrollTitleControl); }
  static std::string Signature() { return Caption(g_governorScrollRoot, kScrollSignatureControl); }
  static std::string Body() { return g_scrollDocumentText; }
  static bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
  }
};

TEST_F(Documents, TheCommonwealthWordingIsAnEnglishGovernorsFrom1649To1660) {
  struct Row {
    const char* signature;
    uint8_t nation;
    int16_t year;
  };
  const Row rows[] = {
      {"Sir Test on behalf of Varnholt.", 0, 1655}, {"Sir Test on behalf of Varnholt.", 0, 1649},
      {"Sir Test on behalf of Varnholt.", 0, 1660}, {"Sir Test on behalf of the crown.", 0, 1661},
      {"Sir Test on behalf of the crown.", 1, 1655},
  };
  for (const Row& r : rows) {
    g_currentDate.year = r.year;
    Governor("Sir Test", r.nation, 0);
    Open(kGovernorResponseMarque);
    EXPECT_EQ(Title(), "A LETTER OF MARQUE AND REPRISAL");
    EXPECT_EQ(Signature(), r.signature) << r.year;
  }
  struct Intro {
    const char* title;
    int16_t year;
  };
  for (const Intro& r : {Intro{"To all good and loyal Englishmen", 1649}, Intro{"A LETTER OF INTRODUCTION", 1648}}) {
    g_currentDate.year = r.year;
    Governor("Sir Test", 0, 0);
    Open(kGovernorDocumentNationPorts);
    EXPECT_EQ(Title(), r.title);
    EXPECT_EQ(Signature(), "Sir Test");
  }
  g_currentDate.year = 1655;
  Governor("Sir Test", 0, 0);
  Open(kGovernorResponseArmsSale);
  EXPECT_EQ(Signature(), "Sir Testof behalf of the Commonwealth's army");
  EXPECT_EQ(Body().rfind("The agents of Lord Varnholt will supply twenty muskets, to the good captain Blake, for", 0),
            0u);
}

TEST_F(Documents, TheMarqueNamesTheNationOfTheSmallestRelation) {
  struct Row {
    uint8_t expected, row[5];
    const char* adjective;
  };
  const Row rows[] = {
      {0, {3, 4, 4, 3, 3}, "English"},  // the Spanish 4 stays against the French 4
      {2, {4, 4, 4, 4, 4}, "Spanish"},
      {4, {5, 5, 5, 5, 1}, "Danish"},
      {1, {9, 2, 9, 9, 9}, "French"},
  };
  Governor("Mynheer", 3, 0);
  for (const Row& r : rows) {
    memcpy(g_diplomacyRelations + 3 * 8, r.row, 5);
    Open(kGovernorResponseMarque);
    EXPECT_EQ(g_governorMarqueTargetNation, r.expected);
    EXPECT_NE(Body().find(std::string("chiefly the ") + r.adjective + " on the high seas"), std::string::npos);
  }
  EXPECT_EQ(ChooseOriginalMarqueTargetNation(9), 2);  // no row: the Spanish
}

TEST_F(Documents, BodiesAndSignaturesJoinTheirPieces) {
  struct Row {
    uint8_t kind;
    const char* title;
    const char* bodyPart;  // found in the body
    const char* bodyEnd;
    const char* signature;
  };
  const Row rows[] = {
      {kGovernorResponseOffice, "PAPERS OF OFFICE", "authorized Title 3 of Antigua' and is due all appropriate respect",
       "expenses and time.", "Don Test, by the authority of the crown"},
      {kGovernorResponseTitleDeed, "TITLE DEED", "one Captain Blake is the legal owner", "known on this date as Antigua",
       "Don Test on behalf of the deed office"},
      {kGovernorResponseFreedom, "FREEDOM OF THE TOWN", "Captain Blake is an honored freeman", "of the town of Antigua",
       "Don Test on behalf of the townspeople"},
      {kGovernorResponseTreasure, "THE LOCATION OF GREAT TREASURE", "brotherhood of the coast", "need of them.",
       "A gift from Don Test"},
      {kGovernorResponseTradeTerms, "AGREEMENT OF SPECIAL TERMS OF TRADE", "port of Antigua, in recognition",
       "share of the price.", "Don Test, on behalf of all merchants of Antigua"},
      {kGovernorResponsePardon, "A FREE PARDON", "Captain Blake is to be hereby pardoned", "may have committed.",
       "Don Test on behalf of the crown."},
      {kGovernorResponseTroops, "PAPERS OF TRANSFER", "command of a captain Blake.  Said captain",
       "men under his command.", "Don Test on behalf the crown's colonial armies"},
      {kGovernorDocumentFriend, "A LETTER OF INTRODUCTION", "noble fellow", "would give to me. ", "Don Test"},
      {kGovernorDocumentGovernors, "A LETTER OF INTRODUCTION", "trustworthy captain", "God save the Crown ",
       "Don Test"},
  };
  g_governorResponseVariant = 3;
  for (const Row& r : rows) {
    Open(r.kind);
    EXPECT_EQ(Title(), r.title) << int{r.kind};
    EXPECT_NE(Body().find(r.bodyPart), std::string::npos) << Body();
    EXPECT_TRUE(EndsWith(Body(), r.bodyEnd)) << Body();
    EXPECT_EQ(Signature(), r.signature) << int{r.kind};
  }
  OriginalControlNode* body = FindOriginalRootControl(g_governorScrollRoot, kScrollBodyControl);
  EXPECT_EQ(OriginalPayloadTarget<char>(body->value), g_scrollDocumentText);
  EXPECT_EQ(body->flags & (kControlTextBuffer | kControlWrapText), kControlTextBuffer | kControlWrapText);

  // Another office has no town; one outside the titles has no title.
  for (uint8_t variant : {uint8_t{4}, uint8_t{20}}) {
    g_governorResponseVariant = variant;
    Open(kGovernorResponseOffice);
    std::string title = variant == 4 ? "Title 4 of " : "";
    EXPECT_NE(Body().find("authorized " + title + " and is due"), std::string::npos) << Body();
  }
}

TEST_F(Documents, KindsWithoutAPaperAndTheCloseBoxLeaveTheDocument) {
  Open(kGovernorResponseFreedom);
  std::string body = Body(), title = Title(), signature = Signature();
  for (uint8_t kind : {uint8_t{2}, uint8_t{13}, uint8_t{0}, uint8_t{7}, uint8_t{31}, uint8_t{255}}) {
    Open(kind);
    EXPECT_EQ(Body(), body) << int{kind};
    EXPECT_EQ(Title(), title);
    EXPECT_EQ(Signature(), signature);
  }
  ActivateOriginalControlRoot(g_governorScrollRoot, kPlaceLayout);
  g_governorDocumentKind = kGovernorResponseTroops;
  OriginalControlEvent close{};
  close.code = kUiEventCloseBox, close.root = g_governorScrollRoot;
  HandleOriginalGovernorScrollDocument(&close);
  EXPECT_FALSE(DocumentOpen());
  EXPECT_EQ(g_governorDocumentKind, kGovernorResponseTroops);
  EXPECT_EQ(Body(), body);
}

TEST_F(Documents, LongNamesAndTitlesAreCutToTheirBuffers) {
  SetPlayer(std::string(63, 'p'));
  Governor(std::string(63, 'g'), 2, 0);
  SetSlot(g_governorTitlesText + 3 * kGovernorLineBytes, std::string(kGovernorLineBytes - 1, 't'));
  g_governorResponseVariant = 3;
  SetOriginalControlTextById(g_governorScrollRoot, kScrollSignatureControl, "previous", 0);
  Open(kGovernorResponseOffice);
  EXPECT_NE(Body().find(std::string(kGovernorLineBytes - 1, 't') + "Antigua'"), std::string::npos);
  EXPECT_EQ(Signature(), "previous");  // 63 + 31 characters: refused by the caption

  struct Row {
    const char* expected;
    const char* start;
    const char* text;
  };
  for (const Row& r : {Row{"abcdefg", "abc", "defghij"}, Row{"abcdefg", "abcdefg", "x"}, Row{"ab", "ab", ""}}) {
    char buffer[8] = {};
    strcpy(buffer, r.start);
    AppendGovernorText(buffer, sizeof buffer, r.text);
    EXPECT_STREQ(buffer, r.expected);
  }
}

}  // namespace
