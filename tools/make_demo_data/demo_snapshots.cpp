#include "demo_snapshots.h"

#include <cstring>
#include <string>
#include <vector>

#include "demo_file.h"
#include "fixtures/ship_snapshot_writer.h"
#include "fixtures/town_snapshot_writer.h"
#include "fixtures/town_year_writer.h"

namespace {

struct DemoTown {
  int index;
  const char* name;
  uint8_t nation;
  uint16_t population;
};

// Town index, name (as the game spells it), nation, people in 1625.
const DemoTown kTowns[] = {
    {75, "Tortuga", 6, 700}, {48, "Port Royal", 0, 1400}, {41, "Nassau", 0, 500},
    {3, "Araya", 2, 600},    {14, "Cap Francais", 1, 900},
};

constexpr int kYears = 100;
constexpr int16_t kSnapshotYear = 1660;

// The people grow by a tenth every ten years; the supply levels differ by
// commodity so the prices and the order of the stocks differ too.
std::vector<OriginalTownYearRecord> Years(const DemoTown& town) {
  std::vector<OriginalTownYearRecord> years;
  for (int year = 0; year < kYears; ++year) {
    uint16_t people = static_cast<uint16_t>(town.population + town.population * (year / 10) / 10);
    OriginalTownYearRecord record = PeopledYear(people, town.nation);
    record.populationB = static_cast<uint16_t>(people / 4);
    for (int c = 0; c < 14; ++c) record.supplyLevel[c] = 0.6f + 0.1f * static_cast<float>((c + town.index) % 9);
    years.push_back(record);
  }
  return years;
}

std::vector<OriginalGovernorYearRecord> Governors(const DemoTown& town) {
  const char* names[] = {"Anton Kerr", "Hugo Lisle", "Mateo Vidal", "Pieter Hals"};
  std::vector<OriginalGovernorYearRecord> governors(kYears);
  for (int year = 0; year < kYears; ++year) {
    OriginalGovernorYearRecord& g = governors[year];
    strncpy(g.name, names[(year / 8 + town.index) % 4], sizeof g.name - 1);
    g.nation = town.nation;
    g.attitude = static_cast<uint8_t>(3 + year % 3);
    g.termYears = static_cast<int8_t>(8 - year % 8);
  }
  return governors;
}

// Every town at its own point, scheduled over the year; the demo towns
// with candidates and stocks.
std::vector<OriginalTownRecord> SnapshotTowns() {
  std::vector<OriginalTownRecord> towns(85);
  for (int i = 0; i < 85; ++i) {
    OriginalTownRecord& t = towns[i];
    t.worldX = 400000 + (i % 10) * 900000;
    t.worldY = 300000 + (i / 10) * 700000;
    t.townIndex = static_cast<uint8_t>(i);
    t.nation = 7;
    t.scheduleYear = kSnapshotYear;
    t.scheduleMonth = static_cast<uint8_t>(i % 12);
    t.scheduleWeekday = static_cast<uint8_t>(1 + i % 7);
    for (int c = 0; c < 14; ++c) t.commodityOrder[c] = static_cast<uint8_t>(c);
  }
  for (const DemoTown& town : kTowns) {
    OriginalTownRecord& t = towns[town.index];
    t.nation = town.nation;
    t.recruitCount = 2;
    t.availableSailors = 30, t.availableGunners = 12, t.availableMarines = 8;
    for (int c = 0; c < 14; ++c) t.stock[c] = static_cast<float>(20 + 5 * c);
    t.wealth = 12000.0f;
  }
  return towns;
}

// A merchant fleet of two bound from Port Royal for Tortuga, and a lone
// French warship stationed at Cap Francais.
std::vector<SnapshotShip> SnapshotShips() {
  SnapshotShip merchant;
  merchant.name = "Marigold";
  merchant.allegiance = 1, merchant.shipType = 2, merchant.shipTier = 1;
  merchant.x = 4000000, merchant.y = 3000000;
  merchant.homeTown = merchant.berthTown = 48, merchant.destinationTown = 75;
  merchant.portDays = 2;
  merchant.cargo[1] = 12.0f, merchant.cargo[4] = 6.5f;
  merchant.units = {SnapshotUnit{}};
  SnapshotShip escort = merchant;
  escort.name = "Little Wren", escort.flags = 0, escort.shipType = 5, escort.units = {};
  SnapshotShip warship;
  warship.name = "Vigilant";
  warship.allegiance = 2, warship.shipType = 1, warship.shipTier = 2, warship.fleetRole = 1;
  warship.x = 4400000, warship.y = 1000000;
  warship.homeTown = warship.berthTown = warship.destinationTown = 14;
  warship.cannons = 24, warship.gunners = 30, warship.sailors = 40, warship.marines = 20;
  return {merchant, escort, warship};
}

}  // namespace

std::vector<OriginalGovernorYearRecord> DemoGovernorRecords() {
  std::vector<OriginalGovernorYearRecord> all;
  for (const DemoTown& town : kTowns) {
    std::vector<OriginalGovernorYearRecord> governors = Governors(town);
    all.insert(all.end(), governors.begin(), governors.end());
  }
  return all;
}

bool WriteDemoSnapshots(const std::filesystem::path& root) {
  // The game asks for "Data/Econ/..." and "Data/Snaps/..."; the path map
  // finds them under the tree's own spelling.
  std::filesystem::path econ = root / "data" / "econ", snaps = root / "data" / "Snaps";
  bool ok = true;
  for (const DemoTown& town : kTowns) {
    std::string file = std::string(town.name) + ".bin";
    ok = ok && WriteDemoFile(econ / "TownFilesBin" / file, WriteTownYearFile(Years(town)));
    ok = ok && WriteDemoFile(econ / "GovernorBin" / file, WriteGovernorYearFile(Governors(town)));
  }
  return ok && WriteDemoFile(snaps / "Town" / "1660", WriteTownSnapshot(SnapshotTowns())) &&
         WriteDemoFile(snaps / "Ship" / "1660", WriteShipSnapshot(SnapshotShips()));
}
