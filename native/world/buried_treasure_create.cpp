#include <cstring>

#include "runtime/arena.h"
#include "runtime/random.h"
#include "world/buried_treasure.h"
#include "world/image_vars.h"

namespace {

constexpr int32_t kTreasureTowns = 79;
constexpr int32_t kSiteDraws = 1000;
constexpr int32_t kNoSite = -1;

bool TownTakesTreasure(int32_t town) { return g_townRecords[town].population != 0; }

// Beach sites marked "_", "j" or "k" never receive a treasure.
bool BeachTakesTreasure(uint32_t beach) {
  int32_t code = g_beachSiteTable[beach].number;
  return code != '_' && code != 'j' && code != 'k';
}

// Mended: the draws are bounded, then every candidate is scanned in order;
// without one there is no site (the draws would never end).
template <typename Draw, typename Takes>
int32_t DrawCandidate(int32_t candidates, Draw draw, Takes takes) {
  for (int32_t i = 0; i < kSiteDraws; ++i) {
    int32_t candidate = draw();
    if (takes(candidate)) return candidate;
  }
  for (int32_t candidate = 0; candidate < candidates; ++candidate)
    if (takes(candidate)) return candidate;
  return kNoSite;
}

int32_t DrawSite() {
  int32_t r = OriginalRand();
  if (r % 3 == 1 || g_beachSiteTable == nullptr || g_beachSiteCount == 0)
    return DrawCandidate(
        kTreasureTowns, [] { return OriginalRand() % kTreasureTowns; }, TownTakesTreasure);
  auto count = static_cast<int32_t>(g_beachSiteCount);
  int32_t beach = DrawCandidate(
      count, [&] { return OriginalRand() % count; },
      [](int32_t b) { return BeachTakesTreasure(static_cast<uint32_t>(b)); });
  return beach == kNoSite ? kNoSite : kTreasureFirstBeachSite + beach;
}

}  // namespace

void CreateOriginalBuriedTreasureRecord() {
  auto* record = static_cast<OriginalBuriedTreasureRecord*>(OriginalMalloc(sizeof(OriginalBuriedTreasureRecord)));
  if (record == nullptr) return;
  std::memset(record, 0, sizeof *record);
  record->site = DrawSite();
  if (record->site == kNoSite) {
    OriginalFree(record);
    return;
  }
  uint32_t fame = og_alias_g_playerScoreTotal;
  record->gold = OriginalRand() % 5000 + 250 + static_cast<int32_t>(fame / 5 < 5000 ? fame / 5 : 5000);
  record->jewels = OriginalRand() % 5 + 1 + static_cast<int32_t>(fame / 5000 < 5 ? fame / 5000 : 5);
  InsertOriginalBuriedTreasureRecord(record);
  if (record->next == nullptr) OriginalFree(record);
}
