/*
 * Holds the placement a Transform reports against one worked out afresh from the local values up
 * the parent chain. The Fresh functions do that by recursion, and ExpectFresh compares matrix,
 * inverse, position and rotation with them. The fixture builds a chain of four objects and a
 * separate root, and the first test runs a list of changes over it, reading everything after each
 * one so that a stale value would show. The second test destroys an object whose descendant was
 * already read and expects reads of that descendant to throw.
 */
#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "tests/engine/core/recording_component.h"

namespace core_test {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;

// The world placement worked out from the locals up the chain, to hold the kept one against.
glm::mat4 FreshMatrix(const Transform& t) {
  // Read right to left: scale, then turn, then move. Another order would let the scale stretch the
  // translation or skew the turn.
  const glm::mat4 local = glm::translate(glm::mat4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
                          glm::scale(glm::mat4(1.0f), t.localScale());
  // A root has no parent, and that ends the recursion; otherwise the parent's matrix goes on the
  // left, so the local placement applies first.
  const Ref<Transform> up = t.parent();
  return up ? FreshMatrix(*up) * local : local;
}

// The product is normalized at each level below a root, while a root's local rotation is returned
// untouched. ExpectFresh compares exactly, so a change in where this normalizes can fail the tests
// through rounding alone.
glm::quat FreshRotation(const Transform& t) {
  const Ref<Transform> up = t.parent();
  return up ? glm::normalize(FreshRotation(*up) * t.localRotation()) : t.localRotation();
}

// The local position goes through the parent's matrix, so the object's own scale and turn play no
// part. With an unturned parent at (1, 2, 3) scaled by 2, a local (0, 1, -2) lands at (1, 4, -1).
glm::vec3 FreshPosition(const Transform& t) {
  const Ref<Transform> up = t.parent();
  return up ? glm::vec3(FreshMatrix(*up) * glm::vec4(t.localPosition(), 1.0f)) : t.localPosition();
}

// The comparisons have no tolerance, so they hold only while the Fresh functions round as the
// engine does. Reading here also leaves the placement kept for the next change to outdate.
void ExpectFresh(const Transform& t, const std::string& what) {
  EXPECT_TRUE(t.localToWorldMatrix() == FreshMatrix(t)) << what << ": matrix of " << t.owner().name();
  EXPECT_TRUE(t.worldToLocalMatrix() == glm::inverse(FreshMatrix(t))) << what << ": inverse of " << t.owner().name();
  EXPECT_TRUE(t.position() == FreshPosition(t)) << what << ": position of " << t.owner().name();
  EXPECT_TRUE(t.rotation() == FreshRotation(t)) << what << ": rotation of " << t.owner().name();
}

// A turned, scaled and moved chain grandparent > parent > child > grandchild, with every world
// placement read (and so kept) before each change.
class WorldPlacementTest : public CoreTest {
 protected:
  // The objects exist by now, because member initializers run before this body.
  WorldPlacementTest() {
    Place(grandparent->transform(), {1, 2, 3}, 30.0f, {2, 2, 2});
    Place(parent->transform(), {0, 1, -2}, 45.0f, {1, 3, 0.5f});
    Place(child->transform(), {2, 0, 1}, -60.0f, {1, 1, 1});
    Place(grandchild->transform(), {0, 0, 4}, 10.0f, {0.5f, 0.5f, 0.5f});
    Place(elsewhere->transform(), {-5, 0, 0}, 90.0f, {3, 1, 1});
  }
  static void Place(Transform& t, glm::vec3 position, float yawDegrees, glm::vec3 scale) {
    t.set_localPosition(position);
    // The axis is tilted off the vertical so that turns mix all three coordinates; angleAxis needs
    // it at unit length.
    t.set_localRotation(glm::angleAxis(glm::radians(yawDegrees), glm::normalize(glm::vec3(0.3f, 1, 0.2f))));
    t.set_localScale(scale);
  }
  void ReadAll() {
    for (const auto& object : {grandparent, parent, child, grandchild, elsewhere}) ExpectFresh(object->transform(), "read");
  }

  // Declaration order matters: members are initialized from top to bottom, and each Make below
  // takes the object declared before it as its parent.
  Ref<GameObject> grandparent = Make("grandparent");
  Ref<GameObject> parent = Make("parent", grandparent);
  Ref<GameObject> child = Make("child", parent);
  Ref<GameObject> grandchild = Make("grandchild", child);
  Ref<GameObject> elsewhere = Make("elsewhere");
};

TEST_F(WorldPlacementTest, AKeptPlacementFollowsEveryChangeAboveIt) {
  // The changes build on one another, so their order is part of the test: the child can only be
  // put back under the parent after the entries that took it away.
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"parent moved", [&] { parent->transform().set_localPosition({4, -1, 2}); }},
      {"parent turned", [&] { parent->transform().Rotate({0, 25, 10}); }},
      {"parent scaled", [&] { parent->transform().set_localScale({2, 0.25f, 1}); }},
      {"grandparent moved in the world", [&] { grandparent->transform().set_position({-3, 0, 7}); }},
      {"child placed in the world under a turned, scaled parent",
       [&] { child->transform().SetPositionAndRotation({1, 1, 1}, glm::angleAxis(1.0f, glm::vec3(0, 0, 1))); }},
      {"child moved under another parent", [&] { child->transform().SetParent(elsewhere->transformRef()); }},
      {"child moved under another parent keeping its locals",
       [&] { child->transform().SetParent(grandparent->transformRef(), false); }},
      {"child made a root", [&] { child->transform().SetParent({}); }},
      {"child put back under the parent", [&] { child->transform().SetParent(parent->transformRef()); }},
      {"the new parent moved", [&] { parent->transform().set_localPosition({0, 0, 0}); }},
  };
  // Without this first read there would be no kept placements for the first change to make stale.
  ReadAll();
  for (const auto& [what, change] : changes) {
    // Taken before the change, so that whatever the change touches counts as later than this
    // value.
    const std::uint64_t before = Transform::ChangeClock();
    change();
    // The lowest first, so nothing above it was read again since the change.
    for (const auto& object : {grandchild, child, parent, grandparent, elsewhere}) ExpectFresh(object->transform(), what);
    // No entry sets anything on the grandchild itself; it must count as changed because something
    // above it did. Asked from the current clock, the same change no longer counts.
    EXPECT_TRUE(grandchild->transform().ChangedSince(before)) << what;
    EXPECT_FALSE(grandchild->transform().ChangedSince(Transform::ChangeClock())) << what;
  }
  // The last entry moved the parent, so the newest tick is not elsewhere's, although elsewhere had
  // gained and lost a child on the way.
  EXPECT_FALSE(elsewhere->transform().ChangedSince(Transform::ChangeClock() - 1));
}

TEST_F(WorldPlacementTest, WhatLiesUnderADestroyedObjectIsNotPlacedThoughItWasReadBefore) {
  for (const bool destroyRoot : {true, false}) {  // the destroyed object a root, or under a parent
    const Ref<GameObject> root = Make("root");
    const Ref<GameObject> middle = Make("middle", root);
    const Ref<GameObject> bottom = Make("bottom", middle);
    Place(root->transform(), {1, 2, 3}, 30.0f, {2, 2, 2});
    Place(middle->transform(), {0, 1, -2}, 45.0f, {1, 3, 0.5f});
    // The bottom is read while its chain is whole, so a kept placement exists that could wrongly
    // be handed out later.
    for (const auto& object : {bottom, middle}) ExpectFresh(object->transform(), "read");
    const Ref<GameObject> top = destroyRoot ? root : middle;
    // These references are taken before the destruction, since the transforms are read through
    // them afterwards.
    const Ref<Transform> destroyed = top->transformRef();
    const Ref<Transform> below = bottom->transformRef();
    engine::Destroy(top);
    runtime.Step();
    EXPECT_THROW(below->position(), engine::DestroyedObjectError) << destroyRoot;
    EXPECT_THROW(below->rotation(), engine::DestroyedObjectError) << destroyRoot;
    EXPECT_THROW(below->localToWorldMatrix(), engine::DestroyedObjectError) << destroyRoot;
    // The destroyed object itself was taken out of the hierarchy: its locals are its world placement.
    EXPECT_EQ(destroyed->position(), destroyed->localPosition()) << destroyRoot;
    // With the middle destroyed, its parent must be gone too: its world position is then its local
    // (0, 1, -2), no longer turned and scaled by the root.
    ExpectFresh(*destroyed, "destroyed");
  }
}

}  // namespace
}  // namespace core_test
