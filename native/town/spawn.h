// Ready-made land units put into the world for other subsystems: the land
// battle's start positions ("Unit_Start_Pos_" files), the mission's person
// in the town scene, land cannon and their cannonballs.
#pragma once

#include <cstdint>

#include "runtime/records.h"

inline constexpr uint32_t kUnitStartRecordBytes = 88;
// Fields of a start-position record.
inline constexpr uint32_t kUnitStartType = 70, kUnitStartX = 72, kUnitStartY = 76;
inline constexpr uint32_t kUnitStartVariant = 84, kUnitStartInScene = 85, kUnitStartSide = 86;

// Places the units of a start-position file; 1 when the file opened.
int LoadOriginalUnitSaveRecords(const char* path);
// Puts the mission's person into the town scene.
void SpawnOriginalSceneDescriptorUnit(OriginalMissionRecord* mission);
// Settles the mission's person or item when the battle asks for it.
void ResolveOriginalBattleCrewEntityAttachment(OriginalMissionRecord* mission);
// A land cannon facing direction (0-7, by eighths), or null.
OriginalUnit* SpawnOriginalTownObjectUnit(uint32_t ignored, int32_t x, int32_t y, uint32_t direction);
// A cannonball from the source toward the target, or null.
OriginalUnit* ProduceOriginalVariant13Type21Effect(OriginalEntity* source, int32_t x, int32_t y, int32_t targetX,
                                                   int32_t targetY, uint32_t kind, int exact);
