// A clean entity world for each test: no entities, empty pools, the game
// heap as the record source (world/world_fixture.h adds the town and player
// records).
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "entity/entity.h"
#include "entity/image_vars.h"
#include "gfx/ui_root_types.h"
#include "runtime/arena.h"
#include "runtime/image_vars.h"
#include "shell/image_vars.h"

class EntityWorld : public ::testing::Test {
 public:
  static void Reset() {
    g_entityBlockAllocator = OriginalMalloc;
    ReleaseAllOriginalEntities();
    g_staleFlagMask = 1;
    for (uint32_t c = 0; c <= kEntityClassCount; ++c) g_entityClassSlots[c].highWater = 0;
  }

 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }

  // A top-level viewport control at the given screen rectangle.
  static OriginalControlNode Viewport(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    OriginalControlNode node{};
    node.left = left, node.top = top, node.right = right, node.bottom = bottom;
    return node;
  }

  static OriginalEntity* Make(uint32_t entityClass) {
    OriginalEntity* entity = AllocateOriginalEntityByClass(entityClass);
    EXPECT_NE(entity, nullptr);
    return entity;
  }

  // The entities of a ring from its head, in ring order.
  static std::vector<OriginalEntity*> Ring(void* head, uint32_t count) {
    std::vector<OriginalEntity*> out;
    auto* at = static_cast<OriginalEntity*>(head);
    for (uint32_t i = 0; at != nullptr && i < count; ++i, at = static_cast<OriginalEntity*>(at->ringNext))
      out.push_back(at);
    return out;
  }
  static std::vector<OriginalEntity*> ActiveRing() { return Ring(og_alias_g_activeEntityHead, og_alias_g_activeEntityCount); }
  static std::vector<OriginalEntity*> InactiveRing() {
    return Ring(og_alias_g_inactiveEntityHead, og_alias_g_inactiveEntityCount);
  }
};
