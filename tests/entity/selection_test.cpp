// The selection list and the rectangle selection with its log lines.
#include "entity/entity_render.h"
#include "entity/world_geometry.h"
#include "entity_fixture.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root_types.h"
#include "platform/test_log.h"
#include "ships/ship.h"

namespace {

class Selection : public EntityWorld {
 protected:
  void SetUp() override {
    EntityWorld::SetUp();
    g_presentationFlags = 0;
    g_selectedEntity = nullptr;
    g_activeViewId = kViewSailing;
    g_rectangleSelectionLogCount = 0;
  }
  void TearDown() override {
    g_selectedEntity = nullptr;
    g_viewportNode = nullptr;
    g_activeViewId = 0;
    g_presentationFlags = 0;
    EntityWorld::TearDown();
  }
  OriginalEntity* Own(uint32_t entityClass, int32_t x, int32_t y, uint8_t unitType = 13) {
    OriginalEntity* e = Make(entityClass);
    e->allegiance = kAllegiancePlayer;
    e->x = static_cast<uint32_t>(x), e->y = static_cast<uint32_t>(y);
    if (entityClass == 4) reinterpret_cast<OriginalUnit*>(e)->unitType = unitType;
    return e;
  }
  static std::vector<OriginalEntity*> Selected() {
    std::vector<OriginalEntity*> out;
    for (auto* e = static_cast<OriginalEntity*>(og_alias_g_selectedEntityHead); e != nullptr;
         e = EntityFromLink(e->flaggedNext))
      out.push_back(e);
    return out;
  }
  TestLog log_;
};

using Entities = std::vector<OriginalEntity*>;

TEST_F(Selection, OnlyThePlayersShipsAndFieldUnitsJoinOnce) {
  OriginalEntity* enemy = Own(1, 0, 0);
  enemy->allegiance = 2;
  OriginalEntity* ship = Own(1, 0, 0);
  OriginalEntity* soldier = Own(4, 0, 0, 18);
  OriginalEntity* porter = Own(4, 0, 0, 12);
  OriginalEntity* away = Own(1, 0, 0);
  MoveOriginalEntityToInactiveList(away);
  g_presentationFlags = kPresentationSingleSelection;
  SelectOriginalEntity(enemy);
  EXPECT_EQ(g_selectedEntity, nullptr);
  SelectOriginalEntity(ship);
  SelectOriginalEntity(ship);
  EXPECT_EQ(g_selectedEntity, ship);
  SelectOriginalEntity(soldier);
  SelectOriginalEntity(porter);  // followed by the camera, not listed
  SelectOriginalEntity(away);
  EXPECT_EQ(Selected(), Entities({soldier, ship}));
  EXPECT_EQ(g_selectedEntity, away);
  EXPECT_NE(ship->flags & kEntitySelected, 0u);
  ClearOriginalEntitySelection();
  EXPECT_TRUE(Selected().empty());
  EXPECT_EQ(ship->flags & kEntitySelected, 0u);
  EXPECT_EQ(ship->flaggedNext, 0u);
}

TEST_F(Selection, WorldRectanglesTakeEitherCornerOrder) {
  OriginalEntity* inside = Own(1, 100, 100);
  OriginalEntity* edge = Own(1, 200, 50);
  Own(1, 201, 100);
  Own(4, 150, 100);  // not in the class mask
  SelectOriginalEntitiesInRectangle(200, 200, 50, 50, 1u << 1, 1);
  Entities first = Selected();
  EXPECT_EQ(first, Entities({edge, inside}));
  SelectOriginalEntitiesInRectangle(50, 50, 200, 200, 1u << 1, 1);
  EXPECT_EQ(Selected(), first);
  EXPECT_EQ(log_.Count("battle-select"), 0);  // the world form writes nothing
}

TEST_F(Selection, BattleRectanglesAreInPixelsAndTheFirstSixteenAreLogged) {
  OriginalControlNode viewport{};
  viewport.right = 607, viewport.bottom = 575;
  g_viewportNode = &viewport;
  g_activeViewId = kViewBattle;
  g_cameraOriginX = g_cameraOriginY = 0;
  OriginalEntity* soldier = Own(4, 10 * 16, 20 * 32);
  soldier->z = 500;  // the height does not move the selection point
  Own(4, 400 * 16, 20 * 32);
  SelectOriginalEntitiesInRectangle(30, 30, 5, 5, 1u << 4, 0);
  EXPECT_EQ(Selected(), Entities({soldier}));
  EXPECT_EQ(log_.Count("battle-select rectangle #1 (5,5)-(30,30) clear=0 active=2 class=2 inside=1 eligible=1 head="),
            1);
  // An empty selection names up to three player units of the mask.
  SelectOriginalEntitiesInRectangle(600, 500, 601, 501, 1u << 4, 1);
  EXPECT_EQ(log_.Count("battle-select candidate "), 2);
  EXPECT_TRUE(log_.Has("battle-select rectangle #2 (600,500)-(601,501) clear=1 active=2 class=2 inside=0 eligible=0 "
                       "head=0000000000000000"));
  EXPECT_TRUE(log_.Has("battle-select candidate 1 type=13 identity=5 flags=04000000 world=(6400,640) projected-base=(400,20)"));
  for (int i = 3; i <= 16; ++i) SelectOriginalEntitiesInRectangle(0, 0, 1, 1, 1u << 4, 0);
  EXPECT_EQ(log_.Count("battle-select rectangle #16 "), 1);
  SelectOriginalEntitiesInRectangle(0, 0, 1, 1, 1u << 4, 0);
  EXPECT_EQ(log_.Count("battle-select rectangle #"), 16);  // the 17th is not logged
  EXPECT_EQ(g_rectangleSelectionLogCount, 16u);
}

}  // namespace
