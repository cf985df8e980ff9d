#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The definition records below are meant for designated initializers; every field has a default.

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name{};
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultValue = 0.0f;  // bools and triggers: non-zero is set
};

// Calls the method `method` on the animator's object when the state's normalised time reaches
// `normalizedTime` (0..1).
struct AnimationEvent {
  float normalizedTime = 0.0f;
  std::string method{};
};

// Greater/Less: float or int parameters; Equals/NotEqual: ints; If/IfNot: bools and triggers.
enum class AnimatorConditionMode { Greater, Less, Equals, NotEqual, If, IfNot };

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter{};
  float threshold = 0.0f;
};

// Taken at the end of a step when every condition holds (a trigger it uses is then reset) and,
// with an exit time, once the normalised time has reached it.
struct AnimatorTransition {
  std::string destination{};
  std::vector<AnimatorCondition> conditions{};
  float exitTime = -1.0f;  // negative: at any time
};

struct AnimatorState {
  std::string name{};
  float length = 1.0f;  // seconds at speed 1
  bool loop = false;
  float speed = 1.0f;
  // A non-looping state returns to its layer's default state when it ends, unless it holds its
  // end (deaths) or a transition is taken in that step. The default state itself always holds.
  bool holdAtEnd = false;
  std::vector<AnimationEvent> events{};
  std::vector<AnimatorTransition> transitions{};
};

struct AnimatorLayer {
  std::string name{};
  float defaultWeight = 0.0f;  // layer 0 always weighs 1
  std::string defaultState{};  // empty: the first state
  std::vector<AnimatorState> states{};
  // Checked before the current state's own transitions; never lead back into the current state.
  std::vector<AnimatorTransition> anyStateTransitions{};
};

// An animation state machine asset, built in code and shared by every animator that uses it.
// Create checks it whole and throws std::invalid_argument naming the first fault.
class AnimatorController {
 public:
  struct Definition {
    std::string name{};
    std::vector<AnimatorParameter> parameters{};
    std::vector<AnimatorLayer> layers{};
  };

  static std::shared_ptr<const AnimatorController> Create(Definition definition);
  AnimatorController(const AnimatorController&) = delete;
  AnimatorController& operator=(const AnimatorController&) = delete;

  const std::string& name() const { return definition_.name; }
  const std::vector<AnimatorParameter>& parameters() const { return definition_.parameters; }
  const std::vector<AnimatorLayer>& layers() const { return definition_.layers; }

  // Indices by name id, -1 when absent.
  int FindParameter(int id) const;
  int FindLayer(int id) const;
  int FindState(int layer, int id) const;

 private:
  friend class Animator;

  struct Condition {
    AnimatorConditionMode mode;
    int parameter;
    float threshold;
  };
  struct Transition {
    int destination;
    std::vector<Condition> conditions;
    float exitTime;
  };
  struct Event {
    double time;  // seconds into the state
    const std::string* method;
  };
  struct State {
    const AnimatorState* source;
    int nameHash;
    int fullPathHash;  // "Layer.State"
    std::vector<Event> events;  // in time order
    std::vector<Transition> transitions;
  };
  struct Layer {
    int nameHash;
    int defaultState;
    std::vector<State> states;
    std::vector<Transition> anyState;
  };

  explicit AnimatorController(Definition definition);
  Transition Compile(const AnimatorTransition& transition, int layer) const;

  Definition definition_;
  std::vector<int> parameterHashes_;
  std::vector<Layer> layers_;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace engine
