// The ship order panels over the battle layout's trees: the attack panel's
// zones by the pointer's y, ram and grapple, the friendly orders with their
// enabled launch button and shot kinds, and the manoeuvres of ShipMove.
#include "screens/battle/ship_orders.h"

#include <cstring>
#include <string>
#include <vector>

#include "battle_update_fixture.h"
#include "gfx/control_geometry.h"
#include "screens/battle/battle_ticker.h"
#include "shell/movie_queue.h"
#include "ships/ship_actions.h"

namespace {

class ShipOrders : public BattleUpdateTest {
 protected:
  void SetUp() override {
    BattleUpdateTest::SetUp();
    layout_ = WriteQxtLayout(DemoBattleLayout());
    ResetOriginalMovieRequests(1);
    ClearOriginalEntitySelection();
    enemy_ = Ship(2, 3, kSeaX + 6000, kSeaY);
    strcpy(enemy_->shipName, "Santa Ana");
    g_battleTarget = &enemy_->header;
  }
  void TearDown() override {
    ClearOriginalEntitySelection();
    g_battleTarget = nullptr;
    ReleaseAllOriginalBattleMessages();
    ResetOriginalMovieRequests(1);
    BattleUpdateTest::TearDown();
  }

  OriginalUiRoot* OpenTree(const char* window, OriginalUiRoot** slot) {
    *slot = Tree(window);
    if (*slot != nullptr) ActivateOriginalControlRoot(*slot, kPlaceLayout);
    return *slot;
  }
  static void Send(OriginalUiRoot* root, uint32_t code, int32_t id, void (*handler)(OriginalControlEvent*),
                   int32_t pointerY = 0) {
    OriginalControlEvent event{};
    event.code = code;
    event.root = root;
    event.control = FindOriginalRootControl(root, id);
    event.pointerY = pointerY;
    handler(&event);
  }
  static RECT Rect(OriginalUiRoot* root, int32_t id) {
    RECT r{};
    ResolveOriginalControlRectangle(FindOriginalRootControl(root, id), &r);
    return r;
  }
  static std::vector<std::string> Movies() {
    std::vector<std::string> paths;
    for (auto* r = g_movieQueueHead; r != nullptr; r = static_cast<OriginalMovieRequest*>(r->next))
      paths.emplace_back(reinterpret_cast<const char*>(r->path));
    return paths;
  }
  // The value (kind) and first word of the ship's newest action of the kind.
  static const OriginalEntityActionNode* ActionOfKind(OriginalEntity* e, uint32_t kind) {
    std::vector<const OriginalEntityActionNode*> open = {&e->actionRoot};
    while (!open.empty()) {
      const OriginalEntityActionNode* node = open.back();
      open.pop_back();
      if (node != &e->actionRoot && node->value == kind) return node;
      auto* c = static_cast<const OriginalEntityActionNode*>(node->firstChild);
      for (uint32_t i = 0; i < node->childCount && c != nullptr; ++i) {
        open.push_back(c);
        c = static_cast<const OriginalEntityActionNode*>(c->siblingNext);
      }
    }
    return nullptr;
  }
  static bool Open(const OriginalUiRoot* root) { return root != nullptr && (root->flags & kRootOpen) != 0; }

  OriginalShip* enemy_ = nullptr;
};

TEST_F(ShipOrders, APressOnThePictureAimsByThePointersHeightAgainstTheDeck) {
  struct Row {
    const char* at;
    int32_t dy;  // from the deck's top (negative) or bottom (positive); 0 the top, 1 the bottom edge
    bool fromBottom;
    uint32_t kind;
    const char* movie;
    const char* zoneName;
  };
  const Row rows[] = {
      {"above the deck", -1, false, 14, "gfx/ad/cm/maimhigh.smk", "Target Sails"},
      {"on the deck's top edge", 0, false, 15, "gfx/ad/cm/mcon.smk", "Target Deck"},
      {"on the deck's bottom edge", 0, true, 15, "gfx/ad/cm/mcon.smk", "Target Deck"},
      {"below the deck", 1, true, 16, "gfx/ad/cm/maimlow.smk", "Target Hull"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.at);
    ResetOriginalMovieRequests(1);
    ClearOriginalEntitySelection();
    SelectOriginalEntity(&flagship_->header);
    OriginalUiRoot* panel = OpenTree("GalleonAttack", &g_galleonAttackRoot);
    ASSERT_NE(panel, nullptr);
    RECT deck = Rect(panel, kAttackDeck);
    int32_t y = (row.fromBottom ? deck.bottom : deck.top) + row.dy;
    Send(panel, kUiEventPointerPoll, kAttackPicture, HandleOriginalShipAttackPanel, y);
    EXPECT_STREQ(FindOriginalRootControl(panel, kAttackZoneName)->caption, row.zoneName);
    Send(panel, kUiEventPressed, kAttackPicture, HandleOriginalShipAttackPanel, y);
    EXPECT_NE(ActionOfKind(&flagship_->header, row.kind), nullptr);
    EXPECT_EQ(flagship_->statusMode, kOrderTargeting);
    EXPECT_EQ(Movies(), std::vector<std::string>{row.movie});
    EXPECT_FALSE(Open(panel));
  }
}

TEST_F(ShipOrders, WithNoShipSelectedAnAttackReachesNoShipButTheMessageAndMovieCome) {
  OriginalUiRoot* panel = OpenTree("GalleonAttack", &g_galleonAttackRoot);
  ASSERT_NE(panel, nullptr);
  flagship_->statusMode = 0;
  Send(panel, kUiEventPressed, kAttackDeck, HandleOriginalShipAttackPanel, Rect(panel, kAttackDeck).top);
  EXPECT_EQ(flagship_->statusMode, 0);
  EXPECT_EQ(ActionOfKind(&flagship_->header, 15), nullptr);
  ASSERT_NE(g_battleMessageHead, nullptr);
  EXPECT_STREQ(reinterpret_cast<const char*>(g_battleMessageHead->text), "Targeting Santa Ana.");
  EXPECT_EQ(Movies(), std::vector<std::string>{"gfx/ad/cm/mcon.smk"});
}

TEST_F(ShipOrders, RamAndGrapplePursueTheTargetWithTheirCodesAndMovies) {
  struct Row {
    int32_t button;
    uint32_t kind;
    uint8_t code;
    const char* movie;
  };
  const Row rows[] = {{kAttackRam, 43, kOrderRam, "gfx/ad/sm/smram.smk"},
                      {kAttackGrapple, 40, kOrderGrapple, "gfx/ad/sm/smboard.smk"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.button);
    ResetOriginalMovieRequests(1);
    SelectOriginalEntity(&flagship_->header);
    OriginalUiRoot* panel = OpenTree("GalleonAttack", &g_galleonAttackRoot);
    ASSERT_NE(panel, nullptr);
    Send(panel, kUiEventReleased, row.button, HandleOriginalShipAttackPanel);
    const OriginalEntityActionNode* node = ActionOfKind(&flagship_->header, row.kind);
    ASSERT_NE(node, nullptr);
    EXPECT_NE(node->flags & kActionTargetEntityLink, 0u);
    EXPECT_EQ(*OriginalActionParameter(const_cast<OriginalEntityActionNode*>(node), 0), EntityLink(&enemy_->header));
    EXPECT_EQ(flagship_->statusMode, row.code);
    EXPECT_EQ(flagship_->header.flags & 0x20100u, 0u);
    EXPECT_EQ(Movies(), std::vector<std::string>{row.movie});
    EXPECT_FALSE(Open(panel));
  }
}

TEST_F(ShipOrders, LaunchingIsDisabledForAShipWithoutBoatsAndTheShotKindIsShownPressed) {
  g_battleTarget = &flagship_->header;
  for (uint32_t boats : {0u, 2u}) {
    SCOPED_TRACE(boats);
    flagship_->boatCount = boats;
    flagship_->shotKind = 2;
    OriginalUiRoot* panel = OpenTree("FriendlyShipOrders", &g_friendlyShipOrdersRoot);
    ASSERT_NE(panel, nullptr);
    Send(panel, kUiEventActivated, 0, HandleOriginalFriendlyShipOrders);
    uint32_t launch = FindOriginalRootControl(panel, kFriendlyBoats)->flags;
    EXPECT_EQ((launch & (kControlDisabled | kControlTranslucent)) != 0, boats == 0);
    for (int32_t id = kFriendlyRoundShot; id <= kFriendlyDoubleShot; ++id)
      EXPECT_EQ((FindOriginalRootControl(panel, id)->flags & kControlPressed) != 0, id == kFriendlyRoundShot + 2) << id;
  }
}

TEST_F(ShipOrders, AShotKindForSeveralShipsSetsEachAndQueuesTheLoadMovieOnce) {
  OriginalShip* consort = Ship(2, kAllegiancePlayer, kSeaX + 2000, kSeaY);
  SelectOriginalEntity(&flagship_->header);
  SelectOriginalEntity(&consort->header);
  g_battleTarget = &flagship_->header;
  OriginalUiRoot* panel = OpenTree("FriendlyShipOrders", &g_friendlyShipOrdersRoot);
  ASSERT_NE(panel, nullptr);
  Send(panel, kUiEventPressed, kFriendlyRoundShot + 1, HandleOriginalFriendlyShipOrders);
  EXPECT_EQ(flagship_->shotKind, 1);
  EXPECT_EQ(consort->shotKind, 1);
  EXPECT_EQ(Movies(), std::vector<std::string>{"gfx/ad/cm/mload.smk"});
  EXPECT_FALSE(Open(panel));
}

TEST_F(ShipOrders, AReleasedTargetTakesNoTargetOrderButThePanelCloses) {
  OriginalShip* own = Ship(2, kAllegiancePlayer, kSeaX + 2000, kSeaY);
  own->battleSlot = 1000;
  g_battleTarget = &own->header;
  ReleaseOriginalEntity(&own->header);
  for (int32_t id : {kFriendlyPuncture, kFriendlyFireShip, kFriendlyAbandon}) {
    SCOPED_TRACE(id);
    uint8_t code = own->statusMode;
    OriginalUiRoot* panel = OpenTree("FriendlyShipOrders", &g_friendlyShipOrdersRoot);
    ASSERT_NE(panel, nullptr);
    Send(panel, kUiEventPressed, id, HandleOriginalFriendlyShipOrders);
    EXPECT_EQ(own->statusMode, code);
    EXPECT_EQ(own->battleSlot, 1000);
    EXPECT_FALSE(Open(panel));
  }
}

TEST_F(ShipOrders, TheManoeuvresGiveEverySelectedShipItsOrderCode) {
  struct Row {
    int32_t button;
    uint8_t code;
  };
  const Row rows[] = {{1, kOrderContinue}, {2, kOrderCircle}, {3, kOrderPatrol}, {4, kOrderAnchor}};
  g_pendingWaypointX = kSeaX + 40000, g_pendingWaypointY = kSeaY;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.button);
    SelectOriginalEntity(&flagship_->header);
    flagship_->statusMode = 0;
    OriginalUiRoot* panel = OpenTree("ShipMove", &g_shipMoveRoot);
    ASSERT_NE(panel, nullptr);
    Send(panel, kUiEventReleased, row.button, HandleOriginalShipMovePanel);
    EXPECT_EQ(flagship_->statusMode, row.code);
    EXPECT_FALSE(Open(panel));
  }
  EXPECT_EQ(flagship_->wantedHeading, 64) << "continue steers toward the point, east of the ship";
}

}  // namespace
