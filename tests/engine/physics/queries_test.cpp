/*
 * Checks the physics queries: raycasts, sphere casts, overlaps and sphere checks, with their
 * ordering, limits and filters. Each test builds a scene with the fixture's helpers, queries it
 * and compares names or measured values. Several tests change a transform or a collider and query
 * again before the next Step, because queries have to see such changes at once and not only after
 * the simulation has run.
 */
#include <array>
#include <functional>

#include "tests/engine/physics/physics_test_support.h"

namespace physics_test {
namespace {

using engine::Physics;
using engine::QueryTriggerInteraction;
using engine::RaycastHit;

// Reduces query results to object names, so that an expectation checks content and order in one
// comparison.
class QueriesTest : public PhysicsTest {
 protected:
  std::vector<std::string> NamesOf(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> names;
    for (const auto& hit : hits) names.push_back(hit.collider->name());
    return names;
  }
  std::vector<std::string> NamesOf(const std::vector<Ref<Collider>>& colliders) {
    std::vector<std::string> names;
    for (const auto& collider : colliders) names.push_back(collider->name());
    return names;
  }
};

using Names = std::vector<std::string>;

// The far box is created first, so a result in creation order would fail here.
TEST_F(QueriesTest, RaycastFindsTheNearestAndReportsWhereItHit) {
  Box("far", {10, 0, 0}, {2, 2, 2});
  Box("near", {5, 0, 0}, {2, 2, 2});
  RaycastHit hit;
  // The direction has length 2 but the distance is still in world units: the near box's face is at
  // 5 - 1 = 4, not 2 lengths away.
  ASSERT_TRUE(Physics::Raycast({0, 0.5f, 0}, {2, 0, 0}, hit));
  EXPECT_EQ(hit.collider->name(), "near");
  EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
  EXPECT_NEAR(hit.point.x, 4.0f, 1e-3f);
  EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
  // The limit of 3.9 ends just short of that face at 4.
  EXPECT_FALSE(Physics::Raycast({0, 0.5f, 0}, {1, 0, 0}, 3.9f));
  EXPECT_FALSE(Physics::Raycast({0, 0.5f, 0}, {0, 0, 0}, hit));  // no direction
  // A ray starting inside a collider does not hit that collider.
  ASSERT_TRUE(Physics::Raycast({5, 0, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.collider->name(), "far");
}

TEST_F(QueriesTest, RaycastAllOrdersByDistanceAndFiltersByLayerAndTriggers) {
  const int ground = engine::Layers::Define("TestGround");
  // Created out of distance order, so the expected a, zone, c, floor can only come from sorting
  // along the ray.
  Box("c", {9, 0, 0}, {1, 1, 1});
  Box("zone", {6, 0, 0}, {1, 1, 1}, true);
  Box("a", {3, 0, 0}, {1, 1, 1});
  Box("floor", {12, 0, 0}, {1, 1, 1})->set_layer(ground);
  const glm::vec3 origin(0, 0, 0), right(1, 0, 0);

  EXPECT_EQ(NamesOf(Physics::RaycastAll(origin, right)), (Names{"a", "zone", "c", "floor"}));
  EXPECT_EQ(NamesOf(Physics::RaycastAll(origin, right, 20.0f, Physics::kAllLayers, QueryTriggerInteraction::Ignore)),
            (Names{"a", "c", "floor"}));
  EXPECT_EQ(NamesOf(Physics::RaycastAll(origin, right, 20.0f, engine::Layers::GetMask({"TestGround"}))),
            Names{"floor"});
  // The near faces are at 2.5, 5.5 and 8.5, so a limit of 7 keeps a and the zone and drops c.
  EXPECT_EQ(NamesOf(Physics::RaycastAll(origin, right, 7.0f)), (Names{"a", "zone"}));

  // Changes what a query does when it names no trigger mode; the explicit Collide below still
  // overrides it.
  Physics::SetQueriesHitTriggers(false);
  EXPECT_EQ(NamesOf(Physics::RaycastAll(origin, right)), (Names{"a", "c", "floor"}));
  EXPECT_EQ(NamesOf(Physics::RaycastAll(origin, right, 20.0f, Physics::kAllLayers, QueryTriggerInteraction::Collide)),
            (Names{"a", "zone", "c", "floor"}));
}

TEST_F(QueriesTest, OverlapSphereListsInCreationOrderAndFillsABuffer) {
  Box("third", {-1, 0, 0}, {1, 1, 1});  // created first, though furthest from the list's end
  Box("outside", {10, 0, 0}, {1, 1, 1});
  Mover("mover", {1, 0, 0});
  Box("zone", {0, 0, 1}, {1, 1, 1}, true);
  EXPECT_EQ(NamesOf(Physics::OverlapSphere({0, 0, 0}, 1.0f)), (Names{"third", "mover", "zone"}));
  EXPECT_EQ(NamesOf(Physics::OverlapSphere({0, 0, 0}, 1.0f, Physics::kAllLayers, QueryTriggerInteraction::Ignore)),
            (Names{"third", "mover"}));

  // With room for one, the call fills the slot with the first collider in creation order and
  // returns the number written, 1, not the 3 that overlap.
  std::array<Ref<Collider>, 1> one;
  EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 1.0f, one), 1);
  EXPECT_EQ(one[0]->name(), "third");
  std::array<Ref<Collider>, 8> many;
  EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 1.0f, many), 3);
  // Only the box named outside is near x = 10, so this also shows that it exists and was left out
  // above because of distance.
  EXPECT_TRUE(Physics::CheckSphere({10, 0, 0}, 0.1f));
  EXPECT_FALSE(Physics::CheckSphere({20, 0, 0}, 0.1f));
}

TEST_F(QueriesTest, QueriesSeeTransformsMovedSinceTheLastStep) {
  auto mover = Mover("mover", {0, 0, 0});
  Step();
  // No Step follows the move: the query itself has to pick up the new position, and the old place
  // has to be empty as well.
  mover->transform().set_position({5, 0, 0});
  EXPECT_EQ(NamesOf(Physics::OverlapSphere({5, 0, 0}, 0.1f)), Names{"mover"});
  EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 0.1f).empty());
  auto late = Box("late", {0, 0, 0}, {1, 1, 1});  // added this frame
  EXPECT_EQ(NamesOf(Physics::OverlapSphere({0, 0, 0}, 0.1f)), Names{"late"});
}

// Each change below leaves the ball's own local position alone, so a check of that value would
// miss it. A Step before each change brings the world up to date, so the next query has just that
// one change to catch up with.
TEST_F(QueriesTest, AnUnmovedColliderStillCatchesUpWithItsAncestorsItsSizeAndItsParent) {
  auto grand = Make("grand", {0, 0, 0});
  auto parent = Make("parent", {0, 0, 0}, grand);
  auto ball = Make("ball", {0, 0, 0}, parent)->AddComponent<SphereCollider>(glm::vec3(0.0f), 0.5f);
  auto other = Make("other", {0, 20, 0});
  Step();
  grand->transform().set_position({10, 0, 0});
  EXPECT_TRUE(Physics::CheckSphere({10, 0, 0}, 0.1f)) << "moved two levels up";
  EXPECT_FALSE(Physics::CheckSphere({0, 0, 0}, 0.1f));
  Step();
  ball->set_radius(2.0f);
  // Radius 2 around x = 10 reaches 12, so 11.9 is inside; the former 0.5 ended at 10.5.
  EXPECT_TRUE(Physics::CheckSphere({11.9f, 0, 0}, 0.05f)) << "resized in place";
  Step();
  // With false the ball keeps its local position of zero instead of its world position, so it
  // lands on the new parent at y = 20.
  ball->transform().SetParent(other->transformRef(), false);
  EXPECT_TRUE(Physics::CheckSphere({0, 20, 0}, 0.1f)) << "moved to another parent";
  EXPECT_FALSE(Physics::CheckSphere({10, 0, 0}, 0.1f));
  Step();
  // The body is added above a collider that already exists, which then has to become part of it;
  // moving the parent afterwards shows that the collider follows.
  auto body = other->AddComponent<Rigidbody>();
  body->set_isKinematic(true);
  Step();
  other->transform().set_position({0, 30, 0});
  Step();
  ASSERT_TRUE(ball->attachedRigidbody()) << "joined the body that came above it";
  EXPECT_TRUE(Physics::CheckSphere({0, 30, 0}, 0.1f));
}

// Every setting a collider's shape is made from, changed while it stands still, reaches the
// world; so does turning it into a trigger.
TEST_F(QueriesTest, AnUnmovedColliderCatchesUpWithEachOfItsSettings) {
  using engine::CapsuleAxis;
  using engine::CapsuleCollider;
  using engine::CharacterController;
  struct Case {
    const char* name;
    // Adds a collider and returns the setting change as a second function, so the loop can step
    // and probe in between.
    std::function<std::function<void()>(GameObject&)> addThenChange;
    glm::vec3 probe;  // reached only after the change
  };
  const std::vector<Case> cases = {
      {"box size", [](GameObject& o) { auto c = o.AddComponent<BoxCollider>(glm::vec3(0.0f), glm::vec3(1.0f));
                                       // Width 6 reaches x = 3, so the probe at 2.9 is inside;
                                       // width 1 ended at 0.5.
                                       return [c] { c->set_size({6, 1, 1}); }; }, {2.9f, 0, 0}},
      {"box center", [](GameObject& o) { auto c = o.AddComponent<BoxCollider>(glm::vec3(0.0f), glm::vec3(1.0f));
                                         return [c] { c->set_center({3, 0, 0}); }; }, {3, 0, 0}},
      {"sphere center", [](GameObject& o) { auto c = o.AddComponent<SphereCollider>(glm::vec3(0.0f), 0.5f);
                                            return [c] { c->set_center({3, 0, 0}); }; }, {3, 0, 0}},
      {"capsule radius", [](GameObject& o) { auto c = o.AddComponent<CapsuleCollider>(glm::vec3(0.0f), 0.5f, 2.0f);
                                             return [c] { c->set_radius(2.0f); }; }, {1.8f, 0, 0}},
      {"capsule height", [](GameObject& o) { auto c = o.AddComponent<CapsuleCollider>(glm::vec3(0.0f), 0.5f, 2.0f);
                                             // Height 8 puts the top at y = 4, above the probe at
                                             // 3.8; height 2 ended at 1.
                                             return [c] { c->set_height(8.0f); }; }, {0, 3.8f, 0}},
      {"capsule center", [](GameObject& o) { auto c = o.AddComponent<CapsuleCollider>(glm::vec3(0.0f), 0.5f, 2.0f);
                                             return [c] { c->set_center({3, 0, 0}); }; }, {3, 0, 0}},
      {"capsule direction", [](GameObject& o) { auto c = o.AddComponent<CapsuleCollider>(glm::vec3(0.0f), 0.5f, 4.0f);
                                                // The capsule's long half is 2 and its radius 0.5,
                                                // so the probe at x = 1.8 is inside only once the
                                                // capsule lies along X.
                                                return [c] { c->set_direction(CapsuleAxis::X); }; }, {1.8f, 0, 0}},
      {"controller radius", [](GameObject& o) { auto c = o.AddComponent<CharacterController>();
                                                return [c] { c->set_radius(2.0f); }; }, {1.8f, 0, 0}},
      {"controller height", [](GameObject& o) { auto c = o.AddComponent<CharacterController>();
                                                return [c] { c->set_height(8.0f); }; }, {0, 3.8f, 0}},
      {"controller center", [](GameObject& o) { auto c = o.AddComponent<CharacterController>();
                                                return [c] { c->set_center({3, 0, 0}); }; }, {3, 0, 0}},
  };
  for (const Case& c : cases) {
    auto object = Make(c.name, {0, 0, 0});
    const auto change = c.addThenChange(*object);
    Step();
    // Shows that the probe misses the original shape; without this the checks after the change
    // would prove nothing.
    EXPECT_FALSE(Physics::CheckSphere(c.probe, 0.05f)) << c.name;
    change();
    // Asked before any step, then again after one: the query has to catch up by itself, and the
    // step must not bring the old shape back.
    EXPECT_TRUE(Physics::CheckSphere(c.probe, 0.05f)) << c.name;
    Step();
    EXPECT_TRUE(Physics::CheckSphere(c.probe, 0.05f)) << c.name << ", a step later";
    // The cases share the origin, so the object has to be gone before the next probe; the Step
    // lets the deferred destruction take place.
    engine::Destroy(object);
    Step();
  }
  auto solid = Make("solid", {0, 0, 0})->AddComponent<SphereCollider>(glm::vec3(0.0f), 0.5f);
  Step();
  solid->set_isTrigger(true);
  // The two modes together tell a collider that became a trigger from one that merely vanished.
  EXPECT_FALSE(Physics::CheckSphere({0, 0, 0}, 0.1f, Physics::kAllLayers, QueryTriggerInteraction::Ignore));
  EXPECT_TRUE(Physics::CheckSphere({0, 0, 0}, 0.1f, Physics::kAllLayers, QueryTriggerInteraction::Collide));
}

TEST_F(QueriesTest, SphereCastMeetsWhatItSweepsIntoButNotWhatItStartsIn) {
  Box("start", {0, 0, 0}, {1, 1, 1});
  Box("wall", {5, 0, 0}, {1, 4, 4});
  RaycastHit hit;
  // The sphere starts inside the start box, which is passed over. The distance is how far its
  // centre travels: the face at 4.5 less the radius 0.5 gives 4.
  ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {1, 0, 0}, hit));
  EXPECT_EQ(hit.collider->name(), "wall");
  EXPECT_NEAR(hit.distance, 4.0f, 0.02f);  // the wall's face is at 4.5
  EXPECT_NEAR(hit.point.x, 4.5f, 0.02f);
  // The sweep of 3 is shorter than the 4 needed to touch the wall.
  EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.5f, {1, 0, 0}, hit, 3.0f));
}

TEST_F(QueriesTest, CollidersFollowTheirWorldScale) {
  auto parent = Make("parent", {0, 0, 0});
  parent->transform().set_localScale(glm::vec3(2.0f));
  auto child = Make("child", {0, 0, 0}, parent);
  auto box = child->AddComponent<BoxCollider>(glm::vec3(0.5f, 0.0f, 0.0f), glm::vec3(1.0f));
  // Scale 2 applies to the offset as well as the size: centre 0.5 * 2 = 1 and half size 0.5 * 2 =
  // 1, so the box covers x from 0 to 2.
  EXPECT_EQ(box->bounds().center, glm::vec3(1, 0, 0));
  EXPECT_EQ(box->bounds().extents, glm::vec3(1.0f));
  EXPECT_TRUE(Physics::CheckSphere({1.9f, 0, 0}, 0.05f));
  parent->transform().set_localScale(glm::vec3(1.0f));  // shrinks at once for queries too
  EXPECT_FALSE(Physics::CheckSphere({1.9f, 0, 0}, 0.05f));
  // At scale 1 the box covers x from 0 to 1, so 0.9 is still inside while 1.9 is not.
  EXPECT_TRUE(Physics::CheckSphere({0.9f, 0, 0}, 0.05f));

  auto ball = Make("ball", {0, 5, 0});
  ball->transform().set_localScale({1, 3, 1});
  auto sphere = ball->AddComponent<SphereCollider>(glm::vec3(0.0f), 0.5f);
  EXPECT_EQ(sphere->bounds().extents, glm::vec3(1.5f));  // the largest axis sets the radius
  auto pill = Make("pill", {0, 10, 0});
  pill->transform().set_localScale({2, 0.5f, 1});
  auto capsule = pill->AddComponent<engine::CapsuleCollider>(glm::vec3(0.0f), 0.5f, 4.0f);
  // The larger of the x and z scales gives radius 0.5 * 2 = 1, and the y scale gives height 4 *
  // 0.5 = 2. That is exactly two radii, so the capsule is as tall as it is wide.
  EXPECT_EQ(capsule->bounds().extents, glm::vec3(1.0f, 1.0f, 1.0f));  // radius 1, height clamped to 2
}

// Head and torso belong to one body, yet a hit has to name the part that was struck; the body is
// reached through attachedRigidbody. A ray through both parts lists each of them.
TEST_F(QueriesTest, HitsOnACompoundNameTheChildCollider) {
  auto body = Make("body", {0, 0, 0});
  body->AddComponent<Rigidbody>()->set_isKinematic(true);
  auto head = Make("head", {0, 2, 0}, body);
  head->AddComponent<SphereCollider>();
  auto torso = Make("torso", {0, 0, 0}, body);
  torso->AddComponent<BoxCollider>();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({-5, 2, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.collider->name(), "head");
  EXPECT_EQ(hit.collider->attachedRigidbody()->name(), "body");
  EXPECT_EQ(NamesOf(Physics::OverlapSphere({0, -0.5f, 0}, 0.2f)), Names{"torso"});
  EXPECT_EQ(NamesOf(Physics::RaycastAll({0, 5, 0}, {0, -1, 0})), (Names{"head", "torso"}));
}

}  // namespace
}  // namespace physics_test
