// The NPC ship tables' built-in contents, which stand until a file
// replaces them.
#include "world/image_vars.h"

#define SIX(...) __VA_ARGS__, __VA_ARGS__, __VA_ARGS__, __VA_ARGS__, __VA_ARGS__, __VA_ARGS__

uint16_t g_cargoCannonOutcomes[4] = {0, 2, 4, 6};
uint16_t g_cargoCannonThresholds[24] = {10, 30, 40, 20, 10, 30, 40, 20, 35, 50, 15, 0,
                                        10, 30, 40, 20, 10, 30, 40, 20, 35, 50, 15, 0};
uint16_t g_merchantCannonOutcomes[3] = {6, 12, 18};
uint16_t g_merchantCannonThresholds[18] = {20, 60, 20, 50, 50, 0, 20, 60, 20, 20, 60, 20, 0, 0, 0, 0, 0, 0};
uint16_t g_warshipCannonOutcomes[8] = {8, 12, 16, 20, 24, 28, 32, 36};
uint16_t g_warshipCannonThresholds[48] = {
    0, 0, 10, 15, 35, 20, 15, 5, 0, 0, 10, 15, 35, 20, 15, 5, 0, 0,  10, 10, 50, 30, 0, 0,
    0, 10, 20, 30, 40, 0, 0, 0, 0, 25, 25, 50, 0, 0, 0, 0, 0, 0, 50, 50, 0,  0,  0, 0};
uint16_t g_guardCannonOutcomes[8] = {8, 12, 16, 20, 24, 28, 32, 36};
uint16_t g_guardCannonThresholds[48] = {
    0, 0, 10, 15, 35, 20, 15, 5, 0, 0, 10, 15, 35, 20, 15, 5, 0, 0,  10, 10, 50, 30, 0, 0,
    0, 10, 20, 30, 40, 0, 0, 0, 0, 25, 25, 50, 0, 0, 0, 0, 0, 0, 50, 50, 0,  0,  0, 0};
uint16_t g_cargoGunnerOutcomes[5] = {1, 2, 3, 4, 5};
uint16_t g_cargoGunnerThresholds[30] = {5, 15, 50, 25, 5, 5, 15, 50, 25, 5, 5, 15, 50, 25, 5,
                                        5, 15, 50, 25, 5, 5, 15, 50, 25, 5, 5, 5,  70, 10, 10};
uint16_t g_merchantGunnerOutcomes[5] = {1, 2, 3, 4, 5};
uint16_t g_merchantGunnerThresholds[30] = {SIX(30, 60, 10, 0, 0)};
uint16_t g_warshipGunnerOutcomes[5] = {1, 2, 3, 4, 5};
uint16_t g_warshipGunnerThresholds[30] = {SIX(20, 50, 30, 0, 0)};
uint16_t g_guardGunnerOutcomes[5] = {1, 2, 3, 4, 5};
uint16_t g_guardGunnerThresholds[30] = {SIX(20, 50, 30, 0, 0)};
uint16_t g_cargoSailorRollCutoffs[12] = {SIX(60, 40)};
uint16_t g_merchantSailorRollCutoffs[12] = {SIX(40, 50)};
uint16_t g_warshipSailorTable[12] = {SIX(50, 50)};
uint16_t g_guardSailorCounts[12] = {SIX(50, 50)};
uint16_t g_cargoMarineCounts[18] = {SIX(20, 60, 15)};
uint16_t g_merchantMarineCounts[12] = {SIX(60, 40)};
uint16_t g_warshipMarineTable[12] = {SIX(50, 50)};
uint16_t g_guardMarineCounts[12] = {SIX(50, 50)};
uint16_t g_cargoOfficerOutcomes[3] = {1, 2, 3};
uint16_t g_rankTable7a08[18] = {SIX(75, 20, 5)};
uint16_t g_merchantOfficerOutcomes[3] = {2, 3, 4};
uint16_t g_merchantOfficerThresholds[18] = {SIX(60, 30, 10)};
uint16_t g_warshipOfficerHeader[3] = {4, 5, 6};
uint16_t g_warshipOfficerTable[18] = {SIX(50, 25, 25)};
uint16_t g_guardOfficerCountHeader[3] = {4, 5, 6};
uint16_t g_guardOfficerCounts[18] = {SIX(50, 25, 25)};
uint16_t g_cargoOfficerSkillHeader[5] = {1, 2, 3, 4, 5};
uint16_t g_merchantOfficerSkillHeader[5] = {4, 5, 6, 7, 8};
uint16_t g_warshipOfficerSkillHeader[5] = {4, 5, 8, 9, 10};
// By ship type: the weights of kinds 0, 1 and 2.
uint16_t g_shipTypeTradePriceGrid[18] = {10, 10, 0, 10, 10, 0, 10, 60, 40, 60, 20, 0, 5, 0, 30, 5, 0, 30};
// By ship type: the weights of kind 5, kind 4 and a column no roll reads.
uint16_t g_shipKindWeightTable45[18] = {30, 30, 20, 40, 40, 60, 30, 10, 20, 0, 0, 0, 0, 10, 0, 0, 10, 0};
