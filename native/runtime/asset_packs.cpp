#include "runtime/asset_packs.h"

int AssetPacksMounted() { return 0; }
const char* AssetPackList() { return ""; }
