#include "demo_asset_pack.h"

#include <cstdio>

#include "fixtures/asset_pack_files.h"

bool WriteDemoAssetPack(const std::filesystem::path& root) {
  std::filesystem::path pack = root / "packs" / "demo";
  if (WriteAssetPackFiles(pack.string(), DemoAssetPackFiles())) return true;
  fprintf(stderr, "make_demo_data: cannot write the asset pack %s\n", pack.c_str());
  return false;
}
