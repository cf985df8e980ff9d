/*
 * Checks how a tween depends on the object or component it is bound to: an inactive target still
 * moves, while a destroyed one ends the tween without completion. Destruction is tried both
 * deferred to the end of a frame and immediate.
 */
#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "tests/engine/tween/tween_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using tween_test::TweenTest;

TEST_F(TweenTest, RunsOnAnInactiveTarget) {
  auto parent = engine::GameObject::Create("parent");
  auto object = engine::GameObject::Create("hidden", parent->transformRef());
  // Hiding the parent makes the child inactive in the hierarchy, yet the tween must still reach
  // its end after 64 frames.
  parent->SetActive(false);
  engine::TweenLocalPosition(object->transformRef(), glm::vec3(4, 0, 0), 1.0);
  runtime.RunFrames(64);
  EXPECT_EQ(object->transform().localPosition(), glm::vec3(4, 0, 0));
}

TEST_F(TweenTest, DestroyedTargetEndsTheTweenSilently) {
  testing_support::LogCapture log;
  auto object = engine::GameObject::Create("mover");
  auto transform = object->transformRef();
  int updates = 0;
  bool completed = false;
  engine::Tween tween = engine::TweenLocalPosition(transform, glm::vec3(8, 0, 0), 1.0)
                            .SetEase(engine::Ease::Linear)
                            .OnUpdate([&] { ++updates; })
                            .OnComplete([&] { completed = true; });
  runtime.RunFrames(32);
  engine::Destroy(object);  // takes effect at the end of the next frame
  EXPECT_TRUE(tween.IsActive());
  runtime.RunFrames(1);
  EXPECT_FALSE(tween.IsActive());
  runtime.RunFrames(64);
  // 32 steps before Destroy plus one in the frame that carries it out: 33/64 of 8 is 4.125, the
  // position checked below.
  EXPECT_EQ(updates, 33);
  EXPECT_FALSE(completed);
  EXPECT_EQ(transform->localPosition(), glm::vec3(4.125f, 0, 0));  // plain data stays readable
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

TEST_F(TweenTest, ValueTweenBoundToAComponentEndsWithIt) {
  auto object = engine::GameObject::Create("counter");
  // The null action leaves the component's Update with nothing to do; it serves only as an owner
  // for the tween.
  auto holder = object->AddComponent<tween_test::RunInUpdate>(nullptr);
  int last = -1;
  engine::Tween tween = engine::TweenInt(0, 100, 1.0, [&](int v) { last = v; }, holder);
  runtime.RunFrames(2);
  engine::Destroy(holder);
  runtime.RunFrames(80);
  EXPECT_FALSE(tween.IsActive());
  // A tween still running would have reached 100 within these 80 frames.
  EXPECT_LT(last, 10);
}

TEST_F(TweenTest, KillWithCompleteOnADestroyedTargetDoesNothing) {
  auto object = engine::GameObject::Create("mover");
  bool completed = false;
  engine::Tween tween = engine::TweenLocalScale(object->transformRef(), glm::vec3(2.0f), 1.0)
                            .OnComplete([&] { completed = true; });
  engine::DestroyImmediate(object);
  // On a living target this call would jump to the end and run OnComplete.
  tween.Kill(true);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(tween.IsActive());
}

}  // namespace
