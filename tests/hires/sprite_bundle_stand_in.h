// Loaded sprite bundles as the toolkit leaves them on its ring, built in
// memory: entries with frame arrays (RLE or cut from an atlas) or whole
// atlas pictures, for the renderer's walks and identities.
#pragma once

#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "gfx/image_vars.h"
#include "gfx/sprite_bundle.h"

class StandInBundles {
 public:
  // An entry of the bundle (made on first use) with frames of the size.
  OriginalSpriteEntry* Add(size_t bundle, const std::string& path, uint32_t frames, uint32_t width = 8,
                           uint32_t height = 8) {
    while (bundles_.size() <= bundle) bundles_.emplace_back();
    Bundle& b = bundles_[bundle];
    if (b.entries.size() == kEntriesPerBundle) return nullptr;
    b.entries.emplace_back();
    OriginalSpriteEntry& entry = b.entries.back();
    entry = {};
    strncpy(reinterpret_cast<char*>(entry.path), path.c_str(), sizeof entry.path - 1);
    frames_.emplace_back(frames);
    for (uint32_t f = 0; f < frames; ++f) {
      frames_.back()[f] = {};
      frames_.back()[f].stream = &streams_[(frames_.size() * 64 + f) % kStreams];
      frames_.back()[f].width = width;
      frames_.back()[f].height = height;
    }
    entry.frames = frames > 0 ? frames_.back().data() : nullptr;
    entry.frameCount = frames;
    Link();
    return &entry;
  }

  OriginalSpriteFrame* Frame(OriginalSpriteEntry* entry, uint32_t index) {
    return &static_cast<OriginalSpriteFrame*>(entry->frames)[index];
  }

 private:
  // Room for every entry a test adds, so entry pointers stay put.
  struct Bundle {
    Bundle() { entries.reserve(kEntriesPerBundle); }
    SpriteBundle ring{};
    std::vector<OriginalSpriteEntry> entries;
  };
  static constexpr size_t kEntriesPerBundle = 64;
  static constexpr size_t kStreams = 4096;

  void Link() {
    for (size_t i = 0; i < bundles_.size(); ++i) {
      Bundle& b = bundles_[i];
      b.ring.entries = b.entries.data();
      b.ring.entryCount = static_cast<uint32_t>(b.entries.size());
      b.ring.next = &bundles_[(i + 1) % bundles_.size()].ring;
      b.ring.prev = &bundles_[(i + bundles_.size() - 1) % bundles_.size()].ring;
    }
    g_spriteBundleHead = &bundles_.front().ring;
    g_spriteBundleCount = static_cast<int32_t>(bundles_.size());
  }

  std::deque<Bundle> bundles_;
  std::deque<std::vector<OriginalSpriteFrame>> frames_;
  uint8_t streams_[kStreams]{};
};
