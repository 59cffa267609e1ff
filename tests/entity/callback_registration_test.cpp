// The callback table filled by its owners: a slot registered once holds its
// callback, a second registration and a slot outside 0-109 are refused, and
// the start-up check names every slot left out or refused.
#include <gtest/gtest.h>

#include "entity/callback_table.h"
#include "platform/test_log.h"
#include "runtime/records.h"

namespace {

int UpdateA(OriginalEntity*) { return 1; }
int UpdateB(OriginalEntity*) { return 2; }

class CallbackRegistration : public ::testing::Test {
 protected:
  void SetUp() override { ResetOriginalEntityCallbackTable(); }
  void TearDown() override { ResetOriginalEntityCallbackTable(); }
  // Every numbered slot but the skipped one, reserved.
  static void ReserveAllBut(int32_t skipped) {
    for (int32_t slot = 0; slot < kEntityCallbackSlotsNumbered; ++slot)
      if (slot != skipped) ReserveOriginalEntityCallback(slot);
  }
};

TEST_F(CallbackRegistration, AWholeTableHoldsEachCallbackAtItsSlot) {
  ReserveAllBut(kSlotUpdateOriginalShipVisualState);
  EXPECT_EQ(RegisterOriginalEntityCallback(kSlotUpdateOriginalShipVisualState, UpdateA), 1);
  TestLog log;
  EXPECT_EQ(CheckOriginalEntityCallbackTable(), 1);
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(OriginalEntityCallbackAtSlot(5), reinterpret_cast<void*>(UpdateA));
  EXPECT_EQ(QueryOriginalActionCallbackTableIndex(reinterpret_cast<void*>(UpdateA)), 5);
  EXPECT_EQ(OriginalEntityCallbackAtSlot(6), nullptr) << "reserved: empty";
  EXPECT_STREQ(OriginalEntityCallbackSlotName(5), "UpdateOriginalShipVisualState");
  EXPECT_STREQ(OriginalEntityCallbackSlotName(112), "none");
}

TEST_F(CallbackRegistration, MissingTwiceAndOutsideSlotsFailTheCheckByName) {
  struct Case {
    const char* line;  // the check's line
    void (*registrations)();
  } cases[] = {
      {"entity: callback slot 36 (UpdateOriginalBuilding) was registered by no room",
       [] { ReserveAllBut(kSlotUpdateOriginalBuilding); }},
      {"entity: callback slot 5 (UpdateOriginalShipVisualState) was registered more than once",
       [] {
         ReserveAllBut(kSlotUpdateOriginalShipVisualState);
         RegisterOriginalEntityCallback(kSlotUpdateOriginalShipVisualState, UpdateA);
         RegisterOriginalEntityCallback(kSlotUpdateOriginalShipVisualState, UpdateB);
       }},
      {"entity: callback slot 110 is not one a saved game numbers; the registration is refused",
       [] {
         ReserveAllBut(-1);
         RegisterOriginalEntityCallback(kSlotEmpty110, UpdateA);
       }},
  };
  for (const Case& c : cases) {
    ResetOriginalEntityCallbackTable();
    TestLog log;
    c.registrations();
    EXPECT_EQ(CheckOriginalEntityCallbackTable(), 0) << c.line;
    EXPECT_TRUE(log.Has(c.line)) << c.line;
  }
  // The second registration changed nothing.
  ResetOriginalEntityCallbackTable();
  RegisterOriginalEntityCallback(kSlotUpdateOriginalShipVisualState, UpdateA);
  EXPECT_EQ(RegisterOriginalEntityCallback(kSlotUpdateOriginalShipVisualState, UpdateB), 0);
  EXPECT_EQ(OriginalEntityCallbackAtSlot(5), reinterpret_cast<void*>(UpdateA));
}

}  // namespace
