#include "screens/sea/sailing_view_links.h"

#include "screens/sea/caribbean_map_view.h"

// No sailing screen yet: the switch comes back to the map.
void InitializeSailingView(void* unused) { InitializeCaribbeanMapView(unused); }
