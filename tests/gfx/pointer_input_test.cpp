#include "pointer_fixture.h"

namespace {

using PointerInputTest = PointerTest;

TEST_F(PointerInputTest, MovesByTwiceTheMotionInsideTheBounds) {
  struct Case {
    int32_t dx, dy, x, y, moved;
  } cases[] = {{3, -2, 106, 96, 1}, {0, 0, 100, 100, 0}, {500, 0, 799, 100, 1}, {-60, -60, 0, 0, 1}};
  for (const Case& c : cases) {
    SetOriginalPointerPosition(100, 100);
    EXPECT_EQ(Poll(c.dx, c.dy), c.moved) << c.dx << "," << c.dy;
    EXPECT_EQ(g_pointerPositionX, c.x);
    EXPECT_EQ(g_pointerPositionY, c.y);
    EXPECT_EQ(g_previousPointerX, 100);
  }
  // Clamped where it started: no move.
  SetOriginalPointerPosition(799, 100);
  EXPECT_EQ(Poll(10, 0), 0);
}

TEST_F(PointerInputTest, ButtonEdgesAndDragMarks) {
  SetOriginalPointerPosition(100, 100);
  Poll(0, 0, true);
  EXPECT_EQ(g_pointerEdges, kPointerEdgeLeftPress);
  EXPECT_EQ(g_leftDragOriginX, 100);
  Poll(0, 0, false);
  EXPECT_EQ(g_pointerEdges, kPointerEdgeLeftRelease);

  // 15 pixels on each axis is still a click; 16 on one axis is a drag.
  Poll(0, 0, true);
  SetOriginalPointerPosition(115, 115);
  Poll(0, 0, true);
  EXPECT_EQ(g_pointerButtons, kPointerLeftHeld);
  Poll(0, 0, false);
  EXPECT_EQ(g_pointerEdges, kPointerEdgeLeftRelease);
  Poll(0, 0, true);
  Poll(8, 0, true);
  EXPECT_EQ(g_pointerButtons, kPointerLeftHeld | kPointerLeftDragged);
  Poll(0, 0, false);
  EXPECT_EQ(g_pointerEdges, kPointerEdgeLeftDragRelease);
  EXPECT_EQ(g_pointerButtons, 0);

  Poll(0, 0, true, true);
  EXPECT_EQ(g_pointerEdges, kPointerEdgeLeftPress | kPointerEdgeRightPress);
  Poll(0, -8, false, false);
  EXPECT_EQ(g_pointerEdges, kPointerEdgeLeftDragRelease | kPointerEdgeRightDragRelease);
}

TEST_F(PointerInputTest, LostDeviceIsAcquiredOnceAndOtherFailuresChangeNothing) {
  SetOriginalPointerPosition(100, 100);
  g_samples.push_back({0, 0, false, false, DIERR_NOTACQUIRED});
  g_samples.push_back({5, 0, true, false, 0});
  EXPECT_EQ(PollOriginalPointerInput(), 1);
  EXPECT_EQ(g_acquires, 1);
  EXPECT_EQ(g_pointerPositionX, 110);

  g_samples.push_back({0, 0, false, false, static_cast<HRESULT>(0x8007001Eu)});
  g_samples.push_back({0, 0, false, false, static_cast<HRESULT>(0x8007001Eu)});
  EXPECT_EQ(PollOriginalPointerInput(), 0);
  EXPECT_EQ(g_acquires, 2);
  EXPECT_EQ(g_pointerButtons, kPointerLeftHeld);

  g_samples.push_back({9, 9, false, false, DIERR_NOTINITIALIZED});
  EXPECT_EQ(PollOriginalPointerInput(), 0);
  EXPECT_EQ(g_acquires, 2);
  EXPECT_EQ(g_pointerPositionX, 110);
  EXPECT_EQ(g_pointerButtons, kPointerLeftHeld);
}

TEST_F(PointerInputTest, BoundsCollapseToTheirMidpoint) {
  SetOriginalPointerBoundsEdges(10, -3, 4, -8);
  RECT r{};
  GetOriginalPointerBounds(&r);
  EXPECT_EQ(r.left, 7);
  EXPECT_EQ(r.right, 7);
  EXPECT_EQ(r.top, -6);  // arithmetic shift of -11
  EXPECT_EQ(r.bottom, -6);
  SetOriginalPointerBounds(nullptr);
  GetOriginalPointerBounds(&r);
  EXPECT_EQ(r.right, 799);
  EXPECT_EQ(r.bottom, 599);
}

TEST_F(PointerInputTest, WorkerObeysThePresentationFlags) {
  g_pointerButtons = kPointerLeftHeld;
  g_presentationFlags = kPresentationInactive;
  EXPECT_EQ(StepOriginalPointerWorker(), 1);
  EXPECT_EQ(g_pointerButtons, 0);
  g_presentationFlags = 0;
  g_samples.push_back({1, 1, true, false, 0});
  EXPECT_EQ(StepOriginalPointerWorker(), 1);
  EXPECT_EQ(g_pointerPositionX, 2);
  EXPECT_EQ(g_pointerButtons, kPointerLeftHeld);
  g_presentationFlags = kPresentationQuitting;
  EXPECT_EQ(StepOriginalPointerWorker(), 0);
  g_presentationFlags = 0;
}

}  // namespace
