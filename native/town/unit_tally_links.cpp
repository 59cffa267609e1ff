#include "town/unit_tally_links.h"

// First version: without the land battle's tallies there is nothing to recount.
void AggregateOriginalUnitRelationshipAndActionCounts() {}
