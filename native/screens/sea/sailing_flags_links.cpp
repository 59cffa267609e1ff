#include "screens/sea/sailing_flags_links.h"

OriginalSailingFlagRecord g_sailingFlagRecords[kSailingFlagRecordCount];
SailingNavigationRecord g_navigationRecords[kSailingNavigationRecordCount];

// No voice plays while audio is off.
void UpdateOriginalSailingFlagSound(OriginalSailingFlagRecord&) {}
// Forgets the voice: none was taken while audio is off.
void ReleaseOriginalSailingFlagSound(OriginalSailingFlagRecord& record) { FlagSoundVoice(record) = nullptr; }
// No markers yet: nothing to recompute.
void RefreshOriginalSailingNavigationTargets() {}
// No markers yet: none is appended.
int CreateOriginalSailingNavigationControls() { return 0; }
// No markers yet: nothing to place.
void UpdateOriginalSailingNavigationMarkers() {}
// No arrival rules yet: the buttons keep their look.
void RefreshOriginalSailingArrivalControls() {}
