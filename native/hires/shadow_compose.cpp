#include "hires/shadow_compose.h"

uint32_t g_composeCount = 0;
