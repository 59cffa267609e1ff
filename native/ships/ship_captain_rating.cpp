// The ship's captain rating at 0x47c.
#include "entity/entity.h"
#include "ships/ship.h"
#include "ships/ship_contact_chance.h"
#include "ships/ship_stores.h"
#include "world/image_vars.h"

namespace {

constexpr uint32_t kBracketTop = 5;
constexpr uint32_t kTierShipBonus = 5;

int32_t WealthBracketBonus(int32_t wealth) {
  if (wealth < 1000) return og_alias_g_wealthTierBonus[0];
  if (wealth < 5001) return og_alias_g_wealthTierBonus[wealth / 1000];
  return og_alias_g_wealthTierBonus[kBracketTop];
}

// Six-month brackets since the game began. Kept: a start after today
// counts as the longest voyage, as the loyalty score has it.
int32_t TimeBracketBonus() {
  int32_t months = (g_currentDate.year - static_cast<int32_t>(og_alias_g_gameStartDate)) * 12 +
                   (static_cast<int32_t>(og_alias_g_gameClockMonth) - og_alias_g_gameStartMonth);
  uint32_t bracket = static_cast<uint32_t>(months) / 6;
  return og_alias_g_timeTierBonus[bracket < kBracketTop ? bracket : kBracketTop];
}

}  // namespace

void RefreshOriginalShipField47c(OriginalShip* ship) {
  if (ship->header.allegiance == kAllegiancePlayer) {
    ship->captainRating = og_alias_g_playerScoreTotal / 1000u;
    int32_t wealth = og_alias_g_secondaryWealthTierCounter;
    if (wealth <= 0) return;
    ship->captainRating += static_cast<uint32_t>(WealthBracketBonus(wealth));
    ship->captainRating += static_cast<uint32_t>(TimeBracketBonus());
    return;
  }
  auto* captain = reinterpret_cast<OriginalUnit*>(FindOriginalShipFlag1Unit(&ship->header));
  if (captain == nullptr) return;
  ship->captainRating = static_cast<uint32_t>(OriginalUnitSkill(captain, 5)) + OriginalUnitSkill(captain, 4);
  if (ship->shipTier != 0) ship->captainRating += kTierShipBonus;
}
