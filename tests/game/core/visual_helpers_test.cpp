/*
 * Runs small visual components through real runtime frames and checks the transform, UV rect,
 * texture offset or shadow object they leave behind. Each test builds its objects, sets the
 * component's public fields, then steps the fixture's runtime, so the expected numbers follow from
 * speed times elapsed time.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/raw_image.h"
#include "game/core/element_rotate.h"
#include "game/core/image_scroller.h"
#include "game/core/look_at_target.h"
#include "game/core/scrolling_texture.h"
#include "game/core/shadow_controller.h"

namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Quarter-second frames.
class VisualHelpersTest : public ::testing::Test {
 protected:
  // At 0.25 s a frame, four frames make one second, so a per-second speed can be read straight off
  // the expected value.
  VisualHelpersTest() : runtime_(engine::Runtime::Options{0.25, 0.02}) {}
  engine::Runtime runtime_;
};

TEST_F(VisualHelpersTest, LookAtTargetFacesAPointTrailingTheTarget) {
  auto target = engine::GameObject::Create("Target");
  target->transform().set_position({10.0f, 0.0f, 0.0f});
  auto look = engine::GameObject::Create("Head")->AddComponent<LookAtTarget>();
  look->_target = target->transformRef();
  look->_speed = 2.0f;
  runtime_.Step();
  // One frame covers 2 x 0.25 = 0.5 of the way from the origin to x = 10, hence 5 and not the
  // target's own position.
  ExpectNear(look->_lookAtTarget, {5.0f, 0.0f, 0.0f});
  ExpectNear(look->transform().forward(), {1.0f, 0.0f, 0.0f});
}

TEST_F(VisualHelpersTest, ElementRotateTurnsAboutItsOwnAxes) {
  // Facing world +x, so a pitch about the world's x axis would leave the facing alone.
  auto object = engine::GameObject::Create("Coin");
  const glm::quat start = engine::math::Euler(0.0f, 90.0f, 0.0f);
  object->transform().set_rotation(start);
  object->AddComponent<ProjectUtils::ElementRotate>()->rotateAmount = {90.0f, 0.0f, 0.0f};
  runtime_.RunFrames(4);
  // With start on the left, the pitch acts on the object's own axes; the reverse order would pitch
  // about the world's x axis and leave +x as it was.
  ExpectNear(object->transform().forward(), start * (engine::math::Euler(90.0f, 0.0f, 0.0f) * glm::vec3(0, 0, 1)));
  // A turn about the world's x axis would give a dot product of 1 here.
  EXPECT_LT(glm::dot(object->transform().forward(), glm::vec3(1, 0, 0)), 0.01f);
}

TEST_F(VisualHelpersTest, ImageScrollerMovesTheUvRectWithoutWrapping) {
  auto image = engine::GameObject::Create("Pattern")->AddComponent<engine::RawImage>();
  // Starting at 0.9 makes the sum pass 1: 0.9 + 0.4 = 1.3, where wrapping would give 0.3.
  image->set_uvRect({0.9f, 0.0f, 2.0f, 1.0f});
  auto scroller = image->owner().AddComponent<Utils::ImageScroller>();
  scroller->_img = image;
  scroller->_x = 0.4f;
  scroller->_y = -0.2f;
  runtime_.RunFrames(4);
  EXPECT_NEAR(image->uvRect().x, 1.3f, 1e-5f);
  EXPECT_NEAR(image->uvRect().y, -0.2f, 1e-5f);
  EXPECT_EQ(image->uvRect().size(), glm::vec2(2.0f, 1.0f));
}

TEST_F(VisualHelpersTest, ScrollingTextureFollowsScaledGameTimeOnItsOwnMaterial) {
  auto asset = std::make_shared<engine::Material>("Lava");
  auto object = engine::GameObject::Create("Lava");
  auto renderer = object->AddComponent<engine::MeshRenderer>();
  renderer->set_sharedMaterial(asset);
  auto scrolling = object->AddComponent<ProjectUtils::ScrollingTexture>();
  scrolling->xAxisscrollSpeed = 1.0f;
  scrolling->yAxisscrollSpeed = -2.0f;
  // Half speed turns four frames into 0.5 s of game time, so the speeds 1 and -2 give offsets of
  // 0.5 and -1.
  engine::Time::SetTimeScale(0.5f);
  runtime_.RunFrames(4);
  EXPECT_EQ(renderer->material()->GetTextureOffset("_DetailTex"), glm::vec2(0.5f, -1.0f));
  // The asset must stay at zero, or every renderer sharing it would scroll too.
  EXPECT_EQ(asset->GetTextureOffset("_DetailTex"), glm::vec2(0.0f));
}

TEST_F(VisualHelpersTest, ShadowControllerKeepsASpriteCopyAtItsOffset) {
  auto sprite = std::make_shared<engine::Sprite>(engine::Sprite{"Hero", "Atlas", 64.0f, 64.0f});
  auto material = std::make_shared<engine::Material>("Shadow");
  auto object = engine::GameObject::Create("Hero");
  object->AddComponent<engine::SpriteRenderer>(sprite);
  auto shadow = object->AddComponent<ShadowController>();
  shadow->shadowMaterial = material;
  shadow->offset = {0.1f, -0.2f, 0.0f};
  shadow->ShadowColor = engine::Color{0.0f, 0.0f, 0.0f, 0.5f};
  runtime_.Step();

  ASSERT_TRUE(shadow->shadowPlane);
  EXPECT_EQ(shadow->shadowPlane->transform().parent(), object->transformRef());
  auto renderer = shadow->shadowPlane->GetComponent<engine::SpriteRenderer>();
  ASSERT_TRUE(renderer);
  EXPECT_EQ(renderer->sprite(), sprite);
  EXPECT_EQ(renderer->sharedMaterial(), material);
  EXPECT_EQ(renderer->color(), shadow->ShadowColor);

  // Displacing the shadow by hand shows that the offset is applied again in a later frame, not
  // just when the shadow is created.
  shadow->shadowPlane->transform().set_localPosition({3.0f, 3.0f, 3.0f});
  runtime_.Step();
  EXPECT_EQ(shadow->shadowPlane->transform().localPosition(), shadow->offset);
}

}  // namespace
