#include "hires/shadow_identity.h"

#include <gtest/gtest.h>

#include "hires/shadow_font_spacing.h"
#include "hires/shadow_walks.h"
#include "hires_fixture.h"
#include "sprite_bundle_stand_in.h"

namespace {

using Identities = Hires;

TEST_F(Identities, TheRecentSlotAnswersBeforeAnyScan) {
  TurnOn(2);
  StandInBundles bundles;
  bundles.Add(0, "gfx/other.spb", 2);
  OriginalSpriteEntry* entry = bundles.Add(0, "gfx/su/su.spb", 10, 40, 30);
  ShadowIdentity identity;
  ASSERT_EQ(Identify(bundles.Frame(entry, 3), &identity), 1);
  EXPECT_STREQ(identity.path, "gfx/su/su.spb");
  EXPECT_EQ(identity.entry, 1u);
  EXPECT_EQ(identity.frame, 3u);
  EXPECT_EQ(identity.width, 40u);
  EXPECT_EQ(identity.height, 30u);
  ASSERT_EQ(g_identityCount, 1);
  // A stale copy in an earlier slot is only met by a scan.
  OriginalSpriteEntry released{};
  g_identity[1] = g_identity[0];
  g_identity[0].spriteEntry = &released;
  g_identityCount = 2;
  g_identityRecent = 1;
  ASSERT_EQ(Identify(bundles.Frame(entry, 7), &identity), 1);
  EXPECT_EQ(identity.frame, 7u);
  EXPECT_EQ(g_identityCount, 2);
  EXPECT_EQ(g_identityRecent, 1);
  g_identityRecent = -1;
  EXPECT_EQ(IdentityLookup(bundles.Frame(entry, 7)), nullptr);
  EXPECT_EQ(g_identityCount, 1);
}

TEST_F(Identities, AReloadedBundleNeverYieldsAStaleIdentity) {
  TurnOn(2);
  StandInBundles bundles;
  OriginalSpriteEntry* first = bundles.Add(0, "gfx/a.spb", 4);
  OriginalSpriteFrame* frame = bundles.Frame(first, 1);
  ShadowIdentity identity;
  ASSERT_EQ(Identify(frame, &identity), 1);
  // Released, and its frames now belong to an entry of another bundle.
  OriginalSpriteEntry* again = bundles.Add(1, "gfx/b.spb", 0);
  again->frames = first->frames;
  again->frameCount = first->frameCount;
  first->frames = nullptr;
  first->flags = kSpriteEntryUnloaded;
  ASSERT_EQ(Identify(frame, &identity), 1);
  EXPECT_STREQ(identity.path, "gfx/b.spb");
  EXPECT_EQ(identity.entry, 0u);
  EXPECT_EQ(g_identityCount, 1);
  EXPECT_EQ(g_identity[0].spriteEntry, again);
  // A frame of no loaded entry has no identity and records nothing.
  OriginalSpriteFrame loose{};
  EXPECT_EQ(Identify(&loose, &identity), 0);
  EXPECT_EQ(g_identityCount, 1);
}

TEST_F(Identities, AFullTableKeepsItsFirstHalf) {
  TurnOn(2);
  StandInBundles bundles;
  OriginalSpriteEntry* entry = bundles.Add(0, "gfx/a.spb", 1);
  OriginalSpriteEntry other{};
  for (ShadowIdentityEntry& slot : g_identity) slot = {nullptr, 0, &other, "gfx/x.spb", 0};
  g_identityCount = kShadowIdentitySlots;
  ShadowIdentity identity;
  ASSERT_EQ(Identify(bundles.Frame(entry, 0), &identity), 1);
  EXPECT_EQ(g_identityCount, 513);
  EXPECT_EQ(g_identityRecent, 512);
  EXPECT_EQ(g_identity[512].spriteEntry, entry);
}

TEST_F(Identities, AtlasFramesCarryTheirRectangle) {
  TurnOn(2);
  struct Case {
    uint32_t width, height;
    int32_t left, top, right, bottom;
    bool owned;
  } cases[] = {{32, 16, 10, 0, 41, 15, true}, {0, 0, 10, 0, 5, 15, true}, {0, 0, 10, 0, 41, 15, false}};
  for (const Case& c : cases) {
    StandInBundles bundles;
    OriginalSpriteEntry* entry = bundles.Add(0, "gfx/atlas.spb", 1);
    OriginalSpriteFrame* frame = bundles.Frame(entry, 0);
    frame->stream = reinterpret_cast<void*>(static_cast<intptr_t>(c.left));
    frame->top = static_cast<uint32_t>(c.top);
    frame->right = static_cast<uint32_t>(c.right);
    frame->bottom = static_cast<uint32_t>(c.bottom);
    frame->ownerEntry = c.owned ? entry : nullptr;
    ShadowIdentity identity;
    ASSERT_EQ(IdentifyRaw(frame, &identity), 1);
    EXPECT_EQ(identity.atlasWidth, c.width) << c.left << ".." << c.right;
    EXPECT_EQ(identity.atlasHeight, c.height);
    g_identityCount = 0;
    g_identityRecent = -1;
  }
}

// The game's views and roots as the wiring hands them over.
struct GameState {
  uint32_t view = 0, saved = 0;
  OriginalUiRoot* active = nullptr;
  OriginalUiRoot* main = reinterpret_cast<OriginalUiRoot*>(0x1000);
  OriginalUiRoot* load = reinterpret_cast<OriginalUiRoot*>(0x2000);
  OriginalUiRoot* sidebar = reinterpret_cast<OriginalUiRoot*>(0x3000);
  void Register() {
    SetShadowGameContext({.activeViewId = &view,
                          .savedViewMode = &saved,
                          .activePanelRoot = &active,
                          .startupPanels = {&load, nullptr, nullptr, nullptr},
                          .launchPanels = {&main, nullptr, nullptr},
                          .victoryRoots = {&sidebar}});
  }
};

TEST_F(Identities, FontGlyphsTakeTheGameplayVariantByViewAndRoot) {
  TurnOn(2);
  GameState state;
  state.Register();
  struct Case {
    bool gameplay;
    const char* font;
    uint32_t view, saved;
    OriginalUiRoot* GameState::*root;
    bool spacingNode;
  } cases[] = {
      {true, "gfx/fp/fonts.spb", 0x1, 0, &GameState::main, true},
      {true, "GFX/SS/Fonts.spb", 0x2, 0, &GameState::main, true},
      {false, "gfx/fp/fonts.spb", 0x1, 0, &GameState::main, false},
      {false, "gfx/other.spb", 0x1, 0, &GameState::main, true},
      {true, "gfx/lb/fonts.spb", 0x10, 0x4, &GameState::main, true},
      {false, "gfx/lb/fonts.spb", 0x10, 0x200, &GameState::main, true},
      {false, "gfx/lb/fonts.spb", 0x1, 0x1, &GameState::main, true},
      {true, "gfx/su/fonts.spb", 0x200, 0, &GameState::load, true},
      {false, "gfx/su/fonts.spb", 0x200, 0, &GameState::main, true},
      {true, "gfx/vs/fonts.spb", 0x80, 0, &GameState::sidebar, true},
      {false, "gfx/vs/fonts.spb", 0x80, 0, &GameState::load, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.font) + " in view " + std::to_string(c.view));
    StandInBundles bundles;
    OriginalSpriteEntry* font = bundles.Add(0, c.font, 20);
    ShadowFontSpacing node{};
    node.frames = static_cast<OriginalSpriteFrame*>(font->frames);
    node.fontKind = SharedFontPath(c.font);
    g_gameplayFontSpacing = c.spacingNode ? &node : nullptr;
    state.view = c.view;
    state.saved = c.saved;
    state.active = state.*c.root;
    ShadowIdentity identity;
    ASSERT_EQ(Identify(bundles.Frame(font, 12), &identity), 1);
    EXPECT_EQ(std::string(identity.path), std::string(c.font) + (c.gameplay ? "/gameplay" : ""));
    g_identityCount = 0;
    g_identityRecent = -1;
  }
  // A glyph of a gameplay copy is the copy's node identity at its index.
  OriginalSpriteFrame copy[4] = {};
  copy[2].width = 9;
  ShadowFontSpacing node{};
  node.gameplayFrames = copy;
  node.gameplayEntry.frameCount = 4;
  strcpy(node.identity.path, "gfx/fp/fonts.spb");
  node.identity.entry = 1;
  g_gameplayFontSpacing = &node;
  ShadowIdentity identity;
  ASSERT_EQ(IdentifyRaw(&copy[2], &identity), 1);
  EXPECT_STREQ(identity.path, "gfx/fp/fonts.spb");
  EXPECT_EQ(identity.entry, 1u);
  EXPECT_EQ(identity.frame, 2u);
  EXPECT_EQ(identity.width, 9u);
  SetShadowGameContext({});
}

TEST_F(Identities, TheMenuPlateIsTheLaunchPlateUnderTheMainPanel) {
  TurnOn(2);
  GameState state;
  state.Register();
  StandInBundles bundles;
  int surface, framed;
  OriginalSpriteEntry* plate = bundles.Add(0, "gfx/su/su.spb", 0);
  plate->atlasSurface = &surface;
  plate->atlasRowBytes = 40;
  plate->atlasRows = 30;
  bundles.Add(0, "gfx/su/su.spb", 2)->atlasSurface = &framed;
  struct Case {
    const char* path;
    uint32_t view;
    OriginalUiRoot* GameState::*root;
  } cases[] = {{"gfx/su/su.spb/launch", 0x200, &GameState::main},
               {"gfx/su/su.spb", 0x200, &GameState::load},
               {"gfx/su/su.spb", 0x1, &GameState::main}};
  for (const Case& c : cases) {
    state.view = c.view;
    state.active = state.*c.root;
    ShadowIdentity identity;
    ASSERT_EQ(IdentifyWholeAtlas(&surface, &identity), 1);
    EXPECT_STREQ(identity.path, c.path);
    EXPECT_EQ(identity.width, 40u);
    EXPECT_EQ(identity.height, 30u);
    EXPECT_EQ(identity.frame, 0u);
  }
  ShadowIdentity identity;
  EXPECT_EQ(IdentifyWholeAtlas(&framed, &identity), 0);  // an entry with frames is no plate
  int none;
  EXPECT_EQ(IdentifyWholeAtlas(&none, &identity), 0);
  SetShadowGameContext({});
}

TEST_F(Identities, KeysAreLowerCaseWithSlashesAndBounded) {
  ShadowIdentity identity{};
  strcpy(identity.path, "GFX\\SU\\Su.spb/launch");
  identity.entry = 3;
  identity.frame = 17;
  char key[kShadowKeySize];
  ASSERT_EQ(ShadowIdentityKey(identity, key, sizeof key), 1);
  EXPECT_STREQ(key, "gfx/su/su.spb/launch|3|17");
  EXPECT_EQ(ShadowIdentityKey(identity, key, 10), 0);
}

TEST_F(Identities, AtlasRecordsFollowTheirEntries) {
  TurnOn(2);
  StandInBundles bundles;
  int surface;
  bundles.Add(0, "gfx/a.spb", 1);
  OriginalSpriteEntry* entry = bundles.Add(0, "gfx/b.spb", 1);
  entry->atlasSurface = &surface;
  uint32_t index = 99;
  EXPECT_EQ(AtlasEntryFor(&surface, &index), entry);
  EXPECT_EQ(index, 1u);
  ASSERT_EQ(g_atlasCount, 1);
  // Reloaded under another path: the record is replaced by the walk's.
  strcpy(reinterpret_cast<char*>(entry->path), "gfx/c.spb");
  EXPECT_EQ(AtlasEntryFor(&surface, nullptr), entry);
  ASSERT_EQ(g_atlasCount, 1);
  EXPECT_STREQ(g_atlas[0].path, "gfx/c.spb");
  int none;
  EXPECT_EQ(AtlasEntryFor(&none, &index), nullptr);
  EXPECT_EQ(g_atlasCount, 1);
  // A full table gives up its second half.
  OriginalSpriteEntry other{};
  for (ShadowAtlasRecord& record : g_atlas) record = {&other, &other, 0, {}};
  g_atlasCount = kShadowAtlasSlots;
  EXPECT_EQ(AtlasEntryFor(&surface, nullptr), entry);
  EXPECT_EQ(g_atlasCount, 129);
  EXPECT_EQ(g_atlas[128].surface, &surface);
}

TEST_F(Identities, StreamWalksFindRleFramesAndRememberMisses) {
  TurnOn(2);
  StandInBundles bundles;
  int atlas;
  OriginalSpriteEntry* atlased = bundles.Add(0, "gfx/atlas.spb", 3);
  atlased->atlasSurface = &atlas;
  OriginalSpriteEntry* rle = bundles.Add(0, "gfx/rle.spb", 3);
  bundles.Frame(rle, 0)->ownerEntry = rle;  // an atlas frame never matches by its stream
  const void* stream = bundles.Frame(rle, 2)->stream;
  ShadowStreamSlot& slot = g_streamIdentity[ShadowStreamSlotOf(stream)];
  EXPECT_EQ(StreamWalk(stream, &slot), bundles.Frame(rle, 2));
  EXPECT_EQ(slot.entry, rle);
  EXPECT_EQ(slot.entryIndex, 1u);
  EXPECT_EQ(slot.frameIndex, 2u);
  EXPECT_STREQ(slot.path, "gfx/rle.spb");
  EXPECT_EQ(StreamWalk(bundles.Frame(rle, 0)->stream, &slot), nullptr);
  EXPECT_EQ(StreamWalk(bundles.Frame(atlased, 1)->stream, &slot), nullptr);
  EXPECT_EQ(slot.entry, nullptr);
  EXPECT_EQ(slot.bundleHead, g_spriteBundleHead);
  EXPECT_EQ(slot.bundleCount, 1u);
}

}  // namespace
