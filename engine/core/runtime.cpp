/*
 * Sequences the frame and owns what lives across frames: scenes, modules, clocks and the frames of
 * waiting tasks. Step advances time, applies queued scene operations, then passes control in a
 * fixed order to the lifecycle, the scheduler and the module holding each stage. Scene requests
 * only join a queue, which RunSceneOps works through from the front at the next frame. Destroy
 * calls are likewise queued, until the frame's last stage. Construction makes a runtime the
 * current one and destruction tears everything down before restoring the one before it.
 */
#include "engine/core/runtime.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

namespace {
Runtime* current = nullptr;
constexpr double kEps = TimeState::kTimeEpsilon;
constexpr int kMaxFixedStepsPerFrame = 50;
// Indexed by ModuleStage, so the order must match the enum.
constexpr std::array<const char*, kModuleStageCount> kStageNames = {"FixedStep", "Simulate", "Animate", "Tween"};
}  // namespace

// The counter is shared by all runtimes, so a module type has the same slot in each. It is atomic
// because two types may ask for their first slot on different threads.
std::size_t detail::NextModuleSlot() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

Runtime::Runtime() : Runtime(Options{}) {}

Runtime::Runtime(Options options)
    : options_(options), scheduler_(time_), wallClock_(std::make_shared<SystemWallClock>()) {
  time_.fixedDeltaTime = options.fixedDeltaTime;
  // Runtimes nest like a stack: each remembers the one it displaced and its destructor puts that
  // one back, so they must be destroyed in reverse order of creation.
  previous_ = current;
  current = this;
}

Runtime::~Runtime() {
  TearDown();
  current = previous_;
}

Runtime& Runtime::Current() {
  if (current == nullptr) throw NullReferenceError("no engine runtime is running");
  return *current;
}

Runtime* Runtime::TryCurrent() { return current; }

void Runtime::TearDown() {
  // Modules hear of the shutdown while the scenes and their objects still exist.
  for (auto& module : modules_) module->OnShutdown();
  // Roots are gathered into a separate list first, since destroying an object can change the scene
  // lists it came from.
  std::vector<std::shared_ptr<GameObject>> roots;
  for (auto& scene : scenes_) roots.insert(roots.end(), scene->roots_.begin(), scene->roots_.end());
  if (keptAlive_) roots.insert(roots.end(), keptAlive_->roots_.begin(), keptAlive_->roots_.end());
  for (auto& root : roots) lifecycle_.DestroyNow(*root);
  lifecycle_.Clear();
  lifecycle_.ReleaseDestroyed();
  scenes_.clear();
  keptAlive_.reset();
  activeScene_ = nullptr;
  // Tasks still waiting will never be resumed: free their frames.
  auto frames = taskFrames_;
  for (void* frame : frames) {
    // Destroying one frame can run destructors that destroy and unregister others, so the loop
    // walks a copy and skips the frames no longer in the set.
    if (taskFrames_.count(frame)) std::coroutine_handle<>::from_address(frame).destroy();
  }
  taskFrames_.clear();
  stageSlots_.fill(nullptr);
  // Modules go in reverse order of creation, so one that fetched another in its constructor is
  // destroyed before the one it uses.
  while (!modules_.empty()) {
    modules_.pop_back();
    moduleBySlot_[moduleSlots_.back()] = nullptr;
    moduleSlots_.pop_back();
  }
}

// ------------------------------------------------------------------------------------------
// Frame loop

void Runtime::Step() {
  const double dt = options_.frameDeltaTime;
  // Advanced before RunSceneOps, so operations requested in the previous frame now count as at
  // least one frame old.
  ++time_.frameCount;
  time_.unscaledDeltaTime = dt;
  time_.unscaledTime += dt;
  // Only game time is scaled: with dt 0.02 and timeScale 0.5, time gains 0.01 and unscaledTime
  // 0.02. At scale 0 no new fixed steps fall due, while unscaled waits go on.
  time_.deltaTime = dt * time_.timeScale;
  time_.time += time_.deltaTime;

  RunSceneOps();
  lifecycle_.RunStartPass();
  RunFixedSteps();
  lifecycle_.RunUpdate();
  scheduler_.RunUpdateStage();
  RunModules(ModuleStage::Simulate);
  RunModules(ModuleStage::Animate);
  RunModules(ModuleStage::Tween);
  lifecycle_.RunLateUpdate();
  scheduler_.RunEndOfFrameStage();
  lifecycle_.RunDeferredDestroys();
}

void Runtime::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) Step();
}

void Runtime::RunSeconds(double seconds) {
  // The epsilon keeps rounding from adding a frame: one second at 1/60 per frame takes 60 steps,
  // even if the sum lands just under 1. The loop needs a positive frame delta to end.
  const double end = time_.unscaledTime + seconds - kEps;
  while (time_.unscaledTime < end) Step();
}

// Fixed time catches up with game time in whole steps, and the remainder carries over. With a step
// of 0.02 and frames of 1/60 from zero, the first frame runs none (0.0167) and the next five run
// one each, reaching 0.1 together.
void Runtime::RunFixedSteps() {
  const double step = time_.fixedDeltaTime;
  if (step <= 0.0) {
    time_.fixedTime = time_.time;  // steps turned back on start from now, not in a burst
    return;
  }
  int steps = 0;
  while (time_.fixedTime + step <= time_.time + kEps) {
    // At most 50 steps run per frame. With a step of 0.02 that covers one second, so a frame of
    // three seconds runs 50 and skips the other two.
    if (++steps > kMaxFixedStepsPerFrame) {
      time_.fixedTime = time_.time;  // drop the backlog rather than spiral
      break;
    }
    time_.fixedTime += step;
    time_.inFixedStep = true;
    lifecycle_.RunFixedUpdate();
    RunModules(ModuleStage::FixedStep);
    time_.inFixedStep = false;
    // Routines waiting for the fixed step resume after the flag is cleared, so they see
    // inFixedStep as false.
    scheduler_.RunFixedStepStage();
  }
}

void Runtime::RunModules(ModuleStage stage) {
  RuntimeModule* module = stageSlots_[static_cast<std::size_t>(stage)];
  if (module == nullptr) return;
  switch (stage) {
    case ModuleStage::FixedStep:
      module->OnFixedStep();
      break;
    case ModuleStage::Simulate:
      module->OnSimulate();
      break;
    case ModuleStage::Animate:
      module->OnAnimate();
      break;
    case ModuleStage::Tween:
      module->OnTween();
      break;
  }
}

// ------------------------------------------------------------------------------------------
// Modules

void Runtime::CheckStagesFree(const std::type_info& type, const std::array<bool, kModuleStageCount>& stages) const {
  for (std::size_t i = 0; i < kModuleStageCount; ++i) {
    if (stages[i] && stageSlots_[i] != nullptr) {
      throw std::logic_error(std::string("module ") + type.name() + " takes the " + kStageNames[i] +
                             " stage, which another module holds");
    }
  }
}

// The check comes before any table is changed, so a conflict throws and leaves the runtime as it
// was.
void Runtime::AddModule(const std::type_info& type, std::size_t slot, std::unique_ptr<RuntimeModule> module,
                        const std::array<bool, kModuleStageCount>& stages) {
  CheckStagesFree(type, stages);  // again: the module's constructor may have made others
  for (std::size_t i = 0; i < kModuleStageCount; ++i) {
    if (stages[i]) stageSlots_[i] = module.get();
  }
  // Slots are numbered by first use in the whole process, so this runtime's table may have null
  // gaps for types it never created.
  if (moduleBySlot_.size() <= slot) moduleBySlot_.resize(slot + 1, nullptr);
  moduleBySlot_[slot] = module.get();
  moduleSlots_.push_back(slot);
  modules_.push_back(std::move(module));
}

// ------------------------------------------------------------------------------------------
// Scenes

void Runtime::RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
  sceneBuilders_[buildIndex] = {std::move(name), std::move(builder)};
}

void Runtime::LoadScene(int buildIndex, LoadSceneMode mode) {
  if (!sceneBuilders_.count(buildIndex)) {
    throw KeyNotFoundError("scene " + std::to_string(buildIndex) + " is not registered");
  }
  // A plain load carries no operation object and is due at the next frame, but still waits behind
  // earlier requests in the queue.
  sceneOps_.push_back({PendingSceneOp::Kind::Load, buildIndex, mode, nullptr, SceneLoadTime::Instant(),
                       time_.frameCount, time_.unscaledTime});
}

std::shared_ptr<AsyncOperation> Runtime::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
  if (!sceneBuilders_.count(buildIndex)) {
    throw KeyNotFoundError("scene " + std::to_string(buildIndex) + " is not registered");
  }
  auto operation = std::make_shared<AsyncOperation>();
  // The load time is copied into the request, so a later SetSceneLoadTime affects only new
  // requests.
  sceneOps_.push_back({PendingSceneOp::Kind::Load, buildIndex, mode, operation, sceneLoadTime_,
                       time_.frameCount, time_.unscaledTime});
  return operation;
}

// The index is not checked here; a scene that is not loaded when the request comes due gives a
// warning.
std::shared_ptr<AsyncOperation> Runtime::UnloadSceneAsync(int buildIndex) {
  auto operation = std::make_shared<AsyncOperation>();
  sceneOps_.push_back({PendingSceneOp::Kind::Unload, buildIndex, LoadSceneMode::Additive, operation,
                       SceneLoadTime::Instant(), time_.frameCount, time_.unscaledTime});
  return operation;
}

void Runtime::RunSceneOps() {
  std::vector<PendingSceneOp> ops;
  // Builders and callbacks may request more scenes while this pass runs. Those land in the emptied
  // queue and are appended behind the unfinished ones for a later frame.
  ops.swap(sceneOps_);
  std::size_t i = 0;
  for (; i < ops.size(); ++i) {
    auto& op = ops[i];
    // Loads complete in the order they were asked for.
    bool ready = op.requestFrame < time_.frameCount;
    double fraction = 1.0;
    switch (op.loadTime.kind) {
      case SceneLoadTime::Kind::Instant:
        break;
      case SceneLoadTime::Kind::Frames: {
        // Amounts below one count as one frame. A load of 4 frames requested in frame 10 has
        // fraction 0.25 in frame 11 and completes in frame 14.
        double frames = std::max(1.0, op.loadTime.amount);
        fraction = static_cast<double>(time_.frameCount - op.requestFrame) / frames;
        break;
      }
      case SceneLoadTime::Kind::Seconds:
        fraction = op.loadTime.amount <= 0.0
                       ? 1.0
                       : (time_.unscaledTime - op.requestUnscaledTime + kEps) / op.loadTime.amount;
        break;
    }
    ready = ready && fraction >= 1.0;
    if (!ready) {
      // Progress stays at or below 0.9 until the scene is really complete: a fraction of 0.25
      // shows as 0.225. The break then holds back every later request, even one already due.
      if (op.operation) op.operation->progress_ = static_cast<float>(std::clamp(fraction, 0.0, 1.0) * 0.9);
      break;
    }
    if (op.kind == PendingSceneOp::Kind::Load) {
      CompleteLoad(op);
    } else {
      CompleteUnload(op);
    }
  }
  // Not yet due, then whatever the completed loads asked for.
  std::vector<PendingSceneOp> rest(std::make_move_iterator(ops.begin() + static_cast<std::ptrdiff_t>(i)),
                                   std::make_move_iterator(ops.end()));
  rest.insert(rest.end(), std::make_move_iterator(sceneOps_.begin()), std::make_move_iterator(sceneOps_.end()));
  sceneOps_.swap(rest);
}

void Runtime::CompleteLoad(const PendingSceneOp& op) {
  if (op.mode == LoadSceneMode::Single) {
    // The list is emptied before anything is destroyed, so callbacks that look for scenes do not
    // find one that is being unloaded.
    auto old = std::move(scenes_);
    scenes_.clear();
    activeScene_ = nullptr;
    for (auto& scene : old) UnloadScene(*scene);
    lifecycle_.ReleaseDestroyed();
  }
  const auto& entry = sceneBuilders_.at(op.buildIndex);
  const std::string& name = entry.first;
  const SceneBuilder& builder = entry.second;
  scenes_.push_back(std::make_unique<Scene>(op.buildIndex, name, nextSceneHandle_++));
  Scene* scene = scenes_.back().get();
  // An additive load leaves the active scene as it is, unless there is none.
  if (op.mode == LoadSceneMode::Single || activeScene_ == nullptr) activeScene_ = scene;

  Scene* previousBuilding = buildingScene_;
  lifecycle_.BeginConstruction();
  buildingScene_ = scene;
  Lifecycle::Guard("Building scene '" + name + "'", [&] { builder(*scene); });
  // Restored before EndConstruction, so objects created by the activations it releases go to the
  // active scene, not automatically to the one just built.
  buildingScene_ = previousBuilding;
  lifecycle_.EndConstruction();

  if (op.operation) {
    op.operation->progress_ = 1.0f;
    op.operation->done_ = true;
  }
}

void Runtime::UnloadScene(Scene& scene) {
  // The copy keeps the root list steady while the objects in it are destroyed.
  const auto roots = scene.roots_;
  lifecycle_.DestroyAll(roots);
  scene.loaded_ = false;
  scene.roots_.clear();
}

void Runtime::CompleteUnload(const PendingSceneOp& op) {
  auto it = std::find_if(scenes_.begin(), scenes_.end(),
                         [&](const auto& scene) { return scene->buildIndex() == op.buildIndex; });
  if (it != scenes_.end()) {
    // Taken out of the list before its objects are destroyed, so lookups no longer find it. If it
    // was active, the oldest remaining scene takes over. With the same index loaded twice, only
    // the first is unloaded.
    std::unique_ptr<Scene> scene = std::move(*it);
    scenes_.erase(it);
    if (activeScene_ == scene.get()) activeScene_ = scenes_.empty() ? nullptr : scenes_.front().get();
    UnloadScene(*scene);
  } else {
    Log::Warning("Unloading scene " + std::to_string(op.buildIndex) + " that is not loaded");
  }
  // Completed even when no scene matched, so code waiting on the operation does not hang.
  if (op.operation) {
    op.operation->progress_ = 1.0f;
    op.operation->done_ = true;
  }
}

Scene& Runtime::SceneForNewObjects() {
  if (buildingScene_ != nullptr) return *buildingScene_;
  if (activeScene_ != nullptr) return *activeScene_;
  scenes_.push_back(std::make_unique<Scene>(Scene::kUntitledIndex, "Untitled", nextSceneHandle_++));
  activeScene_ = scenes_.back().get();
  return *activeScene_;
}

Scene* Runtime::ActiveScene() { return activeScene_; }

Scene* Runtime::FindLoadedScene(int buildIndex) {
  for (auto& scene : scenes_) {
    if (scene->buildIndex() == buildIndex) return scene.get();
  }
  return nullptr;
}

// Handles come from a counter that only grows, so unlike a build index a handle identifies one
// particular load of a scene. The kept-alive scene can be found here too.
Scene* Runtime::SceneByHandle(int handle) {
  for (auto& scene : scenes_) {
    if (scene->handle() == handle) return scene.get();
  }
  if (keptAlive_ && keptAlive_->handle() == handle) return keptAlive_.get();
  return nullptr;
}

std::vector<Scene*> Runtime::LoadedScenes() {
  std::vector<Scene*> loaded;
  ForEachLoadedScene([&](Scene* scene) { loaded.push_back(scene); });
  return loaded;
}

Scene& Runtime::KeptAliveScene() {
  if (!keptAlive_) {
    keptAlive_ = std::make_unique<Scene>(Scene::kKeptAliveIndex, "DontDestroyOnLoad", nextSceneHandle_++);
  }
  return *keptAlive_;
}

void Runtime::DontDestroyOnLoad(const Ref<GameObject>& object) {
  if (!object) return;
  // The whole tree moves, whichever of its objects was passed, because scenes list only roots.
  GameObject& root = object->transform().root()->owner();
  Scene& kept = KeptAliveScene();
  if (root.sceneHandle_ == kept.handle()) return;
  // Holds a reference through the move, since the scene's root list may have the last one.
  auto keep = std::static_pointer_cast<GameObject>(root.shared_from_this());
  root.DetachFromParentOrScene();
  kept.roots_.push_back(keep);
  root.SetSceneHandle(kept.handle());
}

// ------------------------------------------------------------------------------------------
// Destruction

void Runtime::Destroy(const Ref<GameObject>& object) {
  if (object) lifecycle_.QueueDestroy(*object);
}

void Runtime::Destroy(const Ref<Component>& component) {
  if (component) lifecycle_.QueueDestroy(*component);
}

void Runtime::DestroyImmediate(const Ref<GameObject>& object) {
  if (object) lifecycle_.DestroyNow(*object);
}

// ------------------------------------------------------------------------------------------
// Application events

void Runtime::SetApplicationPaused(bool paused) {
  // Stored first so callbacks read the new value. Step does not look at it: whoever drives the
  // frames decides whether to go on stepping.
  paused_ = paused;
  lifecycle_.ForEachAwoken(Callback::ApplicationPause, [paused](Component& component) {
    Lifecycle::Guard("OnApplicationPause", component, [&] { component.OnApplicationPause(paused); });
  });
}

// Hooks run after the component callbacks, so a hook that saves sees their last changes. Scenes
// and modules stay up until the runtime is destroyed.
void Runtime::Quit() {
  lifecycle_.ForEachAwoken(Callback::ApplicationQuit, [](Component& component) {
    Lifecycle::Guard("OnApplicationQuit", component, [&] { component.OnApplicationQuit(); });
  });
  for (auto& hook : quitHooks_) Lifecycle::Guard("Quit hook", hook);
}

}  // namespace engine
