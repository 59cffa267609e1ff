// The rank orders' comparators: each reads the weights of row (or column)
// g_rankTableRowCursor of its table.
#include "world/image_vars.h"
#include "world/npc_ship_tables.h"

namespace {

// The low byte of an index selects the outcome; weights compare unsigned.
int32_t CompareWeights(const uint16_t* weights, uint32_t stride, const void* a, const void* b) {
  uint32_t first = *static_cast<const uint16_t*>(a) & 0xff, second = *static_cast<const uint16_t*>(b) & 0xff;
  uint16_t x = weights[first * stride], y = weights[second * stride];
  return x < y ? -1 : x > y ? 1 : 0;
}

int32_t CompareRow(const uint16_t* table, uint32_t outcomes, const void* a, const void* b) {
  return CompareWeights(table + g_rankTableRowCursor * outcomes, 1, a, b);
}

int32_t CompareColumn(const uint16_t* table, const void* a, const void* b) {
  return CompareWeights(table + g_rankTableRowCursor, kTypeMixColumns, a, b);
}

uint16_t* const kTypeRankRows[kNpcShipTypes] = {g_shipTypeRankTable0, g_shipTypeRankTable1, g_shipTypeRankTable2,
                                                g_shipTypeRankTable3, g_shipTypeRankTable4, g_shipTypeRankTable5};
uint16_t* const kKindRankRows[kNpcShipTypes] = {g_shipKindRankTable0, g_shipKindRankTable1, g_shipKindRankTable2,
                                                g_shipKindRankTable3, g_shipKindRankTable4, g_shipKindRankTable5};

}  // namespace

int32_t CompareOriginalRankTable7d5c(const void* a, const void* b) {
  return CompareColumn(g_shipTypeTradePriceGrid, a, b);
}
int32_t CompareOriginalGuardClassWeight(const void* a, const void* b) {
  return CompareColumn(g_shipKindWeightTable45, a, b);
}
int32_t CompareOriginalRankTable7d2c(const void* a, const void* b) { return CompareRow(g_cargoCannonThresholds, 4, a, b); }
int32_t CompareOriginalRankTable7bdc(const void* a, const void* b) { return CompareRow(g_cargoGunnerThresholds, 5, a, b); }
int32_t CompareOriginalMerchantCannonRank(const void* a, const void* b) {
  return CompareRow(g_merchantCannonThresholds, 3, a, b);
}
int32_t CompareOriginalMerchantGunnerRank(const void* a, const void* b) {
  return CompareRow(g_merchantGunnerThresholds, 5, a, b);
}
int32_t CompareOriginalRankedEntry537c98(const void* a, const void* b) {
  return CompareRow(g_warshipCannonThresholds, 8, a, b);
}
int32_t CompareOriginalWarshipGunnerCountEntries(const void* a, const void* b) {
  return CompareRow(g_warshipGunnerThresholds, 5, a, b);
}
int32_t RankOriginalGuardCannonClassWeight(const void* a, const void* b) {
  return CompareRow(g_guardCannonThresholds, 8, a, b);
}
int32_t RankOriginalGuardAttributeClassWeight(const void* a, const void* b) {
  return CompareRow(g_guardGunnerThresholds, 5, a, b);
}

uint16_t* OriginalShipTypeRankRow(uint32_t rank) { return kTypeRankRows[rank < kNpcShipTypes ? rank : 0]; }
uint16_t* OriginalShipKindRankRow(uint32_t rank) { return kKindRankRows[rank < kNpcShipTypes ? rank : 0]; }
