/*
 * Checks that a bare runtime steps three frames and keeps a created object.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"

TEST(Smoke, RuntimeSteps) {
  engine::Runtime runtime;
  auto object = engine::GameObject::Create("a");
  runtime.RunFrames(3);
  EXPECT_EQ(runtime.time().frameCount, 3);
  EXPECT_TRUE(object);
}
