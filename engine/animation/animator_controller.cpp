/*
 * Turns an authored definition, which refers to things by name, into tables that refer to them by
 * index and hash, and rejects bad input by throwing. Construction takes two passes: the first
 * checks and adds parameters, layers and states, the second resolves default states and
 * transitions, which may point at states declared later. The compiled tables point into the stored
 * definition instead of copying it. The Find lookups serve both this compilation and the animator
 * at run time.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

#include "engine/animation/name_hash.h"

namespace engine {

namespace {

[[noreturn]] void Fail(const std::string& controller, const std::string& what) {
  throw std::invalid_argument("animator controller '" + controller + "': " + what);
}

// Keeps exact comparison to integers, since float values seldom match exactly, and limits the
// two-valued types to the tests for set and not set.
bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
  switch (mode) {
    case AnimatorConditionMode::Greater:
    case AnimatorConditionMode::Less:
      return type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
    case AnimatorConditionMode::Equals:
    case AnimatorConditionMode::NotEqual:
      return type == AnimatorParameterType::Int;
    case AnimatorConditionMode::If:
    case AnimatorConditionMode::IfNot:
      return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
  }
  return false;
}

// Adds a name's id to `seen`; two names with one id (the same name, or a collision) are a fault.
void AddUnique(std::unordered_set<int>& seen, const std::string& name, const std::string& controller,
               const char* kind) {
  if (name.empty()) Fail(controller, std::string("a ") + kind + " without a name");
  if (!seen.insert(HashAnimationName(name)).second) {
    Fail(controller, std::string(kind) + " '" + name + "' is not unique");
  }
}

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::Create(Definition definition) {
  return std::shared_ptr<const AnimatorController>(new AnimatorController(std::move(definition)));
}

// The definition is moved into its member first because states and events below keep addresses
// inside it; its vectors must not change afterwards.
AnimatorController::AnimatorController(Definition definition) : definition_(std::move(definition)) {
  const std::string& name = definition_.name;
  if (definition_.layers.empty()) Fail(name, "no layers");

  std::unordered_set<int> parameterIds;
  for (const auto& parameter : definition_.parameters) {
    AddUnique(parameterIds, parameter.name, name, "parameter");
    // Pushed in definition order, so a position here is also the position in
    // definition_.parameters.
    parameterHashes_.push_back(HashAnimationName(parameter.name));
  }

  std::unordered_set<int> layerIds;
  for (const auto& layer : definition_.layers) {
    AddUnique(layerIds, layer.name, name, "layer");
    if (layer.states.empty()) Fail(name, "layer '" + layer.name + "' has no states");
    // Default state 0 stands when the layer names none: its first state.
    Layer compiled{HashAnimationName(layer.name), 0, {}, {}};
    std::unordered_set<int> stateIds;
    for (const auto& state : layer.states) {
      AddUnique(stateIds, state.name, name, "state");
      // The negated comparisons here and below also refuse NaN. A positive length matters because
      // the animator divides by it.
      if (!(state.length > 0.0f)) Fail(name, "state '" + state.name + "' needs a positive length");
      if (!(state.speed >= 0.0f)) Fail(name, "state '" + state.name + "' has a negative speed");
      // Both the plain name and "Layer.State" are hashed, but FindState matches only the plain
      // one.
      State entry{&state, HashAnimationName(state.name), HashAnimationName(layer.name + "." + state.name), {}, {}};
      for (const auto& event : state.events) {
        if (!(event.normalizedTime >= 0.0f && event.normalizedTime <= 1.0f)) {
          Fail(name, "event '" + event.method + "' of state '" + state.name + "' lies outside 0..1");
        }
        // Normalized time becomes seconds: 0.5 in a state of length 2 is stored as 1.0.
        entry.events.push_back({static_cast<double>(event.normalizedTime) * state.length, &event.method});
      }
      // Stable, so events at the same time keep the order they were defined in; the animator
      // numbers them in this order.
      std::stable_sort(entry.events.begin(), entry.events.end(),
                       [](const Event& a, const Event& b) { return a.time < b.time; });
      compiled.states.push_back(std::move(entry));
    }
    layers_.push_back(std::move(compiled));
  }

  // Transitions and default states need every state of their layer.
  for (std::size_t l = 0; l < layers_.size(); ++l) {
    const AnimatorLayer& layer = definition_.layers[l];
    Layer& compiled = layers_[l];
    const int layerIndex = static_cast<int>(l);
    if (!layer.defaultState.empty()) {
      // The lookup searches layers_, so it works only because the first pass has already added all
      // states.
      compiled.defaultState = FindState(layerIndex, HashAnimationName(layer.defaultState));
      if (compiled.defaultState < 0) Fail(name, "default state '" + layer.defaultState + "' does not exist");
    }
    for (std::size_t s = 0; s < layer.states.size(); ++s) {
      for (const auto& transition : layer.states[s].transitions) {
        compiled.states[s].transitions.push_back(Compile(transition, layerIndex));
      }
    }
    for (const auto& transition : layer.anyStateTransitions) compiled.anyState.push_back(Compile(transition, layerIndex));
  }
}

// Resolves names within the given layer only, so a transition cannot lead into another layer. A
// missing state or parameter throws here, which lets the animator use the stored indexes without
// checks.
AnimatorController::Transition AnimatorController::Compile(const AnimatorTransition& transition, int layer) const {
  const std::string& name = definition_.name;
  Transition compiled{FindState(layer, HashAnimationName(transition.destination)), {}, transition.exitTime};
  if (compiled.destination < 0) Fail(name, "transition to unknown state '" + transition.destination + "'");
  for (const auto& condition : transition.conditions) {
    int parameter = FindParameter(HashAnimationName(condition.parameter));
    if (parameter < 0) Fail(name, "condition on unknown parameter '" + condition.parameter + "'");
    if (!ModeFits(condition.mode, definition_.parameters[static_cast<std::size_t>(parameter)].type)) {
      Fail(name, "condition mode does not fit parameter '" + condition.parameter + "'");
    }
    compiled.conditions.push_back({condition.mode, parameter, condition.threshold});
  }
  return compiled;
}

// Returns the first match; ids were checked to be unique, so there is no other.
int AnimatorController::FindParameter(int id) const {
  auto it = std::find(parameterHashes_.begin(), parameterHashes_.end(), id);
  return it == parameterHashes_.end() ? -1 : static_cast<int>(it - parameterHashes_.begin());
}

int AnimatorController::FindLayer(int id) const {
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    if (layers_[i].nameHash == id) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::FindState(int layer, int id) const {
  // Answers -1 for a bad layer as for an unknown state, so callers may pass an unresolved layer of
  // -1.
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) return -1;
  const auto& states = layers_[static_cast<std::size_t>(layer)].states;
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].nameHash == id) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace engine
