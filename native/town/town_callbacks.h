// The town scene's slots of the entity callback table and the land unit
// class's clean-up, registered at start-up.
#pragma once

void RegisterOriginalTownCallbacks();
