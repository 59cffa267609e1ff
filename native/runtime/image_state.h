// The state GlobalsImageInitialize builds, shared by the image's modules
// (lookups, range transfer, data watch). Read-only once g_ready is set.
#pragma once

#include <cstdint>

#include "runtime/image.h"

namespace image_state {

extern const OriginalImageTables* g_tables;
extern bool g_ready;
extern uint32_t* g_originalExtent;  // per row
extern uint32_t* g_dataByAddress;   // row indices in native-address order
extern uint64_t g_dataLow;
extern uint64_t g_dataHigh;
extern uint8_t* g_mapped;  // per row: translated only through the layout map
extern uint32_t g_hashedFirst;
extern uint32_t g_hashedLast;
extern uint32_t* g_codeByAddress;  // code symbol indices in native order
extern uint32_t g_codeCount;
extern uint64_t g_codeLow;
extern uint64_t g_codeHigh;

}  // namespace image_state

const OriginalImageTables& ActiveImageTables();
bool InOriginalDataImage(uint32_t address);
// The last row whose image address is at or below the address, or -1.
long FindImageRow(uint32_t address);
// The row whose image extent holds the address, or -1 (needs g_ready).
long FindImageRowHolding(uint32_t address);

// The canonical look-up table (image_canonical.cpp); without it every
// value is searched.
void ImageCanonicalBuild();
void ImageCanonicalReset();

void DataWatchInitialize();
void DataWatchReset();
