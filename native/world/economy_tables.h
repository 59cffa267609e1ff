// The world's fixed economy data: relations between the nations by year, the
// map icons, the towns' orientation, positions, beaches, pictures and icon
// positions, the towns the player knows, the towns' arrival slots, the beach
// sites and the town scenes' troop files. The text files are read with the
// game's scanner: whitespace-separated numbers, line breaks matter only where
// a file is skipped line by line.
#pragma once

#include <cstdint>

#include "runtime/file_streams.h"
#include "runtime/records.h"

inline constexpr const char* kRelationFilePath = "Data/Econ/AtWar.txt";
inline constexpr const char* kMapIconFilePath = "Data/Econ/WhichIcon.txt";
inline constexpr const char* kOrientationFilePath = "Data/Econ/OrientationTable.txt";
inline constexpr const char* kBeachPositionFilePath = "Data/Econ/BeachCoords1.txt";
inline constexpr const char* kTownPositionFilePath = "Data/Econ/Coords1.txt";
inline constexpr const char* kTownIconPositionFilePath = "Data/Econ/TownIconPos.txt";
inline constexpr const char* kPortInfoFilePath = "Data/Econ/PortInfo.txt";
inline constexpr const char* kDockingNodeFilePath = "Data/Econ/DockingNodes.txt";
inline constexpr const char* kBeachSiteFilePath = "Data/Beaches.dat";
inline constexpr const char* kSailingBeachFilePath = "Data/Econ/SailingBeachCoords.txt";

inline constexpr uint32_t kNationCount = 8;
inline constexpr uint32_t kEuropeanNationCount = 5;
inline constexpr uint8_t kNationLocal = 7;
inline constexpr uint8_t kRelationSelf = 5;
inline constexpr uint8_t kRelationDefault = 4;
inline constexpr uint8_t kRelationLocalDefault = 3;
inline constexpr uint32_t kMapIconYears = 100;
inline constexpr uint32_t kOrientationYears = 101;
inline constexpr uint32_t kArrivalSlotEntries = 86;
inline constexpr uint32_t kBeachRecordBytes = 16;
inline constexpr uint32_t kTroopRecordBytes = 112;

// A town scene's array of troop records: the count and the records.
struct OriginalTownSceneRecordHolder {
  int32_t count;
  uint8_t* records;
};

// Year 1624 sets both matrices to their defaults; a later year first keeps
// each cell in g_diplomacyPriorLevels. Line year - 1624 of the file gives
// the ten relations of the European nations. 0 when the file is missing
// (the defaults are set all the same).
int32_t InitializeOriginalEconomyRelationTable(const char* path, int32_t year);
// 8,500 values, one byte each, into g_worldMapIconTable; 0 when missing.
int32_t LoadOriginalConfigByteBlock(const char* path);
// Up to 85 rows of a town number and 101 standings into
// g_townOrientationTable; 0 when missing.
int32_t LoadOriginalOrientationTable(const char* path);
// 85 lines of town, beach x, beach y; a short file repeats its last values.
int32_t LoadOriginalBeachCoordinateTable(const char* path);
// Up to 85 lines of town, x, y, flag, picture; only flagged lines apply.
int32_t LoadOriginalWorldRecordTable(const char* path);
// Up to 85 lines of town, x, y and a third value into g_townIconPositionsX.
int32_t LoadOriginalConfigVectorTable(const char* path);
// The towns whose details the player knows, every p-th line of
// "Data/Econ/PortInfo.txt" for p = (start year - 1625) / 5; nonzero when
// the file was read to its end, 0 when missing.
int32_t ProcessOriginalTownPortInfoQueue();
// What the player is shown of a town 0-84: its main export and import, its
// tiers, nation, garrison and this year's governor (32 characters).
void CopyOriginalTownKnownDetails(uint32_t town);
// The arrival slots of towns 0-84; 0 when missing or malformed (the slots
// stay as they were).
int32_t LoadOriginalTownDockingNodeTable(const char* path);
// The arrival slots of the town, or null.
OriginalShipArrivalSlot* FindOriginalTownArrivalSlots(uint32_t town, uint32_t* count);
// Frees the buffer of each of the 86 ship arrival slots and clears it and
// its count; returns 86.
uint32_t ReleaseOriginalMapViewResourceSlots();
// "Data/Beaches.dat", then the sailing positions of
// "Data/Econ/SailingBeachCoords.txt"; 1.
int32_t LoadOriginalBeachCoordinateData();
void ReleaseOriginalBeachSites();
// A troop file ("TF03", a count, 112-byte records) into the holder; 1 when
// the magic matched and the records were read.
int32_t LoadOriginalTownSceneObjectRecords(const char* path, OriginalTownSceneRecordHolder* holder);

// Reads characters up to and including the next newline; 0 at the end of
// the file.
int32_t SkipOriginalTextLine(File32Shell* file);
