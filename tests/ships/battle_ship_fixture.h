// A battle for the sinking, pairing and panel tests: the ship world in the
// battle view with an empty movie queue, the player's flagship, and a UI
// root holding the panel host control so ships can open panels.
#pragma once

#include <string>
#include <vector>

#include "entity/object_panels.h"
#include "gfx/control_destroy.h"
#include "gfx/ui_root.h"
#include "shell/image_vars.h"
#include "shell/movie_queue.h"
#include "ship_world_fixture.h"
#include "world/image_vars.h"

class BattleShips : public ShipWorld {
 protected:
  void SetUp() override {
    ShipWorld::SetUp();
    ResetOriginalMovieRequests(1);
    g_presentationFlags = 0;
    og_alias_g_playerScoreTotal = 0;
    OriginalUiRootDescriptor d{};
    d.right = 799, d.bottom = 599;
    root_ = CreateOriginalUiRoot(&d, nullptr);
    OriginalControlNode* host = AppendOriginalRootNode(root_);
    host->id = kObjectUiHostId;
    savedRoot_ = g_currentUiRoot;
    g_currentUiRoot = root_;
    flagship = Crewed(Ship(1, kAllegiancePlayer, 50000000, 50000000));
  }
  void TearDown() override {
    ResetOriginalMovieRequests(1);
    g_currentUiRoot = savedRoot_;
    DestroyOriginalControlRoot(root_);
    g_presentationFlags = 0;
    og_alias_g_playerScoreTotal = 0;
    ShipWorld::TearDown();
  }

  static OriginalShip* Crewed(OriginalShip* ship, uint32_t sailors = 10) {
    AddOriginalShipQuantity498(ship, sailors);
    return ship;
  }
  static std::vector<std::string> Movies() {
    std::vector<std::string> paths;
    for (auto* r = g_movieQueueHead; r != nullptr; r = static_cast<OriginalMovieRequest*>(r->next))
      paths.emplace_back(reinterpret_cast<const char*>(r->path));
    return paths;
  }
  static bool Queued(const std::string& path) {
    for (const std::string& p : Movies())
      if (p == path) return true;
    return false;
  }

  OriginalShip* flagship = nullptr;

 private:
  OriginalUiRoot* root_ = nullptr;
  OriginalUiRoot* savedRoot_ = nullptr;
};
