// What the loading screen says: the picture by the view being entered, the
// location, wind and flag lines.
#include <cstring>

#include "entity/heading.h"
#include "entity/point_distance.h"
#include "entity/point_geometry.h"
#include "frontend/image_vars.h"
#include "frontend/loading_screen.h"
#include "gfx/presentation_flags.h"
#include "runtime/format.h"
#include "shell/image_vars.h"
#include "shell/view.h"
#include "ships/ship.h"
#include "world/image_vars.h"
#include "world/town_records.h"
#include "world/wind.h"

namespace {

constexpr uint32_t kInPort = 0x400;
constexpr uint8_t kLastNamedNation = 6;
constexpr int32_t kNearMiles = 10;
constexpr int32_t kHeadingShift = 16;

// Where the wind blows from, by eighth of the wheel.
constexpr const char* kWindAdverbs[] = {"Northerly", "North easterly", "Easterly", "South easterly",
                                        "Southerly", "South westerly", "Westerly", "North westerly"};

bool InPort(const OriginalShip* ship) { return ship != nullptr && (ship->header.flags & kInPort) != 0; }

uint16_t CurrentTown() { return static_cast<uint16_t>(og_alias_g_currentTownIndex); }

bool NearAnyTown(const OriginalShip* ship) {
  for (uint32_t town = 0; town < kTownCount; ++town)
    if (ApproximatePointDistance(g_townRecords[town].worldX, g_townRecords[town].worldY,
                                 static_cast<int32_t>(ship->header.x),
                                 static_cast<int32_t>(ship->header.y)) < kLoadingLandBattleRange)
      return true;
  return false;
}

uint32_t BattlePicture() {
  const OriginalShip* ship = OriginalPrimaryShip();
  if (ship == nullptr) return 5;
  return InPort(ship) || NearAnyTown(ship) ? 4 : 5;
}

int FormatDocked(char* buffer, uint32_t town) {
  uint8_t nation = g_townRecords[town].nation;
  if (nation <= kLastNamedNation)
    return OriginalSnprintf(buffer, kLoadingLineSize, "%c Docked in the %s port of %s.", kLoadingBullet,
                            g_nationNamesTable[nation], g_townNames[town]);
  return OriginalSnprintf(buffer, kLoadingLineSize, "%c Docked in the port of %s.", kLoadingBullet, g_townNames[town]);
}

int FormatAtSea(char* buffer, const OriginalShip* ship) {
  int32_t x = static_cast<int32_t>(ship->header.x), y = static_cast<int32_t>(ship->header.y);
  uint32_t town = FindOriginalNearestEligibleTown(x, y, 0);
  // Mended: with no town to name (255) the line says no more than that.
  if (town >= kTownCount) return OriginalSnprintf(buffer, kLoadingLineSize, "%c At sea.", kLoadingBullet);
  const OriginalTownRecord& record = g_townRecords[town];
  int32_t miles = CalculateOriginalPointDistance(x, y, record.worldX, record.worldY) / kWorldUnitsPerMile;
  if (miles < kNearMiles) {
    if (record.nation <= kLastNamedNation)
      return OriginalSnprintf(buffer, kLoadingLineSize, "%c Near the %s port of %s.", kLoadingBullet,
                              g_nationNamesTable[record.nation], g_townNames[town]);
    return OriginalSnprintf(buffer, kLoadingLineSize, "%c Near the port of %s.", kLoadingBullet, g_townNames[town]);
  }
  uint8_t heading = CalculateOriginalByteHeading(x / kHeadingShift, y / kHeadingShift, record.worldX / kHeadingShift,
                                                 record.worldY / kHeadingShift);
  return OriginalSnprintf(buffer, kLoadingLineSize, "%c %d miles %s of %s.", kLoadingBullet, miles,
                          g_compassPointNames[QuantizeOriginalHeading(heading, 8)], g_townNames[town]);
}

int FormatWind(char* buffer) {
  const OriginalShip* ship = OriginalPrimaryShip();
  uint8_t strength = ship != nullptr ? ship->windStrength : 0;
  uint8_t direction = ship != nullptr ? ship->windDirection : 0;
  uint8_t from = QuantizeOriginalHeading(static_cast<uint8_t>(direction + 128), 8);
  return OriginalSnprintf(buffer, kLoadingLineSize, "%c %s %s.", kLoadingBullet, kWindAdverbs[from],
                          OriginalWindForceName(strength));
}

int FormatFlag(char* buffer) {
  uint8_t nation = og_alias_g_currentNationality;
  if (nation <= kLastNamedNation)
    return OriginalSnprintf(buffer, kLoadingLineSize, "%c You're flying the %s flag.", kLoadingBullet,
                            g_nationNamesTable[nation]);
  return OriginalSnprintf(buffer, kLoadingLineSize, "%c You're not flying any national flag.", kLoadingBullet);
}

// Appends "\n" and a line formatted by the function, within the buffer.
size_t AppendLine(char* buffer, size_t at, size_t size, int (*format)(char*)) {
  char line[kLoadingLineSize];
  format(line);
  int written = OriginalSnprintf(buffer + at, size - at, "\n%s", line);
  if (written < 0) return at;
  return at + static_cast<size_t>(written) < size ? at + static_cast<size_t>(written) : size - 1;
}

}  // namespace

const char* const kLoadingPicturePaths[kLoadingPictureCount] = {"gfx/ld/def.bmp", "gfx/ld/ms.bmp", "gfx/ld/fp.bmp",
                                                                "gfx/ld/ss.bmp",  "gfx/ld/bs.bmp", "gfx/ld/sb.bmp",
                                                                "gfx/ld/vs.bmp",  "gfx/ld/be.bmp"};

// The other views' initializers join this as their screens are built.
LoadingView OriginalLoadingViewOf(void (*initializer)(void*)) {
  if (initializer == nullptr) return LoadingView::kOther;
  if (initializer != nullptr && initializer == OriginalViewInitializer(kViewCaribbeanMap))
    return LoadingView::kCaribbeanMap;
  if (initializer != nullptr && initializer == OriginalViewInitializer(kViewFrontPort)) return LoadingView::kFrontPort;
  return LoadingView::kOther;
}

uint32_t ChooseOriginalLoadingPicture(LoadingView view) {
  switch (view) {
    case LoadingView::kCaribbeanMap: return 1;
    case LoadingView::kFrontPort:
      return static_cast<int16_t>(og_alias_g_currentTownIndex) < static_cast<int16_t>(kTownCount) ? 2 : 7;
    case LoadingView::kSailing: return 3;
    case LoadingView::kBattle: return BattlePicture();
    case LoadingView::kVictory: return 6;
    default: return 0;
  }
}

int FormatOriginalLoadingLocation(char* buffer) {
  const OriginalShip* ship = OriginalPrimaryShip();
  // Mended: without a flagship there is no place to tell.
  if (ship == nullptr) return OriginalSnprintf(buffer, kLoadingLineSize, "%c At sea.", kLoadingBullet);
  if (!InPort(ship)) return FormatAtSea(buffer, ship);
  uint16_t town = CurrentTown();
  if (town >= kTownCount)
    return OriginalSnprintf(buffer, kLoadingLineSize, "%c Anchored near a beach.", kLoadingBullet);
  return FormatDocked(buffer, town);
}

int ComposeOriginalLoadingText(uint32_t picture, char* buffer, size_t size) {
  char date[96];
  FormatOriginalViewDate(date, &g_currentDate);
  int written = OriginalSnprintf(buffer, size, "%c %s", kLoadingBullet, date);
  size_t at = written < 0 ? 0 : static_cast<size_t>(written);
  if (at >= size) at = size - 1;
  if (picture >= 1 && picture < kLoadingPictureCount) at = AppendLine(buffer, at, size, FormatOriginalLoadingLocation);
  if (picture >= 3 && picture <= 5) at = AppendLine(buffer, at, size, FormatWind);
  if (picture == 3) at = AppendLine(buffer, at, size, FormatFlag);
  return static_cast<int>(at);
}

int32_t OriginalLoadingBoxLines(uint32_t picture) {
  if (picture == 3) return 4;
  if (picture == 4 || picture == 5) return 3;
  return 2;
}
