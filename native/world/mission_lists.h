// The governor missions' lists ("Data/Missions/MainMissionList.txt" and
// "MissionTownList.txt"). Their reader comes with the missions; until then
// both behave as if the files were missing and the lists stay empty.
#pragma once

// 1 once the main list is read, 0 when it cannot be: 0 here.
int LoadOriginalMissionRecordList();
// The towns that hand out missions: none here.
void LoadOriginalMissionTownList();
// Frees every entry and empties the list: nothing is held here.
void ReleaseOriginalMissionRecordList();
