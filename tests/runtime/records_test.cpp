// The record converters: every type round-trips its file bytes, pointer
// fields are zero-extended, the entity header is shared, and the array
// variants respect the caller's buffer.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "runtime/records.h"

namespace {

struct Expected {
  const char* name;
  uint32_t fileSize;
  uint32_t pointers;
};

const Expected kExpected[] = {
    {"OriginalShip", 1552, 125},          {"OriginalEntity", 144, 13},
    {"OriginalUnit", 888, 33},            {"OriginalBuildingMarkerEffect", 300, 45},
    {"OriginalImpactCarrier", 184, 14},   {"OriginalPlainEntity", 160, 13},
    {"OriginalBuilding", 480, 33},        {"OriginalClass7Entity", 316, 26},
    {"OriginalSceneryEntity", 172, 13},   {"OriginalTownDecoration", 164, 13},
    {"OriginalClass11Entity", 168, 13},   {"OriginalClass14Entity", 188, 14},
    {"OriginalClass16Entity", 216, 13},   {"OriginalBuriedTreasureRecord", 28, 2},
    {"OriginalGovernorLetterRecord", 12, 2}, {"OriginalAttachedAnimation", 44, 6},
    {"OriginalBattleMessageRecord", 280, 2}, {"OriginalSailingFlagRecord", 200, 5},
    {"OriginalMovieRequest", 52, 4},      {"OriginalNavigationNode", 84, 17},
    {"OriginalShipMarkerGroup", 44, 8},   {"OriginalShipSideGroup", 32, 2},
    {"OriginalSpriteEntry", 152, 2},      {"OriginalSpriteFrame", 28, 2},
    {"OriginalAnimationNode", 40, 4},     {"OriginalFontStyle", 88, 2},
    {"MapBitsChunk", 24, 1},              {"MapBitsPolygon", 40, 2},
    {"OriginalTownArrivalSlots", 12, 1},  {"OriginalTownRoute", 12, 1},
    {"OriginalEntityClassSlot", 28, 4},   {"SaveSlotRow", 132, 1},
    {"SailingNavigationRecord", 144, 1},
};

const OriginalRecordType* FindType(const std::string& name) {
  for (uint32_t i = 0; i < kOriginalRecordTypeCount; ++i)
    if (name == kOriginalRecordTypes[i].name) return &kOriginalRecordTypes[i];
  return nullptr;
}

std::vector<uint8_t> RandomBytes(size_t count, std::mt19937& random) {
  std::vector<uint8_t> bytes(count);
  for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
  return bytes;
}

uint64_t NativeWord(const std::vector<uint8_t>& native, uint32_t offset) {
  uint64_t value;
  std::memcpy(&value, native.data() + offset, 8);
  return value;
}

}  // namespace

TEST(Records, EveryTypeHasItsFileSizeAndPointerFields) {
  ASSERT_EQ(kOriginalRecordTypeCount, std::size(kExpected));
  for (const Expected& e : kExpected) {
    const OriginalRecordType* type = FindType(e.name);
    ASSERT_NE(type, nullptr) << e.name;
    EXPECT_EQ(type->fileSize, e.fileSize) << e.name;
    EXPECT_EQ(type->pointerCount, e.pointers) << e.name;
    uint32_t covered = 0, pointers = 0;
    for (uint32_t i = 0; i < type->fieldCount; ++i) {
      EXPECT_EQ(type->fields[i].fileOffset, covered) << e.name;
      covered += type->fields[i].width;
      pointers += type->fields[i].pointer;
    }
    EXPECT_EQ(covered, e.fileSize) << e.name;
    EXPECT_EQ(pointers, e.pointers) << e.name;
  }
}

TEST(Records, FileBytesRoundTripAndPointersAreZeroExtended) {
  std::mt19937 random(7);
  for (uint32_t t = 0; t < kOriginalRecordTypeCount; ++t) {
    const OriginalRecordType& type = kOriginalRecordTypes[t];
    std::vector<uint8_t> file = RandomBytes(type.fileSize, random);
    // Every pointer field gets bit 31 set: it must stay positive.
    for (uint32_t i = 0; i < type.fieldCount; ++i)
      if (type.fields[i].pointer) file[type.fields[i].fileOffset + 3] |= 0x80;
    std::vector<uint8_t> native(type.nativeSize, 0xcd);
    type.unpack(native.data(), file.data());
    std::vector<uint8_t> packed(type.fileSize, 0);
    type.pack(packed.data(), native.data());
    EXPECT_EQ(packed, file) << type.name;

    std::vector<bool> written(type.nativeSize, false);
    for (uint32_t i = 0; i < type.fieldCount; ++i) {
      const OriginalRecordField& f = type.fields[i];
      if (f.pointer) {
        EXPECT_EQ(NativeWord(native, f.nativeOffset), uint64_t{ReadDiskU32(file.data() + f.fileOffset)})
            << type.name << " pointer at " << f.fileOffset;
      } else {
        EXPECT_EQ(std::memcmp(native.data() + f.nativeOffset, file.data() + f.fileOffset, f.width), 0)
            << type.name << " field at " << f.fileOffset;
      }
      for (uint32_t b = 0; b < (f.pointer ? 8 : f.width); ++b) written[f.nativeOffset + b] = true;
    }
    for (uint32_t b = 0; b < type.nativeSize; ++b) {
      if (written[b]) continue;
      EXPECT_EQ(native[b], 0xcd) << type.name << ": padding byte " << b << " was written";
    }
  }
}

TEST(Records, NativeFieldsSurvivePackThenUnpackWithPointersCutTo32Bits) {
  std::mt19937 random(11);
  for (uint32_t t = 0; t < kOriginalRecordTypeCount; ++t) {
    const OriginalRecordType& type = kOriginalRecordTypes[t];
    std::vector<uint8_t> native = RandomBytes(type.nativeSize, random);
    std::vector<uint8_t> file(type.fileSize);
    type.pack(file.data(), native.data());
    std::vector<uint8_t> again(type.nativeSize, 0);
    type.unpack(again.data(), file.data());
    for (uint32_t i = 0; i < type.fieldCount; ++i) {
      const OriginalRecordField& f = type.fields[i];
      if (f.pointer)
        EXPECT_EQ(NativeWord(again, f.nativeOffset), NativeWord(native, f.nativeOffset) & 0xffffffffu) << type.name;
      else
        EXPECT_EQ(std::memcmp(again.data() + f.nativeOffset, native.data() + f.nativeOffset, f.width), 0)
            << type.name << " field at " << f.fileOffset;
    }
  }
}

TEST(Records, EveryEntityClassStartsWithTheCommonHeader) {
  const char* classes[] = {"OriginalShip",          "OriginalBuildingMarkerEffect", "OriginalImpactCarrier",
                           "OriginalUnit",          "OriginalPlainEntity",          "OriginalBuilding",
                           "OriginalClass7Entity",  "OriginalSceneryEntity",        "OriginalTownDecoration",
                           "OriginalClass11Entity", "OriginalClass14Entity",        "OriginalClass16Entity"};
  std::mt19937 random(3);
  for (const char* name : classes) {
    const OriginalRecordType* type = FindType(name);
    ASSERT_NE(type, nullptr) << name;
    std::vector<uint8_t> file = RandomBytes(type->fileSize, random);
    std::vector<uint8_t> whole(type->nativeSize, 0xcd);
    type->unpack(whole.data(), file.data());
    OriginalEntity header;
    std::memset(&header, 0xcd, sizeof header);
    Unpack_OriginalEntity(&header, file.data());
    EXPECT_EQ(std::memcmp(whole.data(), &header, sizeof header), 0) << name;
  }
}

TEST(Records, ClassAllocationSizes) {
  struct Case {
    uint32_t entityClass, recordSize, expected;
  } cases[] = {
      {1, 0, sizeof(OriginalShip)},           {2, 0, sizeof(OriginalBuildingMarkerEffect)},
      {3, 0, sizeof(OriginalImpactCarrier)},  {4, 0, sizeof(OriginalUnit)},
      {5, 999, sizeof(OriginalPlainEntity)},  {10, 0, sizeof(OriginalPlainEntity)},
      {12, 0, sizeof(OriginalPlainEntity)},   {13, 0, sizeof(OriginalPlainEntity)},
      {15, 0, sizeof(OriginalPlainEntity)},   {6, 0, sizeof(OriginalBuilding)},
      {7, 0, sizeof(OriginalClass7Entity)},   {8, 0, sizeof(OriginalSceneryEntity)},
      {9, 0, sizeof(OriginalTownDecoration)}, {11, 0, sizeof(OriginalClass11Entity)},
      {14, 0, sizeof(OriginalClass14Entity)}, {16, 0, sizeof(OriginalClass16Entity)},
      {0, 0, 64},                             {17, 100, 264},
      {0xffffffff, 0x80000000u, 64},  // 2 x size wraps in 32 bits
  };
  for (const Case& c : cases)
    EXPECT_EQ(OriginalEntityClassAllocationSize(c.entityClass, c.recordSize), c.expected) << c.entityClass;
  EXPECT_GE(sizeof(OriginalShip), 1552u);
}

TEST(Records, ArraysConvertAtBothStridesAndRefuseShortBuffers) {
  std::mt19937 random(5);
  std::vector<uint8_t> file = RandomBytes(3 * 40, random);
  MapBitsPolygon polygons[4];
  std::memset(polygons, 0xcd, sizeof polygons);
  ASSERT_EQ(Unpack_MapBitsPolygonArray(polygons, file.data(), 3, file.size()), 1);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(reinterpret_cast<uintptr_t>(polygons[i].sourcePoints), ReadDiskU32(&file[40 * i + 4]));
    EXPECT_EQ(polygons[i].pointCount, static_cast<int32_t>(ReadDiskU32(&file[40 * i + 8])));
  }
  uint8_t untouched[sizeof(MapBitsPolygon)];
  std::memset(untouched, 0xcd, sizeof untouched);
  EXPECT_EQ(std::memcmp(&polygons[3], untouched, sizeof untouched), 0);
  std::vector<uint8_t> packed(3 * 40 + 1, 0xee);
  ASSERT_EQ(Pack_MapBitsPolygonArray(packed.data(), polygons, 3, packed.size()), 1);
  EXPECT_TRUE(std::equal(file.begin(), file.end(), packed.begin()));
  EXPECT_EQ(packed.back(), 0xee);

  // Count 0 touches nothing; a count the buffer cannot hold is refused whole.
  MapBitsPolygon one;
  std::memset(&one, 0xcd, sizeof one);
  EXPECT_EQ(Unpack_MapBitsPolygonArray(&one, file.data(), 0, 0), 1);
  EXPECT_EQ(Unpack_MapBitsPolygonArray(&one, file.data(), 4, file.size()), 0);
  EXPECT_EQ(Unpack_MapBitsPolygonArray(&one, file.data(), uint64_t{1} << 62, file.size()), 0);
  EXPECT_EQ(std::memcmp(&one, untouched, sizeof one), 0);
  std::vector<uint8_t> short_(39, 0xee);
  EXPECT_EQ(Pack_MapBitsPolygonArray(short_.data(), polygons, 1, short_.size()), 0);
  EXPECT_EQ(short_, std::vector<uint8_t>(39, 0xee));
}

TEST(Records, DiskWordsAreLittleEndian) {
  uint8_t bytes[4] = {0x78, 0x56, 0x34, 0x92};
  EXPECT_EQ(ReadDiskU32(bytes), 0x92345678u);
  WriteDiskU32(bytes, 0x01020304u);
  EXPECT_EQ(bytes[0], 0x04);
  EXPECT_EQ(bytes[3], 0x01);
}
