/*
 * Drives components through Awake, OnEnable, Start, OnDisable and OnDestroy as their objects are
 * built, switched and destroyed. A component enters through Attach, is awoken and enabled once its
 * object is active in the hierarchy, waits in startQueue_ for RunStartPass, and then joins the
 * frame lists. The flags awoken_, liveEnabled_ and started_ change before the matching callback
 * runs, so a callback that re-enters this code finds the new state. Queued destroys are carried
 * out by RunDeferredDestroys, which uses the same immediate routines as a direct destroy.
 */
#include "engine/core/lifecycle.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/routine_runner.h"

namespace engine {

namespace {
// Bounds chains in which a destroy callback queues another destroy. What is left after 16 rounds
// stays queued for the next pass.
constexpr int kMaxDestroyRounds = 16;
// Keeps a short list from being swept at nearly every destruction: with nothing kept, the first
// sweep comes at 256 entries.
constexpr std::size_t kReleaseTidyMinimum = 256;

template <class T>
std::shared_ptr<T> SharedOf(T& object) {
  return std::static_pointer_cast<T>(object.shared_from_this());
}
}  // namespace

Lifecycle::WeakComponent::WeakComponent(Component& component)
    : weak_(component.weak_from_this()), component_(&component) {}

std::shared_ptr<Component> Lifecycle::WeakComponent::lock() const {
  auto object = weak_.lock();
  // The aliasing constructor shares ownership of the locked object but points at the component, so
  // no cast is needed.
  return object ? std::shared_ptr<Component>(std::move(object), component_) : nullptr;
}

Lifecycle::Lifecycle(Runtime& runtime) : runtime_(runtime) {}
Lifecycle::~Lifecycle() = default;

// ------------------------------------------------------------------------------------------
// Guards

void Lifecycle::Guard(std::string_view what, const std::function<void()>& call) {
  // Exceptions end here, so one failing callback does not stop the walk that called it. State set
  // before the call stays as it is.
  try {
    call();
  } catch (const std::exception& error) {
    LogThrown(what, error.what());
  } catch (...) {
    LogThrown(what, nullptr);
  }
}

void Lifecycle::LogThrown(std::string_view what, const char* error) {
  if (error != nullptr) {
    Log::Error(std::string(what) + " threw: " + error);
  } else {
    Log::Error(std::string(what) + " threw an unknown exception");
  }
}

void Lifecycle::LogThrown(const char* callback, const Component& component, const char* error) {
  LogThrown(std::string(callback) + " of '" + component.name() + "'", error);
}

// ------------------------------------------------------------------------------------------
// Creation and construction scopes

void Lifecycle::Attach(Component& component) {
  component.order_ = ++nextOrder_;
  components_.emplace_back(component);
  // Inside a construction scope the component is only noted. Its pendingConstruction_ flag makes
  // Awake and Enable return early, even if its object is activated meanwhile, until
  // EndConstruction clears it.
  if (constructionDepth_ > 0) {
    component.pendingConstruction_ = true;
    constructed_.emplace_back(component);
    return;
  }
  auto object = component.gameObject_.lock();
  if (object && object->activeInHierarchy()) {
    Awake(component);
    Enable(component);
  }
}

void Lifecycle::EndConstruction() {
  // Scopes nest, and only the end of the outermost one activates anything.
  if (--constructionDepth_ > 0) return;
  std::vector<WeakComponent> created;
  // Emptied before any callback runs, because an Awake may open a new scope that fills
  // constructed_ again.
  created.swap(constructed_);
  // The objects that got components, in the order they got them (again when others came between).
  std::vector<GameObject*> touched;
  for (auto& weak : created) {
    Component* component = weak.get();
    if (component == nullptr) continue;
    component->pendingConstruction_ = false;
    // ownerPtr_ is a raw pointer, so the weak gameObject_ is asked first whether the object still
    // exists.
    GameObject* object = component->gameObject_.expired() ? nullptr : component->ownerPtr_;
    if (object != nullptr && (touched.empty() || touched.back() != object)) touched.push_back(object);
  }
  // The sorted copy answers "was this object touched" by binary search, while touched keeps
  // creation order, which decides the order of the callbacks.
  std::vector<GameObject*> sorted = touched;
  std::sort(sorted.begin(), sorted.end());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  auto indexOf = [&sorted](GameObject* object) -> std::ptrdiff_t {
    auto at = std::lower_bound(sorted.begin(), sorted.end(), object);
    return at != sorted.end() && *at == object ? at - sorted.begin() : -1;
  };
  // Activate each touched tree once, from its topmost touched object.
  std::vector<bool> seen(sorted.size(), false);
  std::vector<GameObject*> tops;
  for (GameObject* object : touched) {
    const auto index = static_cast<std::size_t>(indexOf(object));
    if (seen[index]) continue;
    seen[index] = true;
    bool nested = false;
    // An object with a touched ancestor is left out, since the walk from that ancestor reaches it.
    // With A, its child B and a separate root C touched, tops is A, C.
    for (GameObject* up = object->transformUnchecked().LiveParent(); up != nullptr;
         up = up->transformUnchecked().LiveParent()) {
      if (indexOf(up) >= 0) {
        nested = true;
        break;
      }
    }
    if (!nested) tops.push_back(object);
  }
  Activate(tops);
}

// ------------------------------------------------------------------------------------------
// Awake, enable, disable

void Lifecycle::CollectSubtree(GameObject& root, bool onlyActive, std::vector<GameObject*>& out) {
  if (root.IsDestroyed()) return;
  // Everything below an inactive object is inactive in the hierarchy too, so the whole branch is
  // skipped. Parents are listed before their children.
  if (onlyActive && !root.activeInHierarchy()) return;
  out.push_back(&root);
  for (const auto& child : root.transformUnchecked().children_) CollectSubtree(*child, onlyActive, out);
}

// Holds the objects of a walk: a callback may destroy one at once (DestroyImmediate).
std::vector<std::shared_ptr<Object>> Lifecycle::Hold(const std::vector<GameObject*>& objects) {
  std::vector<std::shared_ptr<Object>> keep;
  keep.reserve(objects.size());
  for (GameObject* object : objects) keep.push_back(object->shared_from_this());
  return keep;
}

void Lifecycle::Awake(Component& component) {
  if (component.awoken_ || component.IsDestroyed() || component.pendingConstruction_) return;
  auto object = component.gameObject();
  if (!object || !object->activeInHierarchy()) return;
  // Set before the call, so an activation triggered from within Awake cannot awaken the component
  // twice. It stays set when Awake throws.
  component.awoken_ = true;
  Guard("Awake", component, [&] { component.Awake(); });
}

void Lifecycle::Enable(Component& component) {
  if (component.liveEnabled_ || !component.enabled_ || !component.awoken_ ||
      component.IsDestroyed() || component.pendingConstruction_) {
    return;
  }
  auto object = component.gameObject();
  if (!object || !object->activeInHierarchy()) return;
  component.liveEnabled_ = true;
  // A component that has started returns to the frame lists at once; a new one must pass through
  // the start pass first, so it gets no frame callbacks before Start.
  if (component.started_) {
    NoteLive(component);
  } else {
    QueueForStart(component);
  }
  Guard("OnEnable", component, [&] { component.OnEnable(); });
}

void Lifecycle::Disable(Component& component) {
  if (!component.liveEnabled_) return;
  // Cleared first, so an OnDisable that disables the component again returns at the check above.
  component.liveEnabled_ = false;
  NoteNotLive(component);
  Guard("OnDisable", component, [&] { component.OnDisable(); });
}

void Lifecycle::Activate(const std::vector<GameObject*>& roots) {
  std::vector<GameObject*> objects;
  for (GameObject* root : roots) CollectSubtree(*root, true, objects);
  const auto keep = Hold(objects);
  // Two passes over all roots: every Awake comes before the first OnEnable, so an OnEnable may
  // rely on other components of the new trees having been awoken. The component lists are copied
  // because a callback may add or remove components, which would invalidate the iteration.
  for (GameObject* object : objects) {
    auto components = object->components_;
    for (auto& component : components) Awake(*component);
  }
  for (GameObject* object : objects) {
    auto components = object->components_;
    for (auto& component : components) Enable(*component);
  }
}

void Lifecycle::ActivateSubtree(GameObject& root) { Activate({&root}); }

// Whether deactivating or destroying the object has anything of its components to end: an
// enabled one or a routine. An object without either is passed over, as no callback would run.
bool Lifecycle::HasLiveComponents(const GameObject& object) {
  return std::any_of(object.components_.begin(), object.components_.end(), [](const auto& component) {
    return component->liveEnabled_ || (component->extras_ && !component->extras_->routines.empty());
  });
}

void Lifecycle::DeactivateSubtree(GameObject& root) {
  // Called after the flags changed: visit every object below that is now inactive in hierarchy
  // and still has live components.
  std::vector<GameObject*> objects;
  CollectSubtree(root, false, objects);
  // Returns before Hold takes a reference to each object, as there would be no callback to protect
  // against.
  if (std::none_of(objects.begin(), objects.end(), [](GameObject* object) { return HasLiveComponents(*object); })) {
    return;
  }
  const auto keep = Hold(objects);
  for (GameObject* object : objects) {
    // Asked again for each object, since a callback of an earlier one may have reactivated it.
    if (object->activeInHierarchy() || !HasLiveComponents(*object)) continue;
    auto components = object->components_;
    for (auto& component : components) {
      // Needed apart from Disable, which does nothing for a component that is not enabled but may
      // still have routines.
      RoutineRunner::StopAll(*component);
      Disable(*component);
    }
  }
}

// ------------------------------------------------------------------------------------------
// The start pass and the frame callbacks

void Lifecycle::QueueForStart(Component& component) {
  // One entry at most: a component disabled and enabled again before the pass is not queued twice.
  if (component.queuedForStart_) return;
  component.queuedForStart_ = true;
  startQueue_.emplace_back(component);
}

void Lifecycle::RunStartPass() {
  std::vector<WeakComponent> queue;
  // Components enabled by a Start land in the fresh startQueue_ and wait for the next pass.
  queue.swap(startQueue_);
  for (auto& weak : queue) {
    Component* waiting = weak.get();
    if (waiting == nullptr) continue;
    // Cleared before the checks, so a component dropped here for being disabled can queue again
    // when it is next enabled.
    waiting->queuedForStart_ = false;
    if (waiting->started_ || waiting->IsDestroyed() || !waiting->liveEnabled_) continue;
    auto component = weak.lock();  // Start may destroy it at once
    component->started_ = true;
    // Listed before Start runs, so that a Start which disables its own component finds it listed
    // and NoteNotLive reports it as leaving.
    NoteLive(*component);
    Guard("Start", *component, [&] { component->Start(); });
  }
}

void Lifecycle::CallEach(FrameCallbackList& list, const char* callback, void (*call)(Component&)) {
  // The guard sits around each single component, so one that throws does not cost the others their
  // callback.
  list.ForEach([callback, call](Component& component) { Guard(callback, component, [&] { call(component); }); });
}

void Lifecycle::NoteLive(Component& component) {
  fixedUpdates_.Add(component);
  updates_.Add(component);
  lateUpdates_.Add(component);
}

void Lifecycle::NoteNotLive(Component& component) {
  // A component in none of the lists has nothing to leave. NoteLeaving takes no component: the
  // lists learn only that some entry is going.
  if (component.listed_ == 0) return;
  fixedUpdates_.NoteLeaving();
  updates_.NoteLeaving();
  lateUpdates_.NoteLeaving();
}

void Lifecycle::ForEachAwoken(Callback callback, const std::function<void(Component&)>& visit) {
  ++walking_;
  // The count is taken once, so components attached by a visit are not visited in this walk.
  // Indexing stays valid when such an attach makes the vector reallocate, which iterators would
  // not.
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Component* component = components_[i].get();
    if (component == nullptr || component->IsDestroyed() || !component->awoken_ || !Has(component->callbacks_, callback)) {
      continue;
    }
    visit(*components_[i].lock());  // held through the call
  }
  --walking_;
}

void Lifecycle::Compact() {
  fixedUpdates_.Compact();
  updates_.Compact();
  lateUpdates_.Compact();
}

// The lists that remember destroyed components are tidied as they grow, so a destroyed
// component nobody holds is freed whole (a weak reference keeps its memory): the registry once
// an eighth of it is destroyed, the ones to release once half of them are gone.
void Lifecycle::TidyDestroyed() {
  // Erasing would shift the entries under the indices ForEachAwoken is using. The counters are
  // kept, so a later call catches up.
  if (walking_ > 0) return;
  // With 80 entries, the tenth destroyed component triggers the sweep (10 * 8 = 80) and the ninth
  // does not (72). The cost of a sweep is thus spread over many destructions.
  if (destroyedInRegistry_ * 8 >= components_.size()) {
    destroyedInRegistry_ = 0;
    std::erase_if(components_, [](const WeakComponent& weak) {
      const Component* component = weak.get();
      return component == nullptr || component->IsDestroyed();
    });
  }
  // If the last sweep kept 100 entries, the next comes at 2 * 100 + 256 = 456. Entries still held
  // elsewhere must stay, because ReleaseDestroyed has yet to empty their references.
  if (destroyedSinceRelease_.size() >= 2 * releaseKeptAtTidy_ + kReleaseTidyMinimum) {
    std::erase_if(destroyedSinceRelease_, [](const WeakComponent& weak) { return weak.get() == nullptr; });
    releaseKeptAtTidy_ = destroyedSinceRelease_.size();
  }
}

void Lifecycle::Clear() {
  fixedUpdates_.Clear();
  updates_.Clear();
  lateUpdates_.Clear();
}

// ------------------------------------------------------------------------------------------
// Destruction

void Lifecycle::QueueDestroy(GameObject& object) {
  // Marked now, so callbacks still due this frame (trigger events) can tell what is going.
  std::vector<GameObject*> subtree;
  CollectSubtree(object, false, subtree);
  for (GameObject* each : subtree) {
    for (const auto& component : each->components_) component->destroyPending_ = true;
  }
  // The queue holds weak references, so it keeps nothing alive. An object queued twice is
  // destroyed once, as DestroyNow returns for one already destroyed.
  destroyObjects_.push_back(SharedOf(object));
}

void Lifecycle::QueueDestroy(Component& component) {
  // Slot 0 of an object's components must remain its transform: cloning and DestroyNow both count
  // on it.
  if (dynamic_cast<const Transform*>(&component) != nullptr) {
    throw std::invalid_argument("a transform cannot be destroyed; destroy its game object");
  }
  component.destroyPending_ = true;
  destroyComponents_.push_back(SharedOf(component));
}

void Lifecycle::RunDeferredDestroys() {
  bool destroyedAny = false;
  for (int round = 0; round < kMaxDestroyRounds; ++round) {
    if (destroyObjects_.empty() && destroyComponents_.empty()) break;
    // Swapped out before the walk because the callbacks may queue further destroys; those are
    // taken up by the next round of this same pass.
    std::vector<std::weak_ptr<Component>> components;
    components.swap(destroyComponents_);
    for (auto& weak : components) {
      if (auto component = weak.lock()) DestroyComponentNow(*component);
    }
    std::vector<std::weak_ptr<GameObject>> objects;
    objects.swap(destroyObjects_);
    for (auto& weak : objects) {
      if (auto object = weak.lock()) DestroyNow(*object);
    }
    destroyedAny = true;
  }
  // One compaction after all rounds instead of one for each destroyed object.
  if (destroyedAny) Compact();
}

void Lifecycle::DestroyAll(const std::vector<std::shared_ptr<GameObject>>& roots) {
  for (auto& root : roots) {
    if (root->IsDestroyed()) continue;
    std::vector<GameObject*> objects;
    CollectSubtree(*root, false, objects);
    // Every tree is disabled before the first DestroyNow below, so an OnDestroy in one root does
    // not run while components of a later root are still waiting for their OnDisable.
    for (GameObject* object : objects) {
      auto components = object->components_;
      for (auto& component : components) Disable(*component);
    }
  }
  for (auto& root : roots) DestroyNow(*root);
  Compact();
}

void Lifecycle::DestroyNow(GameObject& root) {
  if (root.IsDestroyed()) return;
  // Detaching may drop the last owner of the root, which is still used afterwards.
  auto keepRoot = root.shared_from_this();
  std::vector<GameObject*> objects;
  CollectSubtree(root, false, objects);
  const auto keep = Hold(objects);

  // The destruction goes in passes over the whole subtree: stop and disable, then OnDestroy, then
  // mark. Marking in the same pass as OnDestroy would let later callbacks meet parents that are
  // already destroyed.
  for (GameObject* object : objects) {
    if (!HasLiveComponents(*object)) continue;
    auto components = object->components_;
    for (auto& component : components) {
      RoutineRunner::StopAll(*component);
      Disable(*component);
    }
  }
  // A component that was never awoken gets no OnDestroy. The test is repeated just before each
  // call, since an earlier OnDestroy may have destroyed the component at once.
  auto hearsDestroy = [](const auto& component) { return component->awoken_ && !component->IsDestroyed(); };
  for (GameObject* object : objects) {
    if (std::none_of(object->components_.begin(), object->components_.end(), hearsDestroy)) continue;
    auto components = object->components_;
    for (auto& component : components) {
      if (hearsDestroy(component)) Guard("OnDestroy", *component, [&] { component->OnDestroy(); });
    }
  }
  for (GameObject* object : objects) {
    for (auto& component : object->components_) MarkDestroyed(*component);
    object->MarkDestroyed();
  }
  // Their placements are kept no longer: a child's read throws now that its parent is destroyed.
  root.transformUnchecked().ForgetWorld();
  TidyDestroyed();
  root.DetachFromParentOrScene();
  // Let go of what the destroyed objects own (their components but the transform, their
  // children), so a component holding a Ref to its own object or an ancestor forms no cycle.
  // Whoever still holds a Ref keeps that object's data readable.
  std::vector<std::shared_ptr<Component>> releasedComponents;
  // Owners are gathered here so nothing is freed while the loop is still editing the lists. At
  // return these vectors go before keep does, so the objects outlast the release of their
  // components and children.
  std::vector<std::shared_ptr<GameObject>> releasedChildren;
  for (GameObject* object : objects) {
    auto& components = object->components_;
    // The + 1 and resize(1) spare the transform, so an object somebody still holds keeps one and
    // transformUnchecked has something to return.
    releasedComponents.insert(releasedComponents.end(), components.begin() + 1, components.end());
    components.resize(1);
    auto& children = object->transformUnchecked().children_;
    releasedChildren.insert(releasedChildren.end(), children.begin(), children.end());
    children.clear();
  }
}

// Last step of a destruction: routines started by OnDisable or OnDestroy end too, invokes go.
// The destruction tidies the lists that remember destroyed components once it is done.
void Lifecycle::MarkDestroyed(Component& component) {
  RoutineRunner::StopAll(component);
  runtime_.scheduler().CancelInvoke(component, nullptr);
  component.MarkDestroyed();
  // Feeds the one-eighth test in TidyDestroyed, which the callers run after marking.
  ++destroyedInRegistry_;
  destroyedSinceRelease_.emplace_back(component);
}

void Lifecycle::DestroyComponentNow(Component& component) {
  if (component.IsDestroyed()) return;
  // Keeps the component valid to the end, even when OnDestroy or the erase below gives up its last
  // owner.
  auto keep = component.shared_from_this();
  RoutineRunner::StopAll(component);
  Disable(component);
  if (component.awoken_) Guard("OnDestroy", component, [&] { component.OnDestroy(); });
  MarkDestroyed(component);
  TidyDestroyed();
  if (auto object = component.gameObject_.lock()) {
    auto& list = object->components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
      if (it->get() == &component) {
        list.erase(it);
        break;
      }
    }
    // Comes after the erase, so it works from the components that remain.
    object->RefreshCallbacks();
  }
}

void Lifecycle::ReleaseDestroyed() {
  std::vector<WeakComponent> destroyed;
  destroyed.swap(destroyedSinceRelease_);
  // The list is empty again, so the next sweep threshold falls back to 256.
  releaseKeptAtTidy_ = 0;
  const ReferenceMap release = ReferenceMap::ReleasingDestroyed();
  for (auto& weak : destroyed) {
    // Only components that somebody still holds can be locked. Two destroyed components that hold
    // each other are such a case: emptying their references lets both go. The lock keeps each one
    // alive while its own references are emptied.
    if (auto component = weak.lock()) {
      Guard("Releasing '" + component->name() + "'", [&] { component->RemapReferences(release); });
    }
  }
}

}  // namespace engine
