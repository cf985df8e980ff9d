/*
 * Checks that a trail records points as its object moves while emitting, and drops them as they
 * age. Points outlive the end of emission until their time is up, unless Clear removes them at
 * once.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/trail_renderer.h"

namespace {

TEST(TrailRenderer, RecordsWhileEmittingAndFadesOut) {
  engine::Runtime runtime;
  auto blade = engine::GameObject::Create("Blade");
  auto trail = blade->AddComponent<engine::TrailRenderer>();
  trail->set_time(0.5f);
  trail->set_emitting(false);

  runtime.RunFrames(5);
  EXPECT_EQ(trail->positionCount(), 0);

  trail->set_emitting(true);
  runtime.RunFrames(3);
  EXPECT_EQ(trail->positionCount(), 1) << "standing still adds no points";

  for (int frame = 1; frame <= 10; ++frame) {
    blade->transform().set_position({frame * 0.5f, 0, 0});
    runtime.Step();
  }
  // The standing point plus ten moves of 0.5 make 11 points spanning 5 units, all younger than the
  // 0.5 s limit.
  EXPECT_EQ(trail->positionCount(), 11);
  EXPECT_EQ(trail->GetPosition(10), glm::vec3(5, 0, 0));
  EXPECT_NEAR(trail->bounds().size().x, 5.0f, 1e-5f);

  trail->set_emitting(false);
  runtime.RunFrames(20);
  EXPECT_LT(trail->positionCount(), 11);
  runtime.RunFrames(20);
  EXPECT_EQ(trail->positionCount(), 0);

  trail->set_emitting(true);
  runtime.Step();
  trail->Clear();
  EXPECT_EQ(trail->positionCount(), 0);
}

}  // namespace
