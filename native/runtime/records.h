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
uint32_t OriginalEntityClassAllocationSize(uint32_t entityClass, uint32_t recordSize);

// 1 when a file-form buffer of fileBytes holds count records of recordSize;
// otherwise logs the refusal once per converter and answers 0.
int OriginalRecordArrayFits(const char* converter, uint64_t count, uint32_t recordSize, uint64_t fileBytes);
