// The port screen's least visit while the screen is not built: the port
// view's update clears the fleet window's request, says so in the log and
// sends the player back to the map, the fleet still in port.
#pragma once

// Makes the map pending once no other view is; the log line comes once.
void RunOriginalLeastPortVisit();
