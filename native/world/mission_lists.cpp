#include "world/mission_lists.h"

int LoadOriginalMissionRecordList() { return 0; }

void LoadOriginalMissionTownList() {}

void ReleaseOriginalMissionRecordList() {}
