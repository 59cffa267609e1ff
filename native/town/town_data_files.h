// The town data files the town scene is made from: the town object files
// (".sf5", ".sf4", ".sf"), the beacon files (".BF") and their holder. The
// layouts are told in town_data_files.cpp.
#pragma once

#include <cstdint>

#include "runtime/records.h"
#include "world/economy_tables.h"

// The holder of a loaded file's records (the troop files fill the same one):
// allocated and zeroed by the caller, filled by a loader, emptied by
// ReleaseOriginalTownObjectFileRecords; the caller frees the holder itself.
using TownRecordArray = OriginalTownSceneRecordHolder;

constexpr uint32_t kTownObjectRecordBytes = 56;
constexpr uint32_t kTownObjectRecord4Bytes = 44;
// Bit 0 of a town object's objectFlags: the town's main building; bit 1:
// its treasury.
constexpr uint8_t kTownObjectMainBuilding = 1;
constexpr uint8_t kTownObjectTreasury = 2;

// Fills the holder with TownObjectRecords from an "SF04" or "SF05" file. A
// null holder, a missing file or another magic leave the holder as it was,
// so the caller reads the count and tries the next form.
void LoadOriginalTownObjectFile(const char* path, TownRecordArray* holder);
// Fills the holder with BeaconRecords from a "BF03" file; true when the
// magic matched and the records were read (a count of 0 among them).
bool LoadOriginalBeaconFile(const char* path, TownRecordArray* holder);
// Frees the holder's records and clears its pointer; a null holder is ignored.
void ReleaseOriginalTownObjectFileRecords(TownRecordArray* holder);
