/*
 * Checks that a UI element can be pinned over a point of the 3D world as a camera sees it.
 * `PlaceAtWorldPoint` writes the screen point into the element's anchors and hands back a vector
 * whose z is the depth in front of the camera.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/ui/screen_placement.h"
#include "tests/engine/ui/ui_test_scene.h"

using engine::RectTransform;
using ui_test::Element;

namespace {

void ExpectVec(glm::vec2 actual, glm::vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

class ScreenPlacementTest : public ::testing::Test {
 protected:
  engine::Runtime runtime;
  engine::Ref<engine::Canvas> canvas = engine::Canvas::Create("Canvas");
  engine::Ref<engine::Transform> root = canvas->owner().transformRef();
};

TEST_F(ScreenPlacementTest, PlacesAnElementOverAWorldPointThroughACamera) {
  auto cameraObject = engine::GameObject::Create("Camera");
  auto camera = cameraObject->AddComponent<engine::Camera>();
  RectTransform& bar = Element(root, "Bar", {0.0f, 0.0f}, {0.0f, 0.0f}, {120.0f, 20.0f});

  // The point lies straight ahead of a camera left at its defaults, so both anchors move from (0,
  // 0) to the screen's middle, (540, 960).
  glm::vec3 ahead = engine::PlaceAtWorldPoint(bar, *camera, {0.0f, 0.0f, 10.0f});
  EXPECT_NEAR(ahead.z, 10.0f, 1e-4f);
  ExpectVec(bar.anchorMin(), {0.5f, 0.5f});
  ExpectVec(bar.anchorMax(), {0.5f, 0.5f});
  ExpectVec(glm::vec2(bar.position()), {540.0f, 960.0f});

  glm::vec3 behind = engine::PlaceAtWorldPoint(bar, *camera, {0.0f, 0.0f, -10.0f}, {0.0f, 30.0f, 0.0f});
  // A negative depth is how a caller can tell that the point is behind the camera.
  EXPECT_LT(behind.z, 0.0f);
  // The optional last argument becomes the anchored position.
  EXPECT_EQ(bar.anchoredPosition(), glm::vec2(0.0f, 30.0f));
}

}  // namespace
