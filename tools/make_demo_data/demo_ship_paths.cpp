#include "demo_ship_paths.h"

#include <string>
#include <vector>

#include "demo_file.h"
#include "fixtures/attack_path_writer.h"

namespace fs = std::filesystem;

namespace {

// For attack orders 12 to 15, three approaches by the bearing from the
// target: from astern, from the beam and from ahead, each closing in and
// matching the target's speed before a spell of broadsides.
std::vector<AttackPathSpec> DemoAttackPaths() {
  std::vector<AttackPathSpec> records;
  const uint8_t bearings[] = {0, 64, 128};
  for (uint8_t order = 12; order <= 15; ++order)
    for (uint8_t bearing : bearings) {
      AttackPathSpec r;
      r.wind = static_cast<uint8_t>(bearing * 2), r.bearing = bearing, r.order = order;
      r.cannons = static_cast<uint8_t>(8 + 4 * (order - 12));
      auto side = static_cast<uint8_t>(order % 2 == 0 ? 64 : 192);
      r.waypoints = {{5, 9000, bearing}, {1, 5000, static_cast<uint8_t>((bearing + side) / 2)}, {3, 2500, side},
                     {static_cast<uint32_t>(6 + order - 12), 1500, side}};
      records.push_back(r);
    }
  return records;
}

std::string DemoBehaviourTable() {
  const char* sections[] = {"TRADE", "GUARD", "PATROL", "PIRATE", "PIRATEHUNTER", "CONTROLLED", "MISSION"};
  const char* keywords[] = {"F-OT", "F-AT", "X-SS", "X-S", "F5", "F4", "F3", "F2",
                            "N",    "A-W",  "A-DO", "A-CC", "A-CS", "A-2", "A-SS", "A-X"};
  std::string text = "; ship class behaviour, one line per ship type\n";
  for (int s = 0; s < 7; ++s) {
    text += std::string(sections[s]) + "\n";
    for (int type = 0; type < 6; ++type) {
      for (int k = 0; k < 3; ++k) {
        int keyword = (s * 3 + type + k * 5) % 16;
        text += std::string(keywords[keyword]) + " " + std::to_string(10 * (type + 1) - 5 * k) + " " +
                std::to_string(k - 1) + (k < 2 ? ", " : "");
      }
      text += "\n";
    }
    text += "\n";
  }
  return text + "\n";
}

}  // namespace

bool WriteDemoShipPaths(const fs::path& root) {
  std::string table = DemoBehaviourTable();
  return WriteDemoFile(root / "data" / "normal.path", WriteAttackPathFile(DemoAttackPaths())) &&
         WriteDemoFile(root / "data" / "normal.txt", std::vector<uint8_t>(table.begin(), table.end()));
}
