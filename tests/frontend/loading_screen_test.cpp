// The loading screen: the picture by the view being entered (the land
// battle range strictly below 81,920 units, in port, beach sites), the
// location, wind and flag lines, the box of at least 400 pixels, the box
// composed onto a picture, and what a call does with the quit flag set, a
// missing picture and a spacing file too short for its font.
#include "frontend/loading_screen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "entity/draw_queue.h"
#include "entity/entity.h"
#include "fixtures/bmp_writer.h"
#include "fixtures/glyph_font_writer.h"
#include "fixtures/glyph_spacing_writer.h"
#include "fixtures/process_runner.h"
#include "fixtures/sprite_bundle_writer.h"
#include "gfx/presentation_flags.h"
#include "gfx/text.h"
#include "runtime/arena.h"
#include "runtime/log.h"
#include "runtime/file_fault.h"
#include "shell/shell_fixture.h"
#include "ships/ship.h"
#include "world/image_vars.h"
#include "world/town_records.h"

namespace {

const std::string kBullet = "\x95";
constexpr int32_t kMile = kWorldUnitsPerMile;

class LoadingScreen : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ResetWorld();
    ship_ = CreateOriginalShip(0, kAllegiancePlayer);
    ASSERT_NE(ship_, nullptr);
    SetOriginalPrimaryShip(ship_);
  }
  void TearDown() override {
    ResetWorld();
    ShellTest::TearDown();
  }
  static void ResetWorld() {
    g_entityBlockAllocator = OriginalMalloc;
    ReleaseAllOriginalEntities();
    memset(g_townRecords, 0, sizeof g_townRecords);
    memset(&og_block_g_primaryShip, 0, sizeof og_block_g_primaryShip);
  }
  void Place(int32_t x, int32_t y, bool inPort) {
    ship_->header.x = static_cast<uint32_t>(x);
    ship_->header.y = static_cast<uint32_t>(y);
    if (inPort)
      ship_->header.flags |= kShipInPort;
    else
      ship_->header.flags &= ~kShipInPort;
  }
  static void Town(uint32_t town, int32_t x, int32_t y, uint8_t nation, uint16_t population = 100) {
    g_townRecords[town].worldX = x;
    g_townRecords[town].worldY = y;
    g_townRecords[town].nation = nation;
    g_townRecords[town].population = population;
  }
  static std::string Location() {
    char line[kLoadingLineSize];
    FormatOriginalLoadingLocation(line);
    return line;
  }
  static std::string Lines(uint32_t picture) {
    char text[4 * kLoadingLineSize];
    ComposeOriginalLoadingText(picture, text, sizeof text);
    return text;
  }
  // The loading fonts, the spacing table and the default picture in the
  // working directory.
  void PutLoadingFiles(bool picture) {
    SpbBundle fonts;
    fonts.entries = {GlyphFontEntry(small_, "small"), GlyphFontEntry(big_, "big")};
    ASSERT_EQ(mkdir("gfx", 0777) | mkdir("gfx/ld", 0777), 0);
    Put("gfx/ld/fonts.spb", WriteSpriteBundle(fonts));
    Put("gfx/ld/small.spa", WriteGlyphRowSpacing(small_));
    if (!picture) return;
    BmpSpec bmp;
    bmp.width = 8, bmp.height = 4;
    bmp.colours = {0x102030, 0x405060};
    bmp.pixels.assign(32, 1);
    Put("gfx/ld/def.bmp", WriteBmp(bmp));
  }
  OriginalShip* ship_ = nullptr;
  GlyphFontShape small_{120, 7};
  GlyphFontShape big_{96, 12};
};

struct PictureCase {
  uint32_t picture;
  LoadingView view;
  int32_t townDistance;  // of town 0 from the flagship, along x
  bool inPort;
  int16_t currentTown;
};

}  // namespace

TEST_F(LoadingScreen, ThePictureFollowsTheViewBeingEntered) {
  const PictureCase cases[] = {
      {0, LoadingView::kOther, kMile * 50, false, 3},     {1, LoadingView::kCaribbeanMap, kMile * 50, false, 3},
      {2, LoadingView::kFrontPort, kMile * 50, true, 84}, {7, LoadingView::kFrontPort, kMile * 50, true, 85},
      {3, LoadingView::kSailing, kMile * 50, false, 3},   {4, LoadingView::kBattle, 81919, false, 3},
      {5, LoadingView::kBattle, 81920, false, 3},         {4, LoadingView::kBattle, kMile * 50, true, 3},
      {6, LoadingView::kVictory, kMile * 50, false, 3},
  };
  for (const PictureCase& c : cases) {
    Town(0, 1000000 + c.townDistance, 2000000, 0);
    Place(1000000, 2000000, c.inPort);
    og_alias_g_currentTownIndex = c.currentTown;
    EXPECT_EQ(ChooseOriginalLoadingPicture(c.view), c.picture)
        << "view " << static_cast<int>(c.view) << " distance " << c.townDistance << " town " << c.currentTown;
  }
  EXPECT_EQ(OriginalLoadingViewOf(nullptr), LoadingView::kOther);
}

TEST_F(LoadingScreen, TheLocationLineTellsWhereTheFleetLies) {
  struct Case {
    const char* name;
    int32_t dx, dy;
    bool inPort;
    int16_t town;
    uint8_t nation;
    std::string want;  // %s: the name of town 2
  };
  std::string town = g_townNames[2];
  const Case cases[] = {
      {"beach", 0, 0, true, 85, 0, kBullet + " Anchored near a beach."},
      {"docked English", 0, 0, true, 2, 0, kBullet + " Docked in the English port of " + town + "."},
      {"docked Pirate", 0, 0, true, 2, 6, kBullet + " Docked in the Pirate port of " + town + "."},
      {"docked Local", 0, 0, true, 2, 7, kBullet + " Docked in the port of " + town + "."},
      {"9 miles", 0, -(9 * kMile + kMile / 2), false, 0, 3, kBullet + " Near the Dutch port of " + town + "."},
      {"near Local", 5 * kMile, 0, false, 0, 7, kBullet + " Near the port of " + town + "."},
      {"10 miles north", 0, -10 * kMile, false, 0, 3, kBullet + " 10 miles North of " + town + "."},
      {"12 miles east", 12 * kMile, 0, false, 0, 3, kBullet + " 12 miles East of " + town + "."},
      {"south west", -30 * kMile, 30 * kMile, false, 0, 3, kBullet + " 42 miles South West of " + town + "."},
      {"west", -11 * kMile, 0, false, 0, 3, kBullet + " 11 miles West of " + town + "."},
  };
  for (const Case& c : cases) {
    Town(2, 40000000, 30000000, c.nation);
    Place(40000000 + c.dx, 30000000 + c.dy, c.inPort);
    og_alias_g_currentTownIndex = c.town;
    EXPECT_EQ(Location(), c.want) << c.name;
  }
  // No populated town to name: the line leaves the town out.
  Town(2, 40000000, 30000000, 3, 0);
  Place(0, 0, false);
  EXPECT_EQ(Location(), kBullet + " At sea.");
}

TEST_F(LoadingScreen, WindAndFlagLinesAndTheLinesOfEachPicture) {
  struct Case {
    uint8_t strength, direction;
    const char* want;
  };
  const Case winds[] = {{0, 128, "Northerly Calm"},         {16, 0, "Southerly Light Air"},
                        {95, 192, "Easterly Fresh Breeze"}, {175, 64, "Westerly Storm"},
                        {176, 160, "North easterly Storm"}, {255, 32, "South westerly Storm"}};
  og_alias_g_currentNationality = 7;
  Town(0, 0, 0, 0);
  Place(0, 0, true);
  og_alias_g_currentTownIndex = 0;
  for (const Case& c : winds) {
    ship_->windStrength = c.strength;
    ship_->windDirection = c.direction;
    std::string lines = Lines(3);
    EXPECT_NE(lines.find("\n" + kBullet + " " + c.want + ".\n"), std::string::npos) << lines;
  }
  EXPECT_NE(Lines(3).find(kBullet + " You're not flying any national flag."), std::string::npos);
  og_alias_g_currentNationality = 2;
  EXPECT_NE(Lines(3).find(kBullet + " You're flying the Spanish flag."), std::string::npos);
  for (uint32_t picture = 0; picture < kLoadingPictureCount; ++picture) {
    std::string lines = Lines(picture);
    size_t count = 1;
    for (char c : lines) count += c == '\n';
    uint32_t want = picture == 0 ? 1 : picture == 3 ? 4 : (picture == 4 || picture == 5) ? 3 : 2;
    EXPECT_EQ(count, want) << picture << ": " << lines;
    EXPECT_EQ(lines.rfind(kBullet + " ", 0), 0u) << "the date line first";
    EXPECT_NE(lines.back(), '\n');
  }
}

TEST_F(LoadingScreen, TheBoxIsAtLeast400WideAndCentredAboveTheFoot) {
  LoadingBox box = OriginalLoadingBoxFor(37, 28);
  EXPECT_EQ(box.left, 190);
  EXPECT_EQ(box.right, 610);
  EXPECT_EQ(box.top, 536);
  EXPECT_EQ(box.bottom, 580);
  box = OriginalLoadingBoxFor(600, 42);
  EXPECT_EQ(box.left, 90);
  EXPECT_EQ(box.right, 710);
  EXPECT_EQ(box.top, 522);
}

TEST_F(LoadingScreen, TheBoxIsComposedTranslucentlyWithItsTextOntoThePicture) {
  PutLoadingFiles(false);
  SpriteBundle* fonts = LoadSpriteBundle("gfx/ld/fonts.spb", 1);
  ASSERT_NE(fonts, nullptr);
  uint8_t* spacing = LoadOriginalGlyphSpacingFile("gfx/ld/small.spa", &fonts->entries[0]);
  ASSERT_NE(spacing, nullptr);
  ShimSurface* surface = Offscreen(800, 600);
  ASSERT_NE(surface, nullptr);
  memset(surface->pixels, 30, static_cast<size_t>(surface->pitch) * 600);
  // Colour 0 over 30 gives 31: the box's inside shows the blend.
  uint8_t table[65536];
  for (int i = 0; i < 65536; ++i) table[i] = static_cast<uint8_t>(i % 256 + 1);
  uint8_t* saved = g_transparencyRemapTable;
  g_transparencyRemapTable = table;
  Place(0, 0, false);
  ComposeOriginalLoadingBox(surface, 1, (kBullet + " Morning of January 1, 1650\n" + kBullet + " At sea.").c_str(),
                            &fonts->entries[0], spacing, &fonts->entries[1], nullptr);
  g_transparencyRemapTable = saved;
  auto at = [&](int x, int y) { return surface->pixels[y * surface->pitch + x]; };
  int32_t top = 564 - 2 * GlyphLineHeight(&fonts->entries[0]);
  EXPECT_EQ(at(189, 570), 30) << "left of the box";
  EXPECT_EQ(at(611, 570), 30) << "right of the box";
  EXPECT_EQ(at(600, 575), 31) << "the translucent fill";
  EXPECT_EQ(at(400, top + 1), 30) << "the frame's edge is not filled";
  EXPECT_EQ(at(400, 578), 30) << "below the fill";
  int text = 0, loading = 0;
  for (int y = top + 6; y < 580; ++y)
    for (int x = 200; x < 600; ++x) text += at(x, y) >= 100;
  for (int y = 20; y < 40; ++y)
    for (int x = 340; x < 460; ++x) loading += at(x, y) >= 100;
  EXPECT_GT(text, 50) << "the wrapped lines";
  EXPECT_GT(loading, 20) << "\"Loading...\" near the top";
  surface->table->Release(surface);
  OriginalFree(spacing);
  ReleaseSpriteBundleHandle(&fonts);
}

TEST_F(LoadingScreen, QuitMissingPictureAndShortSpacing) {
  PutLoadingFiles(false);
  // A quitting game writes the big spacing and draws nothing.
  g_presentationFlags = kPresentationQuitting;
  og_ext_g_interactiveDrawQueue.count = 3;
  DrawOriginalLoadingScreen();
  EXPECT_EQ(g_presentationFlags, kPresentationQuitting);
  EXPECT_EQ(og_ext_g_interactiveDrawQueue.count, 3u);
  EXPECT_EQ(ReadTextFile("gfx/ld/big.spa").size(), static_cast<size_t>(big_.frames) * big_.height * 2);
  // Without its picture: no fade, but the queues are emptied.
  g_presentationFlags = 0;
  DrawOriginalLoadingScreen();
  EXPECT_EQ(g_presentationFlags & kPresentationFading, 0u);
  EXPECT_NE(g_presentationFlags & kPresentationLoadingScreen, 0u);
  EXPECT_EQ(og_ext_g_interactiveDrawQueue.count, 0u);
  // Without fonts nothing happens at all.
  remove("gfx/ld/fonts.spb");
  og_ext_g_interactiveDrawQueue.count = 2;
  g_presentationFlags = 0;
  DrawOriginalLoadingScreen();
  EXPECT_EQ(g_presentationFlags, 0u);
  EXPECT_EQ(og_ext_g_interactiveDrawQueue.count, 2u);
  og_ext_g_interactiveDrawQueue.count = 0;

  SpbBundle fonts;
  fonts.entries = {GlyphFontEntry(small_, "small")};
  Put("small.spb", WriteSpriteBundle(fonts));
  SpriteBundle* bundle = LoadSpriteBundle("small.spb", 1);
  ASSERT_NE(bundle, nullptr);
  std::vector<uint8_t> spacing = WriteGlyphRowSpacing(small_);
  spacing.pop_back();
  Put("short.spa", spacing);
  char savedLog[kLogPathSize];
  std::strcpy(savedLog, g_logPath);
  const char* log = "spacing.log";
  std::strcpy(g_logPath, log);
  ForgetFileFaultsForTest();
  EXPECT_EQ(LoadOriginalGlyphSpacingFile("short.spa", &bundle->entries[0]), nullptr);
  EXPECT_EQ(LoadOriginalGlyphSpacingFile("short.spa", &bundle->entries[0]), nullptr);
  EXPECT_EQ(LoadOriginalGlyphSpacingFile("missing.spa", &bundle->entries[0]), nullptr);
  std::strcpy(g_logPath, savedLog);
  int shortLines = 0, missingLines = 0;
  for (const std::string& line : ReadLines(log)) {
    shortLines += line.find("glyph spacing: short.spa refused: ") != std::string::npos;
    missingLines += line.find("missing.spa") != std::string::npos;
  }
  EXPECT_EQ(shortLines, 1);
  EXPECT_EQ(missingLines, 0);
  ReleaseSpriteBundleHandle(&bundle);
}
