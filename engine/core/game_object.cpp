/*
 * Builds game objects and keeps the hierarchy consistent: who holds an object, its scene, its
 * activity and the callbacks its components have. A parent's children_ or a scene's roots_ holds
 * each linked object by shared pointer, while the link up to the parent is weak. The transform
 * must stay the first entry of components_, because transformUnchecked casts that entry without a
 * test. Activity and scene handle are stored per object and pushed down the subtree on change, so
 * reading them needs no walk up.
 */
#include "engine/core/game_object.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <unordered_set>

#include "engine/core/layers.h"
#include "engine/core/lifecycle.h"
#include "engine/core/scene.h"

namespace engine {

namespace {
// The one copy of each tag's text; a set's elements keep their addresses.
const std::string* SharedTag(std::string tag) {
  // A tag seen before yields the element already stored, and nothing is erased, so the pointers
  // kept in tag_ stay valid.
  static std::unordered_set<std::string> tags;
  return &*tags.insert(std::move(tag)).first;
}

const std::string* Untagged() {
  // Looked up once, so creating an object does not build and hash the default text again.
  static const std::string* const untagged = SharedTag("Untagged");
  return untagged;
}
}  // namespace

GameObject::GameObject(Token, std::string name) : name_(std::move(name)), tag_(Untagged()) {}
// Children still held elsewhere are roots from now on, so what they kept of a placement under
// this object goes.
GameObject::~GameObject() {
  // An object that never received its transform has no first component for transformUnchecked to
  // read.
  if (!components_.empty()) transformUnchecked().ForgetWorld();
}

void GameObject::set_tag(std::string tag) { tag_ = SharedTag(std::move(tag)); }

Ref<GameObject> GameObject::Create(std::string name, const Ref<Transform>& parent) {
  return CreateWith<Transform>(std::move(name), parent);  // records how instantiation copies it
}

Ref<GameObject> GameObject::CreateInternal(std::string name, std::shared_ptr<Transform> transform,
                                           const Ref<Transform>& parent) {
  Runtime& runtime = Runtime::Current();
  auto object = std::make_shared<GameObject>(Token{}, std::move(name));
  if (parent.get() != nullptr) {  // a destroyed parent tests false but must not make a root
    parent->ThrowIfDestroyed("create child");
    GameObject& parentObject = parent->owner();
    parent->children_.push_back(object);
    transform->LinkParent(&parentObject);
    transform->NoteChanged();
    // A child created under an inactive parent starts inactive in the hierarchy although its own
    // activeSelf_ is true.
    object->sceneHandle_ = parentObject.sceneHandle_;
    object->activeInHierarchy_ = parentObject.activeInHierarchy_;
  } else {
    Scene& scene = runtime.SceneForNewObjects();
    scene.roots_.push_back(object);
    object->sceneHandle_ = scene.handle();
  }
  // Comes after the linking because attaching can run Awake and OnEnable, which then find the
  // parent, scene and activity already set.
  object->AttachComponent(std::move(transform));
  return Ref<GameObject>(object);
}

void GameObject::AttachComponent(std::shared_ptr<Component> component) {
  component->gameObject_ = std::static_pointer_cast<GameObject>(shared_from_this());
  component->ownerPtr_ = this;
  components_.push_back(component);
  // Adding can only set bits, so OR is enough here; after a removal RefreshCallbacks has to
  // rebuild the set.
  callbacks_ |= component->callbacks_;
  Runtime::Current().lifecycle().Attach(*component);
}

Ref<Transform> GameObject::transformRef() const {
  if (components_.empty()) return {};
  auto& first = components_.front();
  return Ref<Transform>(first, static_cast<Transform*>(first.get()));
}

Ref<GameObject> GameObject::Self() const {
  return Ref<GameObject>(std::const_pointer_cast<GameObject>(
      std::static_pointer_cast<const GameObject>(shared_from_this())));
}

Scene* GameObject::scene() const { return Runtime::Current().SceneByHandle(sceneHandle_); }

void GameObject::set_layer(int layer) {
  if (layer < 0 || layer >= Layers::kMaxLayers) throw std::out_of_range("layer " + std::to_string(layer) + " is not 0..31");
  // Ticks only on a real change, so setting the same layer again does not make readers of
  // LayerClock start over.
  if (layer != layer_) ++layerClock_;
  layer_ = layer;
}

void GameObject::set_layer(std::string_view layerName) {
  int layer = Layers::NameToLayer(layerName);
  if (layer < 0) throw KeyNotFoundError("unknown layer '" + std::string(layerName) + "'");
  if (layer != layer_) ++layerClock_;
  layer_ = layer;
}

// Settles this object before its children, since each child reads its parent's activeInHierarchy_.
// A root counts as having an active parent, and a child with activeSelf_ false stays inactive
// whatever is above it.
void GameObject::RefreshActiveInHierarchy() {
  auto parent = transformUnchecked().parent_.lock();
  bool parentActive = parent ? parent->activeInHierarchy_ : true;
  activeInHierarchy_ = activeSelf_ && parentActive;
  for (const auto& child : transformUnchecked().children_) child->RefreshActiveInHierarchy();
}

void GameObject::RefreshCallbacks() {
  // A bit may go only when no remaining component has it, so the set is rebuilt from zero rather
  // than masked.
  callbacks_ = 0;
  for (const auto& component : components_) callbacks_ |= component->callbacks_;
}

void GameObject::SetActive(bool active) {
  ThrowIfDestroyed("SetActive");
  if (activeSelf_ == active) return;
  // Kept for comparison: under an inactive parent, turning activeSelf_ on leaves
  // activeInHierarchy_ false, and the lifecycle must not be told of an activation.
  bool wasActive = activeInHierarchy_;
  activeSelf_ = active;
  // Updates the whole subtree before the lifecycle is called, so callbacks run from there see the
  // final flags on every object below.
  RefreshActiveInHierarchy();
  if (activeInHierarchy_ == wasActive) return;
  Lifecycle& lifecycle = Runtime::Current().lifecycle();
  if (activeInHierarchy_) {
    lifecycle.ActivateSubtree(*this);
  } else {
    lifecycle.DeactivateSubtree(*this);
  }
}

// Changes only the stored handles, here and in all descendants; moving the object between scenes'
// roots_ lists is left to the caller.
void GameObject::SetSceneHandle(int handle) {
  sceneHandle_ = handle;
  for (const auto& child : transformUnchecked().children_) child->SetSceneHandle(handle);
}

void GameObject::DetachFromParentOrScene() {
  // Erasing the list entry may drop the last other owner; this reference keeps the object and its
  // transform alive for the calls that follow the erase.
  auto self = shared_from_this();
  if (auto parent = transformUnchecked().parent_.lock()) {
    auto& siblings = parent->transformUnchecked().children_;
    siblings.erase(std::remove_if(siblings.begin(), siblings.end(),
                                  [&](const auto& child) { return child.get() == this; }),
                   siblings.end());
    transformUnchecked().LinkParent(nullptr);
    transformUnchecked().NoteChanged();
    return;
  }
  // Only an object without a parent is looked for in roots_, and a handle that matches no scene
  // leaves nothing to erase.
  if (Scene* scene = Runtime::Current().SceneByHandle(sceneHandle_)) {
    auto& roots = scene->roots_;
    roots.erase(std::remove_if(roots.begin(), roots.end(),
                               [&](const auto& root) { return root.get() == this; }),
                roots.end());
  }
}

void Destroy(const Ref<GameObject>& object) { Runtime::Current().Destroy(object); }
void Destroy(const Ref<Component>& component) { Runtime::Current().Destroy(component); }
void DestroyImmediate(const Ref<GameObject>& object) { Runtime::Current().DestroyImmediate(object); }
void DontDestroyOnLoad(const Ref<GameObject>& object) { Runtime::Current().DontDestroyOnLoad(object); }

}  // namespace engine
