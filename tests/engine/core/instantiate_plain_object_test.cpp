#include <gtest/gtest.h>

#include "engine/core/engine.h"

// GameObject::Create itself records how a plain transform is copied, so its objects can be
// instantiated without anything else having registered that first.
TEST(InstantiatePlainObject, CopiesAnObjectMadeByCreate) {
  engine::Runtime runtime;
  auto original = engine::GameObject::Create("Original");
  original->transform().set_localPosition({1, 2, 3});
  auto copy = engine::Instantiate(original);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->transform().localPosition(), glm::vec3(1, 2, 3));
}
