#include "engine/core/runtime.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/lifecycle.h"
#include "engine/core/log.h"

namespace engine {

namespace {
Runtime* current = nullptr;
constexpr double kEps = TimeState::kTimeEpsilon;
constexpr int kMaxFixedStepsPerFrame = 50;
constexpr int kMaxDestroyRounds = 16;
}  // namespace

Runtime::Runtime() : Runtime(Options{}) {}

Runtime::Runtime(Options options)
    : options_(options), scheduler_(time_), wallClock_(std::make_shared<SystemWallClock>()) {
  time_.fixedDeltaTime = options.fixedDeltaTime;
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
  for (auto& module : modules_) module->OnShutdown();
  std::vector<std::shared_ptr<GameObject>> roots;
  for (auto& scene : scenes_) roots.insert(roots.end(), scene->roots_.begin(), scene->roots_.end());
  if (keptAlive_) roots.insert(roots.end(), keptAlive_->roots_.begin(), keptAlive_->roots_.end());
  for (auto& root : roots) Lifecycle::DestroyObjectNow(*root);
  fixedUpdates_.Clear();
  updates_.Clear();
  lateUpdates_.Clear();
  ReleaseDestroyed();
  scenes_.clear();
  keptAlive_.reset();
  activeScene_ = nullptr;
  // Tasks still waiting will never be resumed: free their frames.
  auto frames = taskFrames_;
  for (void* frame : frames) {
    if (taskFrames_.count(frame)) std::coroutine_handle<>::from_address(frame).destroy();
  }
  taskFrames_.clear();
  while (!modules_.empty()) modules_.pop_back();
}

// ------------------------------------------------------------------------------------------
// Frame loop

void Runtime::Step() {
  const double dt = options_.frameDeltaTime;
  ++time_.frameCount;
  time_.unscaledDeltaTime = dt;
  time_.unscaledTime += dt;
  time_.deltaTime = dt * time_.timeScale;
  time_.time += time_.deltaTime;

  RunSceneOps();
  RunStartPass();
  RunFixedSteps();
  CallEach(updates_, "Update", [](Component& component) { component.Update(); });
  scheduler_.RunUpdateStage();
  for (std::size_t i = 0; i < modules_.size(); ++i) modules_[i]->OnSimulate();
  for (std::size_t i = 0; i < modules_.size(); ++i) modules_[i]->OnAnimate();
  for (std::size_t i = 0; i < modules_.size(); ++i) modules_[i]->OnTween();
  CallEach(lateUpdates_, "LateUpdate", [](Component& component) { component.LateUpdate(); });
  scheduler_.RunEndOfFrameStage();
  RunDeferredDestroys();
}

void Runtime::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) Step();
}

void Runtime::RunSeconds(double seconds) {
  const double end = time_.unscaledTime + seconds - kEps;
  while (time_.unscaledTime < end) Step();
}

void Runtime::CallEach(FrameCallbackList& list, const char* callback, void (*call)(Component&)) {
  list.ForEach([callback, call](Component& component) { Lifecycle::Guard(callback, component, [&] { call(component); }); });
}

void Runtime::RunStartPass() {
  std::vector<std::weak_ptr<Component>> queue;
  queue.swap(startQueue_);
  for (auto& weak : queue) {
    auto component = weak.lock();
    if (!component) continue;
    component->queuedForStart_ = false;
    if (component->started_ || component->IsDestroyed() || !component->liveEnabled_) continue;
    component->started_ = true;
    NoteLive(*component);
    Lifecycle::Guard("Start", *component, [&] { component->Start(); });
  }
}

void Runtime::QueueForStart(Component& component) {
  if (component.queuedForStart_) return;
  component.queuedForStart_ = true;
  startQueue_.push_back(std::static_pointer_cast<Component>(component.shared_from_this()));
}

void Runtime::RunFixedSteps() {
  const double step = time_.fixedDeltaTime;
  if (step <= 0.0) {
    time_.fixedTime = time_.time;  // steps turned back on start from now, not in a burst
    return;
  }
  int steps = 0;
  while (time_.fixedTime + step <= time_.time + kEps) {
    if (++steps > kMaxFixedStepsPerFrame) {
      time_.fixedTime = time_.time;  // drop the backlog rather than spiral
      break;
    }
    time_.fixedTime += step;
    time_.inFixedStep = true;
    CallEach(fixedUpdates_, "FixedUpdate", [](Component& component) { component.FixedUpdate(); });
    for (std::size_t i = 0; i < modules_.size(); ++i) modules_[i]->OnFixedStep();
    time_.inFixedStep = false;
    scheduler_.RunFixedStepStage();
  }
}

void Runtime::NoteLive(Component& component) {
  fixedUpdates_.Add(component);
  updates_.Add(component);
  lateUpdates_.Add(component);
}

void Runtime::NoteNotLive(Component& component) {
  if (component.listed_ == 0) return;
  fixedUpdates_.NoteLeaving();
  updates_.NoteLeaving();
  lateUpdates_.NoteLeaving();
}

void Runtime::RegisterComponent(Component& component) {
  component.order_ = ++nextComponentOrder_;
  components_.push_back(std::static_pointer_cast<Component>(component.shared_from_this()));
}

void Runtime::ForEachComponent(const std::function<void(Component&)>& visit) {
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (auto component = components_[i].lock(); component && !component->IsDestroyed()) {
      visit(*component);
    }
  }
}

void Runtime::CompactComponents() {
  fixedUpdates_.Compact();
  updates_.Compact();
  lateUpdates_.Compact();
  // Tidied once an eighth of it is destroyed: a frame that destroys a few objects walks no list
  // of every component, and the walks that remain skip the destroyed ones.
  if (destroyedInRegistry_ * 8 < components_.size()) return;
  destroyedInRegistry_ = 0;
  std::erase_if(components_, [](const std::weak_ptr<Component>& weak) {
    auto component = weak.lock();
    return !component || component->IsDestroyed();
  });
}

// ------------------------------------------------------------------------------------------
// Construction scopes

void Runtime::BeginConstruction() { ++constructionDepth_; }

void Runtime::NoteCreatedInConstruction(Component& component) {
  component.pendingConstruction_ = true;
  constructed_.push_back(std::static_pointer_cast<Component>(component.shared_from_this()));
}

void Runtime::EndConstruction() {
  if (--constructionDepth_ > 0) return;
  std::vector<std::weak_ptr<Component>> created;
  created.swap(constructed_);
  std::vector<GameObject*> touched;
  std::unordered_set<GameObject*> touchedSet;
  std::vector<std::shared_ptr<GameObject>> keep;
  for (auto& weak : created) {
    auto component = weak.lock();
    if (!component) continue;
    component->pendingConstruction_ = false;
    auto object = component->gameObject_.lock();
    if (object && touchedSet.insert(object.get()).second) {
      touched.push_back(object.get());
      keep.push_back(object);
    }
  }
  // Activate each touched tree once, from its topmost touched object.
  std::vector<GameObject*> tops;
  for (GameObject* object : touched) {
    bool nested = false;
    for (auto up = object->transformUnchecked().parent_.lock(); up;
         up = up->transformUnchecked().parent_.lock()) {
      if (touchedSet.count(up.get())) {
        nested = true;
        break;
      }
    }
    if (!nested) tops.push_back(object);
  }
  Lifecycle::Activate(tops);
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
  sceneOps_.push_back({PendingSceneOp::Kind::Load, buildIndex, mode, nullptr, SceneLoadTime::Instant(),
                       time_.frameCount, time_.unscaledTime});
}

std::shared_ptr<AsyncOperation> Runtime::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
  if (!sceneBuilders_.count(buildIndex)) {
    throw KeyNotFoundError("scene " + std::to_string(buildIndex) + " is not registered");
  }
  auto operation = std::make_shared<AsyncOperation>();
  sceneOps_.push_back({PendingSceneOp::Kind::Load, buildIndex, mode, operation, sceneLoadTime_,
                       time_.frameCount, time_.unscaledTime});
  return operation;
}

std::shared_ptr<AsyncOperation> Runtime::UnloadSceneAsync(int buildIndex) {
  auto operation = std::make_shared<AsyncOperation>();
  sceneOps_.push_back({PendingSceneOp::Kind::Unload, buildIndex, LoadSceneMode::Additive, operation,
                       SceneLoadTime::Instant(), time_.frameCount, time_.unscaledTime});
  return operation;
}

void Runtime::RunSceneOps() {
  std::vector<PendingSceneOp> ops;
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
    auto old = std::move(scenes_);
    scenes_.clear();
    activeScene_ = nullptr;
    for (auto& scene : old) UnloadScene(*scene);
    ReleaseDestroyed();
  }
  const auto& entry = sceneBuilders_.at(op.buildIndex);
  const std::string& name = entry.first;
  const SceneBuilder& builder = entry.second;
  scenes_.push_back(std::make_unique<Scene>(op.buildIndex, name, nextSceneHandle_++));
  Scene* scene = scenes_.back().get();
  if (op.mode == LoadSceneMode::Single || activeScene_ == nullptr) activeScene_ = scene;

  Scene* previousBuilding = buildingScene_;
  BeginConstruction();
  buildingScene_ = scene;
  Lifecycle::Guard("Building scene '" + name + "'", [&] { builder(*scene); });
  buildingScene_ = previousBuilding;
  EndConstruction();

  if (op.operation) {
    op.operation->progress_ = 1.0f;
    op.operation->done_ = true;
  }
}

void Runtime::UnloadScene(Scene& scene) {
  // Disable everything first, then destroy: no OnDestroy sees a sibling still enabled.
  auto roots = scene.roots_;
  for (auto& root : roots) {
    if (root->IsDestroyed()) continue;
    std::vector<GameObject*> objects;
    Lifecycle::CollectSubtree(*root, false, objects);
    for (GameObject* object : objects) {
      auto components = object->components_;
      for (auto& component : components) Lifecycle::Disable(*component);
    }
  }
  for (auto& root : roots) Lifecycle::DestroyObjectNow(*root);
  scene.loaded_ = false;
  scene.roots_.clear();
  CompactComponents();
}

void Runtime::CompleteUnload(const PendingSceneOp& op) {
  auto it = std::find_if(scenes_.begin(), scenes_.end(),
                         [&](const auto& scene) { return scene->buildIndex() == op.buildIndex; });
  if (it != scenes_.end()) {
    std::unique_ptr<Scene> scene = std::move(*it);
    scenes_.erase(it);
    if (activeScene_ == scene.get()) activeScene_ = scenes_.empty() ? nullptr : scenes_.front().get();
    UnloadScene(*scene);
  } else {
    Log::Warning("Unloading scene " + std::to_string(op.buildIndex) + " that is not loaded");
  }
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

Scene* Runtime::SceneByHandle(int handle) {
  for (auto& scene : scenes_) {
    if (scene->handle() == handle) return scene.get();
  }
  if (keptAlive_ && keptAlive_->handle() == handle) return keptAlive_.get();
  return nullptr;
}

std::vector<Scene*> Runtime::LoadedScenes() {
  std::vector<Scene*> loaded;
  for (auto& scene : scenes_) loaded.push_back(scene.get());
  if (keptAlive_) loaded.push_back(keptAlive_.get());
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
  GameObject& root = object->transform().root()->owner();
  Scene& kept = KeptAliveScene();
  if (root.sceneHandle_ == kept.handle()) return;
  auto keep = std::static_pointer_cast<GameObject>(root.shared_from_this());
  root.DetachFromParentOrScene();
  kept.roots_.push_back(keep);
  root.SetSceneHandle(kept.handle());
}

// ------------------------------------------------------------------------------------------
// Destruction

void Runtime::Destroy(const Ref<GameObject>& object) {
  if (!object) return;
  // Marked now, so callbacks still due this frame (trigger events) can tell what is going.
  std::vector<GameObject*> subtree;
  Lifecycle::CollectSubtree(*object, false, subtree);
  for (GameObject* each : subtree) {
    for (const auto& component : each->components()) component->destroyPending_ = true;
  }
  destroyObjects_.push_back(std::static_pointer_cast<GameObject>(object.owner()));
}

void Runtime::Destroy(const Ref<Component>& component) {
  if (!component) return;
  if (dynamic_cast<const Transform*>(component.get()) != nullptr) {
    throw std::invalid_argument("a transform cannot be destroyed; destroy its game object");
  }
  component->destroyPending_ = true;
  destroyComponents_.push_back(std::static_pointer_cast<Component>(component.owner()));
}

void Runtime::DestroyImmediate(const Ref<GameObject>& object) {
  if (!object) return;
  Lifecycle::DestroyObjectNow(*object);
}

void Runtime::NoteDestroyed(Component& component) {
  ++destroyedInRegistry_;
  destroyedSinceRelease_.push_back(std::static_pointer_cast<Component>(component.shared_from_this()));
}

void Runtime::ReleaseDestroyed() {
  std::vector<std::weak_ptr<Component>> destroyed;
  destroyed.swap(destroyedSinceRelease_);
  const ReferenceMap release = ReferenceMap::ReleasingDestroyed();
  for (auto& weak : destroyed) {
    if (auto component = weak.lock()) {
      Lifecycle::Guard("Releasing '" + component->name() + "'", [&] { component->RemapReferences(release); });
    }
  }
}

void Runtime::RunDeferredDestroys() {
  bool destroyedAny = false;
  for (int round = 0; round < kMaxDestroyRounds; ++round) {
    if (destroyObjects_.empty() && destroyComponents_.empty()) break;
    std::vector<std::weak_ptr<Component>> components;
    components.swap(destroyComponents_);
    for (auto& weak : components) {
      if (auto component = weak.lock()) Lifecycle::DestroyComponentNow(*component);
    }
    std::vector<std::weak_ptr<GameObject>> objects;
    objects.swap(destroyObjects_);
    for (auto& weak : objects) {
      if (auto object = weak.lock()) Lifecycle::DestroyObjectNow(*object);
    }
    destroyedAny = true;
  }
  if (destroyedAny) CompactComponents();
}

// ------------------------------------------------------------------------------------------
// Application events

void Runtime::SetApplicationPaused(bool paused) {
  paused_ = paused;
  ForEachComponent([paused](Component& component) {
    if (!component.awoken_) return;
    Lifecycle::Guard("OnApplicationPause", component, [&] { component.OnApplicationPause(paused); });
  });
}

void Runtime::Quit() {
  ForEachComponent([](Component& component) {
    if (!component.awoken_) return;
    Lifecycle::Guard("OnApplicationQuit", component, [&] { component.OnApplicationQuit(); });
  });
  for (auto& hook : quitHooks_) Lifecycle::Guard("Quit hook", hook);
}

}  // namespace engine
