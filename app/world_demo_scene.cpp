/*
 * Builds a small physics and navigation scene whose components log what happens to them, stamped
 * with frame and time. BuildWorld creates the objects, and from then on each component runs by
 * itself. The crate's coroutine waits, pushes the body and waits for it to rest. The walker passes
 * its agent's speed to the animator until it arrives, then plays an attack whose events name the
 * walker's registered methods.
 */
#include "app/world_demo_scene.h"

#include <cstdio>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/gameplay/character/fighter_of_collider.h"

namespace app {

namespace {

// The time is cut to five characters, not rounded: 1.234567 reads "1.234" and 12.345678 reads
// "12.34".
std::string At() {
  return "[frame " + std::to_string(engine::Time::frameCount()) + ", t=" +
         std::to_string(engine::Time::timeAsDouble()).substr(0, 5) + "s] ";
}

std::string Describe(const glm::vec3& p) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
  return text;
}

// Reports what passes through it.
class Gate : public engine::Component {
 protected:
  void OnTriggerEnter(const engine::Ref<engine::Collider>& other) override {
    engine::Log::Info(At() + "gate: " + other->name() + " entered");
  }
  void OnTriggerExit(const engine::Ref<engine::Collider>& other) override {
    engine::Log::Info(At() + "gate: " + other->name() + " left");
  }
};

// Drops, gets a push after a second, and says where it came to rest.
class Crate : public engine::Component {
 protected:
  void Start() override { StartCoroutine(Push()); }

 private:
  engine::Routine Push() {
    auto body = GetComponent<engine::Rigidbody>();
    co_await engine::WaitForSeconds(1.0);
    engine::Log::Info(At() + "crate landed at " + Describe(transform().position()) + ", pushed");
    body->AddForce(glm::vec3(6.0f, 0.0f, 0.0f), engine::ForceMode::Impulse);
    // The crate may be lying still when the push comes, so a speed test made at once could pass
    // before the impulse has moved it.
    co_await engine::WaitForSeconds(0.2);
    co_await engine::WaitUntil([body] { return body->speed() < 0.1f; });
    engine::Log::Info(At() + "crate at rest at " + Describe(transform().position()));
  }
};

// Walks to the far side of the wall, then swings.
class Walker : public engine::Component {
 public:
  Walker() {
    // These names must equal the event method names in WalkerController, which are plain strings
    // the compiler cannot check.
    RegisterMethod("ActiveDamage", &Walker::ActiveDamage);
    RegisterMethod("InActiveDamage", &Walker::InActiveDamage);
  }

 protected:
  void Start() override {
    agent_ = GetComponent<engine::NavMeshAgent>();
    animator_ = GetComponent<engine::Animator>();
    agent_->SetDestination(glm::vec3(8.0f, 0.0f, 0.0f));
    engine::Log::Info(At() + "walker: heading for (8, 0, 0) around the wall");
  }
  void Update() override {
    // Arrival is final: the attack starts once, and "Speed" is not written after it.
    if (arrived_) return;
    animator_->SetFloat("Speed", glm::length(agent_->velocity()));
    const bool stopped = glm::length(agent_->velocity()) < 0.05f;
    // Standing still is not enough, as the agent may also be still before it sets off. It must be
    // within its stopping distance plus 0.1 as well.
    if (!stopped || agent_->remainingDistance() > agent_->stoppingDistance() + 0.1f) return;
    arrived_ = true;
    engine::Log::Info(At() + "walker: arrived at " + Describe(transform().position()) + ", attacks");
    animator_->Play("Attack", 0);
  }

 private:
  void ActiveDamage() { engine::Log::Info(At() + "walker: attack event ActiveDamage"); }
  void InActiveDamage() { engine::Log::Info(At() + "walker: attack event InActiveDamage"); }

  engine::Ref<engine::NavMeshAgent> agent_;
  engine::Ref<engine::Animator> animator_;
  bool arrived_ = false;
};

// Event times are fractions of the state's length: in the 0.8 s attack, 0.3 falls at 0.24 s and
// 0.7 at 0.56 s.
engine::AnimatorControllerPtr WalkerController() {
  return engine::AnimatorController::Create({
      .name = "Walker",
      .parameters = {{.name = "Speed"}},
      .layers = {{
          .name = "Base",
          .defaultState = "IdleWalkRun",
          .states = {{.name = "IdleWalkRun", .length = 1.0f, .loop = true},
                     {.name = "Attack",
                      .length = 0.8f,
                      .events = {{.normalizedTime = 0.3f, .method = "ActiveDamage"},
                                 {.normalizedTime = 0.7f, .method = "InActiveDamage"}}}},
      }},
  });
}

engine::Ref<engine::GameObject> StaticBox(const std::string& name, const glm::vec3& position,
                                          const glm::vec3& size, const char* layer) {
  auto object = engine::GameObject::Create(name);
  object->set_layer(layer);
  object->transform().set_position(position);
  object->AddComponent<engine::BoxCollider>()->set_size(size);
  return object;
}

void BuildWorld(engine::Scene&) {
  // The layers are defined before any object is put on them by name.
  engine::Layers::Define("Ground");
  engine::Layers::Define(Gameplay::Character::CharacterLayer);

  // One unit thick and centred at y = -0.5, so its top is at y = 0, the height the walker starts
  // from and heads for.
  auto floor = StaticBox("Floor", {0.0f, -0.5f, 0.0f}, {24.0f, 1.0f, 24.0f}, "Ground");
  // Spans z from -5 to 5 across the straight line from the walker's start to its goal. The floor
  // reaches 12 each way, which leaves 7 units open at either end.
  StaticBox("Wall", {0.0f, 1.0f, 0.0f}, {1.0f, 2.0f, 10.0f}, "Default");
  floor->AddComponent<engine::NavMeshSurface>();

  auto gate = StaticBox("Gate", {5.0f, 1.0f, 0.0f}, {1.0f, 2.0f, 4.0f}, "Default");
  // As a trigger the gate reports the walker instead of blocking it.
  gate->GetComponent<engine::BoxCollider>()->set_isTrigger(true);
  gate->AddComponent<Gate>();

  auto crate = engine::GameObject::Create("Crate");
  crate->transform().set_position({-6.0f, 3.0f, -8.0f});
  crate->AddComponent<engine::BoxCollider>();
  auto body = crate->AddComponent<engine::Rigidbody>();
  // Drag takes speed off the pushed crate, which helps it fall below the 0.1 that Push waits for.
  body->set_drag(1.5f);
  crate->AddComponent<Crate>();

  auto walker = engine::GameObject::Create("Walker");
  walker->set_layer(Gameplay::Character::CharacterLayer);
  walker->transform().set_position({-8.0f, 0.0f, 0.0f});
  auto capsule = walker->AddComponent<engine::CapsuleCollider>();
  capsule->set_center({0.0f, 1.0f, 0.0f});
  // Kinematic, so forces and gravity leave the walker alone and the agent does the moving.
  walker->AddComponent<engine::Rigidbody>()->set_isKinematic(true);
  auto agent = walker->AddComponent<engine::NavMeshAgent>();
  agent->set_speed(4.0f);
  walker->AddComponent<engine::Animator>(WalkerController());
  walker->AddComponent<Walker>();
}

}  // namespace

void RegisterWorldDemoScene(engine::Runtime& runtime, int buildIndex) {
  runtime.RegisterScene(buildIndex, "World", BuildWorld);
}

}  // namespace app
