// Sprite bundles from files the bundle writer makes: both versions, the
// in-place widening of RLE blobs, atlas surfaces, on-demand loading, the
// ring, restore, descriptor tables and the files that must be refused.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>

#include "fixtures/sprite_bundle_writer.h"
#include "gfx_fixture.h"
#include "runtime/arena.h"

namespace {

SpbEntry RleEntry(const std::string& name, std::vector<size_t> streamSizes) {
  SpbEntry entry;
  entry.name = name;
  entry.rle = true;
  for (size_t size : streamSizes) {
    entry.frames.push_back({0, 0, 4, 2});
    // An empty picture (the end code) followed by filler up to the size.
    std::vector<uint8_t> stream(size, static_cast<uint8_t>(size));
    stream[0] = 0;
    entry.streams.push_back(stream);
  }
  return entry;
}

SpbEntry AtlasEntry(const std::string& name, uint32_t frames) {
  SpbEntry entry;
  entry.name = name;
  entry.atlasRowBytes = 6;
  entry.atlasRows = 3;
  for (uint32_t i = 0; i < 18; ++i) entry.atlas.push_back(static_cast<uint8_t>(i * 10));
  for (uint32_t i = 0; i < frames; ++i) entry.frames.push_back({static_cast<int32_t>(3 * i), 1, 3, 2});
  return entry;
}

bool Unloaded(const OriginalSpriteEntry& entry) {
  return (entry.flags & kSpriteEntryUnloaded) && entry.frames == nullptr && entry.atlasSurface == nullptr;
}

const char* PathOf(const OriginalSpriteEntry& entry) { return reinterpret_cast<const char*>(entry.path); }

auto* Frames(const OriginalSpriteEntry& entry) { return static_cast<OriginalSpriteFrame*>(entry.frames); }

class Bundles : public GfxTest {};

}  // namespace

TEST_F(Bundles, RleBlobIsWidenedInPlace) {
  SpbBundle bundle;
  bundle.entries.push_back(RleEntry("ship", {100, 100, 116}));  // 84 + 316 = 400 bytes
  Put("ships.spb", WriteSpriteBundle(bundle));
  SpriteBundle* loaded = LoadSpriteBundle("ships.spb", 1);
  ASSERT_NE(loaded, nullptr);
  ASSERT_EQ(loaded->entryCount, 1u);
  const OriginalSpriteEntry& entry = loaded->entries[0];
  EXPECT_EQ(entry.blobSize, 400u);
  EXPECT_FALSE(entry.flags & kSpriteEntryUnloaded);
  EXPECT_STREQ(PathOf(entry), "ships.spb");
  OriginalSpriteFrame* frames = Frames(entry);
  ASSERT_NE(frames, nullptr);
  EXPECT_EQ(OriginalAllocationSize(frames), 436u);
  const uint32_t stored[3] = {84, 184, 284};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(frames[i].stream, reinterpret_cast<uint8_t*>(frames) + 36 + stored[i]) << i;
    EXPECT_EQ(frames[i].width, 4u);
    EXPECT_EQ(frames[i].ownerEntry, nullptr);
  }
  EXPECT_EQ(*static_cast<uint8_t*>(frames[2].stream), 0);
  EXPECT_EQ(static_cast<uint8_t*>(frames[2].stream)[115], 116);
}

TEST_F(Bundles, AtlasSurfacesAndTheirColourKeys) {
  SpbBundle bundle;
  bundle.entries.push_back(AtlasEntry("tiles", 2));
  bundle.entries.push_back(AtlasEntry("blank", 0));
  Put("tiles.spb", WriteSpriteBundle(bundle));
  SpriteBundle* loaded = LoadSpriteBundle("tiles.spb", 1);
  ASSERT_NE(loaded, nullptr);
  const OriginalSpriteEntry& tiles = loaded->entries[0];
  auto* surface = static_cast<ShimSurface*>(tiles.atlasSurface);
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(surface->width, 6);
  EXPECT_EQ(Row(surface, 2)[5], 170);
  EXPECT_EQ(surface->colorKeyLow, 255u);
  EXPECT_EQ(surface->colorKeyHigh, 255u);
  EXPECT_EQ(Frames(tiles)[1].ownerEntry, &tiles);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(Frames(tiles)[1].stream), 3u);
  auto* blank = static_cast<ShimSurface*>(loaded->entries[1].atlasSurface);
  ASSERT_NE(blank, nullptr);
  EXPECT_EQ(blank->colorKeySet, 1);
  EXPECT_EQ(blank->colorKeyLow, 0u);

  // Restore leaves a surface that was not lost alone.
  Row(surface, 0)[0] = 99;
  EXPECT_FALSE(RestoreOriginalSpriteEntrySurface(&loaded->entries[0]));
  EXPECT_EQ(Row(surface, 0)[0], 99);
  EXPECT_FALSE(RestoreOriginalSpriteEntrySurface(nullptr));

  ReleaseSpriteBundleEntries(loaded);
  EXPECT_TRUE(Unloaded(loaded->entries[0]));
  EXPECT_TRUE(LoadSpriteBundleEntries(loaded));
  EXPECT_EQ(Row(static_cast<ShimSurface*>(loaded->entries[0].atlasSurface), 0)[0], 0);
}

TEST_F(Bundles, OwnFileEntriesLoadOnDemand) {
  mkdir("data", 0755);
  SpbBundle bundle;
  bundle.inOneFile = false;
  bundle.entries.push_back(RleEntry(".e0", {10}));     // replaces the extension
  bundle.entries.push_back(AtlasEntry("_atlas", 1));   // glued to the name
  bundle.entries.push_back(RleEntry(".gone", {10}));   // its file is missing
  std::map<std::string, std::vector<uint8_t>> files;
  Put("data/ui.spb", WriteSpriteBundle(bundle, &files));
  files.erase(".gone");
  Put("data/ui.e0", files[".e0"]);
  Put("data/ui_atlas", files["_atlas"]);
  SpriteBundle* loaded = LoadSpriteBundle("Data/UI.spb", 0);
  ASSERT_NE(loaded, nullptr);
  EXPECT_STREQ(PathOf(loaded->entries[0]), "Data/UI.e0");
  EXPECT_STREQ(PathOf(loaded->entries[1]), "Data/UI_atlas");
  for (uint32_t i = 0; i < 3; ++i) EXPECT_TRUE(Unloaded(loaded->entries[i])) << i;

  EXPECT_TRUE(LoadExternalSpriteEntry(&loaded->entries[0]));
  OriginalSpriteFrame* frames = Frames(loaded->entries[0]);
  EXPECT_EQ(frames[0].stream, reinterpret_cast<uint8_t*>(frames) + 12 + 28);
  unlink("data/ui.e0");
  EXPECT_TRUE(LoadExternalSpriteEntry(&loaded->entries[0]));  // already loaded: nothing read
  EXPECT_EQ(Frames(loaded->entries[0]), frames);

  EXPECT_FALSE(LoadSpriteBundleEntries(loaded));  // ".gone" fails, the rest loads
  EXPECT_NE(loaded->entries[1].atlasSurface, nullptr);
  EXPECT_TRUE(Unloaded(loaded->entries[2]));
}

TEST_F(Bundles, RingOrderAndDescriptorTables) {
  SpbBundle bundle;
  bundle.entries.push_back(AtlasEntry("a", 1));
  Put("one.spb", WriteSpriteBundle(bundle));
  SpriteBundle* first = LoadSpriteBundle("one.spb", 0);
  SpriteBundle* second = LoadSpriteBundle("one.spb", 0);
  SpriteBundle* third = LoadSpriteBundle("one.spb", 0);
  EXPECT_EQ(LoadSpriteBundle("missing.spb", 0), nullptr);
  ASSERT_EQ(g_spriteBundleCount, 3);
  EXPECT_EQ(g_spriteBundleHead, first);
  EXPECT_EQ(first->prev, third);
  EXPECT_EQ(third->next, first);
  ReleaseSpriteBundle(first);
  EXPECT_EQ(g_spriteBundleHead, second);
  EXPECT_EQ(second->prev, third);
  ReleaseSpriteBundleHandle(&second);
  EXPECT_EQ(second, nullptr);
  ReleaseSpriteBundle(third);
  EXPECT_EQ(g_spriteBundleHead, nullptr);
  EXPECT_EQ(g_spriteBundleCount, 0);

  SpriteBundle* slots[3] = {};
  OriginalSpriteDescriptor table[4] = {{"one.spb", &slots[0]}, {"missing.spb", &slots[1]}, {"ONE.SPB", &slots[2]},
                                       {"", nullptr}};
  EXPECT_EQ(LoadOriginalSpriteDescriptorList(table, 1), 2);
  EXPECT_NE(slots[2]->entries[0].atlasSurface, nullptr);
  EXPECT_TRUE(RestoreAllOriginalSpriteBundleSurfaces() == 0);  // nothing was lost
  ReleaseOriginalSpriteDescriptorList(table);
  EXPECT_EQ(slots[0], nullptr);
  EXPECT_EQ(slots[2], nullptr);
  EXPECT_EQ(g_spriteBundleCount, 0);
}

// Counts, sizes and offsets from the file are checked: a bad entry stays
// unloaded as a missing file leaves it, and the good entry beside it loads.
TEST_F(Bundles, BadEntriesStayUnloadedAndTheRestLoads) {
  struct Case {
    const char* what;
    SpbEntry entry;
  };
  auto rle = [](auto change) {
    SpbEntry e = RleEntry("bad", {20, 20});
    change(e);
    return e;
  };
  auto atlas = [](auto change) {
    SpbEntry e = AtlasEntry("bad", 2);
    change(e);
    return e;
  };
  Case cases[] = {
      {"blob beyond the file", rle([](SpbEntry& e) { e.blobSizeField = 0x7FFFFFF0; })},
      {"blob shorter than its records", rle([](SpbEntry& e) { e.blobSizeField = 40; })},
      {"offset beyond the file", rle([](SpbEntry& e) { e.fileOffsetField = 0xFFFFFFF0; })},
      {"stream beyond the blob", rle([](SpbEntry& e) { e.streamField = 5000; })},
      {"frame count near 2^32", rle([](SpbEntry& e) { e.frameCountField = 0xFFFFFFFF; })},
      {"atlas frames near 2^32", atlas([](SpbEntry& e) { e.frameCountField = 0x10000000; })},
      {"atlas rows beyond the file", atlas([](SpbEntry& e) { e.atlasRows = 0x40000; })},
      {"atlas offset beyond the file", atlas([](SpbEntry& e) { e.fileOffsetField = 0x7FFFFFFF; })},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    SpbBundle bundle;
    bundle.entries.push_back(c.entry);
    bundle.entries.push_back(AtlasEntry("good", 1));
    Put("mixed.spb", WriteSpriteBundle(bundle));
    SpriteBundle* loaded = LoadSpriteBundle("mixed.spb", 1);
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->entryCount, 2u);
    EXPECT_TRUE(Unloaded(loaded->entries[0]));
    EXPECT_NE(loaded->entries[1].atlasSurface, nullptr);
    EXPECT_FALSE(LoadSpriteBundleEntries(loaded));
    ReleaseSpriteBundle(loaded);
  }
}

TEST_F(Bundles, BadHeadersGiveEmptyBundles) {
  SpbBundle counted;
  counted.entries.push_back(AtlasEntry("a", 1));
  counted.entryCountField = 0x01000000;  // far more records than the file holds
  std::vector<uint8_t> otherMagic = WriteSpriteBundle(SpbBundle{});
  otherMagic[3] = 'X';
  std::vector<uint8_t> files[] = {WriteSpriteBundle(counted), otherMagic, {'S', 'B', '0'}};
  for (const auto& file : files) {
    Put("head.spb", file);
    SpriteBundle* loaded = LoadSpriteBundle("head.spb", 1);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->entryCount, 0u);
    EXPECT_EQ(loaded->entries, nullptr);
    EXPECT_TRUE(LoadSpriteBundleEntries(loaded));
    ReleaseSpriteBundle(loaded);
  }
}

TEST_F(Bundles, StoredNamesAndRunTimeFieldsAreNotTrusted) {
  mkdir("d", 0755);
  SpbBundle bundle;
  bundle.inOneFile = false;
  bundle.entries.push_back(RleEntry(std::string(116, 'n'), {8}));  // no NUL in the field
  bundle.entries.push_back(RleEntry("/../../secret", {8}));
  bundle.entries.push_back(RleEntry(".ok", {8}));
  std::map<std::string, std::vector<uint8_t>> files;
  std::vector<uint8_t> bytes = WriteSpriteBundle(bundle, &files);
  // A file that claims run-time pointers must not have them freed.
  const size_t record2 = 8 + 2 * 152;
  for (size_t at : {record2 + 128, record2 + 132}) bytes[at] = 0x5A;
  // An RLE frame that names an owner would be taken for an atlas frame.
  files[".ok"][24] = 0x77;
  Put("d/b.spb", bytes);
  Put("d/b.ok", files[".ok"]);
  SpriteBundle* loaded = LoadSpriteBundle("d/b.spb", 1);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(PathOf(loaded->entries[0])[0], 0);
  EXPECT_TRUE(Unloaded(loaded->entries[0]));
  EXPECT_EQ(PathOf(loaded->entries[1])[0], 0);
  EXPECT_TRUE(Unloaded(loaded->entries[1]));
  ASSERT_NE(loaded->entries[2].frames, nullptr);
  EXPECT_EQ(loaded->entries[2].atlasSurface, nullptr);
  EXPECT_EQ(Frames(loaded->entries[2])[0].ownerEntry, nullptr);
  std::string longPath(120, 'p');
  OriginalSpriteEntry entry{};
  EXPECT_FALSE(BuildSpriteEntryPath(&entry, longPath.c_str(), "x", 0));
  EXPECT_TRUE(BuildSpriteEntryPath(&entry, std::string(115, 'p').c_str(), "", 0));
}

// A stream that would run past its row or its blob is never drawn: the
// frame is loaded empty and its neighbours keep their pictures.
TEST_F(Bundles, DamagedStreamsLoadAsEmptyFrames) {
  SpbEntry entry;
  entry.name = "damaged";
  entry.rle = true;
  entry.frames = {{0, 0, 4, 2}, {0, 0, 4, 2}, {0, 0, 4, 2}};
  entry.streams = {EncodeRleFrame({{1, 2, 3, 4}, {-1, 5, -1, 6}}),
                   {10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0},  // ten pixels in a row four wide
                   {2, 7, 7}};                               // no end code before the blob ends
  SpbBundle bundle;
  bundle.entries.push_back(entry);
  Put("damaged.spb", WriteSpriteBundle(bundle));
  SpriteBundle* loaded = LoadSpriteBundle("damaged.spb", 1);
  ASSERT_NE(loaded, nullptr);
  OriginalSpriteFrame* frames = Frames(loaded->entries[0]);
  ASSERT_NE(frames, nullptr);
  EXPECT_EQ(frames[0].width, 4u);
  EXPECT_EQ(frames[0].height, 2u);
  for (int i = 1; i < 3; ++i) {
    EXPECT_EQ(frames[i].width, 0u) << i;
    EXPECT_EQ(frames[i].height, 0u) << i;
    EXPECT_EQ(*static_cast<const uint8_t*>(frames[i].stream), 0) << i;
  }
}
