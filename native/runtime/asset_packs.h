// The asset-pack index. This edition mounts no pack.
#pragma once

int AssetPacksMounted();
const char* AssetPackList();
