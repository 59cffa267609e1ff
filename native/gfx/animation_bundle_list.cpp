// The animation descriptor tables, the sprite descriptor tables' twin.
#include "gfx/animation_bundle.h"

int LoadOriginalAnimationDescriptorList(OriginalAnimationDescriptor* table) {
  int failed = 0;
  for (OriginalAnimationDescriptor* row = table; row != nullptr && row->slot != nullptr; ++row) {
    SpriteBundle* sprites = row->sprites != nullptr ? *row->sprites : nullptr;
    if (LoadOwnedAnimationBundle(row->slot, row->fileName, sprites) == nullptr) ++failed;
  }
  return failed;
}
