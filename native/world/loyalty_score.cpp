#include "world/calendar.h"
#include "world/fleet_gold.h"
#include "world/image_vars.h"
#include "world/letters_of_marque.h"

namespace {

constexpr uint32_t kWealthTierTop = 5;
constexpr uint32_t kTimeTierTop = 5;
constexpr uint32_t kMoraleTierTop = 10;
constexpr uint8_t kMoraleTop = 100;

int32_t WealthBonus(int32_t wealth) {
  if (wealth <= 0) return 0;
  uint32_t tier = wealth < 1000 ? 0 : wealth <= 5000 ? static_cast<uint32_t>(wealth) / 1000 : kWealthTierTop;
  return og_alias_g_wealthTierBonus[tier];
}

// Kept: the months are taken as unsigned, so a start date after today
// counts as a long voyage.
int32_t TimeBonus() {
  int32_t months = (g_currentDate.year - static_cast<int32_t>(og_alias_g_gameStartDate)) * 12 +
                   (static_cast<int32_t>(g_currentDate.month) - og_alias_g_gameStartMonth);
  uint32_t tier = static_cast<uint32_t>(months) / 6;
  return og_alias_g_timeTierBonus[tier <= kTimeTierTop ? tier : kTimeTierTop];
}

int32_t MoraleBonus() {
  // Mended: morale is clamped to 0-100 where it is read; a saved byte
  // above 109 would read past the table's 11 entries.
  uint8_t morale = og_alias_g_fleetMoraleLevel > kMoraleTop ? kMoraleTop : og_alias_g_fleetMoraleLevel;
  uint32_t tier = morale / 10u;
  return og_alias_g_loyaltyMoraleTierBonus[tier <= kMoraleTierTop ? tier : kMoraleTierTop];
}

}  // namespace

void UpdateOriginalLoyaltyScore() {
  AggregateOriginalFleetValuation();
  int32_t score = static_cast<int32_t>(og_alias_g_playerScoreTotal / 1000u);
  score += WealthBonus(og_alias_g_secondaryWealthTierCounter);
  score += TimeBonus();
  score += MoraleBonus();
  score += og_alias_g_playerGoldBalance;
  og_alias_g_loyaltyScore = score < 0 ? 0 : score;
}
