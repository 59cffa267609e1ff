// The log book's fleet panel: the two fleet vectors the ship information
// window reads, a row per ship and the load gauges.
#include <algorithm>

#include "entity/entity.h"
#include "frontend/log_book.h"
#include "frontend/startup_menu.h"
#include "gfx/control.h"
#include "gfx/image_vars.h"
#include "gfx/shadow_draw.h"
#include "gfx/ui_root_window.h"
#include "runtime/image_vars.h"
#include "runtime/vector.h"
#include "shell/image_vars.h"
#include "ships/fleet.h"
#include "ships/image_vars.h"

namespace {

constexpr uint32_t kFleetRows = 13;
// Row i's controls: backdrop i, then these plus 10 i.
constexpr int32_t kNameId = 107, kPictureId = 108, kGaugeId = 110, kRowStride = 10;
constexpr int32_t kLastRightPressId = kPictureId + kRowStride * (kFleetRows - 1) + 2;
// Sprite entries: pictures by ship type of sound and of damaged ships, the
// full gauge.
constexpr uint16_t kSoundPictures = 5, kGaugeEntry = 6, kDamagedPictures = 7;
constexpr uint8_t kDamagedCondition = 128;
// g_unitsToFixedPointScale: load units per unit of class capacity.
constexpr double kUnitsToFixedPointScale = 2048.0;
constexpr uint32_t kShipTypesWithCapacity = 6;

void AppendShip(OriginalVector* vector, uint32_t link) {
  InsertOriginalPointerVectorElement(vector, GetOriginalPointerVectorEnd(vector), &link);
}

uint32_t OverlayFleetShipCount() {
  int32_t count = QueryOriginalVectorElementCount(&og_vector_g_fleetRecordVectorBase);
  return count > 0 ? static_cast<uint32_t>(count) : 0;
}

uint32_t GaugePayload() {
  return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(&DrawOriginalOverlayFleetLoadGauge));
}

void ShowRow(OriginalUiRoot* root, int32_t row, const OriginalShip* ship) {
  int32_t offset = kRowStride * row;
  if (OriginalControlNode* backdrop = FindOriginalRootControl(root, row)) backdrop->flags &= ~kControlTranslucent;
  SetOriginalControlTextById(root, kNameId + offset, ship->shipName, 0);
  uint16_t pictures = ship->overallCondition > kDamagedCondition ? kSoundPictures : kDamagedPictures;
  SetOriginalControlVisualPayloadById(root, kPictureId + offset, OverlayFramePayload(pictures, ship->shipType));
  SetOriginalControlVisualPayloadById(root, kGaugeId + offset, GaugePayload());
}

void BlankRow(OriginalUiRoot* root, int32_t row) {
  int32_t offset = kRowStride * row;
  SetOriginalControlFlag4(FindOriginalRootControl(root, row));
  SetOriginalControlTextById(root, kNameId + offset, " ", 0);
  HideOriginalControl(FindOriginalRootControl(root, kPictureId + offset));
  HideOriginalControl(FindOriginalRootControl(root, kGaugeId + offset));
}

// Mended: rows follow the ships the vector holds, so a fleet ring that saved
// data broke short of its member count shows blank rows, not a bad ship.
void Activate(OriginalUiRoot* root) {
  ResetOriginalOverlayFleetVectors();
  BuildOriginalOverlayFleetVectors();
  g_selectedFleetShipIndex = 0;
  for (uint32_t row = 0; row < kFleetRows; ++row) {
    if (const OriginalShip* ship = OverlayFleetShip(row))
      ShowRow(root, static_cast<int32_t>(row), ship);
    else
      BlankRow(root, static_cast<int32_t>(row));
  }
}

void RightPress(const OriginalControlNode* control) {
  int32_t id = control->id;
  if (id < kPictureId || id > kLastRightPressId) return;
  int32_t part = (id - kPictureId) % kRowStride;
  if (part != 0 && part != kGaugeId - kPictureId) return;
  uint32_t row = static_cast<uint32_t>((id - kPictureId) / kRowStride);
  g_selectedFleetShipIndex = row;
  if (row >= OverlayFleetShipCount()) return;
  ActivateOriginalControlRoot(g_overlayPanels[kOverlayPanelShipInformation].root, kPlaceCentred);
  PlayOriginalStartupRefusal();  // Kept: this window opens with the other click.
}

// The rows of the gauge shown: rows x load / capacity, the product in 32
// bits. Capacity 0 (a retuned tuning file) or a type past the table reads
// as a full hold.
uint32_t FilledRows(const OriginalShip* ship, uint32_t rows) {
  uint32_t capacity = 0;
  if (ship->shipType < kShipTypesWithCapacity)
    capacity = static_cast<uint32_t>(g_shipClassCapacity[ship->shipType] * kUnitsToFixedPointScale);
  // Mended: no capacity would divide by zero; it draws the whole gauge.
  if (capacity == 0) return rows;
  return rows * ship->loadTotal / capacity;
}

}  // namespace

void ResetOriginalOverlayFleetVectors() {
  og_vector_g_fleetEntityVectorBase.end = og_vector_g_fleetEntityVectorBase.begin;
  og_vector_g_fleetRecordVectorBase.end = og_vector_g_fleetRecordVectorBase.begin;
}

void BuildOriginalOverlayFleetVectors() {
  OriginalShip* flagship = OriginalPrimaryShip();
  if (flagship == nullptr) return;
  ForEachOriginalFleetShip(flagship, OriginalFleetMemberCount(flagship), [](OriginalShip* ship) {
    AppendShip(&og_vector_g_fleetEntityVectorBase, EntityLink(ship));
    AppendShip(&og_vector_g_fleetRecordVectorBase, EntityLink(ship));
  });
}

OriginalShip* OverlayFleetShip(uint32_t index) {
  if (index >= OverlayFleetShipCount()) return nullptr;
  uint32_t slot = GetOriginalPointerVectorElement(&og_vector_g_fleetRecordVectorBase, index);
  return EntityFromLink<OriginalShip>(*OriginalPayloadTarget<uint32_t>(slot));
}

// Clips are inclusive: a top below the bottom shows nothing.
void DrawOriginalOverlayFleetLoadGauge(OriginalControlNode* control, const RECT* clip, const RECT* position) {
  if (control == nullptr || clip == nullptr || position == nullptr || control->id < kGaugeId) return;
  const OriginalShip* ship = OverlayFleetShip(static_cast<uint32_t>((control->id - kGaugeId) / kRowStride));
  if (ship == nullptr) return;
  // Both rectangles are inclusive, so the gauge is bottom - top + 1 rows and
  // a fill of n rows starts n - 1 rows above the clip's bottom: an empty
  // hold shows no row, a full one every row, the rest in proportion.
  uint32_t rows = static_cast<uint32_t>(int64_t{position->bottom} - position->top + 1);
  RECT cut = *clip;
  // An overloaded ship shows the whole gauge, and nothing above the clip.
  cut.top = static_cast<int32_t>(std::max<int64_t>(int64_t{clip->bottom} + 1 - FilledRows(ship, rows), clip->top));
  const auto* frame = OriginalPayloadTarget<const OriginalSpriteFrame>(OverlayFramePayload(kGaugeEntry, 0));
  if (frame != nullptr && cut.top <= cut.bottom)
    ShadowDrawSpriteFrameToDirectDrawSurface(g_backBufferSurface, &cut, frame, position->left, position->top);
}

void HandleFleetOverlayEvent(OriginalControlEvent* event) {
  if (event->code == kUiEventActivated)
    Activate(event->root);
  else if (event->code == kUiEventRightPressed && event->control != nullptr)
    RightPress(event->control);
}
