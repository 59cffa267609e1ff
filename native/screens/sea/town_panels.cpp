// The town label, the town card and the find-town list of the map.
#include "screens/sea/town_panels.h"

#include <cstring>

#include "entity/entity.h"
#include "entity/image_vars.h"
#include "gfx/control.h"
#include "gfx/control_destroy.h"
#include "gfx/control_geometry.h"
#include "gfx/image_vars.h"
#include "gfx/tooltip.h"
#include "gfx/ui_root.h"
#include "gfx/ui_root_window.h"
#include "runtime/format.h"
#include "runtime/image_vars.h"
#include "screens/sea/caribbean_map_scene.h"
#include "screens/sea/caribbean_map_state.h"
#include "screens/sea/image_vars.h"
#include "screens/sea/map_panels.h"
#include "world/image_vars.h"
#include "world/town_records.h"

namespace {

constexpr uint8_t kTownDiscovered = 0x1;
constexpr uint8_t kNoNation = 7, kLastNationPicture = 6;
constexpr int32_t kListMinSize = 100;
constexpr int32_t kListWidthMargin = 5;
constexpr int32_t kLastRowId = 85;

const char* TownName(uint32_t town) {
  const char* name = town <= kEuropeNameIndex ? g_townNames[town] : nullptr;
  return name != nullptr ? name : "";
}

void GiveNationPicture(OriginalControlNode* control, uint8_t nation) {
  GiveOriginalMapPicture(control, kNationPictureEntry, nation == kNoNation ? kLastNationPicture : nation);
}

// Town markers below 85 name their town; treasure markers their value.
void ActivateTownName(OriginalUiRoot* root) {
  OriginalSceneryEntity* marker = OriginalMapMarkerOf(g_hoveredEntity, kMarkerTown | kMarkerTreasure);
  if (marker == nullptr) return;
  if ((marker->markerKind & kMarkerTown) != 0) {
    // Mended: a negative index shows nothing, as one of 85 and above does.
    if (g_hoveredTownIndex < 0 || g_hoveredTownIndex >= static_cast<int32_t>(kTownCount)) return;
    auto town = static_cast<uint32_t>(g_hoveredTownIndex);
    GiveNationPicture(FindOriginalRootControl(root, kTownNamePictureControl), g_townRecords[town].nation);
    SetOriginalControlTextById(root, kTownNameTextControl, TownName(town), 0);
    return;
  }
  const auto* treasure = EntityFromLink<OriginalBuriedTreasureRecord>(marker->markerTreasure);
  GiveOriginalMapPicture(FindOriginalRootControl(root, kTownNamePictureControl), kTreasureMarkerEntry, 1);
  if (treasure == nullptr) return;
  char text[128];
  OriginalSnprintf(text, sizeof text, "%s: %d, %s: %d", "Pesos", treasure->gold + treasure->goldTaken, "Jewels",
                   treasure->jewels + treasure->jewelsTaken);
  SetOriginalControlTextById(root, kTownNameTextControl, text, 0);
}

// A value of the card: the control, the entry, whether it is present and
// its frame.
struct CardValue {
  int32_t control;
  uint32_t entry;
  bool present;
  int32_t frame;
};

void FillKnownValues(OriginalUiRoot* root, const OriginalTownRecord& t) {
  auto s = [](uint8_t b) { return static_cast<int32_t>(static_cast<int8_t>(b)); };
  int32_t exportValue = s(t.knownExport), importValue = s(t.knownImport), size = s(t.knownSizeTier);
  int32_t gold = s(t.knownGoldTier), garrison = s(t.knownGarrisonLevel), status = s(t.knownStatusTier);
  // control, entry, present, frame
  const CardValue values[] = {
      {106, 6, exportValue >= 0, exportValue}, {107, 7, importValue >= 0, importValue},
      {105, 10, size >= 0, size},              {103, 8, gold >= 0, 2 - gold},
      {104, 37, garrison > 0, 3 - garrison},   {102, 9, status >= 0, status},
  };
  for (const CardValue& v : values)
    if (v.present && v.frame >= 0)
      GiveOriginalMapPicture(FindOriginalRootControl(root, v.control), v.entry, static_cast<uint32_t>(v.frame));
}

void ActivateTownInfo(OriginalUiRoot* root) {
  int32_t selected = g_mapSelectedTown;
  // Mended: only a town record is read; another index leaves the card.
  if (selected < 0 || selected >= static_cast<int32_t>(kTownCount)) return;
  const OriginalTownRecord& t = g_townRecords[selected];
  SetOriginalControlTextById(root, kControlIdTitle, TownName(static_cast<uint32_t>(selected)), 0);
  GiveNationPicture(FindOriginalRootControl(root, kTownInfoNationControl), t.knownNation);
  if ((t.townFlags & kTownDiscovered) == 0) {
    SetOriginalControlTextById(root, kTownInfoNewsControl, "", 0);
    for (int32_t id = kTownInfoAttitudeControl; id <= kTownInfoImportControl; ++id)
      GiveOriginalMapPicture(FindOriginalRootControl(root, id), kUnknownValueEntry, 1);
    return;
  }
  char news[sizeof t.knownGovernorName + 1] = {};
  memcpy(news, t.knownGovernorName, sizeof t.knownGovernorName);
  SetOriginalControlTextById(root, kTownInfoNewsControl, news, 0);
  FillKnownValues(root, t);
}

const char* TownInfoTooltip(int32_t id) {
  switch (id) {
    case 101: return OriginalMapPortText(kPortTextNationality);
    case 102: return "Attitude";
    case 103: return "Wealth";
    case 104: return OriginalMapPortText(kPortTextGarrison);
    case 105: return "Population";
    case 106: return "Major Export";
    case 107: return "Major Import";
    default: return nullptr;
  }
}

bool IsRow(const OriginalControlNode* node) {
  return node->flags == kFindTownRowFlags && node->id >= 0 && node->id <= kLastRowId;
}

// Mended: the rows of an earlier opening go first; appended again they lay
// over the old ones, so the tree grew with every opening.
void RemoveRows(OriginalControlNode* client) {
  g_findTownSelectedRow = nullptr;
  OriginalControlNode* node = client->firstChild;
  for (int32_t i = client->childCount; i > 0 && node != nullptr; --i) {
    OriginalControlNode* next = node->next;
    if (IsRow(node)) DestroyOriginalControlNode(node);
    if (client->firstChild == nullptr) return;
    node = next;
  }
}

void SizeList(OriginalUiRoot* root, int32_t width, int32_t height) {
  root->contentWidth = width + kListWidthMargin > 0 ? width + kListWidthMargin : 0;
  root->contentHeight = height + 1 > 0 ? height + 1 : 0;
  root->minWidth = root->minHeight = kListMinSize;
  root->maxWidth = g_uiRenderContext != nullptr ? static_cast<int32_t>(g_uiRenderContext->width) : 0;
  root->maxHeight = g_uiRenderContext != nullptr ? static_cast<int32_t>(g_uiRenderContext->height) : 0;
  SnapOriginalRootSizeToLimits(root);
  ClampOriginalRootScroll(root);
  UpdateOriginalRootScrollThumbs(root);
}

void AppendRow(OriginalUiRoot* root, OriginalControlNode* client, uint32_t town, int32_t* y) {
  OriginalControlNode* row = AppendOriginalChildNode(client);
  if (row == nullptr) return;
  const OriginalSpriteFrame* normal = OriginalMapSpriteFrame(kFindTownRowEntry, 0);
  const OriginalSpriteFrame* pressed = OriginalMapSpriteFrame(kFindTownRowEntry, 1);
  const uint8_t kinds[4] = {kVisualSpriteFrame, kVisualSpriteFrame, kVisualSpriteFrame, kVisualNone};
  memcpy(row->visualKinds, kinds, sizeof kinds);
  row->visualPayloads[0] = row->visualPayloads[1] = OriginalPayloadOf(normal);
  row->visualPayloads[2] = OriginalPayloadOf(pressed);
  row->visualPayloads[3] = 0;
  auto width = normal != nullptr ? static_cast<int32_t>(normal->width) : 0;
  auto height = normal != nullptr ? static_cast<int32_t>(normal->height) : 0;
  row->left = 0, row->top = *y, row->right = width, row->bottom = *y + height;
  *y += height;
  row->id = static_cast<int32_t>(town);
  row->flags = kFindTownRowFlags;
  SetOriginalControlText(row, TownName(town), 0);
  SizeList(root, width, *y);
}

void ActivateFindTown(OriginalUiRoot* root) {
  g_mapSelectedIndex = -1;
  OriginalControlNode* client = FindOriginalControl(root->firstNode, root->nodeCount, kControlIdClient, 0);
  if (client == nullptr) return;
  RemoveRows(client);
  int32_t y = 0;
  for (uint32_t town = 0; town < kCaribbeanTownCount; ++town)
    if (g_townRecords[town].population != 0) AppendRow(root, client, town, &y);
}

void PickRow(OriginalControlEvent* event) {
  OriginalControlNode* row = event->control;
  if (row == nullptr || row->id < 0 || row->id > kLastRowId) return;
  ClearOriginalControlFlag2(g_findTownSelectedRow);
  SetOriginalControlFlag2(row);
  g_findTownSelectedRow = row;
  g_mapSelectedIndex = row->id;
  CloseOriginalControlRoot(event->root);
}

}  // namespace

void GiveOriginalMapPicture(OriginalControlNode* control, uint32_t entry, uint32_t frame) {
  if (control == nullptr) return;
  SetControlVisualKindAllStates(control, kVisualSpriteFrame);
  uint32_t payload = OriginalPayloadOf(OriginalMapSpriteFrame(entry, frame));
  for (int s = 0; s < 3; ++s) control->visualPayloads[s] = payload;
  control->visualPayloads[3] = 0;
}

void HandleOriginalMapTownName00481500(OriginalControlEvent* event) {
  if (event->code == kUiEventCloseBox)
    CloseOriginalControlRoot(event->root);
  else if (event->code == kUiEventActivated)
    ActivateTownName(event->root);
}

void HandleOriginalMapTownInfo00481950(OriginalControlEvent* event) {
  switch (event->code) {
    case kUiEventCloseBox: CloseOriginalControlRoot(event->root); return;
    case kUiEventActivated: ActivateTownInfo(event->root); return;
    case kUiEventEnter:
      if (event->control == nullptr) return;
      if (const char* tip = TownInfoTooltip(event->control->id))
        PublishOriginalControlText(tip, 0, OriginalPayloadOf(event->control), g_tooltipFontStyle);
      return;
    default: return;
  }
}

// Key events stop here: the list's root takes them so that they do not
// reach the game's shortcuts.
void HandleOriginalMapFindTown004816d0(OriginalControlEvent* event) {
  switch (event->code) {
    case kUiEventCloseBox:
      g_mapSelectedIndex = -1;
      CloseOriginalControlRoot(event->root);
      return;
    case kUiEventActivated: ActivateFindTown(event->root); return;
    case kUiEventPressed: PickRow(event); return;
    default: return;
  }
}
