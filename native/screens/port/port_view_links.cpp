#include "screens/port/port_view_links.h"

#include "runtime/log.h"
#include "screens/sea/caribbean_map_state.h"
#include "screens/sea/caribbean_map_view.h"
#include "screens/sea/image_vars.h"
#include "shell/image_vars.h"
#include "shell/view.h"

// A view made pending inside an initializer would be dropped with it, so
// the port's first update asks.
void RunOriginalLeastPortVisit() {
  if (g_pendingViewCallback != nullptr) return;
  g_worldMapFlags &= ~kWorldMapOpenFleetWindow;
  ReferenceLog("port: the port screen is not built yet; back to the map");
  RequestOriginalView(InitializeCaribbeanMapView);
}
