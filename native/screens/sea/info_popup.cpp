// The information popup: the page composed on activation (opening, port
// remark, diplomacy, news, chart copy) and the close that ends the exchange.
#include "screens/sea/info_popup.h"

#include <cstring>

#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root_window.h"
#include "runtime/random.h"
#include "screens/sea/image_vars.h"
#include "screens/sea/offer_popup.h"
#include "screens/sea/sailing_flags.h"
#include "screens/sea/sailing_handler.h"
#include "shell/image_vars.h"
#include "shell/panel_controls.h"
#include "ships/ship.h"
#include "world/economy_tables.h"
#include "world/image_vars.h"
#include "world/town_records.h"

namespace {

constexpr int32_t kTextControl = 1;
constexpr int32_t kCloseButton = 2;
constexpr uint8_t kTownDiscovered = 0x01;
constexpr uint8_t kGovernorCodeCount = 7;
constexpr uint32_t kRemarksPerCode = 5;
constexpr uint32_t kRemarksPerTown = 3;

void StartPage(OriginalShip* partner, uint32_t town) {
  g_popupTextBuffer[0] = 0;
  if (town >= kCaribbeanTownCount) {
    // The stored text runs on into a sentence that ends in "into" and names
    // no port: only its first sentence is shown.
    const char* text = g_infoPopupTextEuropeFleet;
    const char* stop = strchr(text, '.');
    char first[160] = {};
    size_t n = stop != nullptr ? static_cast<size_t>(stop - text) + 1 : strlen(text);
    memcpy(first, text, n < sizeof first - 1 ? n : sizeof first - 1);
    AppendOriginalPopupText(first);
  } else {
    AppendOriginalPopupText(partner->encounterOffer == kSignalAcceptTruce ? g_infoPopupTextOurInvite
                                                                          : g_infoPopupTextTheirInvite);
    AppendOriginalPopupText(g_townNames[town]);
  }
  AppendOriginalPopupText("\n\n");
}

void AppendPortRemark(uint32_t town) {
  int32_t slot = OriginalTownYearSlot(town, g_currentDate.year);
  // Mended: the code is a signed byte of the governor's record; one outside
  // 0 to 6 names no group of remarks, so the town's own remark is used.
  auto code = static_cast<int8_t>(g_governorRecords[slot].topicKind);
  const char* remark = nullptr;
  if (OriginalRand() % 4 > 1 && code >= 0 && code < kGovernorCodeCount)
    remark = g_townWorldEventTexts[code * kRemarksPerCode + OriginalRand() % 4];
  else
    remark = g_townFlavorTexts[town * kRemarksPerTown + OriginalRand() % 2];
  AppendOriginalPopupText(remark);
  AppendOriginalPopupText("\n\n");
}

void AppendNews(uint32_t nation) {
  NationNewsList list = OriginalNationNewsList(nation);
  int32_t year = g_currentDate.year;
  int32_t month = og_alias_g_gameClockMonth;
  for (uint32_t k = 0; k < kNewsPeriodRecords; ++k) {
    if (!OriginalNewsPeriodMatches(list.periods + k * 4, month, year)) continue;
    // Periods without a text of their own report nothing.
    if (k >= list.count) continue;
    AppendOriginalPopupText(list.texts[k]);
    AppendOriginalPopupText("\n");
  }
}

void CopyChart(uint32_t town) {
  AppendOriginalPopupText("\n");
  AppendOriginalPopupText(g_infoPopupTextTownInfo);
  g_townRecords[town].townFlags |= kTownDiscovered;
  // Mended: the news line is copied bounded to the chart's field, which ends
  // before the town's mission slots, never past it.
  CopyOriginalTownKnownDetails(town);
}

void ComposePage(OriginalUiRoot* root) {
  BindOriginalControlText(FindOriginalRootControl(root, kTextControl), g_popupTextBuffer);
  g_activeSimState = kSimStopped;
  OriginalShip* flagship = OriginalPrimaryShip();
  auto* partner = flagship != nullptr ? static_cast<OriginalShip*>(flagship->panelPartner) : nullptr;
  if (partner == nullptr) {
    g_popupTextBuffer[0] = 0;
    return;
  }
  uint32_t town = partner->spawnTown;
  StartPage(partner, town);
  if (town < kCaribbeanTownCount) AppendPortRemark(town);
  // Mended: a port of call outside the 85 towns has no record to read.
  const OriginalTownRecord* record = FindOriginalTownRecord(town);
  if (record != nullptr && record->nation < kNewsNationCount) {
    AppendOriginalDiplomacy(record->nation);
    AppendNews(record->nation);
  }
  if (town < kCaribbeanTownCount) CopyChart(town);
}

// Closed as every offer popup is: sailing restarted, the flagship held.
void ClosePage(OriginalUiRoot* root) { CloseOriginalOfferPopup(root, true, true); }

}  // namespace

size_t AppendOriginalPopupText(const char* text) {
  if (text == nullptr) return 0;
  // Mended: the page grows piece by piece; each piece is cut at the
  // buffer's end, whose following zero byte stays the terminator.
  size_t used = strnlen(g_popupTextBuffer, kPopupTextCapacity);
  size_t n = strnlen(text, kPopupTextCapacity - used);
  memcpy(g_popupTextBuffer + used, text, n);
  if (used + n < kPopupTextCapacity) g_popupTextBuffer[used + n] = 0;
  return n;
}

// Kept: a period's start and end year are tested apart, so a period within
// one year matches the whole of that year.
bool OriginalNewsPeriodMatches(const uint16_t* period, int32_t month, int32_t year) {
  int32_t startMonth = period[0], startYear = period[1], endMonth = period[2], endYear = period[3];
  return (year > startYear && year < endYear) || (year == startYear && month >= startMonth) ||
         (year == endYear && month <= endMonth);
}

void HandleOriginalSailingInfoPopup(OriginalControlEvent* event) {
  if (event == nullptr) return;
  if (event->code == kUiEventActivated) ComposePage(event->root);
  if (event->code == kUiEventPressed && event->control != nullptr && event->control->id == kCloseButton)
    ClosePage(event->root);
}
