/*
 * Checks the tree that transforms form: the order of children, ancestry, active state inherited
 * from above and placement when the parent changes, along with layers, names and tags. Each test
 * builds a few named objects with Make, changes them and reads the result back, often as a list of
 * child names. Changes show at once, except for the destruction of a child, which needs a
 * runtime.Step() first.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "tests/engine/core/recording_component.h"

namespace core_test {
namespace {

using engine::GameObject;
using engine::Ref;
using Names = std::vector<std::string>;

class HierarchyTest : public CoreTest {
 protected:
  // Reads the names by child index, so the list shows sibling order; an object without children
  // gives an empty list.
  Names Children(const Ref<GameObject>& parent) {
    Names names;
    for (int i = 0; i < parent->transform().childCount(); ++i) names.push_back(parent->transform().GetChild(i)->name());
    return names;
  }
};

TEST_F(HierarchyTest, ChildrenKeepTheirOrderAndSiblingIndices) {
  auto parent = Make("parent");
  auto a = Make("a", parent);
  auto b = Make("b", parent);
  auto c = Make("c", parent);
  EXPECT_EQ(Children(parent), (Names{"a", "b", "c"}));
  EXPECT_EQ(b->transform().GetSiblingIndex(), 1);
  EXPECT_EQ(parent->transform().GetChild(0)->gameObject(), a);

  a->transform().SetAsLastSibling();
  EXPECT_EQ(Children(parent), (Names{"b", "c", "a"}));
  a->transform().SetAsFirstSibling();
  EXPECT_EQ(Children(parent), (Names{"a", "b", "c"}));
  // c goes from index 2 to 1 and pushes b up to 2; no gap or duplicate index arises.
  c->transform().SetSiblingIndex(1);
  EXPECT_EQ(Children(parent), (Names{"a", "c", "b"}));
  EXPECT_EQ(c->transform().GetSiblingIndex(), 1);
  // Three children have the indices 0 to 2, so the count itself is already out of range.
  EXPECT_THROW(parent->transform().GetChild(3), std::out_of_range);

  // A destroyed child leaves the list at the end of the frame.
  engine::Destroy(c);
  runtime.Step();
  EXPECT_EQ(Children(parent), (Names{"a", "b"}));
}

TEST_F(HierarchyTest, ParentRootFindAndAncestry) {
  auto root = Make("root");
  auto mid = Make("mid", root);
  auto leaf = Make("leaf", mid);
  EXPECT_EQ(leaf->transform().parent()->gameObject(), mid);
  // A root has an empty parent handle.
  EXPECT_FALSE(root->transform().parent());
  EXPECT_EQ(leaf->transform().root()->gameObject(), root);
  EXPECT_EQ(root->transform().Find("mid")->gameObject(), mid);
  EXPECT_FALSE(root->transform().Find("leaf"));  // direct children only
  EXPECT_TRUE(leaf->transform().IsChildOf(root->transform()));
  EXPECT_FALSE(root->transform().IsChildOf(leaf->transform()));
  // Putting root under its own grandchild would close a loop, so the call throws and the tree
  // stays as it was.
  EXPECT_THROW(root->transform().SetParent(leaf->transformRef()), std::invalid_argument);
  EXPECT_EQ(leaf->scene(), root->scene());
}

TEST_F(HierarchyTest, ActiveInHierarchyFollowsEveryAncestor) {
  auto root = Make("root");
  auto mid = Make("mid", root);
  auto leaf = Make("leaf", mid);
  mid->SetActive(false);
  EXPECT_TRUE(root->activeInHierarchy());
  EXPECT_FALSE(mid->activeInHierarchy());
  EXPECT_FALSE(leaf->activeInHierarchy());
  EXPECT_TRUE(leaf->activeSelf());
  // Created below an inactive ancestor, it starts out inactive in the hierarchy although its own
  // flag was never cleared.
  auto late = Make("late", leaf);
  EXPECT_FALSE(late->activeInHierarchy());
  // Switched off before mid comes back on, so now it is root that holds leaf down.
  root->SetActive(false);
  mid->SetActive(true);
  EXPECT_FALSE(leaf->activeInHierarchy());
  root->SetActive(true);
  // Its own flag was set all along, so it turns active once both mid and root are on.
  EXPECT_TRUE(late->activeInHierarchy());
}

TEST_F(HierarchyTest, ReparentingKeepsTheWorldPlacementUnlessAskedNotTo) {
  auto from = Make("from");
  from->transform().set_position({1, 0, 0});
  auto to = Make("to");
  to->transform().set_position({0, 0, 5});
  // The quarter turn makes local and world axes differ, so keeping the world place takes more than
  // subtracting positions.
  to->transform().set_rotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
  auto child = Make("child", from);
  child->transform().set_localPosition({0, 2, 0});

  child->transform().SetParent(to->transformRef());
  // The child stood at (1,0,0) + (0,2,0) = (1,2,0) and must still be there. Seen from "to", that
  // is about (5,2,1) in local terms.
  EXPECT_NEAR(glm::distance(child->transform().position(), glm::vec3(1, 2, 0)), 0.0f, 1e-5f);
  EXPECT_EQ(Children(from), Names{});
  EXPECT_EQ(Children(to), (Names{"child"}));

  const glm::vec3 local = child->transform().localPosition();
  // With false the local numbers are kept instead and the world place moves: (1,0,0) + (5,2,1)
  // gives about (6,2,1).
  child->transform().SetParent(from->transformRef(), false);
  EXPECT_EQ(child->transform().localPosition(), local);
  EXPECT_NEAR(glm::distance(child->transform().position(), glm::vec3(1, 0, 0) + local), 0.0f, 1e-5f);

  // An empty handle as parent turns the child into a root.
  child->transform().SetParent({});
  EXPECT_FALSE(child->transform().parent());
  EXPECT_EQ(child->transform().GetSiblingIndex(), 2);  // after "from" and "to" among the roots
}

TEST_F(HierarchyTest, LayersAreNamedProjectWideWithDefaultBuiltIn) {
  EXPECT_EQ(engine::Layers::NameToLayer("Default"), 0);
  // An unknown name gives -1 here, while set_layer throws for it further down.
  EXPECT_EQ(engine::Layers::NameToLayer("NoSuchLayer"), -1);
  const int fighters = engine::Layers::Define("LookupFighters");
  EXPECT_GT(fighters, 0);
  // Defining a name again returns the number it already has.
  EXPECT_EQ(engine::Layers::Define("LookupFighters"), fighters);
  EXPECT_EQ(engine::Layers::LayerToName(fighters), "LookupFighters");
  // Each known layer n sets bit n and the unknown name adds nothing: if the new layer were 8, the
  // mask would be 1 + 256 = 257.
  EXPECT_EQ(engine::Layers::GetMask({"Default", "LookupFighters", "NoSuchLayer"}), 1u | (1u << fighters));

  auto object = Make("a");
  EXPECT_EQ(object->layer(), 0);
  object->set_layer("LookupFighters");
  EXPECT_EQ(object->layer(), fighters);
  EXPECT_THROW(object->set_layer("NoSuchLayer"), engine::KeyNotFoundError);
  EXPECT_THROW(object->set_layer(32), std::out_of_range);
  // This is also the value NameToLayer returns for an unknown name, so passing that on unchecked
  // ends in an exception.
  EXPECT_THROW(object->set_layer(-1), std::out_of_range);
  // None of the three refused calls has changed the layer.
  EXPECT_EQ(object->layer(), fighters);
}

TEST_F(HierarchyTest, NameAndTag) {
  auto object = Make("a");
  // A new object has this tag, not an empty one.
  EXPECT_EQ(object->tag(), "Untagged");
  object->set_tag("Player");
  EXPECT_TRUE(object->CompareTag("Player"));
  object->set_name("b");
  EXPECT_EQ(object->name(), "b");
  EXPECT_NE(object->InstanceId(), Make("c")->InstanceId());
}

}  // namespace
}  // namespace core_test
