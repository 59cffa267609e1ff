// The governor's audience in the port's governor window (Governor2): who
// is received and when, the greeting, the four actions, the papers offered
// accepted or declined, and the farewell; and the governor's message box.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gfx/ui_root_types.h"
#include "runtime/records.h"

// g_governorDialogueState.
constexpr uint8_t kGovernorAudienceOpening = 0;
constexpr uint8_t kGovernorAudienceOpen = 1;
constexpr uint8_t kGovernorAudienceRefused = 3;
constexpr uint8_t kGovernorAudienceEnded = 4;

constexpr uint32_t kGovernorFameBands = 5;
constexpr uint32_t kGovernorInfamyBands = 11;
constexpr uint32_t kGovernorStandingColumns = 6;
constexpr uint32_t kGovernorAudienceGapDays = 28;
constexpr uint32_t kGovernorFarewellIndices = 14;
constexpr const char* kGovernorTooSoonText = "The governor does not want to talk so soon.";
constexpr const char* kGovernorRefusalText = "The governor does not want to talk.";
constexpr const char* kGovernorParchmentText = "The Governor hands you the parchment and smiles as you shake hands.";
constexpr const char* kGovernorDisappointedText = "The Governor looks as if he is disappointed with you.";
// The arms sale: its price and the muskets it brings.
constexpr uint32_t kArmsSalePrice = 400;
constexpr uint32_t kArmsSaleMuskets = 20;
// Towns whose standing a letter of marque sets.
constexpr uint32_t kMarqueTowns = 79;

struct GovernorAudienceDate {
  int32_t year, month, day;
};

// The bands of the admission tables; each limit belongs to the lower band.
uint32_t GovernorAudienceFameBand(uint32_t fame);
uint32_t GovernorAudienceInfamyBand(uint32_t infamy);
// The last furnishing control shown plus one: 10 to 17 by the town's wealth.
int32_t GovernorFurnishingCount(float wealth);
// The admission score: the infamy term by band and kind plus the fame term
// by band and the town's standing clamped to 0 to 5.
int32_t GovernorAdmissionScore(uint32_t infamyBand, uint8_t kind, uint32_t fameBand, int8_t standing);
// Today plus 28 days by the calendar's month lengths.
GovernorAudienceDate NextGovernorAudienceDate(GovernorAudienceDate today);
// The attitude band of the greeting and the farewell: 0 below -5, 1 to -3,
// 2 to 2, 3 to 5, 4 above.
uint32_t GovernorAttitudeBand(int8_t attitude);
// The farewell index F (0 to 13) of the current governor.
uint32_t GovernorFarewellIndex(const OriginalGovernorYearRecord& governor);

// Governor window controls: the actions, FAREWELL.
constexpr int32_t kGovernorTalk = 3, kGovernorThreaten = 4, kGovernorBribe = 5, kGovernorGift = 6;
constexpr int32_t kGovernorFarewell = 20;

// The audience's steps shared by its activation and its presses.
OriginalControlNode* GovernorControl(int32_t id);
void GovernorCaption(int32_t id, const char* text);
// True while a mission is active and its town is the current town.
bool MissionToThisTown();
// The attitude changed by a step, saturating at -128 and 127.
void ChangeGovernorAttitude(OriginalGovernorYearRecord* governor, int32_t change);
// The current governor's movie variant with the suffix, requested.
void PlayGovernorMovie(const char* suffix);
// The nation's word and letter in speech paths, and the folder of its
// soldiers' greetings (nations 0 to 4).
const char* GovernorNationWord(uint8_t nation);
char GovernorNationLetter(uint8_t nation);
const char* GovernorSoldierGreetingFolder(uint8_t nation);
// The greeting's speech by the governor and the coin (0 or 1), or null;
// composed into path. The soldier's and the pirate's greeting follow the
// governor's or the leader's, so theirs is the one spoken.
const char* GovernorGreetingSpeech(const OriginalGovernorYearRecord& governor, int32_t coin, char* path, size_t size);
// The speech of farewell index F, or null; composed into path.
const char* GovernorFarewellSpeech(const OriginalGovernorYearRecord& governor, uint32_t farewell, char* path,
                                   size_t size);
// A control of the governor window pressed: the actions, accept, decline
// and FAREWELL.
void PressOriginalGovernorControl(int32_t id);

void HandleOriginalFrontPortGovernor(OriginalControlEvent* event);
// Closes its own root on its button 2 and on its close box.
void HandleOriginalGovernorMessageBox00462410(OriginalControlEvent* event);
