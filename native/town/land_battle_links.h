// First versions of the land battle's queries that the log book's save
// description asks; the town scene and land battle replace them.
#pragma once

// 1 when some unit category of the land battle has men.
int QueryOriginalPositiveStateWords6ddab6();
