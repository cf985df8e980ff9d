/*
 * Checks the world bounds of renderers and how isVisible is decided. Bounds come from the shape or
 * sprite size carried through the transform chain. Visibility needs an enabled renderer on an
 * active object, and then asks the test hook if one is set, or else the main camera's frustum. The
 * hook belongs to the current runtime, as the camera does.
 */
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace {

using engine::GameObject;
using engine::MeshRenderer;
using engine::Ref;
using engine::Renderer;
using engine::Shape;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

Ref<MeshRenderer> MakeBox(const glm::vec3& position, const glm::vec3& size = glm::vec3(1.0f)) {
  auto object = GameObject::Create("Box");
  object->transform().set_position(position);
  return object->AddComponent<MeshRenderer>(Shape::Box, size);
}

TEST(RendererBounds, FollowTheShapeAndTheWholeTransformChain) {
  engine::Runtime runtime;
  auto parent = GameObject::Create("Parent");
  parent->transform().set_position({10, 0, 0});
  parent->transform().set_localScale({2, 2, 2});
  auto child = GameObject::Create("Child", parent->transformRef());
  child->transform().set_localPosition({0, 1, 0});
  child->transform().set_localRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
  auto renderer = child->AddComponent<MeshRenderer>(Shape::Box, glm::vec3(4, 1, 2));

  engine::Bounds world = renderer->bounds();
  // The child's local (0, 1, 0) is doubled by the parent's scale and then moved by (10, 0, 0).
  ExpectNear(world.center, {10, 2, 0});
  // A quarter turn about y swaps the x and z sizes; the parent doubles everything.
  ExpectNear(world.size(), {4, 2, 8});

  // The bounds are worked out from the present size, so a resize shows at once: 1 times the
  // parent's scale of 2.
  renderer->set_size({1, 1, 1});
  ExpectNear(renderer->bounds().size(), {2, 2, 2});
}

TEST(RendererBounds, SpriteSizeIsPixelsOverAHundred) {
  engine::Runtime runtime;
  auto sprite = std::make_shared<engine::Sprite>(engine::Sprite{"Shadow", "Ui", 200.0f, 50.0f});
  auto renderer = GameObject::Create("Shadow")->AddComponent<engine::SpriteRenderer>(sprite);
  // 200 x 50 pixels become 2 x 0.5 units. A sprite is flat, so its depth is zero, and without a
  // sprite the whole size is.
  ExpectNear(renderer->bounds().size(), {2.0f, 0.5f, 0.0f});
  renderer->set_sprite(nullptr);
  ExpectNear(renderer->bounds().size(), {0, 0, 0});
}

class RendererVisibility : public ::testing::Test {
 protected:
  void SetUp() override {
    auto cameraObject = GameObject::Create("Main Camera");
    cameraObject->set_tag(engine::Camera::kMainCameraTag);
    camera = cameraObject->AddComponent<engine::Camera>();
  }

  engine::Runtime runtime;
  Ref<engine::Camera> camera;
};

TEST_F(RendererVisibility, IsTheMainCamerasFrustumTest) {
  auto ahead = MakeBox({0, 0, 10});
  auto behind = MakeBox({0, 0, -10});
  EXPECT_TRUE(ahead->isVisible());
  EXPECT_FALSE(behind->isVisible());

  // Half a turn about y makes the camera look along -z, so the two boxes trade places.
  camera->transform().set_rotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
  EXPECT_FALSE(ahead->isVisible());
  EXPECT_TRUE(behind->isVisible());

  camera->set_enabled(false);
  EXPECT_FALSE(behind->isVisible()) << "no main camera, nothing is seen";
}

TEST_F(RendererVisibility, DisabledOrInactiveRenderersAreNeverVisible) {
  auto box = MakeBox({0, 0, 10});
  // The hook says yes to everything, so a false answer can only come from the renderer's own
  // state.
  engine::Renderer::SetVisibilityTest([](const Renderer&) { return true; });
  box->set_enabled(false);
  EXPECT_FALSE(box->isVisible());
  box->set_enabled(true);
  box->owner().SetActive(false);
  EXPECT_FALSE(box->isVisible());
}

TEST_F(RendererVisibility, TestHookReplacesTheCameraForItsRuntimeOnly) {
  auto ahead = MakeBox({0, 0, 10});
  auto far = MakeBox({0, 0, -10});
  // The hook picks the box behind the camera, the opposite of the frustum's answer, so the results
  // show which of the two was asked. It holds far by reference and must not be called once the
  // test has ended.
  Renderer::SetVisibilityTest([&](const Renderer& renderer) { return &renderer == far.get(); });
  EXPECT_FALSE(ahead->isVisible());
  EXPECT_TRUE(far->isVisible());

  {
    engine::Runtime other;
    auto box = MakeBox({0, 0, 10});
    EXPECT_FALSE(box->isVisible()) << "the other runtime has neither the hook nor a camera";
  }

  // The inner runtime is gone and the first is current again. An empty function removes its hook
  // and brings the camera's test back.
  Renderer::SetVisibilityTest({});
  EXPECT_TRUE(ahead->isVisible());
  EXPECT_FALSE(far->isVisible());
}

}  // namespace
