#include "shell/image_vars.h"

// Labels the start-up and log book panels share, by index; 28 to 31 are the
// career ends of g_endgameOutcomeState.
const char* g_sharedLabelStrings[32] = {
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "On", "Off",
    "", "", "", "", "", "", "", "Retired", "Killed", "Voted Out", "Hanged",
};
