/*
 * Gives the physics tests a shared fixture that owns an engine runtime, builds small scenes and
 * records trigger callbacks as text. An object is heard in the log only once Listen has added a
 * TriggerLog to it. Step runs frames, the callbacks append to the shared lines, and Take hands
 * those over and leaves the list empty. Lines that are not taken stay in front of the next result.
 */
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace physics_test {

using engine::BoxCollider;
using engine::Collider;
using engine::GameObject;
using engine::Ref;
using engine::Rigidbody;
using engine::SphereCollider;

// Writes "<object> enter|stay|exit <other collider's object>" for each trigger callback.
class TriggerLog : public engine::Component {
 public:
  explicit TriggerLog(std::vector<std::string>* lines) : lines_(lines) {}

 protected:
  void OnTriggerEnter(const Ref<Collider>& other) override { Write("enter", other); }
  void OnTriggerStay(const Ref<Collider>& other) override { Write("stay", other); }
  void OnTriggerExit(const Ref<Collider>& other) override { Write("exit", other); }

 private:
  void Write(const char* what, const Ref<Collider>& other) {
    lines_->push_back(name() + " " + what + " " + other->name());
  }
  // Not owned: the vector has to outlive the component.
  std::vector<std::string>* lines_;
};

// One physics step per frame, so "the next fixed step" is the next Step().
class PhysicsTest : public ::testing::Test {
 protected:
  static constexpr float kStep = 0.02f;

  // Both options get the same 0.02, so Step(50) covers one simulated second.
  PhysicsTest() : runtime_(engine::Runtime::Options{kStep, kStep}) {}

  Ref<GameObject> Make(const std::string& name, const glm::vec3& position, const Ref<GameObject>& parent = {}) {
    auto object = GameObject::Create(name, parent ? parent->transformRef() : Ref<engine::Transform>());
    object->transform().set_position(position);
    return object;
  }
  Ref<GameObject> Box(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                      bool trigger = false) {
    auto object = Make(name, position);
    object->AddComponent<BoxCollider>(glm::vec3(0.0f), size)->set_isTrigger(trigger);
    return object;
  }
  // A kinematic body with a sphere collider, as a moving character would be.
  Ref<GameObject> Mover(const std::string& name, const glm::vec3& position, float radius = 0.5f,
                        bool trigger = false) {
    auto object = Make(name, position);
    object->AddComponent<Rigidbody>()->set_isKinematic(true);
    object->AddComponent<SphereCollider>(glm::vec3(0.0f), radius)->set_isTrigger(trigger);
    return object;
  }
  void Listen(const Ref<GameObject>& object) { object->AddComponent<TriggerLog>(&lines); }
  // The lines written since the last call.
  std::vector<std::string> Take() {
    auto taken = std::move(lines);
    // Leaves the list empty for the next step, whatever the move left in it.
    lines.clear();
    return taken;
  }
  void Step(int frames = 1) { runtime_.RunFrames(frames); }

  // Declared before runtime_ and so destroyed after it: TriggerLog components hold a pointer to
  // this vector.
  std::vector<std::string> lines;

 private:
  engine::Runtime runtime_;
};

}  // namespace physics_test
