// The ship's 1,552-byte file form: a ship set field by field packs to the
// bytes at their offsets and unpacks back, references zero-extended and the
// narrow 32-bit fields kept as they are.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "runtime/records.h"

namespace {

struct Field {
  const char* name;
  uint32_t offset;
  uint32_t width;
  uint64_t value;  // little-endian at the offset
};

void* Ref(uintptr_t value) { return reinterpret_cast<void*>(value); }

uint64_t Read(const std::vector<uint8_t>& bytes, uint32_t offset, uint32_t width) {
  uint64_t value = 0;
  for (uint32_t i = 0; i < width; ++i) value |= uint64_t{bytes[offset + i]} << (8 * i);
  return value;
}

// One ship with a value in every kind of field: header, masts, sides,
// overlay records, references (some above 4 GB), narrow links and the last
// bytes of the record.
OriginalShip* SampleShip() {
  static OriginalShip ship;
  std::memset(&ship, 0, sizeof ship);
  ship.header.entityClass = 1;
  ship.header.ringNext = Ref(0x1234567811223344);
  ship.header.flaggedNext = 0xdeadbeef;
  ship.header.x = 122880000;
  ship.header.flags = 0x4008020;
  ship.header.viewMask = 7;
  ship.header.allegiance = 5;
  ship.header.depthKey = 0x01020304;
  ship.extension.saveIndex = 77;
  ship.extension.terrainNode = 0x0a0b0c0d;
  ship.mastGroups[0].attachments[0] = Ref(0x9999000011110000);
  ship.mastGroups[1].sailors = 13;
  ship.mastGroups[2].condition = 200;
  ship.sideGroups[0].firepower = 70;
  ship.sideGroups[5].attachments[1] = Ref(0x7000);
  ship.sideGroups[5].cannons = 4;
  ship.sideGroups[5].gunnersPerCannon = 2;
  ship.sideGroups[5].pairIndex = 2;
  ship.overlayRecords[0].node = Ref(0x55550000aaaa0000);
  ship.overlayRecords[3].stepNode = 0xfeedface;
  ship.overlayRecords[3].countdown = 9;
  ship.motionGeometry[12].y = -5;
  ship.cargoAmounts[12] = 1.5f;
  ship.nearbyShips[63] = Ref(0x40);
  ship.fleetLeader = Ref(3);
  ship.fleetNext = Ref(0x123456789abc);
  ship.rosterHead = 0x80000001;
  ship.attackPathWord = 0x11;
  ship.avoidShip = 0x22;
  ship.nodeMarker = 0x33;
  ship.encounterGroupLeader = 0x44;
  ship.encounterGroupNext = Ref(0x100000055);
  ship.encounterGroupPrev = 0x66;
  ship.encounterTarget = 0x77;
  ship.burningParts = 0x1c0;
  ship.battleSlot = -1;
  ship.sailorCount = 42;
  ship.sailorsAshore = 6;
  ship.boatValueF = 2.0f;
  ship.attackOrder = -1;
  ship.shipGold = 1000;
  ship.routeTradeWord = 4096.0f;
  ship.actionCountdown = -2;
  std::strcpy(ship.shipName, "Le Lion de Brest");
  ship.arrivalSlot = -1;
  ship.shipType = 5;
  ship.sailCurrent = 255;
  ship.encounterOffer = 255;
  ship.fleetStance[2] = 3;
  ship.encounterStats[9] = 10;
  ship.flag40Count = 1;
  ship.encounterBytes[7] = 192;
  ship.encounterTactic = 6;
  ship.f1550[1] = 0xab;
  return &ship;
}

}  // namespace

TEST(ShipRecord, PacksEveryFieldAtItsOffsetAndUnpacksBack) {
  const Field fields[] = {
      {"entityClass", 0x000, 4, 1},
      {"ringNext (low 32 bits)", 0x004, 4, 0x11223344},
      {"flaggedNext", 0x00C, 4, 0xdeadbeef},
      {"worldX", 0x01C, 4, 122880000},
      {"entityFlags", 0x078, 4, 0x4008020},
      {"viewMask", 0x080, 4, 7},
      {"allegiance", 0x088, 1, 5},
      {"depthKey", 0x08C, 4, 0x01020304},
      {"saveIndex", 0x090, 4, 77},
      {"terrainNode", 0x094, 4, 0x0a0b0c0d},
      {"mast 0 attachment 0", 0x0A0, 4, 0x11110000},
      {"mast 1 sailors", 0x0CC + 0x20, 4, 13},
      {"mast 2 condition", 0x0F8 + 0x28, 1, 200},
      {"side 0 firepower", 0x124, 4, 70},
      {"side 5 attachment 1", 0x124 + 5 * 32 + 0x14, 4, 0x7000},
      {"side 5 cannons", 0x124 + 5 * 32 + 0x19, 1, 4},
      {"side 5 gunnersPerCannon", 0x124 + 5 * 32 + 0x1B, 1, 2},
      {"side 5 pairIndex", 0x124 + 5 * 32 + 0x1C, 4, 2},
      {"overlay 0 first word", 0x1E4, 4, 0xaaaa0000},
      {"overlay 3 second word", 0x1E4 + 3 * 20 + 4, 4, 0xfeedface},
      {"overlay 3 last word", 0x1E4 + 3 * 20 + 16, 4, 9},
      {"motion point 12 y", 0x234 + 12 * 12 + 4, 4, 0xfffffffb},
      {"jewels", 0x2D0 + 12 * 4, 4, 0x3fc00000},
      {"nearbyShips[63]", 0x308 + 63 * 4, 4, 0x40},
      {"fleetLeader (count)", 0x408, 4, 3},
      {"fleetNext (low 32 bits)", 0x40C, 4, 0x56789abc},
      {"rosterHead", 0x418, 4, 0x80000001},
      {"attackPathWord", 0x41C, 4, 0x11},
      {"avoidShip", 0x424, 4, 0x22},
      {"nodeMarker", 0x434, 4, 0x33},
      {"encounterGroupLeader", 0x438, 4, 0x44},
      {"encounterGroupNext (low 32 bits)", 0x43C, 4, 0x55},
      {"encounterGroupPrev", 0x440, 4, 0x66},
      {"encounterTarget", 0x444, 4, 0x77},
      {"burningParts", 0x458, 4, 0x1c0},
      {"battleSlot", 0x478, 4, 0xffffffff},
      {"sailorCount", 0x498, 4, 42},
      {"sailorsAshore", 0x4C4, 4, 6},
      {"boatValueF", 0x4D4, 4, 0x40000000},
      {"attackOrder", 0x528, 4, 0xffffffff},
      {"shipGold", 0x53C, 4, 1000},
      {"routeTradeWord", 0x540, 4, 0x45800000},
      {"actionCountdown", 0x56C, 4, 0xfffffffe},
      {"shipName", 0x570, 7, 0x6e6f694c20654cull},  // "Le Lion"
      {"arrivalSlot", 0x5BA, 2, 0xffff},
      {"shipType", 0x5C4, 1, 5},
      {"sailCurrent", 0x5D1, 1, 255},
      {"encounterOffer", 0x5D8, 1, 255},
      {"fleetStance[2]", 0x5F6, 1, 3},
      {"encounterStats[9]", 0x601, 1, 10},
      {"flag40Count", 0x603, 1, 1},
      {"driftHeading", 0x60B, 1, 192},
      {"encounterTactic", 0x60D, 1, 6},
      {"last byte", 0x60F, 1, 0xab},
  };
  const OriginalShip* ship = SampleShip();
  std::vector<uint8_t> bytes(kFileSize_OriginalShip + 8, 0xcc);
  Pack_OriginalShip(bytes.data(), ship);
  EXPECT_EQ(kFileSize_OriginalShip, 1552u);
  for (uint32_t i = kFileSize_OriginalShip; i < bytes.size(); ++i) EXPECT_EQ(bytes[i], 0xcc) << "past the end " << i;
  for (const Field& f : fields)
    EXPECT_EQ(Read(bytes, f.offset, f.width), f.value & (f.width == 8 ? ~0ull : (1ull << (8 * f.width)) - 1)) << f.name;

  OriginalShip back;
  std::memset(&back, 0x5a, sizeof back);
  Unpack_OriginalShip(&back, bytes.data());
  EXPECT_EQ(back.header.ringNext, Ref(0x11223344));  // zero-extended
  EXPECT_EQ(back.fleetNext, Ref(0x56789abc));
  EXPECT_EQ(back.encounterGroupNext, Ref(0x55));
  EXPECT_EQ(back.overlayRecords[0].node, Ref(0xaaaa0000));
  EXPECT_EQ(back.mastGroups[0].attachments[0], Ref(0x11110000));
  EXPECT_EQ(back.overlayRecords[3].stepNode, 0xfeedfaceu);  // narrow words kept whole
  EXPECT_EQ(back.rosterHead, 0x80000001u);
  EXPECT_EQ(back.header.flaggedNext, 0xdeadbeefu);
  EXPECT_EQ(back.encounterTarget, 0x77u);
  EXPECT_EQ(back.routeTradeWord, 4096.0f);
  EXPECT_STREQ(back.shipName, "Le Lion de Brest");
  EXPECT_EQ(back.encounterBytes[7], 192);
  std::vector<uint8_t> again(kFileSize_OriginalShip);
  Pack_OriginalShip(again.data(), &back);
  EXPECT_EQ(0, std::memcmp(again.data(), bytes.data(), kFileSize_OriginalShip));
}
