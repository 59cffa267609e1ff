// The presenter with its frames caught by a sink: when it presents, what it
// composes, and its waits.
#include "platform/presenter.h"

#include <chrono>
#include <thread>

#include "ddraw_fixture.h"
#include "runtime/log.h"

namespace {

class Presenter : public DrawTest {
 protected:
  void TearDown() override {
    PresentSetSource(nullptr, nullptr, 0, 0, 0);
    ReleaseFaces();
    unsetenv("SALTMARROW_SCALER");
    ComposeResetScaler();
    DrawTest::TearDown();
  }
  // A picture of its own as the source, with colour i = (i, 2i, 255 - i).
  void Show(const std::vector<uint8_t>& picture, uint32_t width, uint32_t height, int32_t pitch) {
    picture_ = picture;
    PALETTEENTRY entries[256];
    for (int i = 0; i < 256; ++i)
      entries[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(2 * i), static_cast<uint8_t>(255 - i), 0};
    PresentSetPalette(entries);
    PresentSetSource(nullptr, picture_.data(), width, height, pitch);
  }
  static uint32_t Colour(uint8_t i) {
    return 0xFF000000u | static_cast<uint32_t>(i) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(2 * i)) << 8 |
           static_cast<uint8_t>(255 - i);
  }
  std::vector<uint8_t> picture_;
};

}  // namespace

TEST_F(Presenter, SeveralDirtyMarksGiveOneFrame) {
  PresentSetDisplayMode(nullptr, 800, 600);
  Show({1, 2, 0, 0, 3, 4, 0, 0}, 2, 2, 4);
  PresentMarkDirty();
  PresentMarkDirty();
  EXPECT_EQ(PresenterPass(), 1);
  EXPECT_EQ(PresenterPass(), 0);
  ASSERT_EQ(CaughtFrames().size(), 1u);
  const CaughtFrame& f = CaughtFrames()[0];
  EXPECT_EQ(f.width, 2u);
  EXPECT_EQ(f.height, 2u);
  EXPECT_EQ(f.pixels, (std::vector<uint32_t>{Colour(1), Colour(2), Colour(3), Colour(4)}));
}

// A frame is handed over again only when its pixels, colours or the
// display mode changed since the last one.
TEST_F(Presenter, AnUnchangedFrameIsNotHandedOverAgain) {
  PresentSetDisplayMode(nullptr, 800, 600);
  Show({1, 2, 0, 0, 3, 4, 0, 0}, 2, 2, 4);
  ASSERT_EQ(PresenterPass(), 1);
  struct Step {
    const char* what;
    void (*change)(std::vector<uint8_t>& picture);
    int handed;
  } steps[] = {
      {"nothing changed", [](std::vector<uint8_t>&) {}, 0},
      {"a pixel changed", [](std::vector<uint8_t>& p) { p[5] = 9; }, 1},
      {"a byte of the pitch gap changed", [](std::vector<uint8_t>& p) { p[2] = 7; }, 1},
      {"the same again", [](std::vector<uint8_t>&) {}, 0},
      {"a colour changed",
       [](std::vector<uint8_t>&) {
         PALETTEENTRY entries[256] = {};
         PresentSetPalette(entries);
       },
       1},
      {"the display mode set again", [](std::vector<uint8_t>&) { PresentSetDisplayMode(nullptr, 800, 600); }, 1},
  };
  for (const Step& step : steps) {
    size_t before = CaughtFrames().size();
    uint32_t counted = g_framesPresented;
    step.change(picture_);
    PresentMarkDirty();
    EXPECT_EQ(PresenterPass(), step.handed) << step.what;
    EXPECT_EQ(CaughtFrames().size(), before + step.handed) << step.what;
    if (!step.handed) {
      EXPECT_EQ(g_framesPresented, counted + 1) << "the hang watchdog still sees a frame";
    }
  }
  EXPECT_EQ(CaughtFrames().back().pixels[1], 0xFF000000u) << "composed with the new colours";
}

// The game draws every frame into the back buffer and flips, so the
// presenter's source moves between two blocks of memory on every frame: a
// flip of the picture already shown is neither composed nor handed over,
// one index or one colour changed is, and so is the same picture after the
// scaler, the display mode or a dropped hand-over changed what was shown.
TEST_F(Presenter, AFlipOfTheFrameAlreadyShownIsNotComposedAgain) {
  ASSERT_EQ(Table(draw_)->SetDisplayMode(draw_, 800, 600, 8, 0, 0), 0);
  ShimSurface* primary = Primary();
  ShimSurface* back = primary->attached;
  ShimPalette* palette = Palette(3);
  ASSERT_EQ(primary->table->SetPalette(primary, palette), 0);
  std::vector<uint8_t> picture(static_cast<size_t>(back->pitch) * back->height);
  for (size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<uint8_t>(i * 7 / 800);
  auto flip = [&](void (*change)(std::vector<uint8_t>& p, ShimPalette* palette), std::vector<uint8_t>& p) {
    change(p, palette);
    memcpy(back->pixels, p.data(), p.size());
    ASSERT_EQ(primary->table->Flip(primary, nullptr, 0), 0);
  };
  struct Step {
    const char* what;
    void (*change)(std::vector<uint8_t>& p, ShimPalette* palette);
    int handed;
  } steps[] = {
      {"the first picture", [](std::vector<uint8_t>&, ShimPalette*) {}, 1},
      {"the same picture", [](std::vector<uint8_t>&, ShimPalette*) {}, 0},
      {"the same picture again", [](std::vector<uint8_t>&, ShimPalette*) {}, 0},
      {"one index changed", [](std::vector<uint8_t>& p, ShimPalette*) { p[800 * 599 + 799] ^= 1; }, 1},
      {"the same after the change", [](std::vector<uint8_t>&, ShimPalette*) {}, 0},
      {"one colour changed",
       [](std::vector<uint8_t>&, ShimPalette* palette) {
         PALETTEENTRY entry = {1, 2, 3, 0};
         palette->table->SetEntries(palette, 0, 200, 1, &entry);
       },
       1},
      {"the scaler changed",
       [](std::vector<uint8_t>&, ShimPalette*) {
         setenv("SALTMARROW_SCALER", "scale2x", 1);
         ComposeResetScaler();
       },
       1},
      {"the display mode set again",
       [](std::vector<uint8_t>&, ShimPalette*) { PresentSetDisplayMode(nullptr, 800, 600); }, 1},
      {"the same once more", [](std::vector<uint8_t>&, ShimPalette*) {}, 0},
  };
  for (const Step& step : steps) {
    size_t before = CaughtFrames().size();
    flip(step.change, picture);
    EXPECT_EQ(PresenterPass(), step.handed) << step.what;
    EXPECT_EQ(CaughtFrames().size(), before + step.handed) << step.what;
  }
  ASSERT_EQ(CaughtFrames().size(), 5u);
  std::vector<size_t> differing;
  for (size_t i = 0; i < CaughtFrames()[0].pixels.size(); ++i)
    if (CaughtFrames()[0].pixels[i] != CaughtFrames()[1].pixels[i]) differing.push_back(i);
  EXPECT_EQ(differing, std::vector<size_t>{800 * 599 + 799}) << "the changed index, and only it";
  EXPECT_EQ(CaughtFrames()[3].width, 1600u);
  palette->table->Release(palette);
  primary->table->Release(primary);
}

// Only what follows the first difference is copied again: every change,
// however far into the picture, and however many, reaches the frame.
TEST_F(Presenter, ChangesPastAnEqualStartReachTheFrame) {
  PresentSetDisplayMode(nullptr, 800, 600);
  constexpr uint32_t kSide = 100;  // 10000 bytes: three 4 KB blocks
  Show(std::vector<uint8_t>(kSide * kSide, 1), kSide, kSide, kSide);
  ASSERT_EQ(PresenterPass(), 1);
  struct Step {
    std::vector<uint32_t> at;
  } steps[] = {{{9999}}, {{4095, 4096}}, {{0, 8191, 8192}}, {{5000}}};
  uint8_t value = 2;
  for (const Step& step : steps) {
    for (uint32_t at : step.at) picture_[at] = value;
    PresentMarkDirty();
    ASSERT_EQ(PresenterPass(), 1);
    std::vector<uint32_t> expected(picture_.size());
    for (size_t i = 0; i < picture_.size(); ++i) expected[i] = Colour(picture_[i]);
    EXPECT_EQ(CaughtFrames().back().pixels, expected) << "changed at " << step.at[0];
    ++value;
  }
}

TEST_F(Presenter, BlackFrameWithoutSourceAndNothingWithoutMode) {
  PresentMarkDirty();
  EXPECT_EQ(PresenterPass(), 0);  // no display mode yet
  PresentSetDisplayMode(nullptr, 640, 480);
  EXPECT_EQ(PresenterPass(), 1);
  ASSERT_EQ(CaughtFrames().size(), 1u);
  EXPECT_EQ(CaughtFrames()[0].width, 800u);
  EXPECT_EQ(CaughtFrames()[0].height, 600u);
  EXPECT_EQ(CaughtFrames()[0].pixels, std::vector<uint32_t>(480000, 0));
  PresentRestoreDisplayMode();
  PresentMarkDirty();
  EXPECT_EQ(PresenterPass(), 0);
  PresentSetDisplayMode(nullptr, 800, 600);
  EXPECT_EQ(PresenterPass(), 1);
  EXPECT_EQ(CaughtFrames().size(), 2u);
}

// Pictures are rows of indices; expected output rows of indices too.
TEST_F(Presenter, ScalersOnIndices) {
  struct Case {
    const char* scaler;
    uint32_t width, height;
    std::vector<uint8_t> picture;
    uint32_t top, left, size;  // the block of the output checked
    std::vector<uint8_t> expected;
  } cases[] = {
      {"scale2x", 1, 1, {7}, 0, 0, 2, {7, 7, 7, 7}},
      // P = 5 with U = 1, L = 1, R = 2, D = 3
      {"scale2x", 3, 3, {0, 1, 0, 1, 5, 2, 0, 3, 0}, 2, 2, 2, {1, 5, 5, 5}},
      // upper and lower neighbours equal: four copies
      {"SCALE2X", 3, 3, {0, 1, 0, 1, 5, 2, 0, 1, 0}, 2, 2, 2, {5, 5, 5, 5}},
      {"Scale3X", 3, 3, {1, 1, 2, 1, 5, 2, 3, 3, 2}, 3, 3, 3, {1, 1, 5, 1, 5, 5, 5, 5, 5}},
      {"scale3x", 1, 1, {9}, 0, 0, 3, {9, 9, 9, 9, 9, 9, 9, 9, 9}},
      {"none", 2, 1, {4, 6}, 0, 0, 1, {4}},
      {"scale4x", 2, 1, {4, 6}, 0, 1, 1, {6}},
  };
  for (const Case& c : cases) {
    // A new mode each time: two cases may compose the same picture alike.
    PresentSetDisplayMode(nullptr, 800, 600);
    setenv("SALTMARROW_SCALER", c.scaler, 1);
    ComposeResetScaler();
    CaughtFrames().clear();
    Show(c.picture, c.width, c.height, static_cast<int32_t>(c.width));
    ASSERT_EQ(PresenterPass(), 1) << c.scaler;
    const CaughtFrame& f = CaughtFrames()[0];
    uint32_t factor = f.width / c.width;
    EXPECT_EQ(f.height, c.height * factor) << c.scaler;
    for (uint32_t y = 0; y < c.size; ++y)
      for (uint32_t x = 0; x < c.size; ++x)
        EXPECT_EQ(f.pixels[(c.top + y) * f.width + c.left + x], Colour(c.expected[y * c.size + x]))
            << c.scaler << " at " << x << "," << y;
  }
  EXPECT_EQ(log_.Count("present: index-domain scaler scale2x on: frames are composed at 2x"), 3);
  EXPECT_EQ(log_.Count("present: index-domain scaler scale3x on: frames are composed at 3x"), 2);
  EXPECT_EQ(log_.Count("present: SALTMARROW_SCALER=scale4x is not none, scale2x or scale3x; ignored"), 1);
}

TEST_F(Presenter, Scale2xOfAFullPrimaryDoublesTheFrame) {
  setenv("SALTMARROW_SCALER", "scale2x", 1);
  ComposeResetScaler();
  ASSERT_EQ(Table(draw_)->SetDisplayMode(draw_, 800, 600, 8, 0, 0), 0);
  ShimSurface* primary = Primary();
  EXPECT_EQ(PresenterPass(), 1);
  ASSERT_EQ(CaughtFrames().size(), 1u);
  EXPECT_EQ(CaughtFrames()[0].width, 1600u);
  EXPECT_EQ(CaughtFrames()[0].height, 1200u);
  primary->table->Release(primary);
}

TEST_F(Presenter, WaitsStayWithinTheirBounds) {
  constexpr int64_t kGHz = 1000000000;
  constexpr int64_t kPeriod = kGHz / 60;
  struct Blank {
    int ok;
    int64_t counter, frequency;
    uint32_t ms;
  } blanks[] = {{0, 0, kGHz, 16},   {1, 0, 0, 16},           {1, 0, kGHz, 16},  {1, kPeriod - 1, kGHz, 1},
                {1, kPeriod - 5000000, kGHz, 5}, {1, 3 * kPeriod + kPeriod / 2, kGHz, 9}, {1, 7, 30, 16}};
  for (const Blank& b : blanks) EXPECT_EQ(VerticalBlankSleepMs(b.ok, b.counter, b.frequency), b.ms) << b.counter;
  struct Pass {
    int64_t t0, t1, frequency;
    uint32_t wait;
  } passes[] = {{0, 0, kGHz, 16}, {0, 5000000, kGHz, 11}, {0, 16000000, kGHz, 1}, {0, 90000000, kGHz, 1},
                {0, 5, 0, 16}};
  for (const Pass& p : passes) EXPECT_EQ(PresenterNextWait(p.t0, p.t1, p.frequency), p.wait) << p.t1;
}

TEST_F(Presenter, ThreadPresentsAMarkedFrameAndStops) {
  PresentSetDisplayMode(nullptr, 800, 600);
  Show({8, 0, 0, 0}, 1, 1, 4);
  PresentStart(reinterpret_cast<HWND>(0x10));
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (CaughtFrameCount() == 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  PresentStop();
  ASSERT_EQ(CaughtFrames().size(), 1u);
  EXPECT_EQ(CaughtFrames()[0].pixels[0], Colour(8));
  PresentState state{};
  PresentReadState(&state);
  EXPECT_EQ(state.running, 0);
  EXPECT_EQ(state.modeSet, 0);
}
