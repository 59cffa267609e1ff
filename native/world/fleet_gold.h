// The player's gold, spread over the fleet's ships and the dock, and the
// fame that weighs the fleet together with the cash. Without a flagship
// the operations that need one change nothing.
#pragma once

#include <cstdint>

// The dock's gold plus the gold of every fleet ship.
uint32_t SumOriginalFleetField53c();
// That sum, stored as the cash on hand.
void ComputeOriginalFleetPlunderTotal();
// Empties the dock's and every fleet ship's gold; the cash on hand stays.
void ResetOriginalFleetPlunderTotals();
// Income, truncated to whole pesos: to the dock when the flagship holds
// less than it, else to the flagship.
void DepositOriginalPlunderToFlagship(float amount);
// A payment out of the dock and the fleet's ships.
void DistributeOriginalPlunderAcrossFleet(float amount);
// Recomputes the fame.
void AggregateOriginalFleetValuation();
