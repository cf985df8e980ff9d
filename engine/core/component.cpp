/*
 * Gives every component its shared behaviour: reaching its game object, switching on and off,
 * running routines and calling methods by name. Enabling, routines and invokes are handed on to
 * the runtime's lifecycle, the routine runner and the scheduler, with the component itself as the
 * key. The owner is held weakly, so gameObject_ is tested before the raw ownerPtr_ beside it is
 * read.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/lifecycle.h"
#include "engine/core/log.h"
#include "engine/core/routine_runner.h"

namespace engine {

namespace {
// name() returns a reference, so the ownerless case needs a string that outlives the call.
const std::string kNoName;
}

Component::Component() = default;
Component::~Component() = default;

// Of this class's own fields only the enabled flag and the method table carry over; owner, order
// and running routines start at their defaults.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {
  if (other.extras_ && !other.extras_->methods.empty()) extras().methods = other.extras_->methods;
}

Component::Extras& Component::extras() {
  if (!extras_) extras_ = std::make_unique<Extras>();
  return *extras_;
}

Ref<GameObject> Component::gameObject() const {
  auto object = gameObject_.lock();
  if (!object) return {};
  return Ref<GameObject>(object);
}

void Component::ThrowNoOwner() const {
  // Tested in the order component, expired object, destroyed object. owner() calls this only when
  // one of the three holds, so ownerPtr_ still points at a live allocation on the last line.
  if (IsDestroyed()) ThrowDestroyed("component access");
  if (gameObject_.expired()) throw DestroyedObjectError("component has no game object");
  ownerPtr_->ThrowDestroyed("component access");
}

Transform& Component::transform() const { return owner().transform(); }

const std::string& Component::name() const { return gameObject_.expired() ? kNoName : ownerPtr_->name(); }

std::string Component::DescribeForErrors() const { return "component of '" + name() + "'"; }

void Component::set_enabled(bool enabled) {
  ThrowIfDestroyed("set_enabled");
  if (enabled_ == enabled) return;
  // Stored before the lifecycle is told, so code it calls already reads the new value.
  enabled_ = enabled;
  Lifecycle& lifecycle = Runtime::Current().lifecycle();
  if (enabled) {
    lifecycle.Enable(*this);
  } else {
    lifecycle.Disable(*this);
  }
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !IsDestroyed() && !gameObject_.expired() && ownerPtr_->activeInHierarchy();
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  ThrowIfDestroyed("StartCoroutine");
  auto object = gameObject_.lock();
  if (!object || !object->activeInHierarchy()) {
    Log::Error("Coroutine couldn't be started because the game object '" + name() +
               "' is inactive!");
    return {};
  }
  auto handle = routine.Release();
  if (!handle) return {};
  return RoutineHandle(RoutineRunner::Start(*this, handle));
}

void Component::StopCoroutine(const RoutineHandle& handle) {
  // A handle whose state is gone, or whose routine belongs to another component, is ignored.
  if (auto state = handle.state().lock(); state && state->owner == this) RoutineRunner::Stop(state);
}

void Component::StopAllCoroutines() { RoutineRunner::StopAll(*this); }

void Component::RegisterMethod(std::string name, Method method) {
  // Registering a name again replaces the earlier method.
  extras().methods[std::move(name)] = std::move(method);
}

bool Component::HasMethod(const std::string& name) const {
  // Tests extras_ directly, because extras() would allocate the block just to answer no.
  return extras_ && extras_->methods.count(name) > 0;
}

bool Component::CallMethod(const std::string& name) {
  if (!extras_) return false;
  auto it = extras_->methods.find(name);
  if (it == extras_->methods.end()) return false;
  auto method = it->second;  // the method may re-register itself
  method(*this);
  return true;
}

void Component::Invoke(const std::string& method, float seconds) {
  ThrowIfDestroyed("Invoke");
  Runtime::Current().scheduler().AddInvoke(*this, method, seconds);
}

bool Component::IsInvoking(const std::string& method) const {
  return Runtime::Current().scheduler().IsInvoking(*this, &method);
}

bool Component::IsInvoking() const { return Runtime::Current().scheduler().IsInvoking(*this, nullptr); }

void Component::CancelInvoke(const std::string& method) {
  Runtime::Current().scheduler().CancelInvoke(*this, &method);
}

void Component::CancelInvoke() { Runtime::Current().scheduler().CancelInvoke(*this, nullptr); }

}  // namespace engine
