// An audience in Antigua (town 2) in 1650 on a test layout: the governor window with
// its dialogue box (9) and accept and decline (21, 22), the document window
// (2 title, 4 signature, 10 body) with its handler, numbered reply and title
// texts, and a generator state chosen for the draws a case needs.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "fixtures/glyph_font_entry.h"
#include "gfx/font_table.h"
#include "gfx/ui_fixture.h"
#include "gfx/ui_root_window.h"
#include "runtime/image_vars.h"
#include "runtime/random.h"
#include "save/letter_history.h"
#include "screens/port/governor_responses.h"
#include "screens/port/image_vars.h"
#include "world/governor_text.h"
#include "world/image_vars.h"
#include "world/town_records.h"

class GovernorAudience : public UiTest {
 protected:
  static constexpr uint16_t kTown = 2;
  static constexpr int16_t kYear = 1650;

  void SetUp() override {
    UiTest::SetUp();
    fonts_.styles[kGovernorDialogueFont].entry = &font_.entry;
    context_.fontTable = &fonts_;
    g_uiRenderContext = &context_;
    og_alias_g_currentTownIndex = kTown;
    g_currentDate.year = kYear;
    for (uint32_t k = 0; k < kGovernorReplyKinds; ++k)
      SetSlot(g_governorReplyText + k * kGovernorReplySlotBytes, "Reply " + std::to_string(k) + ". ");
    for (uint32_t n = 0; n < kGovernorTitleCount; ++n)
      SetSlot(g_governorTitlesText + n * kGovernorLineBytes, "Title " + std::to_string(n) + " of ");
    Town().nation = 2;
    Town().population = 100;
    Governor("Don Test", 2, 0);
    BuildWindows();
  }
  void TearDown() override {
    memset(g_townRecords, 0, sizeof g_townRecords);
    memset(g_governorRecords, 0, sizeof g_governorRecords);
    memset(g_townGovernorGiftChoices, 0, sizeof g_townGovernorGiftChoices);
    memset(og_block_g_governorDialogueState, 0, sizeof og_block_g_governorDialogueState);
    memset(g_diplomacyRelations, 0, sizeof g_diplomacyRelations);
    og_alias_g_missionEntity = OriginalMissionRecord{};
    og_alias_g_playerScoreTotal = 0, og_alias_g_visitScore = 0;
    og_alias_g_dockGoldAmount = 0, og_alias_g_dockAvailableMarines = 0, og_alias_g_fleetPistolCount = 0;
    og_alias_g_marqueGrantedNationMask = 0;
    og_alias_g_buriedTreasureCount = 0;
    ClearOriginalLetterHistory();
    g_frontPortGovernorRoot = nullptr, g_governorScrollRoot = nullptr;
    UiTest::TearDown();
  }

  static void SetSlot(char* slot, const std::string& text) { memcpy(slot, text.c_str(), text.size() + 1); }
  static OriginalTownRecord& Town(uint32_t town = kTown) { return g_townRecords[town]; }
  static OriginalGovernorYearRecord& GovernorOf(uint32_t town) {
    return g_governorRecords[OriginalTownYearSlot(town, g_currentDate.year)];
  }
  static OriginalGovernorYearRecord& Governor(const std::string& name, uint8_t nation, uint8_t kind,
                                              uint8_t leader = 0, uint32_t town = kTown) {
    OriginalGovernorYearRecord& r = GovernorOf(town);
    r = OriginalGovernorYearRecord{};
    memcpy(r.name, name.data(), name.size());
    r.nation = nation, r.topicKind = kind, r.topicFlag = leader;
    return r;
  }

  static OriginalControlNode* Node(OriginalUiRoot* root, int32_t id, uint32_t flags = 0) {
    OriginalControlNode* node = AppendOriginalRootNode(root);
    node->id = id;
    node->left = 10, node->top = 10, node->right = 109, node->bottom = 79;
    node->flags |= flags;
    return node;
  }
  void BuildWindows() {
    g_frontPortGovernorRoot = MakeRoot(0, 0, 0, 399, 299);
    Node(g_frontPortGovernorRoot, kGovernorDialogueControl);
    Node(g_frontPortGovernorRoot, kGovernorAcceptControl, kControlHidden);
    Node(g_frontPortGovernorRoot, kGovernorDeclineControl, kControlHidden);
    g_governorScrollRoot = MakeRoot(kUiEventActivated | kUiEventCloseBox, 0, 0, 399, 299);
    g_governorScrollRoot->handler = HandleOriginalGovernorScrollDocument;
    for (int32_t id : {kScrollTitleControl, kScrollSignatureControl, kScrollBodyControl})
      Node(g_governorScrollRoot, id);
  }
  static std::string Caption(OriginalUiRoot* root, int32_t id) { return FindOriginalRootControl(root, id)->caption; }
  static bool Shown(int32_t id) {
    return (FindOriginalRootControl(g_frontPortGovernorRoot, id)->flags & kControlHidden) == 0;
  }
  static bool DocumentOpen() { return (g_governorScrollRoot->flags & kRootOpen) != 0; }

  // A generator state whose next draws, taken modulo the given values,
  // give the wanted results (-1: any).
  struct Draw {
    int32_t modulo, wanted;
  };
  static void SeedFor(const std::vector<Draw>& draws) {
    for (uint32_t seed = 1;; ++seed) {
      uint32_t state = seed;
      bool fits = true;
      for (const Draw& d : draws) {
        state = state * 214013u + 2531011u;
        int32_t value = static_cast<int32_t>((state >> 16) & 0x7fff);
        if (d.wanted >= 0 && value % d.modulo != d.wanted) {
          fits = false;
          break;
        }
      }
      if (fits) {
        g_holdrand = seed;
        return;
      }
    }
  }
  // Carries out a code as a roll hands it over.
  static void Apply(int8_t code) {
    g_governorResponseCode = code;
    g_governorDocumentKind = static_cast<uint8_t>(code);
    ApplyOriginalGovernorDialogueResponse();
  }

  LoadedGlyphFont font_{GlyphFontShape{}};
  FontTable fonts_{};
  DirectDrawContext context_{};
};
