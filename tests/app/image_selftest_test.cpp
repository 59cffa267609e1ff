#include "runtime/image_selftest.h"

#include <cstdlib>
#include <string>

#include "app/image_tables.h"
#include "runtime/file_tree_fixture.h"
#include "runtime/image.h"

namespace {

class SelfTest : public FileTree {
 protected:
  void SetUp() override {
    FileTree::SetUp();
    char message[256];
    GlobalsImageReset();
    ASSERT_TRUE(GlobalsImageInitialize(message, sizeof message)) << message;
  }
  void TearDown() override {
    unsetenv("SALTMARROW_IMAGE_SELFTEST");
    FileTree::TearDown();
  }
};

}  // namespace

TEST_F(SelfTest, RunsOnlyWhenAsked) {
  for (const char* value : {"", "0", "10000000"}) {
    setenv("SALTMARROW_IMAGE_SELFTEST", value, 1);
    RunImageTranslationSelfTest();
  }
  EXPECT_TRUE(LogLines().empty());
}

TEST_F(SelfTest, EverySaveRangeAndDataChunkRoundTrips) {
  setenv("SALTMARROW_IMAGE_SELFTEST", "1", 1);
  RunImageTranslationSelfTest();
  std::vector<std::string> lines = LogLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(),
            "image-selftest: SALTMARROW_IMAGE_SELFTEST=1; 15 save range(s) then the whole data image "
            "0x004ff000..0x00715f84 in 0x4000 chunks, natural layout");
  for (uint32_t i = 0; i < kSaveRangeCount; ++i)
    EXPECT_EQ(CountLogLines(std::string("image-selftest: ") + kSaveRanges[i].name), 1) << kSaveRanges[i].name;
  EXPECT_EQ(CountLogLines(" OK ("), static_cast<int>(kSaveRangeCount));
  EXPECT_EQ(lines.back(),
            "image-selftest: 15 of 15 save range(s) OK, 134 of 134 data-image chunk(s) OK, 0 straddled pointer "
            "slot(s); the translation round-trips");
}

TEST_F(SelfTest, ARangeInsideAPointerSlotIsReported) {
  const OriginalLayoutRow* slot = nullptr;
  for (uint32_t i = 0; i < kOriginalLayoutMapCount && slot == nullptr; ++i)
    if (kOriginalLayoutMap[i].kind == 1) slot = &kOriginalLayoutMap[i];
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(RangeStraddleComplaints("probe", slot->imageAddress + 1, 2), 2u);
  EXPECT_EQ(RangeStraddleComplaints("probe", slot->imageAddress, 4), 0u);
  EXPECT_EQ(CountLogLines("NOT DWORD ALIGNED (start%4=1, bytes%4=2)"), 1);
  EXPECT_EQ(CountLogLines("STRADDLES the pointer slot"), 1);
}
