#pragma once

namespace engine {

// A part of the engine that takes part in the frame loop (physics, navigation, animation,
// tweens ...). Modules are created on first use through Runtime::GetModule and called in the
// order they were created.
class RuntimeModule {
 public:
  virtual ~RuntimeModule() = default;

  // Once per fixed step, after FixedUpdate (physics step and trigger callbacks).
  virtual void OnFixedStep() {}
  // After the update-stage resumption (agents and other simulation that follows Update).
  virtual void OnSimulate() {}
  // Animators and timelines.
  virtual void OnAnimate() {}
  // Tweens.
  virtual void OnTween() {}
  // Before the runtime tears its scenes down.
  virtual void OnShutdown() {}
};

}  // namespace engine
