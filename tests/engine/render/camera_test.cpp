/*
 * Checks a camera's projection to and from the view, its frustum test and the choice of the main
 * camera. The projection cases build world points from the camera's own axes and compare the
 * results with trigonometry done in the test; the frustum cases put it at the origin looking along
 * +z, where distances can be read off the boxes. Viewport and screen points share one form: x and
 * y place the point in the view, z is its depth along forward. Each test has its own
 * engine::Runtime, made before its objects, so cameras of one test do not count in another.
 */
#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/camera.h"

namespace {

using engine::Bounds;
using engine::Camera;
using engine::GameObject;
using engine::Ref;

// The tag is set before the camera is added, so the camera joins an object that already counts as
// a main camera candidate.
Ref<Camera> MakeCamera(const char* name, const char* tag = Camera::kMainCameraTag) {
  auto object = GameObject::Create(name);
  object->set_tag(tag);
  return object->AddComponent<Camera>();
}

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A camera above and behind the origin, turned and tilted, so no axis lines up by accident.
class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    camera = MakeCamera("Camera");
    camera->transform().SetPositionAndRotation(
        {1.0f, 4.0f, -9.0f}, glm::quat(glm::radians(glm::vec3(20.0f, -15.0f, 0.0f))));
  }

  // Declared before the camera reference, so it exists when SetUp creates objects and is destroyed
  // after that reference is released.
  engine::Runtime runtime;
  Ref<Camera> camera;
};

TEST_F(CameraTest, DefaultsArePortraitPerspective) {
  EXPECT_FLOAT_EQ(camera->fieldOfView(), 60.0f);
  EXPECT_EQ(camera->pixelWidth(), 1080);
  EXPECT_EQ(camera->pixelHeight(), 1920);
  EXPECT_FLOAT_EQ(camera->aspect(), 9.0f / 16.0f);

  // The aspect follows the pixel size until one is set by hand; ResetAspect drops the set value
  // and goes back to width over height, here 1920 / 1080.
  camera->SetPixelSize(1920, 1080);
  EXPECT_FLOAT_EQ(camera->aspect(), 16.0f / 9.0f);
  camera->set_aspect(1.0f);
  EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);
  camera->ResetAspect();
  EXPECT_FLOAT_EQ(camera->aspect(), 16.0f / 9.0f);
  EXPECT_THROW(camera->SetPixelSize(0, 10), std::invalid_argument);
}

TEST_F(CameraTest, ViewportCornersAndCentreSitOnTheViewVolume) {
  const engine::Transform& placement = camera->transform();
  const float depth = 7.0f;
  // The field of view is the full vertical angle, so half of 60 degrees gives the half height: 7 *
  // tan 30 is about 4.04. Times the aspect of 0.5625, the half width is about 2.27.
  const float halfHeight = depth * std::tan(glm::radians(30.0f));
  const float halfWidth = halfHeight * camera->aspect();
  auto at = [&](float right, float up) {
    return placement.position() + placement.forward() * depth + placement.right() * right + placement.up() * up;
  };
  ExpectNear(camera->WorldToViewportPoint(at(0, 0)), {0.5f, 0.5f, depth});
  ExpectNear(camera->WorldToViewportPoint(at(halfWidth, halfHeight)), {1.0f, 1.0f, depth});
  ExpectNear(camera->WorldToViewportPoint(at(-halfWidth, -halfHeight)), {0.0f, 0.0f, depth});
  // The middle of the right edge is pixel (1080, 1920 / 2). Neighbouring floats near 1080 lie
  // about 1.2e-4 apart, more than the default tolerance, hence the wider one.
  ExpectNear(camera->WorldToScreenPoint(at(halfWidth, 0)), {1080.0f, 960.0f, depth}, 1e-2f);
}

TEST_F(CameraTest, PointsBehindTheCameraHaveNegativeDepth) {
  const engine::Transform& placement = camera->transform();
  // Depth is signed: three units against forward must read -3, which lets a caller tell a point
  // behind the camera from one in front.
  glm::vec3 behind = camera->WorldToViewportPoint(placement.position() - placement.forward() * 3.0f);
  EXPECT_NEAR(behind.z, -3.0f, 1e-4f);
  // On the camera's own plane the depth is zero and the answer stays finite.
  glm::vec3 beside = camera->WorldToViewportPoint(placement.position() + placement.right());
  EXPECT_NEAR(beside.z, 0.0f, 1e-5f);
  EXPECT_TRUE(std::isfinite(beside.x));
}

TEST_F(CameraTest, WorldViewportAndRaysRoundTrip) {
  const glm::vec3 points[] = {{0, 0, 0}, {3, -2, 5}, {-4, 1, 20}, {1.5f, 4, -6}, {10, 10, 60}};
  for (const glm::vec3& world : points) {
    SCOPED_TRACE(testing::Message() << world.x << "," << world.y << "," << world.z);
    // The depth kept in viewport.z is what makes the way back possible; x and y alone name a whole
    // ray.
    glm::vec3 viewport = camera->WorldToViewportPoint(world);
    ExpectNear(camera->ViewportToWorldPoint(viewport), world, 1e-3f);

    // The ray through the point's viewport position passes through the point.
    engine::Ray ray = camera->ViewportPointToRay(viewport);
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    // With a unit direction the dot product is the distance along the ray to the spot nearest the
    // point. GetPoint(along) equals the point only if the ray really passes through it.
    float along = glm::dot(world - ray.origin, ray.direction);
    ExpectNear(ray.GetPoint(along), world, 1e-3f);

    // Screen and viewport positions differ only in scale, so both must give the same ray.
    engine::Ray screenRay = camera->ScreenPointToRay(camera->WorldToScreenPoint(world));
    ExpectNear(screenRay.direction, ray.direction, 1e-4f);
  }
}

TEST_F(CameraTest, RayStartsOnTheNearPlane) {
  engine::Ray centre = camera->ViewportPointToRay({0.5f, 0.5f, 0.0f});
  // 0.3 is the near clip distance the camera starts with; the origin lies that far ahead, not at
  // the camera's position.
  ExpectNear(centre.origin, camera->transform().position() + camera->transform().forward() * 0.3f);
  ExpectNear(centre.direction, camera->transform().forward());
}

TEST_F(CameraTest, FrustumKeepsWhatIsBetweenTheClipPlanesAndInsideTheSides) {
  // glm::quat takes w first, so this is no rotation and the camera looks along +z.
  camera->transform().SetPositionAndRotation({0, 0, 0}, glm::quat(1, 0, 0, 0));
  camera->set_farClipPlane(100.0f);
  // At depth 10 the half width is 10 * tan 30 * 0.5625, about 3.25. A box centred 2 beyond that
  // stays outside, while one centred 0.5 beyond still reaches in. The half height there is about
  // 5.77, well below the box at y = 10.
  const float halfWidthAt10 = 10.0f * std::tan(glm::radians(30.0f)) * camera->aspect();
  struct Case {
    const char* name;
    Bounds box;
    bool visible;
  };
  const Case cases[] = {
      {"ahead", {{0, 0, 10}, {1, 1, 1}}, true},
      {"behind", {{0, 0, -10}, {1, 1, 1}}, false},
      {"beyond the far plane", {{0, 0, 120}, {1, 1, 1}}, false},
      {"straddling the far plane", {{0, 0, 100}, {1, 1, 1}}, true},
      {"between camera and near plane", {{0, 0, 0.1f}, {0.05f, 0.05f, 0.05f}}, false},
      {"just outside the right side", {{halfWidthAt10 + 2.0f, 0, 10}, {1, 1, 1}}, false},
      {"straddling the right side", {{halfWidthAt10 + 0.5f, 0, 10}, {1, 1, 1}}, true},
      {"above the top", {{0, 10, 10}, {1, 1, 1}}, false},
      {"around the camera", {{0, 0, 0}, {5, 5, 5}}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(camera->IsVisible(c.box), c.visible) << c.name;
  }
}

// IsVisible is asked before and after each change, so a view volume kept from an earlier call
// would give a wrong answer here. Each setting is put back before the next is tried, so one cause
// at a time decides the result.
TEST_F(CameraTest, TheViewVolumeFollowsEveryChangeOfPlacementParentAndLens) {
  auto rig = GameObject::Create("Rig");
  camera->transform().SetParent(rig->transformRef(), false);
  camera->transform().SetPositionAndRotation({0, 0, 0}, glm::quat(1, 0, 0, 0));
  const Bounds ahead{{0, 0, 10}, {1, 1, 1}};
  ASSERT_TRUE(camera->IsVisible(ahead));

  camera->transform().set_rotation(glm::quat(glm::radians(glm::vec3(0.0f, 180.0f, 0.0f))));
  EXPECT_FALSE(camera->IsVisible(ahead));  // turned away
  camera->transform().set_rotation(glm::quat(1, 0, 0, 0));
  EXPECT_TRUE(camera->IsVisible(ahead));
  rig->transform().set_position({0, 0, 20});  // carried past the box by its parent
  EXPECT_FALSE(camera->IsVisible(ahead));
  rig->transform().set_position({0, 0, 0});
  EXPECT_TRUE(camera->IsVisible(ahead));

  camera->set_farClipPlane(5.0f);
  EXPECT_FALSE(camera->IsVisible(ahead));
  camera->set_farClipPlane(100.0f);
  // The far plane is back at 100 by now, so it is the near plane at 12 that cuts off the box
  // around z = 10.
  camera->set_nearClipPlane(12.0f);
  EXPECT_FALSE(camera->IsVisible(ahead));
  camera->set_nearClipPlane(0.3f);
  // At depth 10 the half width is about 3.25, short of x = 8. A field of view of 120 widens it to
  // about 9.74, and 60 degrees with an aspect of 2 to about 11.55.
  const Bounds aside{{8, 0, 10}, {1, 1, 1}};
  EXPECT_FALSE(camera->IsVisible(aside));
  camera->set_fieldOfView(120.0f);
  EXPECT_TRUE(camera->IsVisible(aside));
  camera->set_fieldOfView(60.0f);
  camera->set_aspect(2.0f);
  EXPECT_TRUE(camera->IsVisible(aside));
}

TEST(MainCamera, IsTheFirstEnabledTaggedCameraOnAnActiveObject) {
  engine::Runtime runtime;
  EXPECT_FALSE(Camera::main());

  auto untagged = MakeCamera("Untagged", "Untagged");
  EXPECT_FALSE(Camera::main());

  auto first = MakeCamera("First");
  auto second = MakeCamera("Second");
  EXPECT_EQ(Camera::main(), first);

  // Candidates stand in the order they were enabled. Disabling takes a camera out of the line, and
  // enabling puts it at the end, not back in its old place.
  first->set_enabled(false);
  EXPECT_EQ(Camera::main(), second);
  first->set_enabled(true);  // enabled again: now after the second
  EXPECT_EQ(Camera::main(), second);

  second->owner().SetActive(false);
  EXPECT_EQ(Camera::main(), first);

  // The tag is looked up on each call, so a change takes effect without enabling the camera again.
  first->owner().set_tag("Untagged");
  EXPECT_FALSE(Camera::main());
  // The second camera is missing from the count because its object is inactive.
  EXPECT_EQ(Camera::allCameras().size(), 2u);  // the untagged ones

  engine::DestroyImmediate(untagged->gameObject());
  EXPECT_EQ(Camera::allCameras().size(), 1u);
}

}  // namespace
