#include "shell/wind_links.h"

// First version: no wind file is loaded yet, so there is no bank to pick.
uint32_t* SelectOriginalWindBank(uint8_t) { return nullptr; }
