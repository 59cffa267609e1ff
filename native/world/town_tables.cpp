// The town and nation names, the economy constants, and the lookups of a
// town's record and yearly slots.
#include <algorithm>

#include "world/image_vars.h"
#include "world/town_records.h"

const char* g_townNames[86] = {
    "Andross", "Anguilla", "Antigua", "Araya", "Aruba", "Barbados", "Bayaha", "Bayamo", "Belize", "Bermuda",
    "Biloxi", "Bonaire", "Borburata", "Campeche", "Cap Francais", "Caracas", "Cartegena", "Cayman Islands",
    "Charles Town", "Coro", "Cumana", "Curacao", "Dominica", "Eleuthera", "Florida Channel", "Florida Keys",
    "Gibraltar", "Gran Granada", "Grand Bahama", "Grenada", "Guadeloupe", "Havana", "Kingston", "La Vega",
    "Leogane", "Maracaibo", "Margarita", "Martinique", "Matanzas", "Monte Christi", "Montserrat", "Nassau",
    "Nevis North", "Panama", "Sint Maarten", "Pensacola", "Petit Goave", "Port de Paix", "Port Royal",
    "Santa Catalina", "Puerto Bello", "Puerto Cabello", "St. Kitts South", "Puerto Principe", "Puerto Santo",
    "Rio de la Hacha", "Roatan", "Saba", "St. Augustine", "St. Croix", "St. Eustatius", "St. Kitts North",
    "St. Lucia", "St. Martin", "St. Thomas", "St. Vincent", "San Andres", "San Juan", "Santo Domingo",
    "Santa Marta", "Santiago", "Santiago de la Vega", "Sisal", "Tampico", "Tobago", "Tortuga", "Trinidad",
    "Vera Cruz", "Villa Hermosa", "Nevis South", "England", "France", "Spain", "Holland", "Denmark", "Europe",
};

// The adjectives by nation code, then the five home countries.
const char* g_nationNamesTable[13] = {
    "English", "French", "Spanish", "Dutch", "Danish", "Your", "Pirate", "Local",
    "England", "France", "Spain", "Holland", "Denmark",
};
// By commodity index.
const char* g_commodityNames[14] = {"Food",   "Rum",  "Sugar",  "Tobacco", "Cocoa", "Fruit",  "Livestock",
                                    "Cotton", "Salt", "Spices", "Timber",  "Hides", "Jewels", "Luxuries"};

float g_annualToDailyRateScale = 0.0027397261f;
float g_priceDeltaBaseRate = 0.05f;
float g_priceDampingThreshold1 = 200.0f;
float g_priceDampingThreshold2 = 400.0f;
float g_priceDampingThreshold3 = 600.0f;
float g_priceDampThreshold800 = 800.0f;
float g_priceDampThreshold1000 = 1000.0f;
float g_priceDampFactorTier[6] = {1.0f, 0.6f, 0.4f, 0.1f, 0.01f, 0.0001f};
float g_govWealthCutoff10k = 10000.0f;
float g_townGrowthMidTierFloor = 10001.0f;
float g_govWealthCutoff30k = 30000.0f;
float g_constHundredthFloat = 0.01f;
float g_lowValueRatio = 50.0f;

OriginalTownRecord* FindOriginalTownRecord(uint32_t town) {
  return town < kTownCount ? &g_townRecords[town] : nullptr;
}

namespace {

int32_t YearSlot(uint32_t town, int32_t year, int32_t firstYear) {
  if (town >= kTownCount) return -1;
  int32_t lastYear = firstYear + static_cast<int32_t>(kTownYearSlots) - 1;
  return static_cast<int32_t>(town * kTownYearSlots) + (std::clamp(year, firstYear, lastYear) - firstYear);
}

}  // namespace

// Mended: a year past the last slot used to index the next town's records;
// it now uses the town's last slot.
int32_t OriginalTownYearSlot(uint32_t town, int32_t year) { return YearSlot(town, year, kFirstTownYear); }
int32_t OriginalTownOrientationSlot(uint32_t town, int32_t year) {
  return YearSlot(town, year, kFirstOrientationYear);
}
