#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace engine {

// The frame stages a module can take part in, each at its fixed place in the frame (runtime.h).
enum class ModuleStage : std::uint8_t { FixedStep, Simulate, Animate, Tween };
inline constexpr std::size_t kModuleStageCount = 4;

// A part of the engine that takes part in the frame loop (physics, navigation, animation,
// tweens ...). Modules are created on first use through Runtime::GetModule. Each stage has one
// slot, taken by the module whose type overrides that stage's hook, so a frame calls the same
// modules in the same order whichever was created first.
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
  // Before the runtime tears its scenes down, modules in the order they were created.
  virtual void OnShutdown() {}
};

namespace detail {

// Every module type's place in a runtime's table of modules, the same in every runtime and given
// out on the type's first use, so finding a module is an index, not a search by type.
std::size_t NextModuleSlot();
template <class M>
std::size_t ModuleSlot() {
  static const std::size_t slot = NextModuleSlot();
  return slot;
}

// The stages a module type overrides the hook of: `&M::OnSimulate` names RuntimeModule's own
// unless a class between them declares one (which then has another type or is not accessible).
template <class M>
constexpr bool OverridesStage(ModuleStage stage) {
  using Hook = void (RuntimeModule::*)();
  switch (stage) {
    case ModuleStage::FixedStep:
      return !requires { requires std::is_same_v<decltype(&M::OnFixedStep), Hook>; };
    case ModuleStage::Simulate:
      return !requires { requires std::is_same_v<decltype(&M::OnSimulate), Hook>; };
    case ModuleStage::Animate:
      return !requires { requires std::is_same_v<decltype(&M::OnAnimate), Hook>; };
    case ModuleStage::Tween:
      return !requires { requires std::is_same_v<decltype(&M::OnTween), Hook>; };
  }
  return false;
}

}  // namespace detail

}  // namespace engine
