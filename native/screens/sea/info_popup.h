// The information popup of the sailing screen: when a fleet met at sea and
// the player exchange information, one page of news about the fleet's last
// port, the port nation's diplomacy and its dated news from Europe; the
// port's figures go to the player's chart.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gfx/ui_root_types.h"

// g_popupTextBuffer holds this many characters; the byte after them stays 0.
constexpr size_t kPopupTextCapacity = 8096;
constexpr uint32_t kNewsPeriodRecords = 120;
constexpr uint32_t kNewsNationCount = 5;

// The handler of g_infoPopupRoot: activation composes the page, control 2
// closes it.
void HandleOriginalSailingInfoPopup(OriginalControlEvent* event);

// Appends one sentence for each other nation of the five: how the nation
// stands towards it, by last year's and this year's levels, then one more
// line break.
void AppendOriginalDiplomacy(uint32_t nation);
// The relation phrases: plain (8 + level), rumour (30 + level) and the
// four changes; empty for a level or entry the table lacks.
constexpr uint32_t kPlainPhraseBase = 8;
constexpr uint32_t kRumourPhraseBase = 30;
constexpr uint32_t kCeasefirePhrase = 36;
constexpr uint32_t kDeclarationPhrase = 37;
constexpr uint32_t kTreatyPhrase = 38;
constexpr uint32_t kThreatPhrase = 39;
constexpr uint32_t kRelationPhraseCount = 40;
const char* OriginalRelationPhrase(uint32_t entry);

// Appends to the popup buffer as far as it has room; the count appended.
size_t AppendOriginalPopupText(const char* text);
// True when the period {start month, start year, end month, end year}
// covers the month of the year.
bool OriginalNewsPeriodMatches(const uint16_t* period, int32_t month, int32_t year);
// A nation's news list: its texts, their count and its 120 periods.
struct NationNewsList {
  const char* const* texts;
  uint32_t count;
  const uint16_t* periods;
};
NationNewsList OriginalNationNewsList(uint32_t nation);
