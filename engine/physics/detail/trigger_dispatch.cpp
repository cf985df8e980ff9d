#include "engine/physics/detail/trigger_dispatch.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/lifecycle.h"
#include "engine/physics/collider.h"

namespace engine {

using physics_detail::TriggerEvent;
using physics_detail::TriggerPhase;

namespace {

const char* NameOf(TriggerPhase phase) {
  switch (phase) {
    case TriggerPhase::Enter:
      return "OnTriggerEnter";
    case TriggerPhase::Stay:
      return "OnTriggerStay";
    case TriggerPhase::Exit:
      return "OnTriggerExit";
  }
  return "";
}

Callback CallbackOf(TriggerPhase phase) {
  switch (phase) {
    case TriggerPhase::Enter:
      return Callback::TriggerEnter;
    case TriggerPhase::Stay:
      return Callback::TriggerStay;
    case TriggerPhase::Exit:
      break;
  }
  return Callback::TriggerExit;
}

}  // namespace

bool TriggerDispatch::StillCurrent(const TriggerEvent& event) {
  // A record lives while its collider is in the world: the collider is readable through it.
  auto current = [](const physics_detail::ColliderRecord* record) {
    return record != nullptr && !record->collider->IsDestroyed() && !record->collider->destroyPending_;
  };
  return current(event.first) && current(event.second);
}

void TriggerDispatch::Deliver(const TriggerEvent& event) {
  if (!StillCurrent(event)) return;
  // The object carrying a collider's body, when that is another object than the collider's.
  auto bodyObject = [](const physics_detail::ColliderRecord& record) -> GameObject* {
    if (record.body == nullptr || record.body->object == record.object) return nullptr;
    return record.body->object;
  };
  const physics_detail::ColliderRecord& first = *event.first;
  const physics_detail::ColliderRecord& second = *event.second;
  GameObject* firstObject = first.object;
  GameObject* secondObject = second.object;
  GameObject* firstBody = bodyObject(first);
  GameObject* secondBody = bodyObject(second);
  // Most overlaps (a sight volume over the floor) have no one to tell.
  const Callback callback = CallbackOf(event.phase);
  auto listens = [callback](const GameObject* object) { return object != nullptr && Has(object->callbacks(), callback); };
  if (!listens(firstObject) && !listens(firstBody) && !listens(secondObject) && !listens(secondBody)) return;
  SendTo(firstObject, true, event);
  SendTo(firstBody, true, event);
  SendTo(secondObject, false, event);
  SendTo(secondBody, false, event);
}

void TriggerDispatch::SendTo(GameObject* object, bool firstSide, const TriggerEvent& event) {
  const TriggerPhase phase = event.phase;
  const Callback callback = CallbackOf(phase);
  if (object == nullptr || !Has(object->callbacks(), callback) || !StillCurrent(event) || !object->activeInHierarchy()) {
    return;
  }
  auto keep = object->shared_from_this();
  // A record taken out of the world during delivery lives on to its end.
  const Ref<Collider>& other = (firstSide ? event.second : event.first)->ref;
  const auto& components = object->components();
  std::size_t next = 0;
  while (next < components.size()) {
    const std::size_t i = next++;
    // The default callbacks do nothing: only the components whose type has one are called.
    if (!Has(components[i]->callbacks_, callback) || components[i]->IsDestroyed() || !components[i]->awoken_) {
      continue;
    }
    const std::shared_ptr<Component> component = components[i];
    Call(*component, phase, other);
    // Only a callback changes anything: whether the event still holds, and the component list.
    if (!StillCurrent(event) || object->IsDestroyed() || !object->activeInHierarchy()) return;
    if (i < components.size() && components[i] == component) continue;
    // Go on after this component wherever it is now, or with what took its place if removed.
    const auto now = std::find(components.begin(), components.end(), component);
    next = now != components.end() ? static_cast<std::size_t>(now - components.begin()) + 1 : i;
  }
}

void TriggerDispatch::Call(Component& component, TriggerPhase phase, const Ref<Collider>& other) {
  Lifecycle::Guard(NameOf(phase), component, [&] {
    switch (phase) {
      case TriggerPhase::Enter:
        component.OnTriggerEnter(other);
        break;
      case TriggerPhase::Stay:
        component.OnTriggerStay(other);
        break;
      case TriggerPhase::Exit:
        component.OnTriggerExit(other);
        break;
    }
  });
}

}  // namespace engine
