#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_module.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/name_hash.h"
#include "engine/core/component.h"

namespace engine {

// What a layer is playing.
struct AnimatorStateInfo {
  int shortNameHash = 0;
  int fullPathHash = 0;
  // Loops played so far plus the fraction of the current one (1 and more once a state ended).
  float normalizedTime = 0.0f;
  float length = 0.0f;
  float speed = 0.0f;
  bool loop = false;

  // The state's name, or "Layer.State".
  bool IsName(std::string_view name) const {
    const int id = HashAnimationName(name);
    return id == shortNameHash || id == fullPathHash;
  }
};

// Plays an AnimatorController: per layer a current state whose time advances in scaled time at
// the animate stage, by the animator's speed times the state's speed.
//
// Events: an event fires once when a step reaches its time (a looping state's once per loop),
// in time order across layers, and an event at a state's start fires when the state starts; it
// calls the method by name on every component of this object (SendMethodToComponents). A layer
// at weight 0 plays on but fires no events.
// A state started by Play (or entered in a step) is queried at once; it begins to advance, and
// its start events fire, at the next animate step.
// Resets (states, parameters and layer weights to the controller's defaults): a new controller,
// and each activation after the first.
class Animator : public Component, private AnimationModule::Client {
 public:
  static int StringToHash(std::string_view name) { return HashAnimationName(name); }

  explicit Animator(AnimatorControllerPtr controller = nullptr);
  // Copies the controller and speed; the copy starts from the controller's defaults.
  Animator(const Animator& other);

  const AnimatorControllerPtr& runtimeAnimatorController() const { return controller_; }
  void set_runtimeAnimatorController(AnimatorControllerPtr controller);
  float speed() const { return speed_; }
  void set_speed(float speed) { speed_ = speed; }

  // --- Parameters, by name or id. Unknown names and type mismatches log a warning.
  // Without a controller they do nothing and read zero.
  void SetFloat(std::string_view name, float value);
  void SetFloat(int id, float value);
  float GetFloat(std::string_view name) const;
  float GetFloat(int id) const;
  void SetInteger(std::string_view name, int value);
  void SetInteger(int id, int value);
  int GetInteger(std::string_view name) const;
  int GetInteger(int id) const;
  void SetBool(std::string_view name, bool value);
  void SetBool(int id, bool value);
  bool GetBool(std::string_view name) const;
  bool GetBool(int id) const;
  // A trigger stays set until a transition uses it or it is reset.
  void SetTrigger(std::string_view name);
  void SetTrigger(int id);
  void ResetTrigger(std::string_view name);
  void ResetTrigger(int id);

  // --- Layers
  int layerCount() const;
  // -1 when there is no such layer.
  int GetLayerIndex(std::string_view name) const;
  // Layer 0 always weighs 1; others 0..1. An invalid layer reads 0 (and setting logs an error).
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

  // --- States
  // Starts the state at once at `normalizedTime` (0 = from its start, also when it is already
  // playing). layer -1: the first layer that has the state. Unknown states log a warning.
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f) {
    PlayState(StringToHash(stateName), layer, normalizedTime, stateName);
  }
  void Play(int stateId, int layer = -1, float normalizedTime = 0.0f) {
    PlayState(stateId, layer, normalizedTime, {});
  }
  // No blending here: the same as Play.
  void CrossFade(std::string_view stateName, float /*duration*/, int layer = -1, float normalizedTime = 0.0f) {
    Play(stateName, layer, normalizedTime);
  }
  bool HasState(int layer, int stateId) const;
  // An empty info for an invalid layer or without a controller.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct LayerState {
    int state = 0;
    double time = 0.0;        // seconds into the state at its own speed
    double eventsFrom = 0.0;  // events after this time are due
    bool eventsFromInclusive = true;
    float weight = 0.0f;
  };
  struct DueEvent {
    double frameTime;  // when in this step, for the order across layers
    int layer;
    int order;
    const std::string* method;
    const std::string* state;
  };

  void Advance() override;
  void AdvanceLayer(int layer, double step);
  void CollectEvents(int layer, double frameStart, double to);
  bool TakeTransition(int layer);
  void Enter(int layer, int state, double time);
  void ResetToDefaults();
  void PlayState(int id, int layer, float normalizedTime, std::string_view label);
  const AnimatorController::State& StateOf(int layer) const;
  // The parameter's value slot when it exists and has the type; otherwise a warning (naming
  // `label`, or the id when it is empty) and none. None without a controller, silently.
  float* Parameter(int id, AnimatorParameterType type, std::string_view label);
  const float* Parameter(int id, AnimatorParameterType type, std::string_view label) const;
  std::string Describe(int id, std::string_view label) const;

  AnimatorControllerPtr controller_;
  float speed_ = 1.0f;
  bool enabledBefore_ = false;
  std::vector<float> parameters_;
  std::vector<LayerState> layers_;
  std::vector<DueEvent> due_;
};

}  // namespace engine
