#include "demo_missions.h"

#include <cstring>
#include <string>
#include <vector>

#include "demo_file.h"
#include "fixtures/mission_writer.h"
#include "fixtures/route_writer.h"

namespace {

constexpr uint32_t kStopPoint = 0x02, kPatrolPoint = 0x04;

bool WriteText(const std::filesystem::path& path, const std::string& text) {
  return WriteDemoFile(path, std::vector<uint8_t>(text.begin(), text.end()));
}

// A courier mission: a small escort from Andross (town 0) to Cap Francais
// (town 14) and a person to deliver.
MissionFileSpec CourierRun() {
  MissionFileSpec spec;
  spec.reward = 800;
  spec.kind = 2;
  spec.spanTo = 3;
  MissionGroupSpec escort;
  escort.spawnTown = 0, escort.destination = 14, escort.allegiance = 1;
  MissionShipSpec leader;
  leader.name = "Swift Courier", leader.flags = 1, leader.type = 4;
  leader.cannons = 8, leader.sailors = 12, leader.gunners = 8, leader.marines = 6;
  leader.cargo[9] = 4.0f;
  MissionShipSpec guard = leader;
  guard.name = "Watchful", guard.flags = 0, guard.type = 5;
  escort.ships = {leader, guard};
  spec.groupA = {escort};
  spec.hasBlockY = true;
  std::memcpy(spec.blockY.data(), "Senor Alvarado", 15);
  spec.blockY[34] = 14;
  spec.blockY[56] = 5;
  return spec;
}

bool WriteRoutes(const std::filesystem::path& routes, const std::string& town, int32_t x, int32_t y) {
  std::vector<RoutePointSpec> patrol = {
      {x, y, 0, 0, 0}, {x + 300000, y, kStopPoint, 2, 0}, {x + 300000, y + 300000, 0, 0, 0}, {x, y, 0, 0, 0}};
  std::vector<RoutePointSpec> picket = {{x, y, 0, 0, 0}, {x - 200000, y + 100000, kPatrolPoint, 3, 0}};
  return WriteDemoFile(routes / (town + ".hed"), WriteRouteHeader(2)) &&
         WriteDemoFile(routes / (town + "_0.pat"), WriteRouteFile(patrol)) &&
         WriteDemoFile(routes / (town + "_1.pat"), WriteRouteFile(picket));
}

}  // namespace

bool WriteDemoMissions(const std::filesystem::path& root) {
  std::filesystem::path missions = root / "data" / "Missions";
  std::filesystem::create_directories(missions);
  bool ok = WriteText(missions / "MainMissionList.txt", WriteMissionList({"CourierRun"}));
  ok = ok && WriteText(missions / "MissionTownList.txt", WriteMissionTownList({{0, 0, -1, -1}}));
  ok = ok && WriteMissionTree(missions.string(), "CourierRun", CourierRun(),
                              {{"MissionBrief.txt", "Carry Senor Alvarado safely to Cap Francais."},
                               {"MissionCompleted.txt", "Senor Alvarado has arrived. Well done."},
                               {"MissionCompleted1.txt", "The governor thanks you once more."},
                               {"MissionFailed.txt", "Senor Alvarado never arrived."}});
  std::filesystem::path routes = root / "data" / "Routes";
  ok = ok && WriteRoutes(routes, "Andross", 400000, 300000);
  ok = ok && WriteRoutes(routes, "Cap Francais", 4000000, 1000000);
  return ok;
}
