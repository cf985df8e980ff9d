#pragma once

#include <array>
#include <coroutine>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_set>
#include <vector>

#include "engine/core/lifecycle.h"
#include "engine/core/ref.h"
#include "engine/core/runtime_module.h"
#include "engine/core/scene.h"
#include "engine/core/scheduler.h"
#include "engine/core/time_state.h"
#include "engine/core/wall_clock.h"

namespace engine {

class GameObject;
class Component;
namespace detail {
template <class T>
struct TaskPromiseBase;
}

// The engine runtime: scenes, objects and the frame loop. One is current at a time
// (the app's, or a test's); the engine's free functions and facades act on it.
//
// One frame (Step), in this order:
//   1. time advance (frameCount, deltaTime, time; unscaled clocks)
//   2. scene-load activation: queued loads and unloads whose time has come
//   3. start pass: Start for components enabled since their last chance
//   4. fixed steps, while fixed time lags game time: FixedUpdate, the FixedStep module
//      (physics, trigger callbacks), routines waiting for the fixed step
//   5. Update
//   6. update-stage resumption: invokes due, interval timers, then routines and tasks waiting
//      for the next frame, seconds, frames or a condition
//   7. the Simulate module (agents)
//   8. the Animate module (animators, timelines)
//   9. the Tween module (tweens)
//  10. LateUpdate
//  11. end-of-frame resumption
//  12. deferred destroys
//
// The runtime only sequences these stages: when each component callback runs (activation,
// deactivation, destruction included) is the lifecycle's, by the rules in lifecycle.h.
class Runtime {
 public:
  struct Options {
    double frameDeltaTime = 1.0 / 60.0;
    double fixedDeltaTime = 0.02;
  };

  Runtime();
  explicit Runtime(Options options);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Current();
  static Runtime* TryCurrent();

  // --- Frame loop
  void Step();
  void RunFrames(int frames);
  // Steps until at least `seconds` of unscaled time have passed.
  void RunSeconds(double seconds);
  void SetFrameDeltaTime(double seconds) { options_.frameDeltaTime = seconds; }
  double frameDeltaTime() const { return options_.frameDeltaTime; }

  TimeState& time() { return time_; }
  const TimeState& time() const { return time_; }
  Scheduler& scheduler() { return scheduler_; }

  int targetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int rate) { targetFrameRate_ = rate; }

  WallClock& wallClock() { return *wallClock_; }
  void SetWallClock(std::shared_ptr<WallClock> clock) { wallClock_ = std::move(clock); }

  // --- Scenes
  void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
  // Completes at the scene-load stage of the next frame.
  void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                 LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);
  void SetSceneLoadTime(SceneLoadTime loadTime) { sceneLoadTime_ = loadTime; }

  // The scene new objects go to: the one being built, else the active scene (made on demand).
  Scene& SceneForNewObjects();
  Scene* ActiveScene();
  Scene* FindLoadedScene(int buildIndex);
  Scene* SceneByHandle(int handle);
  std::vector<Scene*> LoadedScenes();  // in load order, the kept-alive scene last
  // Calls visit(Scene*) for the loaded scenes in the order of LoadedScenes, without making a list;
  // the visit must not load, unload or keep alive a scene.
  template <class F>
  void ForEachLoadedScene(F&& visit) {
    for (auto& scene : scenes_) visit(scene.get());
    if (keptAlive_) visit(keptAlive_.get());
  }
  Scene& KeptAliveScene();

  void DontDestroyOnLoad(const Ref<GameObject>& object);

  // --- Destruction, at the end of the frame
  void Destroy(const Ref<GameObject>& object);
  void Destroy(const Ref<Component>& component);
  // At once, with OnDisable and OnDestroy (scene unloads use this).
  void DestroyImmediate(const Ref<GameObject>& object);

  // --- Application events
  void SetApplicationPaused(bool paused);
  bool applicationPaused() const { return paused_; }
  // OnApplicationQuit to every live component, then the quit hooks (the settings store saves).
  void Quit();
  void AddQuitHook(std::function<void()> hook) { quitHooks_.push_back(std::move(hook)); }

  // --- Modules, each in the slots of the stages its type overrides; a stage taken by another
  // module's type is a logic_error.
  template <class M>
  M& GetModule() {
    if (M* found = FindModule<M>()) return *found;
    std::array<bool, kModuleStageCount> stages{};
    for (std::size_t i = 0; i < kModuleStageCount; ++i) {
      stages[i] = detail::OverridesStage<M>(static_cast<ModuleStage>(i));
    }
    CheckStagesFree(typeid(M), stages);
    auto module = std::make_unique<M>(*this);
    M& ref = *module;
    AddModule(typeid(M), detail::ModuleSlot<M>(), std::move(module), stages);
    return ref;
  }
  template <class M>
  M* FindModule() {
    const std::size_t slot = detail::ModuleSlot<M>();
    return slot < moduleBySlot_.size() ? static_cast<M*>(moduleBySlot_[slot]) : nullptr;
  }

 private:
  // The engine's own parts reach the lifecycle and the task frames; nothing else does.
  friend class GameObject;
  friend class Component;
  friend class Transform;
  friend class ConstructionScope;
  template <class T>
  friend struct detail::TaskPromiseBase;

  Lifecycle& lifecycle() { return lifecycle_; }
  void RegisterTaskFrame(std::coroutine_handle<> frame) { taskFrames_.insert(frame.address()); }
  void UnregisterTaskFrame(std::coroutine_handle<> frame) { taskFrames_.erase(frame.address()); }

  struct PendingSceneOp {
    enum class Kind { Load, Unload } kind;
    int buildIndex;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> operation;
    SceneLoadTime loadTime;
    std::int64_t requestFrame;
    double requestUnscaledTime;
  };

  void RunSceneOps();
  void CompleteLoad(const PendingSceneOp& op);
  void CompleteUnload(const PendingSceneOp& op);
  void UnloadScene(Scene& scene);
  void RunFixedSteps();
  void RunModules(ModuleStage stage);
  void CheckStagesFree(const std::type_info& type, const std::array<bool, kModuleStageCount>& stages) const;
  void AddModule(const std::type_info& type, std::size_t slot, std::unique_ptr<RuntimeModule> module,
                 const std::array<bool, kModuleStageCount>& stages);
  void TearDown();

  Options options_;
  TimeState time_;
  Scheduler scheduler_;
  std::shared_ptr<WallClock> wallClock_;
  int targetFrameRate_ = -1;
  bool paused_ = false;
  Runtime* previous_ = nullptr;

  std::map<int, std::pair<std::string, SceneBuilder>> sceneBuilders_;
  std::vector<std::unique_ptr<Scene>> scenes_;  // loaded, in load order
  std::unique_ptr<Scene> keptAlive_;
  Scene* activeScene_ = nullptr;
  Scene* buildingScene_ = nullptr;
  int nextSceneHandle_ = 1;
  std::vector<PendingSceneOp> sceneOps_;
  SceneLoadTime sceneLoadTime_;

  Lifecycle lifecycle_{*this};

  std::vector<std::function<void()>> quitHooks_;
  std::vector<std::unique_ptr<RuntimeModule>> modules_;  // creation order
  std::vector<std::size_t> moduleSlots_;                 // each one's type's slot, in the same order
  std::vector<RuntimeModule*> moduleBySlot_;             // by their types' slots; empty slots hold none
  std::array<RuntimeModule*, kModuleStageCount> stageSlots_{};
  std::unordered_set<void*> taskFrames_;
};

// RAII scope in which created objects wait for activation until the scope ends, so a builder can
// wire a whole tree before any Awake runs. Scene loads and instantiation open one themselves.
class ConstructionScope {
 public:
  ConstructionScope() : runtime_(Runtime::Current()) { runtime_.lifecycle().BeginConstruction(); }
  ~ConstructionScope() { runtime_.lifecycle().EndConstruction(); }
  ConstructionScope(const ConstructionScope&) = delete;
  ConstructionScope& operator=(const ConstructionScope&) = delete;

 private:
  Runtime& runtime_;
};

}  // namespace engine
