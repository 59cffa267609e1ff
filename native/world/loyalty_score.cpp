#include "world/image_vars.h"
#include "world/world_economy.h"

namespace {

constexpr uint32_t kWealthTierTop = 5;
constexpr uint32_t kTimeTierTop = 5;
constexpr uint32_t kMoraleTierTop = 10;

int32_t WealthBonus(int32_t wealth) {
  if (wealth <= 0) return 0;
  uint32_t tier = wealth < 1000 ? 0 : wealth <= 5000 ? static_cast<uint32_t>(wealth) / 1000 : kWealthTierTop;
  return static_cast<int8_t>(og_alias_g_wealthTierBonus[tier]);
}

int32_t TimeBonus() {
  int32_t months = (g_currentDate.year - static_cast<int32_t>(og_alias_g_gameStartDate)) * 12 +
                   (static_cast<int32_t>(g_currentDate.month) - og_alias_g_gameStartMonth);
  uint32_t tier = static_cast<uint32_t>(months) / 6;
  return static_cast<int8_t>(og_alias_g_timeTierBonus[tier <= kTimeTierTop ? tier : kTimeTierTop]);
}

int32_t MoraleBonus() {
  uint32_t tier = og_alias_g_fleetMoraleLevel / 10u;
  // Mended: a morale byte above 109 would read past the 11 entries.
  return static_cast<int8_t>(og_alias_g_loyaltyMoraleTierBonus[tier <= kMoraleTierTop ? tier : kMoraleTierTop]);
}

}  // namespace

// The fame is recomputed from the fleet once the fleet valuation exists.
void UpdateOriginalLoyaltyScore() {
  int32_t score = static_cast<int32_t>(og_alias_g_playerScoreTotal / 1000u);
  score += WealthBonus(og_alias_g_secondaryWealthTierCounter);
  score += TimeBonus();
  score += MoraleBonus();
  score += og_alias_g_playerGoldBalance;
  og_alias_g_loyaltyScore = score < 0 ? 0 : score;
}
