// The front port's picture text and shipyard previews as a restored saved
// game leaves them: the port screen has no text pages and no shipyard
// previews yet, so the picture composes nothing and no preview is orphaned.
#include "gfx/control_geometry.h"
#include "gfx/ui_root_window.h"
#include "screens/port/front_port_view.h"
#include "screens/port/image_vars.h"

namespace {

constexpr int32_t kPictureControl = 100;
constexpr int32_t kPictureHeight = 1199;

}  // namespace

void ComposeOriginalFrontPortPicture(const RECT*, int32_t) {}

void RefreshOriginalRestoredFrontPortPicture() {
  OriginalControlNode* control = FindOriginalRootControl(g_frontPortPictureRoot, kPictureControl);
  RECT rectangle{};
  if (control == nullptr || !ResolveOriginalControlRectangle(control, &rectangle)) return;
  int32_t width = rectangle.right - rectangle.left;
  const RECT picture{0, 0, width, kPictureHeight};
  ComposeOriginalFrontPortPicture(&picture, width);
}

void ReleaseOrphanedRestoredFrontPortPreviewShips() {}
