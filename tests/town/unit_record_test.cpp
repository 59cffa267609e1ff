// The land unit's 888-byte saved form: every byte goes back and forth
// unchanged, the pointer fields widen (zero-extended) and narrow (low 32
// bits), and the fields stand at their offsets of the file form.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "runtime/records.h"

namespace {

uint32_t Read32(const std::vector<uint8_t>& bytes, uint32_t offset) {
  uint32_t v = 0;
  std::memcpy(&v, bytes.data() + offset, 4);
  return v;
}

void* Ref(uintptr_t v) { return reinterpret_cast<void*>(v); }

}  // namespace

TEST(UnitRecord, EveryByteRoundTripsAndPointersChangeWidth) {
  std::vector<uint8_t> file(kFileSize_OriginalUnit);
  for (uint32_t i = 0; i < file.size(); ++i) file[i] = static_cast<uint8_t>(i * 7 + 3);
  OriginalUnit unit;
  std::memset(&unit, 0xa5, sizeof unit);
  Unpack_OriginalUnit(&unit, file.data());
  EXPECT_EQ(unit.targetEntity, Ref(Read32(file, 0x164)));
  EXPECT_EQ(unit.combatTarget, Ref(Read32(file, 0x19c)));
  EXPECT_EQ(unit.nearbyUnits[5], Ref(Read32(file, 0x24c)));
  EXPECT_EQ(unit.nearbyBuildings[0], Ref(Read32(file, 0x250)));
  EXPECT_EQ(unit.idleAnchor, Ref(Read32(file, 0x268)));
  EXPECT_EQ(unit.targetBuilding, Ref(Read32(file, 0x2d0)));
  EXPECT_EQ(unit.dispatchSlots[3], Ref(Read32(file, 0x344)));
  EXPECT_EQ(unit.smokeAnimation, Ref(Read32(file, 0x358)));
  std::vector<uint8_t> again(kFileSize_OriginalUnit + 4, 0xcc);
  Pack_OriginalUnit(again.data(), &unit);
  EXPECT_EQ(std::memcmp(again.data(), file.data(), file.size()), 0);
  for (uint32_t i = kFileSize_OriginalUnit; i < again.size(); ++i) EXPECT_EQ(again[i], 0xcc) << "past the end " << i;

  unit.targetEntity = Ref(0x1234567811223344ull);  // a wide pointer keeps its low word
  Pack_OriginalUnit(again.data(), &unit);
  EXPECT_EQ(Read32(again, 0x164), 0x11223344u);
}

TEST(UnitRecord, FieldsStandAtTheirFileOffsets) {
  OriginalUnit unit{};
  unit.unitType = 0x12;
  unit.targetEntity = Ref(0x0a0b0c0d);
  unit.combatTarget = Ref(0x01020304);
  unit.landPartyLink = 0x55667788;
  unit.rosterShip = 0x99aabbcc;
  unit.passBuilding = 0x13579bdf;
  unit.carriedIndex = -1;
  unit.hitPoints = -3;
  unit.waypoints[7].z = 0x2468ace0;
  std::vector<uint8_t> file(kFileSize_OriginalUnit);
  Pack_OriginalUnit(file.data(), &unit);
  EXPECT_EQ(kFileSize_OriginalUnit, 888u);
  EXPECT_EQ(sizeof(OriginalUnit), 1072u);
  struct Field {
    const char* name;
    uint32_t offset, value;
  } fields[] = {{"targetEntity", 0x164, 0x0a0b0c0d}, {"combatTarget", 0x19c, 0x01020304},
                {"landPartyLink", 0x234, 0x55667788}, {"rosterShip", 0x2d8, 0x99aabbcc},
                {"passBuilding", 0x374, 0x13579bdf},  {"hitPoints", 0x2b4, 0xfffffffd},
                {"waypoint 8 z", 0x13c, 0x2468ace0}};
  for (const Field& f : fields) EXPECT_EQ(Read32(file, f.offset), f.value) << f.name;
  EXPECT_EQ(file[0xa4], 0x12);
  EXPECT_EQ(file[0x370], 0xff);
  EXPECT_EQ(file[0x371], 0xff);
}

TEST(UnitRecord, NameHoldsSixtyThreeCharactersBeforeTheProfileBytes) {
  OriginalUnit unit{};
  std::memset(unit.unitName, 'n', 63);
  for (int i = 0; i < 8; ++i) unit.profileBytes[i] = static_cast<uint8_t>(0xf0 + i);
  std::vector<uint8_t> file(kFileSize_OriginalUnit);
  Pack_OriginalUnit(file.data(), &unit);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(file.data() + 0x2dc)), std::string(63, 'n'));
  EXPECT_EQ(file[0x2dc + 63], 0);
  EXPECT_EQ(file[0x31c], 0xf0);
  EXPECT_EQ(file[0x323], 0xf7);
}
