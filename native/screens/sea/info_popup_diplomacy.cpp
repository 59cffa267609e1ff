// The diplomacy of the information page: one sentence for each other
// nation, a change phrase drawn by the first rule that applies, else the
// plain or rumoured state of this year's relation.
#include <cstring>

#include "runtime/format.h"
#include "runtime/random.h"
#include "screens/sea/image_vars.h"
#include "screens/sea/info_popup.h"
#include "world/image_vars.h"

namespace {

constexpr uint32_t kNations = 5;
constexpr uint32_t kRelationRow = 8;

const char* StatePhrase(uint32_t level) {
  bool rumour = OriginalRand() % 2 == 1;
  return OriginalRelationPhrase((rumour ? kRumourPhraseBase : kPlainPhraseBase) + level);
}

// The quiet change: worsening or improving by chance, then the state.
void AppendQuietChange(const char* name, uint32_t prior, uint32_t now) {
  char* out = g_scratchTextBuffer;
  size_t size = sizeof g_scratchTextBuffer;
  OriginalSnprintf(out, size, "%s", name);
  if (prior > now && OriginalRand() % 4 == 1)
    OriginalSnprintf(out + strlen(out), size - strlen(out), "%s", og_alias_g_diplomacyWorseningText);
  if (prior < now && OriginalRand() % 4 == 1)
    OriginalSnprintf(out + strlen(out), size - strlen(out), "%s", og_alias_g_diplomacyImprovingText);
  OriginalSnprintf(out + strlen(out), size - strlen(out), "%s", StatePhrase(now));
  AppendOriginalPopupText(out);
}

// Each rule draws its number only when its other conditions hold.
void AppendSentence(uint32_t nation, uint32_t other) {
  uint32_t p = g_diplomacyPriorLevels[nation * kRelationRow + other];
  uint32_t r = g_diplomacyRelations[nation * kRelationRow + other];
  const char* name = g_nationDisplayNames[nation];
  const char* middle = nullptr;
  if (p == 0 && r != 0 && OriginalRand() % 4 == 1)
    middle = OriginalRelationPhrase(kCeasefirePhrase);
  else if (p != 0 && r == 0 && OriginalRand() % 4 == 1)
    middle = OriginalRelationPhrase(kDeclarationPhrase);
  else if (p + 2 < r && OriginalRand() % 4 == 1)
    middle = OriginalRelationPhrase(kTreatyPhrase);
  else if (r < p && r < 3 && OriginalRand() % 8 == 1)
    middle = OriginalRelationPhrase(kThreatPhrase);
  else if (p == r)
    middle = StatePhrase(r);
  if (middle != nullptr) {
    AppendOriginalPopupText(name);
    AppendOriginalPopupText(middle);
  } else {
    AppendQuietChange(name, p, r);
  }
  AppendOriginalPopupText(g_nationDisplayNames[other]);
  AppendOriginalPopupText("\n\n");
}

}  // namespace

const char* OriginalRelationPhrase(uint32_t entry) {
  if (entry >= kRelationPhraseCount || g_statusAndRelationPhrasesTable[entry] == nullptr) return "";
  return g_statusAndRelationPhrasesTable[entry];
}

void AppendOriginalDiplomacy(uint32_t nation) {
  if (nation >= kNations) return;
  for (uint32_t other = 0; other < kNations; ++other)
    if (other != nation) AppendSentence(nation, other);
  AppendOriginalPopupText("\n");
}
