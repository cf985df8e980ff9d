/*
 * Runs an animator controller's layers as live state: a current state, time and weight per layer,
 * plus one float per parameter. Each animate step moves every layer forward, gathers the events it
 * passed, then tries transitions or the fall back to the default state. Gathered events are
 * dispatched only after all layers have moved, sorted by when they fall in the step. Parameters
 * set from outside are read by the transition checks, and a trigger is cleared by the transition
 * that uses it. States, layers and parameters are addressed by index into the controller, so
 * changing the controller rebuilds all of it.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "engine/animation/method_dispatch.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time_state.h"

namespace engine {

namespace {
// Slack for summed frame times: a moment counts as reached when the time is within this distance
// of it.
constexpr double kEps = TimeState::kTimeEpsilon;

// All parameter types share one float slot, so defaults are normalized here: an Int of 2.7 becomes
// 2, and a Bool or Trigger of 0.5 becomes 1.
float Stored(AnimatorParameterType type, float value) {
  switch (type) {
    case AnimatorParameterType::Float:
      return value;
    case AnimatorParameterType::Int:
      return static_cast<float>(static_cast<int>(value));
    case AnimatorParameterType::Bool:
    case AnimatorParameterType::Trigger:
      return value != 0.0f ? 1.0f : 0.0f;
  }
  return value;
}

const char* TypeName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Float:
      return "float";
    case AnimatorParameterType::Int:
      return "int";
    case AnimatorParameterType::Bool:
      return "bool";
    case AnimatorParameterType::Trigger:
      return "trigger";
  }
  return "?";
}
}  // namespace

Animator::Animator(AnimatorControllerPtr controller) { set_runtimeAnimatorController(std::move(controller)); }

Animator::Animator(const Animator& other)
    : Component(other), AnimationModule::Client(other), controller_(other.controller_), speed_(other.speed_) {
  // The play state is rebuilt rather than copied, and enabledBefore_ stays false, so the copy's
  // first enabling keeps values set on it before then.
  ResetToDefaults();
}

void Animator::set_runtimeAnimatorController(AnimatorControllerPtr controller) {
  controller_ = std::move(controller);
  ResetToDefaults();
}

// parameters_ and layers_ are filled in the controller's own order, because the indexes its
// lookups return are used directly on both. Without a controller both stay empty, which makes
// layerCount() 0 and every layer index invalid.
void Animator::ResetToDefaults() {
  parameters_.clear();
  layers_.clear();
  if (!controller_) return;
  for (const auto& parameter : controller_->parameters()) {
    parameters_.push_back(Stored(parameter.type, parameter.defaultValue));
  }
  const auto& layers = controller_->layers();
  layers_.resize(layers.size());
  for (std::size_t l = 0; l < layers.size(); ++l) {
    layers_[l].weight = l == 0 ? 1.0f : std::clamp(layers[l].defaultWeight, 0.0f, 1.0f);
    // Runs after the layers were resized, since Enter writes into the layer's slot.
    Enter(static_cast<int>(l), controller_->layers_[l].defaultState, 0.0);
  }
}

void Animator::OnEnable() {
  // The constructor already applied the defaults, so the first activation skips this and keeps
  // parameters or states set in between.
  if (enabledBefore_) ResetToDefaults();
  enabledBefore_ = true;
  StartAnimating();
}

void Animator::OnDisable() { StopAnimating(); }

// ------------------------------------------------------------------------------------------
// Parameters

std::string Animator::Describe(int id, std::string_view label) const {
  return label.empty() ? "with id " + std::to_string(id) : "'" + std::string(label) + "'";
}

const float* Animator::Parameter(int id, AnimatorParameterType type, std::string_view label) const {
  if (!controller_) return nullptr;
  const int index = controller_->FindParameter(id);
  if (index < 0) {
    Log::Warning("Animator of '" + name() + "': parameter " + Describe(id, label) + " does not exist");
    return nullptr;
  }
  const auto& parameter = controller_->parameters()[static_cast<std::size_t>(index)];
  if (parameter.type != type) {
    Log::Warning("Animator of '" + name() + "': parameter '" + parameter.name + "' is a " +
                 TypeName(parameter.type) + ", not a " + TypeName(type));
    return nullptr;
  }
  // The pointer is into parameters_, so it is good only until the next reset; callers use it at
  // once.
  return &parameters_[static_cast<std::size_t>(index)];
}

float* Animator::Parameter(int id, AnimatorParameterType type, std::string_view label) {
  return const_cast<float*>(std::as_const(*this).Parameter(id, type, label));
}

namespace {
template <class T>
void Write(float* slot, T value) {
  // A failed lookup arrives as null and the write is dropped; Read turns the same null into 0.
  if (slot != nullptr) *slot = static_cast<float>(value);
}
float Read(const float* slot) { return slot != nullptr ? *slot : 0.0f; }
}  // namespace

using Type = AnimatorParameterType;

void Animator::SetFloat(std::string_view name, float value) { Write(Parameter(StringToHash(name), Type::Float, name), value); }
void Animator::SetFloat(int id, float value) { Write(Parameter(id, Type::Float, {}), value); }
float Animator::GetFloat(std::string_view name) const { return Read(Parameter(StringToHash(name), Type::Float, name)); }
float Animator::GetFloat(int id) const { return Read(Parameter(id, Type::Float, {})); }

void Animator::SetInteger(std::string_view name, int value) { Write(Parameter(StringToHash(name), Type::Int, name), value); }
void Animator::SetInteger(int id, int value) { Write(Parameter(id, Type::Int, {}), value); }
int Animator::GetInteger(std::string_view name) const {
  return static_cast<int>(Read(Parameter(StringToHash(name), Type::Int, name)));
}
int Animator::GetInteger(int id) const { return static_cast<int>(Read(Parameter(id, Type::Int, {}))); }

void Animator::SetBool(std::string_view name, bool value) { Write(Parameter(StringToHash(name), Type::Bool, name), value); }
void Animator::SetBool(int id, bool value) { Write(Parameter(id, Type::Bool, {}), value); }
bool Animator::GetBool(std::string_view name) const { return Read(Parameter(StringToHash(name), Type::Bool, name)) != 0.0f; }
bool Animator::GetBool(int id) const { return Read(Parameter(id, Type::Bool, {})) != 0.0f; }

void Animator::SetTrigger(std::string_view name) { Write(Parameter(StringToHash(name), Type::Trigger, name), 1); }
void Animator::SetTrigger(int id) { Write(Parameter(id, Type::Trigger, {}), 1); }
void Animator::ResetTrigger(std::string_view name) { Write(Parameter(StringToHash(name), Type::Trigger, name), 0); }
void Animator::ResetTrigger(int id) { Write(Parameter(id, Type::Trigger, {}), 0); }

// ------------------------------------------------------------------------------------------
// Layers and states

int Animator::layerCount() const { return static_cast<int>(layers_.size()); }

int Animator::GetLayerIndex(std::string_view name) const {
  return controller_ ? controller_->FindLayer(StringToHash(name)) : -1;
}

float Animator::GetLayerWeight(int layer) const {
  if (layer < 0 || layer >= layerCount()) return 0.0f;
  return layers_[static_cast<std::size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (layer < 0 || layer >= layerCount()) {
    Log::Error("Animator of '" + name() + "': invalid layer index " + std::to_string(layer));
    return;
  }
  // The base layer's weight is fixed at 1, so this is ignored without a log.
  if (layer == 0) return;
  layers_[static_cast<std::size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

bool Animator::HasState(int layer, int stateId) const {
  return controller_ && controller_->FindState(layer, stateId) >= 0;
}

void Animator::PlayState(int id, int layer, float normalizedTime, std::string_view label) {
  if (!controller_) return;
  if (layer >= layerCount()) {
    Log::Error("Animator of '" + name() + "': invalid layer index " + std::to_string(layer));
    return;
  }
  if (layer < 0) {
    // Stops at the first layer that has the state. If none has it, layer stays -1, FindState
    // returns -1 for that, and the warning below covers the case.
    for (int l = 0; l < layerCount() && layer < 0; ++l) {
      if (controller_->FindState(l, id) >= 0) layer = l;
    }
  }
  const int state = controller_->FindState(layer, id);
  if (state < 0) {
    Log::Warning("Animator of '" + name() + "': state " + Describe(id, label) + " could not be found");
    return;
  }
  const auto& layerData = controller_->layers_[static_cast<std::size_t>(layer)];
  const double length = layerData.states[static_cast<std::size_t>(state)].source->length;
  // Stored time is in seconds of the state: 0.5 in a state of length 2 starts at 1.0. Negative
  // starts are raised to 0.
  Enter(layer, state, std::max(0.0f, normalizedTime) * length);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (layer < 0 || layer >= layerCount()) return {};
  const LayerState& current = layers_[static_cast<std::size_t>(layer)];
  const auto& state = StateOf(layer);
  const AnimatorState& source = *state.source;
  // The time of a looping state is never wrapped, so the quotient counts loops: 2.5 seconds into a
  // state of length 1 reads 2.5.
  return {state.nameHash, state.fullPathHash, static_cast<float>(current.time / source.length), source.length,
          source.speed, source.loop};
}

const AnimatorController::State& Animator::StateOf(int layer) const {
  const auto& layerData = controller_->layers_[static_cast<std::size_t>(layer)];
  return layerData.states[static_cast<std::size_t>(layers_[static_cast<std::size_t>(layer)].state)];
}

// Marks the window inclusive so that an event lying exactly at the start time is still due in the
// next step. Each state change goes through here, which keeps the time and the event window
// together.
void Animator::Enter(int layer, int state, double time) {
  LayerState& current = layers_[static_cast<std::size_t>(layer)];
  current.state = state;
  current.time = time;
  current.eventsFrom = time;
  current.eventsFromInclusive = true;
}

// ------------------------------------------------------------------------------------------
// The animate step

void Animator::Advance() {
  if (!controller_) return;
  // The gathered events hold pointers to strings owned by the controller, so it must outlive the
  // loop below even if a handler replaces it.
  const AnimatorControllerPtr keep = controller_;  // an event may swap the controller
  const double step = Runtime::Current().time().deltaTime * speed_;
  due_.clear();
  for (int layer = 0; layer < layerCount(); ++layer) AdvanceLayer(layer, step);
  if (due_.empty()) return;

  // Equal moments are ordered by layer and then by the order of gathering, which makes the outcome
  // the same on each run although std::sort is not stable.
  std::sort(due_.begin(), due_.end(), [](const DueEvent& a, const DueEvent& b) {
    return std::tie(a.frameTime, a.layer, a.order) < std::tie(b.frameTime, b.layer, b.order);
  });
  // Handlers run arbitrary code, so the loop walks a local list rather than the member.
  const std::vector<DueEvent> events = due_;
  const auto keepSelf = shared_from_this();  // an event may destroy this animator's object at once
  GameObject& object = owner();
  for (const DueEvent& event : events) {
    if (!isActiveAndEnabled()) break;  // an earlier event switched this animator off
    if (SendMethodToComponents(object, *event.method) == 0) {
      Log::Error("Animation event '" + *event.method + "' of state '" + *event.state + "' on '" + name() +
                 "' has no receiver");
    }
  }
}

// The order matters: events of the current state are gathered before a transition can replace it,
// and a transition takes precedence over the fall back to the default state. A layer changes state
// at most once per step.
void Animator::AdvanceLayer(int layer, double step) {
  LayerState& current = layers_[static_cast<std::size_t>(layer)];
  const auto& layerData = controller_->layers_[static_cast<std::size_t>(layer)];
  const AnimatorState& source = *StateOf(layer).source;
  const double rate = source.speed;
  const double from = current.time;
  const double to = from + step * rate;
  current.time = to;
  if (current.weight > 0.0f) CollectEvents(layer, from, to);
  // Moved on even at weight 0, so events passed while the layer was silent do not fire later when
  // its weight rises.
  current.eventsFrom = to;
  current.eventsFromInclusive = false;
  // The new state starts at 0; time left over from this step is not carried into it.
  if (TakeTransition(layer)) return;

  const bool ended = !source.loop && to + kEps >= source.length;
  if (ended && !source.holdAtEnd && current.state != layerData.defaultState) {
    // No transition of its own: back to the default state, with the time left over from this step.
    const double leftover = rate > 0.0 ? (to - source.length) / rate : 0.0;
    const double defaultRate = layerData.states[static_cast<std::size_t>(layerData.defaultState)].source->speed;
    // Example: length 1, speed 2, time 0.8 and a step of 0.2 reach 1.2, which leaves 0.1 seconds
    // of the step. A default state at speed 0.5 then starts at 0.05.
    Enter(layer, layerData.defaultState, std::max(0.0, leftover) * defaultRate);
    // Enter opened the window at the leftover time; reopening it at 0 lets events between 0 and
    // that point fire in the next step.
    current.eventsFrom = 0.0;
  }
}

// Adds to due_ each event between eventsFrom and `to`. The end is widened by the epsilon and an
// exclusive start is moved up by it, so an event right on a step boundary fires in one step and
// not again in the next.
void Animator::CollectEvents(int layer, double frameStart, double to) {
  const LayerState& current = layers_[static_cast<std::size_t>(layer)];
  const auto& state = StateOf(layer);
  const AnimatorState& source = *state.source;
  const double length = source.length;
  const double from = current.eventsFrom;
  const bool inclusive = current.eventsFromInclusive;
  int order = 0;
  for (const auto& event : state.events) {
    // Loop indices k for which event.time + k * length is due in this step.
    double first = 0.0, last = -1.0;
    // With length 1, an event at 0.25 and a step from 0.2 to 2.3, k runs from 0 to 2 and it fires
    // for 0.25, 1.25 and 2.25. Starting at exactly 1.25, an inclusive window begins with k = 1 and
    // an exclusive one with k = 2. When nothing is due, last stays below first.
    if (source.loop) {
      if (to + kEps >= event.time) last = std::floor((to + kEps - event.time) / length);
      if (inclusive) {
        if (from - kEps > event.time) first = std::ceil((from - kEps - event.time) / length);
      } else if (from + kEps >= event.time) {
        first = std::floor((from + kEps - event.time) / length) + 1.0;
      }
    } else {
      const bool passed = inclusive ? event.time < from - kEps : event.time <= from + kEps;
      if (!passed && event.time <= to + kEps) last = 0.0;
    }
    for (double k = first; k <= last; k += 1.0) {
      const double at = event.time + k * length;
      // Converts state time to time within the step so layers of different speeds compare: an
      // event at 0.7 in a step from 0.5 at speed 2 falls at 0.1. A state at speed 0 can still have
      // start events, hence the guard.
      const double frameTime = source.speed > 0.0f ? (at - frameStart) / source.speed : 0.0;
      due_.push_back({frameTime, layer, order++, event.method, &source.name});
    }
  }
}

// Any-state transitions are tried before the state's own, and in each list the first that
// qualifies wins, so list order is priority.
bool Animator::TakeTransition(int layer) {
  LayerState& current = layers_[static_cast<std::size_t>(layer)];
  const auto& layerData = controller_->layers_[static_cast<std::size_t>(layer)];
  const AnimatorState& source = *StateOf(layer).source;
  const double normalized = current.time / source.length;

  auto holds = [&](const AnimatorController::Condition& condition) {
    const float value = parameters_[static_cast<std::size_t>(condition.parameter)];
    switch (condition.mode) {
      case AnimatorConditionMode::Greater:
        return value > condition.threshold;
      case AnimatorConditionMode::Less:
        return value < condition.threshold;
      case AnimatorConditionMode::Equals:
        return value == condition.threshold;
      case AnimatorConditionMode::NotEqual:
        return value != condition.threshold;
      case AnimatorConditionMode::If:
        return value != 0.0f;
      case AnimatorConditionMode::IfNot:
        return value == 0.0f;
    }
    return false;
  };
  auto take = [&](const std::vector<AnimatorController::Transition>& transitions, bool fromAnyState) {
    for (const auto& transition : transitions) {
      // Without this, an any-state transition whose conditions stay true would restart its own
      // destination every step.
      if (fromAnyState && transition.destination == current.state) continue;
      // A negative exit time means there is none. Otherwise the unwrapped time is compared, so 0.9
      // holds from 90% of the first loop onward, not just near the end of each loop.
      if (transition.exitTime >= 0.0f && normalized + kEps < transition.exitTime) continue;
      // An empty condition list passes, leaving the exit time as the only gate.
      if (!std::all_of(transition.conditions.begin(), transition.conditions.end(), holds)) continue;
      // Triggers are cleared only once the whole transition qualifies, so a partly met one does
      // not use them up. Layers advance in index order, so a later layer no longer sees a trigger
      // taken by an earlier one.
      for (const auto& condition : transition.conditions) {
        const auto type = controller_->parameters()[static_cast<std::size_t>(condition.parameter)].type;
        if (type == AnimatorParameterType::Trigger) parameters_[static_cast<std::size_t>(condition.parameter)] = 0.0f;
      }
      Enter(layer, transition.destination, 0.0);
      return true;
    }
    return false;
  };
  return take(layerData.anyState, true) || take(StateOf(layer).transitions, false);
}

}  // namespace engine
