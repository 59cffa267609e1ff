#include "frontend/save_description.h"

#include <cstring>

#include "entity/heading.h"
#include "entity/point_geometry.h"
#include "frontend/image_vars.h"
#include "runtime/format.h"
#include "save/save_list.h"
#include "shell/image_vars.h"
#include "ships/encounter_assessment.h"
#include "ships/ship.h"
#include "town/image_vars.h"
#include "town/land_battle_links.h"
#include "world/image_vars.h"
#include "world/town_records.h"

namespace {

constexpr uint32_t kInPort = 0x400;
constexpr int32_t kHostileRange = 81920;
constexpr uint32_t kWorldUnitsPerMile = 81920;
constexpr int32_t kHeadingShift = 16;
constexpr uint32_t kMonthCount = 12;

// The name a town record gives itself (its record index).
// Mended: a record index from the town files beyond the names would be
// read past the table; the town's own name stands in.
const char* RecordTownName(uint32_t town) {
  if (town >= kTownCount) return g_townNames[kEuropeNameIndex];
  uint32_t named = g_townRecords[town].townIndex;
  return g_townNames[named <= kEuropeNameIndex ? named : town];
}

const char* MonthName(uint32_t month) { return g_monthTable[month < kMonthCount ? month : kMonthCount - 1].name; }

int FormatAtSea(char* buffer, uint32_t size, const char* month, const OriginalSaveWhereabouts& where) {
  uint32_t town = FindOriginalNearestEligibleTown(where.x, where.y, 0);
  // Mended: with no town to name (255) the description says no more than that.
  if (town >= kCaribbeanTownCount) return OriginalSnprintf(buffer, size, "%s %d, at sea.", month, where.year);
  const OriginalTownRecord& record = g_townRecords[town];
  uint8_t heading = CalculateOriginalByteHeading(where.x / kHeadingShift, where.y / kHeadingShift,
                                                 record.worldX / kHeadingShift, record.worldY / kHeadingShift);
  const char* point = g_compassPointNames[QuantizeOriginalHeading(heading, 8)];
  if (where.hostileNear)
    return OriginalSnprintf(buffer, size, "%s %d, battling %s of %s.", month, where.year, point, g_townNames[town]);
  uint32_t distance =
      static_cast<uint32_t>(CalculateOriginalPointDistance(where.x, where.y, record.worldX, record.worldY));
  return OriginalSnprintf(buffer, size, "%s %d, %d miles %s of %s.", month, where.year,
                          static_cast<int32_t>(distance / kWorldUnitsPerMile), point, g_townNames[town]);
}

}  // namespace

const char* g_compassPointNames[8] = {"North", "North East", "East", "South East",
                                      "South", "South West", "West", "North West"};

int ComposeOriginalSaveDescription(char* buffer, uint32_t size, const OriginalSaveWhereabouts& where) {
  if (buffer == nullptr || size == 0) return 0;
  const char* month = MonthName(where.month);
  int written;
  if (where.inPort && where.currentTown >= kTownCount) {
    // Mended: a beach site has no town record or name; the fleet is anchored there.
    written = OriginalSnprintf(buffer, size, "%s %d, anchored near a beach.", month, where.year);
  } else if (where.landBattle && where.inPort) {
    written =
        OriginalSnprintf(buffer, size, "%s %d, attacking %s", month, where.year, RecordTownName(where.currentTown));
  } else if (where.inPort) {
    written = OriginalSnprintf(buffer, size, "%s %d, in the port of %s.", month, where.year,
                               RecordTownName(where.currentTown));
  } else if (where.landBattle) {
    written =
        OriginalSnprintf(buffer, size, "%s %d, attacking %s", month, where.year, RecordTownName(where.battleTown));
  } else {
    written = FormatAtSea(buffer, size, month, where);
  }
  buffer[size - 1] = 0;
  return written < 0 ? 0 : static_cast<int>(strlen(buffer));
}

int FormatOriginalSaveDescription0046c890(char* buffer) {
  OriginalShip* ship = OriginalPrimaryShip();
  OriginalSaveWhereabouts where{};
  where.month = og_alias_g_gameClockMonth;
  where.year = g_currentDate.year;
  where.landBattle = QueryOriginalPositiveStateWords6ddab6() != 0;
  where.inPort = ship != nullptr && (ship->header.flags & kInPort) != 0;
  where.currentTown = static_cast<uint16_t>(og_alias_g_currentTownIndex);
  where.battleTown = og_alias_g_battleTownIndex;
  where.hostileNear = ship != nullptr && SumOriginalUnitGroupMetric(ship, kHostileRange) != 0;
  if (ship != nullptr) where.x = static_cast<int32_t>(ship->header.x), where.y = static_cast<int32_t>(ship->header.y);
  // Mended: the text is cut to the 127 characters the header's field holds.
  return ComposeOriginalSaveDescription(buffer, kSaveSlotDescriptionBytes, where);
}
