// The building kinds' rows: which kinds the battle view offers as targets,
// take damage, how much wrecks them and how far workers keep from them.
#include "world/building_kinds.h"

#include "world/image_vars.h"

static_assert(sizeof(BuildingKindRecord) == kBuildingKindRowBytes, "the flags alias steps by the table's rows");

namespace {

// A kind that takes damage: order gate, bonus weight, damage limit, size class.
constexpr BuildingKindRecord Takes(int16_t orderGate, int8_t bonusWeight, int16_t damageLimit, int8_t sizeClass) {
  return {orderGate, bonusWeight, 1, damageLimit, sizeClass, {}};
}
// A kind that takes no damage and is never offered as a target.
constexpr BuildingKindRecord kFixed = {-1, 0, 0, 0, 1, {}};
// Kinds 182-187: rows of zeros.
constexpr BuildingKindRecord kNone = {};

}  // namespace

// clang-format off
// Four kinds a row; the comment gives the row's first kind.
BuildingKindRecord g_buildingKindRepairGate[kBuildingKindCount] = {
    Takes(0, 2, 125, 3), Takes(0, 25, 300, 3), Takes(0, 2, 40, 1), Takes(0, 2, 40, 1),  // 0
    Takes(0, 2, 40, 1), Takes(0, 10, 400, 3), Takes(0, 5, 50, 1), Takes(0, 5, 300, 1),  // 4
    Takes(0, 2, 125, 3), Takes(0, 10, 300, 4), kFixed, Takes(0, 2, 60, 1),  // 8
    Takes(0, 2, 60, 3), Takes(0, 2, 60, 3), Takes(0, 2, 60, 3), Takes(0, 10, 100, 2),  // 12
    Takes(0, 20, 250, 4), Takes(0, 1, 75, 1), Takes(0, 1, 40, 1), Takes(0, 2, 90, 3),  // 16
    Takes(-1, 2, 200, 1), Takes(-1, 0, 25, 1), kFixed, kFixed,  // 20
    kFixed, kFixed, kFixed, Takes(-1, 0, 60, 1),  // 24
    Takes(-1, 0, 60, 1), Takes(-1, 0, 60, 1), kFixed, kFixed,  // 28
    kFixed, kFixed, Takes(0, 1, 125, 1), Takes(0, 2, 60, 2),  // 32
    Takes(0, 2, 100, 2), kFixed, kFixed, Takes(0, 3, 200, 3),  // 36
    kFixed, kFixed, kFixed, kFixed,  // 40
    kFixed, Takes(-1, 0, 400, 1), Takes(-1, 0, 400, 1), Takes(-1, 0, 400, 1),  // 44
    Takes(-1, 10, 500, 1), Takes(-1, 0, 400, 1), Takes(-1, 0, 400, 1), Takes(-1, 0, 400, 1),  // 48
    Takes(-1, 0, 400, 1), Takes(-1, 0, 400, 1), Takes(-1, 0, 400, 1), Takes(-1, 0, 25, 1),  // 52
    Takes(-1, 0, 10, 1), Takes(-1, 0, 10, 1), Takes(-1, 0, 10, 1), kFixed,  // 56
    kFixed, Takes(-1, 0, 10, 1), Takes(-1, 0, 20, 1), kFixed,  // 60
    Takes(-1, 0, 10, 1), Takes(-1, 0, 10, 1), Takes(-1, 0, 10, 1), Takes(-1, 0, 10, 1),  // 64
    Takes(-1, 0, 10, 1), Takes(-1, 0, 10, 1), Takes(-1, 0, 10, 1), kFixed,  // 68
    kFixed, kFixed, kFixed, kFixed,  // 72
    kFixed, kFixed, kFixed, kFixed,  // 76
    kFixed, kFixed, kFixed, kFixed,  // 80
    Takes(-1, 0, 10, 1), kFixed, Takes(-1, 0, 10, 1), Takes(0, 20, 600, 2),  // 84
    Takes(0, 20, 600, 4), kFixed, Takes(-1, 0, 10, 1), kFixed,  // 88
    kFixed, kFixed, kFixed, kFixed,  // 92
    kFixed, kFixed, kFixed, kFixed,  // 96
    kFixed, kFixed, kFixed, kFixed,  // 100
    kFixed, kFixed, kFixed, kFixed,  // 104
    kFixed, kFixed, kFixed, kFixed,  // 108
    kFixed, kFixed, kFixed, kFixed,  // 112
    kFixed, kFixed, kFixed, kFixed,  // 116
    kFixed, kFixed, kFixed, kFixed,  // 120
    kFixed, kFixed, kFixed, kFixed,  // 124
    kFixed, kFixed, kFixed, kFixed,  // 128
    kFixed, kFixed, kFixed, kFixed,  // 132
    kFixed, kFixed, kFixed, kFixed,  // 136
    kFixed, kFixed, kFixed, kFixed,  // 140
    kFixed, kFixed, kFixed, kFixed,  // 144
    kFixed, kFixed, kFixed, kFixed,  // 148
    kFixed, kFixed, kFixed, kFixed,  // 152
    kFixed, kFixed, kFixed, Takes(-1, 0, 100, 1),  // 156
    Takes(-1, 0, 100, 1), Takes(-1, 0, 100, 1), kFixed, kFixed,  // 160
    kFixed, kFixed, kFixed, Takes(-1, 0, 100, 1),  // 164
    Takes(-1, 0, 100, 1), Takes(-1, 0, 100, 1), kFixed, kFixed,  // 168
    kFixed, kFixed, kFixed, kFixed,  // 172
    kFixed, kFixed, kFixed, kFixed,  // 176
    kFixed, kFixed, kNone, kNone,  // 180
    kNone, kNone, kNone, kNone,  // 184
};
// clang-format on

const BuildingKindRecord* OriginalBuildingKindRecord(int32_t kind) {
  if (kind < 0 || static_cast<uint32_t>(kind) >= kBuildingKindCount) return nullptr;
  return &g_buildingKindRepairGate[kind];
}
