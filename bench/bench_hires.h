// The HD layer on at 2x for a benchmark: a small pack written to a scratch
// directory removed at exit, mounted through the pack index's test seam.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "fixtures/asset_pack_files.h"
#include "hires/shadow_renderer.h"
#include "platform/shadow.h"
#include "runtime/asset_packs.h"

// True when the renderer answers scale 2.
inline bool BenchHiresOn() {
  static char scratch[] = "/tmp/hires-bench-XXXXXX";
  if (mkdtemp(scratch) == nullptr) return false;
  atexit([] { std::filesystem::remove_all(scratch); });
  std::string pack = std::string(scratch) + "/pack";
  if (!WriteAssetPackFiles(pack, {{"readme.txt", {'x'}}})) return false;
  const char* packs[] = {pack.c_str()};
  AssetPacksMountForTests(packs, 1);
  setenv("SALTMARROW_HIRES_SCALE", "2", 1);
  RegisterShadowRenderer();
  return ShadowScale() == 2;
}
