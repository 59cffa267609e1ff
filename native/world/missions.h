// The governor missions: the list of mission files ("Data/Missions/
// MainMissionList.txt"), the towns' three mission slots ("MissionTownList.txt"),
// the mission file ("MIS0") that fills the player's mission record and puts
// the mission's fleets to sea, and the completion test.
#pragma once

#include <cstdint>

#include "runtime/records.h"

inline constexpr const char* kMissionListPath = "Data/Missions/MainMissionList.txt";
inline constexpr const char* kMissionTownListPath = "Data/Missions/MissionTownList.txt";
inline constexpr uint32_t kMissionHeaderBytes = 52;
inline constexpr uint32_t kMissionGroupBytes = 108;
inline constexpr uint32_t kMissionShipBytes = 136;
inline constexpr uint32_t kMissionBlockYBytes = 60;
inline constexpr uint32_t kMissionBlockXBytes = 96;
inline constexpr uint32_t kMissionTextLimit = 8000;
inline constexpr uint32_t kMissionPathLimit = 200;

// Mission kinds the completion test knows, and the record's status bits.
inline constexpr uint16_t kMissionDeliverPerson = 2;
inline constexpr uint16_t kMissionPersonJoins = 4;
inline constexpr uint16_t kMissionSinkLeader = 8;
inline constexpr uint16_t kMissionItem = 16;
inline constexpr uint8_t kMissionCompleted = 0x2;
inline constexpr uint8_t kMissionFailed = 0x8;
// Block Y's flag byte (record offset 441): choose the town at random, placed.
inline constexpr uint32_t kMissionPersonFlagsOffset = 57;
inline constexpr uint32_t kMissionPersonTownOffset = 34;
inline constexpr uint8_t kMissionPersonRandomTown = 0x2;
inline constexpr uint8_t kMissionPersonPlaced = 0x4;

// 1 once the main list is read, 0 when it cannot be opened.
int LoadOriginalMissionRecordList();
// Frees every entry's name and the entry; the list's storage is kept.
void ReleaseOriginalMissionRecordList();
// Fills the towns' mission slots from the file; 0 when it cannot be opened.
int LoadOriginalMissionTownList();
// The number of missions on the list, and an entry's file name (null past
// the end).
uint32_t OriginalMissionListCount();
const char* OriginalMissionListName(uint32_t index);

// Gives the town's first mission whose file loads; 1 when one was loaded.
int PruneOriginalGovernorMissionSlots(OriginalMissionRecord* mission, uint32_t town);
// Fills the mission record from the file and puts its fleets to sea; 0 when
// the file is missing, foreign or does not fit its fixed sizes.
int LoadOriginalMissionDefinition(OriginalMissionRecord* mission, const char* path);
// The same check without touching the record or the world: 1 when the
// file would load.
int CheckOriginalMissionDefinition(const char* path);
// 1 when the mission has just been completed.
int TryOriginalUnitActionTransition(OriginalMissionRecord* mission);
