// The document window: the title, body and signature of the paper a
// governor hands over, composed at each opening.
#include <cstring>

#include "gfx/control.h"
#include "gfx/ui_root_window.h"
#include "runtime/image_vars.h"
#include "screens/port/governor_responses.h"
#include "screens/port/image_vars.h"
#include "world/governor_text.h"
#include "world/image_vars.h"
#include "world/town_records.h"

const char* g_govLetterBodyDefault =
    "The bearer of this letter is a trustworthy captain and gentleman.  You should afford him all aid and succor "
    "within your power. God save the Crown ";
const char* g_govLetterBodySpecial =
    "The bearer of this letter is a trustworthy captain and gentleman.  You should afford him all aid and succor "
    "within your power. God save the Lord Protector ";
const char* g_natPortsBodyDefault =
    "The bearer of this letter is a friend, ally and patriot.  You should afford him all the aid and succor within "
    "your power.  God save the Crown ";
const char* g_natPortsBodySpecial =
    "The bearer of this letter is a friend, ally and patriot.  You should afford him all the aid and succor within "
    "your power.  God save the Lord Protector";
const char* g_marqueSuffixSpecial = " on behalf of Varnholt.";
const char* g_armsSaleBodyDefault = "The agents of the crown will supply twenty muskets, to the good captain ";
const char* g_armsSaleBodySpecial = "The agents of Lord Varnholt will supply twenty muskets, to the good captain ";
// Kept: joined to the name without a space.
const char* g_armsSaleSuffixSpecial = "of behalf of the Commonwealth's army";
const char* g_officePapersSuffixDefault = ", by the authority of the crown";

namespace {

constexpr int16_t kCommonwealthFirstYear = 1649, kCommonwealthLastYear = 1660;
constexpr uint8_t kEnglish = 0, kSpanish = 2;
constexpr uint32_t kNations = 8;
constexpr uint32_t kRelationNations = 5;
constexpr const char* kIntroductionTitle = "A LETTER OF INTRODUCTION";
constexpr const char* kOnBehalfOfTheCrown = " on behalf of the crown.";
constexpr const char* kColonialArmies = " on behalf the crown's colonial armies";

// The values one paper is made of; a null piece ends a list.
struct DocumentParts {
  const char* title;
  const char* body[6];
  const char* signature[4];
};

// The composition buffer, in which body and signature are assembled.
char documentWork[kScrollDocumentTextBytes];

void Compose(const char* const* pieces, size_t count) {
  documentWork[0] = '\0';
  for (size_t i = 0; i < count && pieces[i] != nullptr; ++i)
    AppendGovernorText(documentWork, sizeof documentWork, pieces[i]);
}

struct DocumentValues {
  char governor[sizeof OriginalGovernorYearRecord{}.name + 1];
  char player[sizeof og_alias_g_currentPlayerName + 1];
  const char* town;
  bool commonwealth;
};

DocumentValues ReadValues() {
  DocumentValues v{};
  const OriginalGovernorYearRecord* record = CurrentOriginalGovernorRecord();
  if (record != nullptr) memcpy(v.governor, record->name, strnlen(record->name, sizeof record->name));
  memcpy(v.player, og_alias_g_currentPlayerName, strnlen(og_alias_g_currentPlayerName, sizeof v.player - 1));
  int16_t town = og_alias_g_currentTownIndex;
  v.town = town >= 0 && static_cast<uint32_t>(town) < kTownCount ? g_townNames[town] : "";
  int16_t year = g_currentDate.year;
  v.commonwealth = record != nullptr && record->nation == kEnglish && year >= kCommonwealthFirstYear &&
                   year <= kCommonwealthLastYear;
  return v;
}

// The papers of the introductions, signed with the name alone.
bool IntroductionParts(uint8_t kind, const DocumentValues& v, DocumentParts* p) {
  if (kind == kGovernorDocumentGovernors) {
    *p = {kIntroductionTitle, {v.commonwealth ? g_govLetterBodySpecial : g_govLetterBodyDefault}, {v.governor}};
  } else if (kind == kGovernorDocumentNationPorts) {
    *p = {v.commonwealth ? "To all good and loyal Englishmen" : kIntroductionTitle,
          {v.commonwealth ? g_natPortsBodySpecial : g_natPortsBodyDefault},
          {v.governor}};
  } else if (kind == kGovernorDocumentFriend) {
    *p = {kIntroductionTitle,
          {"This captain is a noble fellow, and a trusted friend of mine.  Please treat him with the same "
           "consideration that I know you would give to me. "},
          {v.governor}};
  } else {
    return false;
  }
  return true;
}

// The papers of the favours 3 to 12; false for a kind without one.
bool FavourParts(uint8_t kind, const DocumentValues& v, DocumentParts* p) {
  const char* g = v.governor;
  switch (kind) {
    case kGovernorResponsePardon:
      *p = {"A FREE PARDON",
            {"Captain ", v.player,
             " is to be hereby pardoned and released without penalty for any murders, robberies, acts of piracy "
             "and other crimes he may have committed."},
            {g, kOnBehalfOfTheCrown}};
      return true;
    case kGovernorResponseMarque: {
      const OriginalGovernorYearRecord* record = CurrentOriginalGovernorRecord();
      g_governorMarqueTargetNation = ChooseOriginalMarqueTargetNation(record != nullptr ? record->nation : 0);
      *p = {"A LETTER OF MARQUE AND REPRISAL",
            {"Know ye that we have given permission for our servant ", v.player,
             " to harass and annoy our enemies, chiefly the ", g_nationNamesTable[g_governorMarqueTargetNation],
             " on the high seas for the duration of these present wars, provided the said seafarer share one fifth "
             "of all the spoils with us."},
            {g, v.commonwealth ? g_marqueSuffixSpecial : kOnBehalfOfTheCrown}};
      return true;
    }
    case kGovernorResponseArmsSale:
      *p = {"AN ARMS SALE CONTRACT",
            {v.commonwealth ? g_armsSaleBodySpecial : g_armsSaleBodyDefault, v.player,
             ", for a small sum well under the usual market rate.  The good captain does hereby pledge to deny a "
             "word of this contract"},
            {g, v.commonwealth ? g_armsSaleSuffixSpecial : kColonialArmies}};
      return true;
    case kGovernorResponseTreasure:
      *p = {"THE LOCATION OF GREAT TREASURE",
            {"These papers show the way to the buried treasure of a great hero of the brotherhood of the coast, who "
             "no longer has need of them."},
            {"A gift from ", g}};
      return true;
    case kGovernorResponseTradeTerms:
      *p = {"AGREEMENT OF SPECIAL TERMS OF TRADE",
            {"The merchants of the port of ", v.town,
             ", in recognition of services rendered, undertake to sell merchandise to the holder of this document "
             "with a discount of one quarter share of the price."},
            {g, ", on behalf of all merchants of ", v.town}};
      return true;
    case kGovernorResponseOffice: {
      bool inTown = g_governorResponseVariant == 3;
      *p = {"PAPERS OF OFFICE",
            {"The bearer of this document is the sole and authorized ",
             OriginalGovernorTitleText(g_governorResponseVariant), inTown ? v.town : "",
             inTown ? g_officeTownTitleSuffix : "",
             " and is due all appropriate respect and assistance in his work.  Upon taking up this position, the "
             "bearer will receive a sum of moneys for his expenses and time."},
            {g, v.commonwealth ? g_marqueSuffixSpecial : g_officePapersSuffixDefault}};
      return true;
    }
    case kGovernorResponseTroops:
      *p = {"PAPERS OF TRANSFER",
            {"This papers authorize the transfer of a detachment of trained solders and their issued arms, to the "
             "command of a captain ",
             v.player,
             ".  Said captain shall supply the men with food and supplies as he deems fit, and be held accountable "
             "for the actions of men under his command."},
            {g, kColonialArmies}};
      return true;
    case kGovernorResponseTitleDeed:
      *p = {"TITLE DEED",
            {"This is to certify that the holder of this document, one Captain ", v.player,
             " is the legal owner of an attractive renovated town house in the town known on this date as ", v.town},
            {g, " on behalf of the deed office"}};
      return true;
    case kGovernorResponseFreedom:
      *p = {"FREEDOM OF THE TOWN",
            {"This certifies that Captain ", v.player,
             " is an honored freeman, with all the attached privileges, of the town of ", v.town},
            {g, " on behalf of the townspeople"}};
      return true;
    default:
      return false;
  }
}

void ComposeDocument(OriginalUiRoot* root) {
  uint8_t kind = g_governorDocumentKind;
  DocumentValues values = ReadValues();
  DocumentParts parts{};
  if (!IntroductionParts(kind, values, &parts) && !FavourParts(kind, values, &parts)) return;
  SetOriginalControlTextById(root, kScrollTitleControl, parts.title, 0);
  Compose(parts.body, sizeof parts.body / sizeof parts.body[0]);
  memcpy(g_scrollDocumentText, documentWork, sizeof g_scrollDocumentText);
  OriginalControlNode* body =
      root != nullptr ? FindOriginalControl(root->firstNode, root->nodeCount, kScrollBodyControl, 1) : nullptr;
  if (body != nullptr) {
    body->value = OriginalPayloadOf(g_scrollDocumentText);
    body->flags |= kControlTextBuffer | kControlWrapText;
  }
  Compose(parts.signature, sizeof parts.signature / sizeof parts.signature[0]);
  SetOriginalControlTextById(root, kScrollSignatureControl, documentWork, 0);
}

}  // namespace

void AppendGovernorText(char* buffer, size_t size, const char* text) {
  if (buffer == nullptr || size == 0 || text == nullptr) return;
  size_t length = strnlen(buffer, size - 1);
  size_t more = strnlen(text, size - 1 - length);
  memcpy(buffer + length, text, more);
  buffer[length + more] = '\0';
}

// Mended: a nation without a row of the 8 x 8 matrix names the Spanish
// rather than reading past it.
uint8_t ChooseOriginalMarqueTargetNation(uint8_t governorNation) {
  if (governorNation >= kNations) return kSpanish;
  const uint8_t* row = g_diplomacyRelations + governorNation * kNations;
  static const uint8_t kOrder[kRelationNations - 1] = {1, 0, 3, 4};
  uint8_t choice = kSpanish;
  for (uint8_t nation : kOrder)
    if (row[nation] < row[choice]) choice = nation;
  return choice;
}

void HandleOriginalGovernorScrollDocument(OriginalControlEvent* event) {
  if (event->code == kUiEventActivated)
    ComposeDocument(event->root);
  else if (event->code == kUiEventCloseBox)
    CloseOriginalControlRoot(event->root);
}
