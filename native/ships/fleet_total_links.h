// The crew totals of a fleet, which the career continuation keeps a share
// of. First versions: plain sums over the fleet ring until the ships'
// own fleet totals arrive.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// The sailors, gunners and marines of every ship of the flagship's fleet;
// 0 without a flagship.
uint32_t QueryOriginalFleetQuantity498Total(OriginalShip* flagship);
uint32_t QueryOriginalFleetQuantity49cTotal(OriginalShip* flagship);
uint32_t QueryOriginalFleetQuantity4a0Total(OriginalShip* flagship);
