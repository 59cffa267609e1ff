#include "demo_people.h"

#include <string>
#include <vector>

#include "demo_file.h"
#include "fixtures/anb_writer.h"
#include "fixtures/map_files.h"
#include "fixtures/sprite_bundle_writer.h"
#include "gfx/animation_bundle.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFigureWidth = 12;
constexpr int kFigureHeight = 24;
constexpr uint32_t kDirections = 16;
// The land cannon's picture: the gun, then its four crew figures.
constexpr int kCrewFigures = 4;

// file under "Graphics/People/", steps per direction, looping, palette colour
struct PeopleRow {
  const char* file;
  uint16_t steps;
  bool loops;
  int colour;
};

constexpr int kSoldier = 40;
constexpr int kPirate = 100;
constexpr int kTownsman = 136;
constexpr int kOfficer = 170;
constexpr int kGun = 20;

const PeopleRow kRows[] = {
    {"fodder/walk with cutlas.AnB", 8, true, kPirate},
    {"fodder/walk with musket.AnB", 8, true, kPirate},
    {"fodder/walk with pistol.AnB", 8, true, kPirate},
    {"fodder/walk with grenade.AnB", 8, true, kPirate},
    {"fodder/pirwalkbarrel.AnB", 8, true, kPirate},
    {"fodder/fight1.AnB", 8, false, kPirate},
    {"fodder/fight2.AnB", 8, false, kPirate},
    {"fodder/fight3.AnB", 8, false, kPirate},
    {"fodder/kill1.AnB", 8, false, kPirate},
    {"fodder/kill2.AnB", 8, false, kPirate},
    {"fodder/musketshoot.AnB", 8, false, kPirate},
    {"fodder/pistolshoot.AnB", 8, false, kPirate},
    {"fodder/pickupbarrel.AnB", 8, false, kPirate},
    {"fodder/piutdownbarrel.AnB", 8, false, kPirate},
    {"fodder/pirut throws grenade.anb", 8, false, kPirate},
    {"fodder/pirate still with cutlas.AnB", 1, true, kPirate},
    {"fodder/pirate still with musket.AnB", 1, true, kPirate},
    {"fodder/pirate still with pistol.AnB", 1, true, kPirate},
    {"fodder/pirate still with grenade.AnB", 1, true, kPirate},
    {"Officer/walk officer.anb", 8, true, kOfficer},
    {"Officer/attack1.AnB", 8, false, kOfficer},
    {"Officer/attack2.AnB", 8, false, kOfficer},
    {"Officer/attack3.AnB", 8, false, kOfficer},
    {"Officer/kill6.AnB", 8, false, kOfficer},
    {"Officer/kill8.AnB", 8, false, kOfficer},
    {"soldier/soldierwalk.AnB", 8, true, kSoldier},
    {"soldier/soldierwalkpistol.AnB", 8, true, kSoldier},
    {"soldier/soldierwalkmusket.AnB", 8, true, kSoldier},
    {"soldier/soldierwalkgrenade.AnB", 8, true, kSoldier},
    {"soldier/soldierfight1stbit.AnB", 8, false, kSoldier},
    {"soldier/soldierfight2ndbit.AnB", 8, false, kSoldier},
    {"soldier/soldierfight3rdbit.AnB", 8, false, kSoldier},
    {"soldier/suk.AnB", 8, false, kSoldier},
    {"soldier/suk2.AnB", 8, false, kSoldier},
    {"soldier/soldiermusketshoot.AnB", 8, false, kSoldier},
    {"soldier/soldierpistolshoot.AnB", 8, false, kSoldier},
    {"soldier/soldierthrow.AnB", 8, false, kSoldier},
    {"soldier/soldier still with cutlas.AnB", 1, true, kSoldier},
    {"soldier/soldier still with musket.AnB", 1, true, kSoldier},
    {"soldier/soldier still with pistol.AnB", 1, true, kSoldier},
    {"soldier/soldier still with grenade.AnB", 1, true, kSoldier},
    {"soldier/soldierwalksurrenda.AnB", 8, true, kSoldier},
    {"civilians/civwalkcutlas.AnB", 8, true, kTownsman},
    {"civilians/civfight1.AnB", 8, false, kTownsman},
    {"civilians/civfight2.AnB", 8, false, kTownsman},
    {"civilians/civfight3.AnB", 8, false, kTownsman},
    {"civilians/civkill1.AnB", 8, false, kTownsman},
    {"civilians/upkill2.AnB", 8, false, kTownsman},
    {"civilians/civilianwalksurrenda.anb", 8, true, kTownsman},
    {"LandCannon/canonsmoke.AnB", 6, false, 8},
    {"LandCannon/fuse.AnB", 6, true, 250},
    {"LandCannon/cannonexplodewith piruts.AnB", 8, false, kGun},
};

// The gun steps 12 per direction: the aim is shown from step 10.
constexpr uint16_t kGunSteps = 12;

std::vector<uint8_t> Animations(uint16_t steps, bool loops, int cels) {
  AnbAnimation direction;
  direction.flags = loops ? kAnimationLoop : 0;
  for (uint16_t s = 0; s < steps; ++s) {
    AnbStep step{2, 0, {}};
    for (int c = 0; c < cels; ++c)
      step.cels.push_back({0, static_cast<uint16_t>(c), -kFigureWidth / 2 + (c == 0 ? 0 : 10 * c - 25),
                           -kFigureHeight, 0});
    direction.steps.push_back(step);
  }
  return WriteAnimationBundle(LayOutAnimations(std::vector<AnbAnimation>(kDirections, direction)), kDirections);
}

std::vector<uint8_t> Sprites(const std::string& name, int colour, int frames) {
  std::vector<RlePixels> figures;
  for (int i = 0; i < frames; ++i)
    figures.push_back(i == 0 ? DemoBox(kFigureWidth, kFigureHeight, colour) : DemoBox(6, 12, kPirate));
  SpbBundle bundle;
  bundle.entries.push_back(DemoRleEntry(name, figures));
  return WriteSpriteBundle(bundle);
}

bool WriteRow(const fs::path& people, const std::string& file, uint16_t steps, bool loops, int colour, int cels) {
  fs::path anb = people / file;
  fs::path spb = anb;
  spb.replace_extension(".spb");
  return WriteDemoFile(anb, Animations(steps, loops, cels)) &&
         WriteDemoFile(spb, Sprites(anb.stem().string(), colour, cels));
}

}  // namespace

bool WriteDemoPeople(const fs::path& root) {
  fs::path people = root / "Graphics" / "People";
  bool ok = WriteRow(people, "LandCannon/CANNONpush.AnB", kGunSteps, false, kGun, 1 + kCrewFigures);
  for (const PeopleRow& row : kRows) ok = ok && WriteRow(people, row.file, row.steps, row.loops, row.colour, 1);
  return ok;
}
