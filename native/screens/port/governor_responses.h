// The governor's answer: the response roll behind every action of an
// audience, the choice windows whose choice is rolled, what each answer
// carries out, and the papers the document window composes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gfx/ui_root_types.h"
#include "runtime/records.h"

// Response codes of g_governorResponseCode.
constexpr int8_t kGovernorResponseArrest = -100;
constexpr int8_t kGovernorResponseNone = -11;
constexpr int8_t kGovernorResponseReply = 0;
constexpr int8_t kGovernorResponseIntroduction = 1;
constexpr int8_t kGovernorResponseMission = 2;
constexpr int8_t kGovernorResponsePardon = 3;
constexpr int8_t kGovernorResponseMarque = 4;
constexpr int8_t kGovernorResponseArmsSale = 5;
constexpr int8_t kGovernorResponseTreasure = 6;
constexpr int8_t kGovernorResponseTradeTip = 7;
constexpr int8_t kGovernorResponseTradeTerms = 8;
constexpr int8_t kGovernorResponseOffice = 9;
constexpr int8_t kGovernorResponseTroops = 10;
constexpr int8_t kGovernorResponseTitleDeed = 11;
constexpr int8_t kGovernorResponseFreedom = 12;
constexpr int8_t kGovernorResponsePromise = 13;

// Papers of the letters of introduction: to the governors, to the nation's
// ports, to a friend.
constexpr uint8_t kGovernorDocumentGovernors = 51;
constexpr uint8_t kGovernorDocumentNationPorts = 61;
constexpr uint8_t kGovernorDocumentFriend = 71;

// Response moods.
constexpr uint8_t kGovernorMoodNone = 0, kGovernorMoodArrest = 1, kGovernorMoodDispleased = 2,
                  kGovernorMoodIndifferent = 3, kGovernorMoodPleased = 4, kGovernorMoodFavour = 5,
                  kGovernorMoodGreatFavour = 6;

// g_governorDialogueState after an answer: the governor window takes no
// further action.
constexpr uint8_t kGovernorAudienceAnswered = 2;

constexpr uint32_t kGovernorKindCount = 9;
constexpr uint32_t kGovernorFameTiers = 14;
constexpr uint32_t kGovernorInfamyTiers = 11;
constexpr uint32_t kGovernorChoiceRows = 6;
constexpr uint32_t kGovernorCannonTiers = 18;
constexpr uint32_t kGovernorCannonsPerTier = 12;
constexpr uint32_t kGovernorResponseRows = 28;
constexpr int32_t kGovernorRolledScoreMax = 24;
constexpr uint32_t kGovernorOutcomeRows = 10;
constexpr uint32_t kGovernorClasses = 4;
constexpr uint32_t kScrollDocumentTextBytes = 4096;
constexpr int8_t kGovernorStandingMax = 5;

// Governor window controls: accept and decline an offered paper.
constexpr int32_t kGovernorAcceptControl = 21;
constexpr int32_t kGovernorDeclineControl = 22;
// Document window controls.
constexpr int32_t kScrollTitleControl = 2;
constexpr int32_t kScrollSignatureControl = 4;
constexpr int32_t kScrollBodyControl = 10;

// The tiers of fame and infamy, and the class that picks an outcome column:
// 3 a leader, else 1 a soldier, 2 a pirate, 0 any other governor.
uint32_t GovernorFameTier(uint32_t fame);
uint32_t GovernorInfamyTier(uint32_t infamy);
uint32_t GovernorClassOf(uint8_t kind, uint8_t leader);
// The threat's cannon tier: cannons / 12, at most 17.
uint32_t GovernorCannonTier(uint32_t cannons);

// The current governor and town, writable; null without a current town.
OriginalGovernorYearRecord* CurrentOriginalGovernor();
OriginalTownRecord* CurrentOriginalGovernorTown();

// The outcome of one roll; the code as rolled, before the answer turned it
// into a promise.
struct GovernorRollResult {
  int32_t score;
  uint8_t mood;
  int8_t code;
};
// Rolls the current governor's answer to an action of quality Q with the
// extra term X and the score offset k, plays its movie and speech, carries
// it out and marks the audience answered; the caller closes its window.
GovernorRollResult RollOriginalGovernorResponse(int8_t quality, int32_t extra, int32_t offset);
// The roll as far as the answer is shown (its movie and speech), neither
// carried out nor marking the audience answered.
GovernorRollResult RollOriginalGovernorAnswer(int8_t quality, int32_t extra, int32_t offset);

void HandleOriginalGovernorMannerChoice(OriginalControlEvent* event);
void HandleOriginalGovernorTopicChoice(OriginalControlEvent* event);
void HandleOriginalGovernorTalkWindow2(OriginalControlEvent* event);

// Carries out g_governorResponseCode.
void ApplyOriginalGovernorDialogueResponse();
// Adds a change to a signed byte, saturating at -128 and 127.
int8_t AddSaturatedSignedByte(int8_t value, int32_t change);

// Composes the paper of g_governorDocumentKind on activation; the close box
// closes the window.
void HandleOriginalGovernorScrollDocument(OriginalControlEvent* event);
// The nation a letter of marque from the governor's nation names as the
// enemy: the smallest relation value among 2, 1, 0, 3, 4 in that order,
// strictly smaller to replace; the Spanish for a nation without a row.
uint8_t ChooseOriginalMarqueTargetNation(uint8_t governorNation);
// Appends text to the NUL-terminated buffer of size bytes, cut to fit.
void AppendGovernorText(char* buffer, size_t size, const char* text);
