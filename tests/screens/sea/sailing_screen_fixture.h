// The sailing screen's controls over the map's bench (flagship, entity
// world, tuning, movies): a small "SailingScreen" window with the flags,
// signals, nations, sails, leaving buttons and the sea area, the "OnArrival",
// "LeavingConfirm" and "InfoPopup" panels, the seven markers, and a sea that
// is water wherever the terrain window covers it (land outside it).
#pragma once

#include <climits>
#include <cstring>
#include <vector>

#include "audio/audio_streams.h"
#include "fixtures/qxt_controls.h"
#include "fixtures/qxt_writer.h"
#include "gfx/layout.h"
#include "map_fixture.h"
#include "screens/sea/info_popup.h"
#include "screens/sea/sailing_flags.h"
#include "screens/sea/sailing_handler.h"
#include "shell/heading_tables.h"
#include "terrain/image_vars.h"

class SailingScreenTest : public MapTest {
 protected:
  static constexpr int32_t kSeaLeft = 100, kSeaTop = 50, kSeaRight = 499, kSeaBottom = 449;

  void SetUp() override {
    MapTest::SetUp();
    if (g_sinCosineTable == nullptr) g_sinCosineTable = LoadOriginalSinCosineTable("none");
    layout_ = WriteQxtLayout(Layout());
    g_currentUiRoot = Tree("SailingScreen", HandleOriginalSailingScreen, &g_currentUiRoot);
    g_arrivalPopupRoot = Tree("OnArrival", HandleOriginalSailingOnArrival004be700, &g_arrivalPopupRoot);
    g_surrenderedUnitsRoot =
        Tree("LeavingConfirm", HandleOriginalSailingLeavingConfirm004be9c0, &g_surrenderedUnitsRoot);
    g_infoPopupRoot = Tree("InfoPopup", HandleOriginalSailingInfoPopup, &g_infoPopupRoot);
    ASSERT_NE(g_currentUiRoot, nullptr);
    ASSERT_EQ(CreateOriginalSailingNavigationControls(), 1);
    memset(g_sailingFlagRecords, 0, sizeof g_sailingFlagRecords);
    for (OriginalSailingFlagRecord& r : g_sailingFlagRecords) r.currentAnimation = r.pendingAnimation = -1;
    g_activeViewId = kViewSailing;
    g_activeSimState = kSimSailing;
    Sea(true);
    flagship_->sailSetting = 26;
  }
  void TearDown() override {
    memset(g_navigationRecords, 0, sizeof g_navigationRecords);
    memset(g_sailingFlagRecords, 0, sizeof g_sailingFlagRecords);
    g_currentUiRoot = g_arrivalPopupRoot = g_surrenderedUnitsRoot = g_infoPopupRoot = nullptr;
    g_pendingViewCallback = nullptr;
    g_terrainSourceLeft = g_terrainSourceTop = g_terrainSourceRight = g_terrainSourceBottom = 0;
    MapTest::TearDown();
  }

  static std::vector<QxtControl> ScreenControls() {
    using namespace qxt_controls;
    std::vector<QxtControl> c;
    for (int32_t id : {5, 6, 7, 22}) c.push_back(Text(id, 0, 10 * id, 90, 10 * id + 8));
    for (int32_t id = 9; id <= 14; ++id) c.push_back(Colour(id, 510, 10 * id, 560, 10 * id + 8, kPanelColour));
    for (int32_t id : {15, 23, 24, 25, 30, 31, 32, 33, 34, 40, 41, 42, 43, 82, 83, 84, 92, 93})
      c.push_back(Button(id, 600, 5 * id, 700, 5 * id + 4));
    QxtControl sea = Colour(kSeaAreaControl, kSeaLeft, kSeaTop, kSeaRight, kSeaBottom, kPanelColour);
    for (uint8_t& kind : sea.kinds) kind = 6;
    c.push_back(sea);
    return c;
  }
  static QxtLayout Layout() {
    using namespace qxt_controls;
    QxtLayout layout;
    AddWindow(&layout, "SailingScreen", 0, 0, 0, 799, 599, ScreenControls());
    AddWindow(&layout, "OnArrival", 0, 300, 200, 499, 399,
              {Text(1, 0, 0, 190, 10), Button(2, 0, 20, 90, 30), Text(3, 100, 20, 190, 30), Button(4, 0, 40, 90, 50),
               Text(5, 100, 40, 190, 50), Button(6, 0, 60, 90, 70), Text(7, 100, 60, 190, 70)});
    AddWindow(&layout, "LeavingConfirm", 0, 300, 250, 499, 349,
              {Colour(1, 0, 0, 30, 30, kPanelColour), Text(2, 40, 0, 190, 40, kCentred | kWrap),
               Button(3, 20, 60, 90, 79), Button(4, 110, 60, 180, 79)});
    AddWindow(&layout, "InfoPopup", 0, 200, 100, 599, 499, {Text(1, 0, 0, 390, 350, kWrap), Button(2, 0, 360, 90, 379)});
    return layout;
  }
  OriginalUiRoot* Tree(const char* window, OriginalControlHandler handler, OriginalUiRoot** slot) {
    return CreateOriginalControlTreeSized(layout_.data(), static_cast<uint32_t>(layout_.size()), window, handler,
                                          nullptr, slot);
  }

  // The terrain window covers every point (all water) or none (all land).
  static void Sea(bool water) {
    g_terrainSourceLeft = g_terrainSourceTop = water ? INT_MIN : 0;
    g_terrainSourceRight = g_terrainSourceBottom = water ? INT_MAX : 0;
  }
  static OriginalControlNode* Screen(int32_t id) { return FindOriginalRootControl(g_currentUiRoot, id); }
  static OriginalControlNode* In(OriginalUiRoot* root, int32_t id) { return FindOriginalRootControl(root, id); }
  static void SendTo(OriginalUiRoot* root, void (*handler)(OriginalControlEvent*), uint32_t code, int32_t id,
                     int32_t x = 0, int32_t y = 0) {
    OriginalControlEvent event{};
    event.code = code;
    event.root = root;
    event.control = id == 0 ? nullptr : FindOriginalRootControl(root, id);
    ASSERT_TRUE(id == 0 || event.control != nullptr) << id;
    event.pointerX = x, event.pointerY = y;
    handler(&event);
  }
  static void Screen(uint32_t code, int32_t id, int32_t x = 0, int32_t y = 0) {
    SendTo(g_currentUiRoot, HandleOriginalSailingScreen, code, id, x, y);
  }
  static void PressScreen(int32_t id, int32_t x = 0, int32_t y = 0) { Screen(kUiEventPressed, id, x, y); }
  static bool IsPressed(OriginalUiRoot* root, int32_t id) {
    OriginalControlNode* c = In(root, id);
    return c != nullptr && (c->flags & kControlPressed) != 0;
  }
  static bool Shown(OriginalControlNode* c) { return c != nullptr && (c->flags & kControlHidden) == 0; }
  static const char* TextOf(OriginalUiRoot* root, int32_t id) {
    OriginalControlNode* c = In(root, id);
    if (c == nullptr) return "";
    if ((c->flags & kControlTextBuffer) != 0) return OriginalPayloadTarget<const char>(c->value);
    return c->caption;
  }
  static OriginalEntityActionNode* Current(OriginalShip* ship) {
    return static_cast<OriginalEntityActionNode*>(ship->header.actionRoot.current);
  }
  // Another fleet's leader at the point, flying the signal.
  OriginalShip* OtherFleet(int32_t x, int32_t y, uint8_t offer = kSignalNone) {
    OriginalShip* ship = CreateOriginalShip(2, 1);
    ship->header.x = static_cast<uint32_t>(x), ship->header.y = static_cast<uint32_t>(y);
    ship->encounterOffer = offer;
    return ship;
  }

  std::vector<uint8_t> layout_;
};
