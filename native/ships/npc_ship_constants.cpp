// The per-type constants of the NPC ship rolls, by ship type 0-5.
#include "ships/image_vars.h"

uint8_t g_sailorRollSpreadByClass[6] = {14, 9, 4, 5, 3, 3};
uint8_t g_marineRollSpreadByClass[6] = {14, 9, 4, 5, 3, 3};
// Cargo units of the hold of a cargo ship and of a merchant.
uint16_t g_cargoCapacityTiers[6] = {170, 100, 70, 55, 25, 13};
uint16_t g_merchantCapacityTiers[6] = {120, 70, 35, 35, 0, 0};
