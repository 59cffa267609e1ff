// The game's records: their native structs and Unpack_/Pack_ converters,
// generated from tools/gen_globals/records.schema, and the helpers the
// converters and the entity pools share.
#pragma once

#include <cstdint>

#include "../../generated/record_types.h"

// The unsigned little-endian 32-bit value at the address.
uint32_t ReadDiskU32(const void* at);
void WriteDiskU32(void* at, uint32_t value);

// The native allocation size of an entity record of the class; a class
// outside the table gets 2 x its 32-bit record size + 64, in 32 bits.
// Inline: the entity pools size their zeroing by it at compile time.
constexpr uint32_t OriginalEntityClassAllocationSize(uint32_t entityClass, uint32_t recordSize) {
  switch (entityClass) {
    case 1: return sizeof(OriginalShip);
    case 2: return sizeof(OriginalBuildingMarkerEffect);
    case 3: return sizeof(OriginalImpactCarrier);
    case 4: return sizeof(OriginalUnit);
    case 5:
    case 10:
    case 12:
    case 13:
    case 15: return sizeof(OriginalPlainEntity);
    case 6: return sizeof(OriginalBuilding);
    case 7: return sizeof(OriginalClass7Entity);
    case 8: return sizeof(OriginalSceneryEntity);
    case 9: return sizeof(OriginalTownDecoration);
    case 11: return sizeof(OriginalClass11Entity);
    case 14: return sizeof(OriginalClass14Entity);
    case 16: return sizeof(OriginalClass16Entity);
    default: return 2u * recordSize + 64u;  // wraps in 32 bits, as the game computes it
  }
}

// 1 when a file-form buffer of fileBytes holds count records of recordSize;
// otherwise logs the refusal once per converter and answers 0.
int OriginalRecordArrayFits(const char* converter, uint64_t count, uint32_t recordSize, uint64_t fileBytes);
