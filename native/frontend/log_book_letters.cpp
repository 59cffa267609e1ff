// The log book's letters panel: the player's documents, one a page, in
// kind order (letters of marque, pardons, title deeds, merchants' favours,
// the governors' letters), with the page buttons and the page label.
#include <cstring>

#include "entity/entity.h"
#include "frontend/log_book.h"
#include "gfx/control.h"
#include "gfx/ui_root_window.h"
#include "runtime/format.h"
#include "save/image_vars.h"
#include "save/letter_history.h"
#include "shell/image_vars.h"
#include "shell/panel_controls.h"
#include "world/governor_text.h"
#include "world/image_vars.h"
#include "world/letters_of_marque.h"
#include "world/record_ring.h"
#include "world/town_records.h"

namespace {

constexpr int32_t kTitle = 1, kDetail = 2, kPrevious = 3, kNext = 4, kPageLabel = 5;
constexpr uint32_t kPardonNations = 5;
constexpr uint32_t kCaribbeanTowns = 80;
constexpr uint32_t kNationAdjectives = 8;
// The country names follow the eight adjectives in g_nationNamesTable.
constexpr uint32_t kCountryNamesFirst = 8;
constexpr uint8_t kFreemanReply = 12;
constexpr uint32_t kGovernorYears = 101;
constexpr int32_t kFirstGovernorYear = 1625;
constexpr const char kIntroductionTitle[] = "A LETTER OF INTRODUCTION";

// A text cut to its buffer: pieces past the end are dropped.
struct Composer {
  char* out;
  size_t size;
  size_t used = 0;
  Composer(char* buffer, size_t bytes) : out(buffer), size(bytes) { out[0] = '\0'; }
  Composer& Add(const char* text, size_t limit = 4096) {
    size_t length = strnlen(text, limit);
    if (length > size - 1 - used) length = size - 1 - used;
    std::memcpy(out + used, text, length);
    used += length;
    out[used] = '\0';
    return *this;
  }
};

struct Counts {
  uint32_t marque, pardons, deeds, favours, history;
  uint32_t Total() const { return marque + pardons + deeds + favours + history; }
};

bool HasDeed(uint32_t town) { return g_townRecords[town].titleDeedsGranted == 1; }
bool HasFavour(uint32_t town) { return g_townRecords[town].governorFavour > 0.0f; }

template <typename Holds>
uint32_t CountTowns(Holds holds) {
  uint32_t count = 0;
  for (uint32_t town = 0; town < kCaribbeanTowns; ++town) count += holds(town) ? 1 : 0;
  return count;
}

// The n-th town (from 0) that holds the document; -1 for none.
template <typename Holds>
int32_t NthTown(uint32_t n, Holds holds) {
  for (uint32_t town = 0; town < kCaribbeanTowns; ++town)
    if (holds(town) && n-- == 0) return static_cast<int32_t>(town);
  return -1;
}

Counts CountDocuments() {
  Counts c{};
  c.marque = og_alias_g_letterHistoryCount;
  for (uint32_t nation = 0; nation < kPardonNations; ++nation)
    c.pardons += (og_alias_g_pardonedNationMask >> nation) & 1;
  c.deeds = CountTowns(HasDeed);
  c.favours = CountTowns(HasFavour);
  c.history = g_letterRecordCount;
  return c;
}

// Mended: nation, town and governor indices come from saved data; one
// outside its table reads an empty text.
const char* Adjective(uint32_t nation) { return nation < kNationAdjectives ? g_nationNamesTable[nation] : ""; }
const char* TownName(uint32_t town) { return town <= kEuropeNameIndex ? g_townNames[town] : ""; }

// The captain's name, cut to its field.
struct CaptainName {
  char text[sizeof og_alias_g_currentPlayerName + 1];
  CaptainName() {
    std::memcpy(text, og_alias_g_currentPlayerName, sizeof og_alias_g_currentPlayerName);
    text[sizeof og_alias_g_currentPlayerName] = '\0';
  }
};

void ComposeMarque(uint32_t index, Composer& title, Composer& detail) {
  uint32_t at = 0;
  const auto* node = FindOriginalRecord<OriginalGovernorLetterRecord>(
      og_alias_g_letterHistoryListHead, index + 1,
      [&at, index](const OriginalGovernorLetterRecord*) { return at++ == index; });
  if (node == nullptr) return;
  title.Add(Adjective(node->values[kLetterIssuingNation])).Add(" ").Add(TownName(node->values[kLetterTown]));
  detail.Add("Know ye that we have given permission for our servant ").Add(CaptainName().text);
  detail.Add(" to harass and annoy our enemies, chiefly the ").Add(Adjective(node->values[kLetterEnemyNation]));
  detail.Add(
      " on the high seas for the duration of these present wars, provided the said seafarer share one fifth "
      "of all the spoils with us.");
}

void ComposePardon(uint32_t index, Composer& title, Composer& detail) {
  uint32_t nation = 0;
  for (uint32_t seen = 0; nation < kPardonNations; ++nation)
    if (((og_alias_g_pardonedNationMask >> nation) & 1) != 0 && seen++ == index) break;
  if (nation >= kPardonNations) return;
  title.Add(g_nationNamesTable[kCountryNamesFirst + nation]).Add(":").Add("\n").Add("\n");
  detail.Add("Captain ").Add(CaptainName().text);
  detail.Add(
      " is to be hereby pardoned and released without penalty for any murders, robberies, acts of piracy and "
      "other crimes he may have committed.");
}

void ComposeDeed(uint32_t index, Composer& title, Composer& detail) {
  int32_t town = NthTown(index, HasDeed);
  if (town < 0) return;
  title.Add(g_townNames[town]).Add(":").Add("\n").Add("\n");
  detail.Add("This is to certify that the holder of this document, one Captain ").Add(CaptainName().text);
  detail.Add(" is the legal owner of an attractive renovated town house in the town known on this date as ");
  detail.Add(g_townNames[town]);
}

void ComposeFavour(uint32_t index, Composer& title, Composer& detail) {
  int32_t town = NthTown(index, HasFavour);
  if (town < 0) return;
  title.Add(g_townNames[town]).Add(":").Add("\n").Add("\n");
  detail.Add("The merchants of the port of ").Add(g_townNames[town]);
  detail.Add(
      ", in recognition of services rendered, undertake to sell merchandise to the holder of this document "
      "with a discount of one quarter share of the price.");
}

// The nation of the town's governor this year, as governors name it.
const char* GovernorNation(uint32_t town) {
  int32_t year = g_currentDate.year - kFirstGovernorYear;
  if (town >= kTownCount || year < 0 || year >= static_cast<int32_t>(kGovernorYears)) return "";
  uint8_t nation = g_governorRecords[town * kGovernorYears + static_cast<uint32_t>(year)].nation;
  return nation < kNationAdjectives ? g_governorNationNames[nation] : "";
}

void ComposeIntroduction(const OriginalLetterHistoryRecord* letter, Composer& detail) {
  detail.Add(OriginalGovernorReplyText(letter->responseCode), kGovernorReplySlotBytes);
  switch (letter->variant) {
    case 0: detail.Add("the governor of ").Add(TownName(letter->town)); break;
    case 1: detail.Add(GovernorNation(letter->town)).Add(" ports."); break;
    case 2: detail.Add("the people of ").Add(TownName(letter->town)); break;
    default: break;
  }
}

// 0 when the page's letter is not on the list; else 1, or 2 for a freeman
// certificate, whose page shows no title.
int ComposeHistory(uint32_t index, Composer& title, Composer& detail) {
  const OriginalLetterHistoryRecord* letter = g_letterHistoryHead;
  for (uint32_t i = 0; i < index && letter != nullptr; ++i) letter = letter->next;
  if (letter == nullptr) return 0;
  if (letter->responseCode != kFreemanReply) {
    title.Add(kIntroductionTitle);
    ComposeIntroduction(letter, detail);
    return 1;
  }
  OriginalSnprintf(detail.out, detail.size, "%s%s%s%s.", "This certifies that Captain ", CaptainName().text,
                   " is an honored freeman, with all the attached privileges, of the town of ", TownName(letter->town));
  return 2;
}

// Composes the page; 0 nothing to show, 1 title and text, 2 text only.
int ComposePage(uint32_t page, const Counts& c) {
  Composer title(g_letterEntryTitleText, sizeof g_letterEntryTitleText);
  Composer detail(g_letterEntryDetailText, sizeof g_letterEntryDetailText);
  if (page < c.marque) return ComposeMarque(page, title, detail), 1;
  page -= c.marque;
  if (page < c.pardons) return ComposePardon(page, title, detail), 1;
  page -= c.pardons;
  if (page < c.deeds) return ComposeDeed(page, title, detail), 1;
  page -= c.deeds;
  if (page < c.favours) return ComposeFavour(page, title, detail), 1;
  page -= c.favours;
  if (page < c.history) return ComposeHistory(page, title, detail);
  return 0;
}

void Activate(OriginalUiRoot* root) {
  Counts counts = CountDocuments();
  g_letterOverlayItemCount = counts.Total();
  if (g_letterOverlayItemCount == 0) return;
  auto page = static_cast<uint32_t>(g_selectedPanelArgument);
  OriginalSnprintf(g_letterOverlayPageText, sizeof g_letterOverlayPageText, "%d %s %d", static_cast<int32_t>(page + 1),
                   "/", static_cast<int32_t>(g_letterOverlayItemCount));
  BindOriginalControlText(FindOriginalRootControl(root, kPageLabel), g_letterOverlayPageText);
  int shown = ComposePage(page, counts);
  if (shown == 0) return;
  BindOriginalControlText(FindOriginalRootControl(root, kTitle), shown == 1 ? g_letterEntryTitleText : nullptr);
  BindOriginalControlText(FindOriginalRootControl(root, kDetail), g_letterEntryDetailText);
}

void TurnPage(int32_t id) {
  int32_t page = g_selectedPanelArgument;
  if (id == kPrevious && page > 0) --page;
  if (id == kNext && static_cast<uint32_t>(page) + 1 < g_letterOverlayItemCount) ++page;
  OpenOverlayPanel(g_selectedPanel, page);
}

}  // namespace

void HandleLettersOverlayEvent(OriginalControlEvent* event) {
  if (event->code == kUiEventActivated) {
    Activate(event->root);
  } else if (event->code == kUiEventPressed && event->control != nullptr &&
             (event->control->id == kPrevious || event->control->id == kNext)) {
    TurnPage(event->control->id);
  }
}
