#include "demo_economy.h"

#include <string>
#include <vector>

#include "demo_file.h"
#include "demo_world.h"
#include "fixtures/econ_table_writer.h"

namespace {

bool IsDemoTown(int town) { return FindDemoTown(town) != nullptr; }

// The demo towns stand where the demo world puts them; the others, left off
// the map, keep a point each in the open sea of the north-west corner.
DemoPoint TownAt(int town) {
  if (const DemoTown* demo = FindDemoTown(town)) return demo->position;
  return {400000 + (town % 10) * 900000, 300000 + (town / 10) * 700000};
}

long long TownX(int town) { return TownAt(town).x; }
long long TownY(int town) { return TownAt(town).y; }

DemoPoint BeachAt(int town) {
  if (const DemoTown* demo = FindDemoTown(town)) return demo->beach;
  return {TownAt(town).x + 30000, TownAt(town).y + 30000};
}

bool WriteTable(const std::filesystem::path& path, const std::vector<TextRow>& rows, const std::string& header = "") {
  std::string text = WriteTextTable(rows, header);
  return WriteDemoFile(path, std::vector<uint8_t>(text.begin(), text.end()));
}

// One line a year from 1624: France and Spain fall out from 1650.
std::vector<TextRow> Relations() {
  std::vector<TextRow> rows;
  for (int year = 1624; year <= 1724; ++year) {
    long long franceSpain = year >= 1650 ? 2 : 4;
    rows.push_back(NumberRow({3, 2, 4, 4, franceSpain, 4, 4, 3, 4, 4}));
  }
  return rows;
}

std::vector<TextRow> PerTown(std::vector<long long> (*row)(int)) {
  std::vector<TextRow> rows;
  for (int town = 0; town < 85; ++town) rows.push_back(NumberRow(row(town)));
  return rows;
}

std::vector<TextRow> Icons() {
  std::vector<TextRow> rows;
  for (int year = 0; year < 100; ++year) {
    std::vector<long long> row;
    for (int town = 0; town < 85; ++town) row.push_back(IsDemoTown(town) ? 1 + year / 25 : 0);
    rows.push_back(NumberRow(row));
  }
  return rows;
}

// Each five-year line names two of the demo towns.
std::vector<TextRow> PortInfo() {
  std::vector<TextRow> rows;
  const std::vector<DemoTown>& towns = TheDemoWorld().towns;
  for (size_t line = 0; line < 20; ++line)
    rows.push_back(NumberRow({2, towns[line % towns.size()].town, towns[(line + 3) % towns.size()].town}));
  return rows;
}

// The first lane neighbour of a node: a demo town's second arrival slot.
uint16_t NeighbourNode(uint16_t node) {
  for (const DemoLane& lane : TheDemoWorld().lanes) {
    if (lane.from == node) return lane.to;
    if (lane.to == node) return lane.from;
  }
  return node;
}

// A demo town has two arrival slots, at its node and at the next node out;
// every other town one, at the node nearest it.
std::vector<TextRow> Docking() {
  std::vector<TextRow> rows;
  for (int town = 0; town < 85; ++town) {
    const DemoTown* demo = FindDemoTown(town);
    long long node = demo != nullptr ? demo->node : NearestDemoNode(TownAt(town));
    std::vector<long long> row = {town, demo != nullptr ? 2 : 1, node, 2, 0};
    if (demo != nullptr) row.insert(row.end(), {NeighbourNode(demo->node), 6, 4});
    rows.push_back(NumberRow(row));
  }
  return rows;
}

// The sailing view's and the scenery's beaches: those of the first three
// demo towns.
std::vector<TextRow> SailingBeaches() {
  std::vector<TextRow> rows;
  for (long long id = 1; id <= 3; ++id) {
    DemoPoint beach = TheDemoWorld().towns[id - 1].beach;
    rows.push_back(NumberRow({id, beach.x + 10000, beach.y + 10000}));
  }
  return rows;
}

std::vector<BeachSiteEntry> BeachSites() {
  std::vector<BeachSiteEntry> sites;
  for (uint8_t id = 1; id <= 3; ++id) {
    DemoPoint beach = TheDemoWorld().towns[id - 1].beach;
    // The sailing view shows each as a beach picture (kind 4).
    sites.push_back({beach.x, beach.y, id, static_cast<uint16_t>(id % 4), 0x04});
  }
  return sites;
}

std::vector<TextRow> Outcomes(const std::vector<long long>& outcomes, const std::vector<long long>& weights) {
  std::vector<TextRow> rows = {NumberRow(outcomes)};
  const char* types[] = {"Galleon", "Frigate", "Merchantman", "Brig", "Sloop", "Pinnace"};
  for (const char* type : types) rows.push_back(LabelledRow(type, weights));
  return rows;
}

std::vector<TextRow> TypeMix(const std::vector<std::vector<long long>>& weights) {
  std::vector<TextRow> rows;
  const char* types[] = {"Galleon", "Frigate", "Merchantman", "Brig", "Sloop", "Pinnace"};
  for (size_t type = 0; type < 6; ++type) rows.push_back(LabelledRow(types[type], weights[type]));
  return rows;
}

bool WriteNpcTables(const std::filesystem::path& npc) {
  return WriteTable(npc / "TypeTrade.txt",
                    TypeMix({{10, 10, 0}, {10, 10, 10}, {10, 60, 40}, {60, 20, 20}, {5, 0, 30}, {5, 0, 30}}),
                    "Type Cargo Merchant Warship") &&
         WriteTable(npc / "TypeGuard.txt",
                    TypeMix({{30, 30, 20}, {40, 40, 60}, {30, 10, 20}, {0, 0, 0}, {0, 10, 0}, {0, 10, 0}}),
                    "Type Arriving Guard Spare") &&
         WriteTable(npc / "TypeWarship_Cannons.txt",
                    Outcomes({8, 12, 16, 20, 24, 28, 32, 36}, {0, 10, 20, 30, 25, 10, 5, 0})) &&
         WriteTable(npc / "TypeWarship_NumGunners.txt", Outcomes({1, 2, 3, 4, 5}, {20, 50, 30, 0, 0})) &&
         WriteTable(npc / "TypeCargo_Cannons.txt", Outcomes({0, 2, 4, 6}, {10, 30, 40, 20}));
}

}  // namespace

bool WriteDemoEconomy(const std::filesystem::path& root) {
  // The game asks for "Data/Econ/"; the path map finds it whatever its case.
  std::filesystem::path econ = root / "data" / "econ";
  return WriteTable(econ / "AtWar.txt", Relations()) && WriteTable(econ / "WhichIcon.txt", Icons()) &&
         WriteTable(econ / "OrientationTable.txt",
                    PerTown([](int town) {
                      std::vector<long long> row = {town};
                      row.resize(102, 2 + town % 3);
                      return row;
                    })) &&
         WriteTable(econ / "BeachCoords1.txt",
                    PerTown([](int town) { return std::vector<long long>{town, BeachAt(town).x, BeachAt(town).y}; })) &&
         WriteTable(econ / "Coords1.txt", PerTown([](int town) {
                      return std::vector<long long>{town, TownX(town), TownY(town), IsDemoTown(town) ? 1 : 0, town % 4};
                    })) &&
         WriteTable(econ / "TownIconPos.txt",
                    PerTown([](int town) { return std::vector<long long>{town, TownX(town), TownY(town), 0}; })) &&
         WriteTable(econ / "PortInfo.txt", PortInfo()) &&
         WriteTable(econ / "DockingNodes.txt", Docking()) &&
         WriteTable(econ / "SailingBeachCoords.txt", SailingBeaches()) &&
         WriteDemoFile(root / "data" / "Beaches.dat", WriteBeachSites(BeachSites())) && WriteNpcTables(econ / "NPCTables");
}
