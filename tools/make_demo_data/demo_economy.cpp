#include "demo_economy.h"

#include <string>
#include <vector>

#include "demo_file.h"
#include "fixtures/econ_table_writer.h"

namespace {

// The towns the demo places on its map, each at its own world point.
const int kDemoTowns[] = {0, 14, 31, 32, 48, 67, 75};

bool IsDemoTown(int town) {
  for (int demo : kDemoTowns)
    if (demo == town) return true;
  return false;
}

long long TownX(int town) { return 400000 + (town % 10) * 900000; }
long long TownY(int town) { return 300000 + (town / 10) * 700000; }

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
  const int count = sizeof kDemoTowns / sizeof kDemoTowns[0];
  for (int line = 0; line < 20; ++line)
    rows.push_back(NumberRow({2, kDemoTowns[line % count], kDemoTowns[(line + 3) % count]}));
  return rows;
}

// Every town one slot at its own node, the demo towns two.
std::vector<TextRow> Docking() {
  std::vector<TextRow> rows;
  for (int town = 0; town < 85; ++town) {
    std::vector<long long> row = {town, IsDemoTown(town) ? 2 : 1, town + 1, 2, 0};
    if (IsDemoTown(town)) row.insert(row.end(), {town + 100, 6, 4});
    rows.push_back(NumberRow(row));
  }
  return rows;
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
  std::vector<BeachSiteEntry> beaches = {{500000, 600000, 1}, {2600000, 900000, 2}, {5000000, 2500000, 3}};
  return WriteTable(econ / "AtWar.txt", Relations()) && WriteTable(econ / "WhichIcon.txt", Icons()) &&
         WriteTable(econ / "OrientationTable.txt",
                    PerTown([](int town) {
                      std::vector<long long> row = {town};
                      row.resize(102, 2 + town % 3);
                      return row;
                    })) &&
         WriteTable(econ / "BeachCoords1.txt",
                    PerTown([](int town) { return std::vector<long long>{town, TownX(town) + 30000, TownY(town) + 30000}; })) &&
         WriteTable(econ / "Coords1.txt", PerTown([](int town) {
                      return std::vector<long long>{town, TownX(town), TownY(town), IsDemoTown(town) ? 1 : 0, town % 4};
                    })) &&
         WriteTable(econ / "TownIconPos.txt",
                    PerTown([](int town) { return std::vector<long long>{town, TownX(town) / 1000, TownY(town) / 1000, 0}; })) &&
         WriteTable(econ / "PortInfo.txt", PortInfo()) &&
         WriteTable(econ / "DockingNodes.txt", Docking()) &&
         WriteTable(econ / "SailingBeachCoords.txt",
                    {NumberRow({1, 510000, 610000}), NumberRow({2, 2610000, 910000}), NumberRow({3, 5010000, 2510000})}) &&
         WriteDemoFile(root / "data" / "Beaches.dat", WriteBeachSites(beaches)) && WriteNpcTables(econ / "NPCTables");
}
