/*
 * Checks which callbacks a component type is found to override, and which components an Update
 * pass calls when some are switched or destroyed while it runs. The probe cases compare a set of
 * bits worked out from the type alone, so they need no runtime. The other tests create an
 * engine::Runtime before their objects; the list tests then drive passes with Step() and read the
 * effects the components leave in variables owned by the test.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.h"

namespace {

using engine::Callback;
using engine::CallbackSet;
using engine::Component;
using engine::GameObject;

// Joins the flags with OR, so order and repeats do not matter and an empty list gives 0, the value
// expected of a type that overrides nothing.
constexpr CallbackSet Bits(std::initializer_list<Callback> callbacks) {
  CallbackSet set = 0;
  for (Callback callback : callbacks) set |= static_cast<CallbackSet>(callback);
  return set;
}

// Overrides declared with each access, directly and through a base, and the default one made
// public without an override.
struct Plain : Component {};
struct PublicUpdate : Component {
  void Update() override {}
};
// Code outside the class cannot name this override, yet the probe must still report it.
struct ProtectedLate : Component {
 protected:
  void LateUpdate() override {}
};
class PrivateFixedAndStay : public Component {
  void FixedUpdate() override {}
  void OnTriggerStay(const engine::Ref<engine::Collider>&) override {}
};
// Declares nothing itself; both expected bits come from overrides that are private in its base.
struct InheritsPrivate final : PrivateFixedAndStay {};
struct InheritsPlain : Plain {};
// The using-declaration changes access only. Update is still the function of Component, so the
// expected set stays 0.
struct ExposesDefault : Component {
  using Component::Update;
};
class HearsTheApplication : public Component {
  void OnApplicationPause(bool) override {}
  void OnApplicationQuit() override {}
};

TEST(CallbackProbeTest, AComponentHasTheCallbacksItsTypeOverridesWhateverTheirAccess) {
  struct Case {
    const char* type;
    CallbackSet found;
    CallbackSet expected;
  };
  using Probe = engine::detail::CallbackProbe;
  const std::vector<Case> cases{
      {"no override", Probe::Of<Plain>(), 0},
      {"public Update", Probe::Of<PublicUpdate>(), Bits({Callback::Update})},
      {"protected LateUpdate", Probe::Of<ProtectedLate>(), Bits({Callback::LateUpdate})},
      {"private FixedUpdate and stay", Probe::Of<PrivateFixedAndStay>(),
       Bits({Callback::FixedUpdate, Callback::TriggerStay})},
      {"inherited private ones", Probe::Of<InheritsPrivate>(), Bits({Callback::FixedUpdate, Callback::TriggerStay})},
      {"inherited nothing", Probe::Of<InheritsPlain>(), 0},
      {"default made public", Probe::Of<ExposesDefault>(), 0},
      {"application pause and quit", Probe::Of<HearsTheApplication>(),
       Bits({Callback::ApplicationPause, Callback::ApplicationQuit})},
  };
  // The label is streamed into the failure message, since two bit sets alone would not tell which
  // case failed.
  for (const auto& each : cases) EXPECT_EQ(each.found, each.expected) << each.type;
}

TEST(CallbackProbeTest, ACopyMadeByInstantiationKeepsItsTypesCallbacks) {
  engine::Runtime runtime;
  auto original = GameObject::Create("original");
  original->AddComponent<ProtectedLate>();
  auto copy = engine::Instantiate(original);
  EXPECT_EQ(copy->GetComponent<ProtectedLate>()->callbacks(), Bits({Callback::LateUpdate}));
  // The object reports the callbacks of its components; with this single one both sets are equal.
  EXPECT_EQ(copy->callbacks(), Bits({Callback::LateUpdate}));
}

// Writes its name on Update; can switch another component on or off when it runs.
class Named : public Component {
 public:
  Named(std::vector<std::string>* calls, std::string name) : calls_(calls), name_(std::move(name)) {}
  Component* toEnable = nullptr;
  Component* toDisable = nullptr;

 protected:
  void Update() override {
    calls_->push_back(name_);
    if (toEnable != nullptr) toEnable->set_enabled(true);
    if (toDisable != nullptr) toDisable->set_enabled(false);
    // Each switch works once. Left in place, it would be repeated in the next pass and upset the
    // lists expected there.
    toEnable = toDisable = nullptr;
  }

 private:
  std::vector<std::string>* calls_;
  std::string name_;
};

TEST(FrameCallbackListTest, ComponentsSwitchedDuringAPassAreCalledAsInAWalkInCreationOrder) {
  engine::Runtime runtime;
  std::vector<std::string> calls;
  auto object = GameObject::Create("object");
  auto first = object->AddComponent<Named>(&calls, "first");
  auto second = object->AddComponent<Named>(&calls, "second");
  auto third = object->AddComponent<Named>(&calls, "third");
  auto fourth = object->AddComponent<Named>(&calls, "fourth");
  // Gets all four through a full pass before two of them are switched off.
  runtime.Step();
  first->set_enabled(false);
  fourth->set_enabled(false);
  runtime.Step();  // both leave the list
  calls.clear();

  // second switches on an earlier one (not called in this pass), third a later one (called).
  second->toEnable = first.get();
  third->toEnable = fourth.get();
  runtime.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"second", "third", "fourth"}));

  calls.clear();
  // third comes after second, so it is switched off before its turn and misses this same pass.
  // first, switched on too late in the pass before, is called now.
  second->toDisable = third.get();
  runtime.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "fourth"}));

  calls.clear();
  fourth->toEnable = third.get();  // an earlier one: called from the next pass on
  runtime.Step();
  // fourth runs last, so the place of third has already gone by when it is switched on.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "fourth"}));

  calls.clear();
  first->toDisable = third.get();  // off and on again before its place: still called
  second->toEnable = third.get();
  runtime.Step();
  // first switches third off and second switches it on again, both before its turn, so the pass
  // finds it enabled.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "third", "fourth"}));
}

TEST(FrameCallbackListTest, AComponentDestroyingItsOwnObjectInUpdateFinishesItsCall) {
  struct SelfDestroying : Component {
    int* after = nullptr;
    void Update() override {
      // Takes effect at once instead of at the end of the frame. The next line still reads the
      // member after through this, so the component has to outlive its own call.
      engine::DestroyImmediate(gameObject());
      ++*after;  // still alive for the rest of its own call
    }
  };
  engine::Runtime runtime;
  int after = 0;
  {
    // The inner block ends the test's own handle before Step, so it is not this handle that keeps
    // the object alive during Update.
    auto object = GameObject::Create("object");
    object->AddComponent<SelfDestroying>()->after = &after;
  }
  runtime.Step();
  // A second frame shows that the destroyed component is not called again: the counter stays at 1.
  runtime.Step();
  EXPECT_EQ(after, 1);
}

}  // namespace
