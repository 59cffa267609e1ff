// The log book's crew panel: ships and men (the dock's among them),
// volunteers and pressed men, how long the provisions last, the shares of
// the plunder and the crew's loyalty. Filled once, at activation.
#include "frontend/log_book.h"
#include "gfx/control.h"
#include "runtime/format.h"
#include "runtime/math_entries.h"
#include "shell/panel_controls.h"
#include "ships/crew_share.h"
#include "ships/fleet.h"
#include "world/image_vars.h"

namespace {

constexpr OriginalControlCaption kCaptions[] = {
    {100, "Total Ships"}, {200, "Total Crew"},  {300, "Sailors"},  {400, "Marines"}, {500, "Gunners"},
    {600, "Officers"},    {700, "Volunteers"},  {800, "Pressed"},  {1000, "Fruit"},  {1100, "Livestock"},
    {1200, "Rum"},        {1300, "Your Share"}, {1400, "Officer"}, {1500, "Crew"},   {1600, "Loyalty"},
};
constexpr int32_t kShips = 1, kTotalCrew = 2, kSailors = 3, kMarines = 4, kGunners = 5, kOfficers = 6;
constexpr int32_t kVolunteers = 7, kPressed = 8, kFood = 9, kFruit = 10, kLivestock = 11, kRum = 12;
constexpr int32_t kYourShare = 13, kOfficerShare = 14, kCrewShare = 15, kLoyalty = 16;
constexpr uint8_t kCommodityFood = 0, kCommodityRum = 1, kCommodityFruit = 5, kCommodityLivestock = 6;
constexpr const char kPercent[] = "Percent";
// g_supplyLevelLowText, TEXT_MID, TEXT_HIGH.
constexpr const char* kSupplyLevels[] = {"Low", "Mid", "High"};
constexpr int64_t kLowDays = 7, kHighDays = 14;
constexpr int32_t kFullLoyalty = 25;
constexpr int64_t kRationUnits = 2048;

struct CrewSums {
  uint32_t sailors, marines, gunners, officers;
  int32_t food, fruit, livestock, rum;
  uint32_t Total() const { return sailors + marines + gunners + officers; }
};

void ShowNumber(OriginalUiRoot* root, int32_t id, const char* format, int64_t value) {
  char text[64];
  OriginalSnprintf(text, sizeof text, format, static_cast<int32_t>(value));
  SetOriginalControlTextById(root, id, text, 0);
}

void ShowPercent(OriginalUiRoot* root, int32_t id, int32_t value) {
  char text[64];
  OriginalSnprintf(text, sizeof text, "%d %s", value, kPercent);
  SetOriginalControlTextById(root, id, text, 0);
}

// Each addition is truncated to a whole number, as the sums are integers.
void AddProvision(int32_t* sum, float amount) { *sum = OriginalFtolFromX87(static_cast<double>(*sum) + amount); }

CrewSums SumFleet() {
  CrewSums sums{static_cast<uint32_t>(og_alias_g_dockAvailableSailors),
                static_cast<uint32_t>(og_alias_g_dockAvailableMarines),
                static_cast<uint32_t>(og_alias_g_dockAvailableGunners),
                static_cast<uint32_t>(og_alias_g_dockOfficerPoolCount),
                0,
                0,
                0,
                0};
  OriginalShip* flagship = OriginalPrimaryShip();
  if (flagship == nullptr) return sums;
  ForEachOriginalFleetShip(flagship, OriginalFleetMemberCount(flagship), [&sums](OriginalShip* ship) {
    sums.sailors += ship->sailorCount, sums.marines += ship->marineCount;
    sums.gunners += ship->gunnerCount, sums.officers += ship->officerCount;
    AddProvision(&sums.food, ship->cargoAmounts[kCommodityFood]);
    AddProvision(&sums.fruit, ship->cargoAmounts[kCommodityFruit]);
    AddProvision(&sums.livestock, ship->cargoAmounts[kCommodityLivestock]);
    AddProvision(&sums.rum, ship->cargoAmounts[kCommodityRum]);
  });
  return sums;
}

// Mended: "stock x 2048 / (ration x crew) days" divides by zero with no crew
// or no ration; the rating compares stock x 2048 with a week's (and two
// weeks') ration in 64 bits instead. With no ration any stock reads "Mid".
const char* SupplyLevel(int32_t stock, uint32_t crew) {
  int64_t held = int64_t{stock} * kRationUnits;
  int64_t daily = int64_t{og_alias_g_freshWaterRationPerHead} * crew;
  if (held <= kLowDays * daily) return kSupplyLevels[0];
  if (daily == 0 || held <= kHighDays * daily) return kSupplyLevels[1];
  return kSupplyLevels[2];
}

void ShowCrew(OriginalUiRoot* root, const CrewSums& sums) {
  ShowNumber(root, kTotalCrew, "%d", sums.Total());
  ShowNumber(root, kSailors, "%d", sums.sailors);
  ShowNumber(root, kMarines, "%d", sums.marines);
  ShowNumber(root, kGunners, "%d", sums.gunners);
  ShowNumber(root, kOfficers, "%d", sums.officers);
}

void ShowShares(OriginalUiRoot* root) {
  uint32_t share = ComputeOriginalFrontPortCrewRatio();
  ShowNumber(root, kYourShare, "$%d", int64_t{kCaptainShares} * share);
  ShowNumber(root, kOfficerShare, "$%d", int64_t{kOfficerShares} * share);
  ShowNumber(root, kCrewShare, "$%d", share);
}

void ShowProvisions(OriginalUiRoot* root, const CrewSums& sums) {
  uint32_t crew = sums.Total();
  SetOriginalControlTextById(root, kFood, SupplyLevel(sums.food, crew), 0);
  SetOriginalControlTextById(root, kFruit, SupplyLevel(sums.fruit, crew), 0);
  SetOriginalControlTextById(root, kLivestock, SupplyLevel(sums.livestock, crew), 0);
  SetOriginalControlTextById(root, kRum, SupplyLevel(sums.rum, crew), 0);
}

void Activate(OriginalUiRoot* root) {
  SetOriginalControlCaptions(root, kCaptions, sizeof kCaptions / sizeof kCaptions[0]);
  OriginalShip* flagship = OriginalPrimaryShip();
  ShowNumber(root, kShips, "%d", flagship != nullptr ? OriginalFleetMemberCount(flagship) : 0);
  CrewSums sums = SumFleet();
  ShowCrew(root, sums);
  ShowShares(root);
  ShowProvisions(root, sums);
  int32_t morale = static_cast<uint8_t>(og_alias_g_fleetMoraleLevel);
  ShowPercent(root, kVolunteers, morale);
  ShowPercent(root, kPressed, 100 - morale);
  ShowPercent(root, kLoyalty, og_alias_g_loyaltyScore > kFullLoyalty ? 100 : 4 * og_alias_g_loyaltyScore);
}

}  // namespace

void HandleCrewOverlayEvent(OriginalControlEvent* event) {
  if (event->code == kUiEventActivated) Activate(event->root);
}
