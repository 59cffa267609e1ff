// The game image's save ranges written to a file and read back through the
// descriptor entries, on the generated image tables.
#include <cstring>

#include "app/image_tables.h"
#include "runtime/file_descriptors.h"
#include "runtime/file_entries.h"
#include "runtime/file_image_ranges.h"
#include "runtime/file_tree_fixture.h"
#include "runtime/image.h"

namespace {

class ImageRangeFile : public FileTree {
 protected:
  void SetUp() override {
    FileTree::SetUp();
    Make("data");
  }
};

}  // namespace

TEST_F(ImageRangeFile, RoundTripsThroughAFile) {
  char message[256];
  GlobalsImageReset();
  ASSERT_TRUE(GlobalsImageInitialize(message, sizeof message)) << message;
  const OriginalSaveRange& range = kSaveRanges[1];
  auto* first = static_cast<uint8_t*>(GlobalsImageAddress(range.start + 2));
  ASSERT_NE(first, nullptr);
  uint8_t saved = first[0];
  first[0] = 0x5a;

  int descriptor = OriginalOpen("data/range.bin", kOpenWriteOnly | kOpenCreate | kOpenTruncate | kOpenBinary,
                                kPermissionWrite);
  EXPECT_EQ(OriginalWriteImageRange(descriptor, range.start + 2, 40000), 40000);
  OriginalClose(descriptor);
  EXPECT_EQ(Get("data/range.bin").size(), 40000u);
  EXPECT_EQ(static_cast<uint8_t>(Get("data/range.bin")[0]), 0x5a);

  first[0] = 0;
  descriptor = OriginalOpen("data/range.bin", kOpenBinary);
  EXPECT_EQ(OriginalReadImageRange(descriptor, range.start + 2, 50000), 40000);  // a short file ends the loop
  OriginalClose(descriptor);
  EXPECT_EQ(first[0], 0x5a);
  first[0] = saved;
}
