// The missions' own view of a mission file between reading and filling the
// mission record (the layout is described in mission_file.cpp).
#pragma once

#include <cstdint>

#include "runtime/records.h"
#include "world/missions.h"

inline constexpr uint32_t kMissionTextCount = 4;
// Header bytes that say which parts follow.
inline constexpr uint32_t kMissionHeaderGroupA = 16, kMissionHeaderGroupB = 32;
inline constexpr uint32_t kMissionHeaderBlockX = 40, kMissionHeaderBlockY = 48;
// Fleet group fields.
inline constexpr uint32_t kMissionGroupSpawnTown = 0, kMissionGroupDestination = 1;
inline constexpr uint32_t kMissionGroupTargetX = 36, kMissionGroupTargetY = 40;
inline constexpr uint32_t kMissionGroupNotPlacedA = 44, kMissionGroupNotPlacedB = 48;
inline constexpr uint32_t kMissionGroupShipCount = 64, kMissionGroupShipArray = 68;
inline constexpr uint32_t kMissionGroupAllegiance = 72, kMissionGroupName = 73;
// Ship record fields.
inline constexpr uint32_t kMissionShipCargo = 32, kMissionShipFlags = 88, kMissionShipType = 89;
inline constexpr uint32_t kMissionShipMarines = 104, kMissionShipSailors = 105, kMissionShipGunners = 106;
inline constexpr uint32_t kMissionShipPistols = 107, kMissionShipValue = 112, kMissionShipMuskets = 116;
inline constexpr uint32_t kMissionShipGrenades = 117, kMissionShipCannons = 118;
inline constexpr uint32_t kMissionShipSmallCount = 124, kMissionShipLargeCount = 132;
inline constexpr uint8_t kMissionShipLeader = 0x1;

// The first fleet group of group A or B and where its ships begin.
struct MissionGroupView {
  int present;
  uint8_t group[kMissionGroupBytes];
  uint64_t shipsOffset;
};

struct MissionFileView {
  uint8_t* file;
  uint32_t size;
  uint8_t header[kMissionHeaderBytes];
  MissionGroupView groupA;
  MissionGroupView groupB;
  int hasBlockX, hasBlockY;
  uint8_t blockX[kMissionBlockXBytes];
  uint8_t blockY[kMissionBlockYBytes];
  uint8_t* texts[kMissionTextCount];  // whole files, null when missing or empty
  uint32_t textSizes[kMissionTextCount];
};

enum MissionFleet { kMissionFleetA, kMissionFleetB };

// Reads and checks the file and its texts; 0 (and nothing held) when it is
// missing or refused.
int ReadOriginalMissionFile(const char* path, MissionFileView* view);
void ReleaseOriginalMissionFile(MissionFileView* view);
// The group's ship count; a negative count is none.
int32_t MissionGroupShipCount(const uint8_t* group);
