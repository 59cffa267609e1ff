#include "screens/aftermath/visit_torture.h"

#include <cstring>

#include "gfx/control.h"
#include "gfx/ui_root_window.h"
#include "runtime/format.h"
#include "runtime/math_entries.h"
#include "runtime/random.h"
#include "screens/aftermath/image_vars.h"
#include "shell/panel_controls.h"
#include "ships/ship_stores.h"
#include "world/fleet_gold.h"
#include "world/fleet_walk.h"
#include "world/image_vars.h"
#include "world/town_records.h"

const char* g_tortureOutcomeTexts[9] = {
    "The Governor talks immediately.",
    "The Governor resists for a while, but then talks.",
    "The Governor puts up a brave resistance, but finally talks.",
    "The Governor will not talk.",
    "The Governor still will not talk.",
    "Despite your vicious cruelty, the Governor still refuses to talk.",
    "The Governor drops dead of fright.",
    "The Governor dies under interrogation.",
    "The Governor cannot stand up to your vicious cruelty, and drops dead.",
};
int32_t g_tortureFactorCategory[3] = {0, 50, 75};

namespace {

constexpr int32_t kQuestion = 106, kFirstButton = 101, kFirstLabel = 108, kFirstResult = 113, kLoot = 118;
constexpr const char* kNoGovernor = "No name";
constexpr const char* kNoGovernorText = "There is no Governor in this town.";
constexpr const char* kQuestionText =
    "You ask the governor where the town's treasure is hidden.  How will you treat him?";
constexpr int32_t kRefuses = 3, kDies = 6;
constexpr int8_t kLowestAttitude = -10;
constexpr int32_t kRandomPesos = 666;
constexpr uint8_t kJewels = 12;

struct Severity {
  const char* name;
  uint32_t infamy;
  int32_t attitude;
};
constexpr Severity kSeverities[kTortureSeverities] = {
    {"Merciful", 3, -1}, {"Severe", 8, -5}, {"Cruel", 15, -6}, {"Barbaric", 25, -7}, {"Fiendish", 40, -10},
};

// Mended: the year record is taken through the bounded slot (the year
// clamped to the records, a town outside 0-84 refused), so a saved game's
// town index or a clock past the records neither reads nor writes outside
// them; a refused town has no governor.
OriginalGovernorYearRecord* Governor() {
  int32_t slot = OriginalTownYearSlot(og_alias_g_currentTownIndex, g_currentDate.year);
  return slot >= 0 ? &g_governorRecords[slot] : nullptr;
}

char* ResultText(int32_t severity) { return g_visitTortureResultTexts + (severity - 1) * kTortureResultBytes; }

// The kind's group: 0 (kinds 0, 1, 5), 1 (3, 4), 2 (2, 6, 8), -1 any other.
int32_t GroupOf(int8_t kind) {
  switch (kind) {
    case 0:
    case 1:
    case 5: return 0;
    case 3:
    case 4: return 1;
    case 2:
    case 6:
    case 8: return 2;
    default: return -1;
  }
}

int32_t TalkDivisor(int8_t kind, int32_t s) {
  if (kind <= 2) return s + 1;
  if (kind <= 5) return 2 * s + 1;
  return 3 * s + 1;
}

int32_t DeathDivisor(int8_t kind, int32_t s) {
  switch (kind) {
    case 0: return 4 - s;
    case 1: return 5 - s;
    case 2:
    case 3: return 6 - s;
    case 4:
    case 5:
    case 6:
    case 8: return 12 - 2 * s;
    default: return s;
  }
}

void Open(OriginalUiRoot* root) {
  OriginalGovernorYearRecord* governor = Governor();
  if (governor == nullptr || std::strncmp(governor->name, kNoGovernor, sizeof governor->name) == 0) {
    SetOriginalControlTextById(root, kQuestion, kNoGovernorText, 0);
    g_visitGovernorTalked = 1;
    g_visitGovernorGone = 1;
  } else {
    OriginalControlNode* question = FindOriginalRootControl(root, kQuestion);
    BindOriginalControlText(question, kQuestionText);
    if (question != nullptr) question->flags |= kControlWrapText;
    for (int32_t s = 0; s < kTortureSeverities; ++s)
      SetOriginalControlTextById(root, kFirstLabel + s, kSeverities[s].name, 0);
  }
  for (int32_t s = 1; s <= kTortureSeverities; ++s) ResultText(s)[0] = '\0';
}

void ShowResult(OriginalUiRoot* root, int32_t severity, const char* text) {
  OriginalSnprintf(ResultText(severity), kTortureResultBytes, "%s", text);
  BindOriginalControlText(FindOriginalRootControl(root, kFirstResult + severity - 1), ResultText(severity));
}

int32_t Whole(double x) {
  int32_t whole = OriginalFtolFromX87(x);
  return whole > 0 ? whole : 0;
}

void Loot(OriginalUiRoot* root, int32_t severity, int32_t result) {
  const OriginalTownRecord* town = FindOriginalTownRecord(og_alias_g_currentTownIndex);
  int32_t pesos = 0, jewels = 0;
  if (town != nullptr && town->awareness < 3) {
    double factor = g_tortureFactorCategory[town->awareness];
    pesos = Whole(factor * town->wealth * 0.01);
    jewels = Whole(factor * town->stock[kJewels] * 0.01);
  }
  pesos += OriginalRand() % kRandomPesos;
  if (pesos == 0 && jewels == 0) {
    g_visitGovernorTalked = 0;
    ShowResult(root, severity, g_tortureOutcomeTexts[kRefuses]);
    return;
  }
  ShowResult(root, severity, g_tortureOutcomeTexts[result]);
  char line[128];
  int length = OriginalSnprintf(line, sizeof line, "%s, ", "Treasure Looted");
  length += OriginalSnprintf(line + length, sizeof line - static_cast<size_t>(length), "%d %s", jewels, "Jewels");
  OriginalSnprintf(line + length, sizeof line - static_cast<size_t>(length), " %s %d %s", "and", pesos, "Pesos");
  SetOriginalControlTextById(root, kLoot, line, 0);
  if (pesos > 0) DepositOriginalPlunderToFlagship(static_cast<float>(pesos));
  if (jewels > 0)
    if (OriginalShip* flagship = OriginalPrimaryShip())
      AdjustOriginalShipAttributeValue(flagship, kJewels, static_cast<float>(jewels));
}

void Question(OriginalUiRoot* root, int32_t severity) {
  OriginalGovernorYearRecord* governor = Governor();
  if (governor == nullptr) return;
  int32_t result = ResolveOriginalTortureOutcome(severity);
  const Severity& treatment = kSeverities[severity - 1];
  og_alias_g_visitScore += treatment.infamy;
  int32_t attitude = static_cast<int8_t>(governor->attitude) + treatment.attitude;
  governor->attitude = static_cast<uint8_t>(attitude < kLowestAttitude ? kLowestAttitude : attitude);
  if (result >= kRefuses)
    ShowResult(root, severity, g_tortureOutcomeTexts[result]);
  else
    Loot(root, severity, result);
}

}  // namespace

int32_t ResolveOriginalTortureOutcome(int32_t s) {
  OriginalGovernorYearRecord* governor = Governor();
  auto kind = static_cast<int8_t>(governor != nullptr ? governor->topicKind : 0xff);
  int32_t group = GroupOf(kind);
  bool talks = false, dies = false;
  if (group >= 0) talks = _rand() % TalkDivisor(kind, s) == 0;
  if (!talks) {
    if (s == kTortureSeverities) {
      talks = _rand() % 2 == 0;
      dies = !talks;
    } else {
      dies = _rand() % (DeathDivisor(kind, s) + 1) == 0;
    }
  }
  if (group < 0) return s;
  if (talks) g_visitGovernorTalked = 1;
  if (dies) g_visitGovernorGone = 1;
  return group + (talks ? 0 : dies ? kDies : kRefuses);
}

void HandleOriginalVisitTorture(OriginalControlEvent* event) {
  if (event == nullptr) return;
  if (event->code == kUiEventActivated) return Open(event->root);
  if (event->code != kUiEventPressed || event->control == nullptr) return;
  if (g_visitGovernorGone != 0 || g_visitGovernorTalked != 0) return;
  int32_t severity = event->control->id - kFirstButton + 1;
  if (severity < 1 || severity > kTortureSeverities) return;
  Question(event->root, severity);
}
