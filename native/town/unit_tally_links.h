// The town battle's tally of units by side and action, as the chest calls it.
#pragma once

// Recounts the town battle's units by side and action.
void AggregateOriginalUnitRelationshipAndActionCounts();
