// The combat modifier a ship fights with and its value in a boarding fight.
#include <algorithm>

#include "entity/callback_table.h"
#include "entity/entity.h"
#include "runtime/random.h"
#include "ships/encounter_assessment.h"
#include "ships/motion_tuning.h"
#include "ships/ship.h"
#include "ships/ship_contact_chance.h"
#include "world/image_vars.h"

float g_combatSkillFaction5Scale = 0.001f;
float g_combatSkillTimeScale = 0.03f;

namespace {

constexpr uint32_t kBrackets = 9;
constexpr uint32_t kRatioCap = 5;
constexpr uint32_t kAbilityRows = 20;
constexpr uint8_t kDefaultValueDivisor = 10;
constexpr uint32_t kRumSlot = 1;

const OriginalUnit* Captain(OriginalShip* ship) {
  return reinterpret_cast<const OriginalUnit*>(FindOriginalShipFlag1Unit(&ship->header));
}

// The rum measure's bracket 0-8.
uint32_t RumBracket(const OriginalShip* ship) {
  float scale = ship->header.allegiance == kAllegiancePlayer ? g_combatSkillFaction5Scale : g_combatSkillTimeScale;
  // Mended: nobody aboard gives bracket 0 instead of an infinite quotient.
  if (ship->personCount == 0) return 0;
  float x = ship->cargoAmounts[kRumSlot] / (static_cast<float>(ship->personCount) * scale);
  if (!(x < 2147483647.0f)) return kBrackets - 1;
  auto v = static_cast<int64_t>(x);
  for (uint32_t i = 0; i < kBrackets; ++i)
    if (v <= og_alias_g_skillBracketThresholds0[i]) return i;
  return kBrackets - 1;
}

bool IsBoardingAttacker(const OriginalShip* ship) {
  void* attacking = OriginalEntityCallbackAtSlot(kSlotUpdateOriginalShipPartnerState004c2a80);
  return attacking != nullptr && ship->header.updateCallback == attacking;
}

// The tier delta of the attacker's marines against its type's three tiers,
// read as the game reads the table (a rowing boat's row lies past it).
int32_t MarineTierDelta(const OriginalShip* ship) {
  const int8_t deltas[4] = {og_alias_g_shipClassTierDeltas0, og_alias_g_shipClassTierDeltas1,
                            og_alias_g_shipClassTierDeltas2, og_alias_g_shipClassTierDeltas3};
  uint32_t tier = 0;
  while (tier < 3 && ship->marineCount >= OriginalTuningByte(og_alias_g_shipConditionTierTable, ship->shipType * 4 + tier))
    ++tier;
  return deltas[tier];
}

// The crew-ratio term: a smaller side gains, a larger one loses.
int32_t RatioDelta(uint32_t a, uint32_t b) {
  if (a < b && a != 0) return og_alias_g_combatValueRatioDeltas0[std::min(b / a, kRatioCap)];
  if (a >= b && b != 0) return -og_alias_g_combatValueRatioDeltas0[std::min(a / b, kRatioCap)];
  return 0;
}

// Percent of the fight value by the combat modifier.
uint32_t ModifierPercent(int32_t c, bool attacker) {
  static const int32_t kLimits[] = {1, 3, 5, 10, 20};
  static const uint32_t kAttacker[] = {50, 70, 100, 110, 140, 160}, kDefender[] = {40, 60, 90, 100, 130, 150};
  uint32_t i = 0;
  while (i < 5 && c >= kLimits[i]) ++i;
  return attacker ? kAttacker[i] : kDefender[i];
}

uint32_t SkillFactor(OriginalShip* ship, const OriginalUnit* captain) {
  uint32_t excess = SumOriginalShipUnitAttribute321(ship) - OriginalUnitSkill(captain, 5);
  // Kept: an excess of 20 takes the cap, as the fight value and the firing
  // both read it.
  return excess < kAbilityRows ? og_alias_g_crewAbilityFactors[excess] : og_alias_g_crewAbilityFactorCap;
}

}  // namespace

void UpdateOriginalShipCombatSkillModifier(OriginalShip* ship) {
  RefreshOriginalShipField47c(ship);
  const OriginalUnit* captain = Captain(ship);
  int32_t base = static_cast<int32_t>(ship->captainRating) + (captain != nullptr ? OriginalUnitSkill(captain, 5) : 0);
  ship->combatModifier = base + og_alias_g_skillBracketDeltas0[RumBracket(ship)];
}

uint32_t CalculateOriginalShipPartnerCombatValue(OriginalShip* ship) {
  UpdateOriginalShipCombatSkillModifier(ship);
  const OriginalUnit* captain = Captain(ship);
  if (captain == nullptr) return 1 + (OriginalRand() & 1);
  auto* partner = static_cast<OriginalShip*>(ship->panelPartner);
  bool attacker = IsBoardingAttacker(ship);
  uint32_t a = ship->marineCount, b = 0;
  if (attacker) {
    ship->combatModifier += MarineTierDelta(ship);
    a = partner != nullptr ? partner->marineCount : 0;
    b = ship->sailorCount + ship->gunnerCount + ship->marineCount;
  } else if (partner != nullptr) {
    b = partner->sailorCount + partner->gunnerCount + partner->marineCount;
  }
  ship->combatModifier += RatioDelta(a, b);
  uint64_t marines = ship->marineCount + (attacker ? (ship->sailorCount + ship->gunnerCount) / 8 : 0);
  uint64_t v = static_cast<uint64_t>(SkillFactor(ship, captain)) * marines * 256 / 100;
  v = v * ModifierPercent(ship->combatModifier, attacker) / 100;
  // Mended: a divisor of 0 from "data/normal.dat" keeps the built-in 10.
  uint32_t divisor = og_alias_g_skillCombatValueDivisor != 0 ? og_alias_g_skillCombatValueDivisor : kDefaultValueDivisor;
  return 1 + (OriginalRand() & 1) + static_cast<uint32_t>((v / 256) / divisor);
}
