#include <strings.h>

#include <cstdlib>
#include <cstring>

#include "hires/png_decode.h"
#include "hires/shadow_art.h"
#include "hires/shadow_frame_art.h"
#include "hires/shadow_switch.h"
#include "runtime/asset_packs.h"
#include "runtime/format.h"
#include "runtime/log.h"

namespace {

constexpr char kLaunchPlate[] = "gfx/su/su.spb/launch";
constexpr char kMenuPlate[] = "gfx/su/su.spb";

struct FoundArt {
  char path[kAssetPathSize];
  int enlarge;  // the 2x file found for 4x
};

bool Name(char* name, const char* format, const ShadowIdentity& identity, int scale) {
  int length = scale > 0 ? OriginalSnprintf(name, kShadowArtNameSize, format, identity.path, scale, identity.entry,
                                            identity.frame)
                         : OriginalSnprintf(name, kShadowArtNameSize, format, identity.path, identity.entry,
                                            identity.frame);
  return length >= 0 && static_cast<size_t>(length) < kShadowArtNameSize;
}

bool FindOnce(const ShadowIdentity& identity, int scale, FoundArt* found) {
  char scaled[kShadowArtNameSize], doubled[kShadowArtNameSize], flat[kShadowArtNameSize];
  const char* candidates[] = {scaled, doubled};
  int count = scale == 4 ? 2 : 1;
  int index = -1;
  if (Name(scaled, "%s/%dx/e%02lu_f%03lu.png", identity, scale) &&
      (count == 1 || Name(doubled, "%s/%dx/e%02lu_f%03lu.png", identity, 2)) &&
      AssetPackFindCandidate(candidates, count, found->path, sizeof found->path, &index)) {
    found->enlarge = scale == 4 && index == 1;
    return true;
  }
  found->enlarge = 0;
  return Name(flat, "%s/e%02lu_f%03lu.png", identity, 0) && AssetPackFind(flat, found->path, sizeof found->path);
}

bool Find(const ShadowIdentity& identity, int scale, FoundArt* found) {
  if (FindOnce(identity, scale, found)) return true;
  if (strcasecmp(identity.path, kLaunchPlate) != 0) return false;
  // The launch plate falls back to the menu plate's art.
  ShadowIdentity menu = identity;
  memcpy(menu.path, kMenuPlate, sizeof kMenuPlate);
  return FindOnce(menu, scale, found);
}

bool SizeFits(int width, int height, const ShadowIdentity& identity, int scale) {
  auto fits = [&](uint32_t w, uint32_t h) {
    return uint64_t{static_cast<uint32_t>(width)} == uint64_t{w} * static_cast<uint32_t>(scale) &&
           uint64_t{static_cast<uint32_t>(height)} == uint64_t{h} * static_cast<uint32_t>(scale);
  };
  return fits(identity.width, identity.height) ||
         (identity.atlasWidth != 0 && fits(identity.atlasWidth, identity.atlasHeight));
}

}  // namespace

uint32_t* LoadFramePng(const ShadowIdentity* identity, int scale, uint32_t* width, uint32_t* height) {
  FoundArt found;
  if (!Find(*identity, scale, &found)) return nullptr;
  size_t size = 0;
  uint8_t* bytes = ShadowReadPackFile(found.path, &size);
  int imageWidth = 0, imageHeight = 0, channels = 0;
  const char* reason = "cannot be read";
  uint8_t* decoded =
      bytes != nullptr ? ShadowDecodePng(bytes, size, 4, &imageWidth, &imageHeight, &channels, &reason) : nullptr;
  free(bytes);
  if (decoded == nullptr) {
    ReferenceLog("shadow: %s does not decode: %s", found.path, reason);
    return nullptr;
  }
  int effective = found.enlarge ? 2 : scale;
  if (imageWidth <= 0 || imageHeight <= 0 || !SizeFits(imageWidth, imageHeight, *identity, effective)) {
    ReferenceLog("shadow: %s is %dx%d, expected %lux%lu (%lux%lu at %dx); ignored", found.path, imageWidth,
                 imageHeight, identity->width * static_cast<uint32_t>(effective),
                 identity->height * static_cast<uint32_t>(effective), identity->width, identity->height, effective);
    ShadowFreeDecoded(decoded);
    return nullptr;
  }
  uint32_t factor = found.enlarge ? 2 : 1;
  uint32_t* art = ShadowSamplesToPixels(decoded, static_cast<uint32_t>(imageWidth), static_cast<uint32_t>(imageHeight), 4);
  ShadowFreeDecoded(decoded);
  if (art != nullptr && found.enlarge) {
    uint32_t* doubled = ShadowDoublePixels(art, static_cast<uint32_t>(imageWidth), static_cast<uint32_t>(imageHeight));
    free(art);
    art = doubled;
  }
  *width = static_cast<uint32_t>(imageWidth) * factor;
  *height = static_cast<uint32_t>(imageHeight) * factor;
  if (art != nullptr && found.enlarge && g_trace != 0) ReferenceLog("shadow: %s uses 2x art enlarged for 4x", found.path);
  return art;
}
