/*
 * Keeps each topic's callbacks in slots and calls them in slot order, inside the sender's own
 * call. Adding, removing and notifying share one lookup, and a real change to a set raises its
 * version, which Notify compares after each callback.
 */
#include "game/core/observer.h"

#include <algorithm>

namespace Utils::Pattern {

std::size_t Observer::CallbackSet::Count() const {
  return static_cast<std::size_t>(
      std::count_if(slots.begin(), slots.end(), [](const auto& slot) { return slot.has_value(); }));
}

Observer::CallbackSet& Observer::CreateListObserverForTopic(const std::string& topicName) {
  // An unknown name gets an empty set, even from a removal or a notification. Map references
  // survive insertions, so a callback may add other topics during a walk.
  return dictObserver_[topicName];
}

void Observer::AddObserver(const std::string& topicName, const CallBackObserver& callbackObserver) {
  CallbackSet& set = CreateListObserverForTopic(topicName);
  for (const auto& slot : set.slots) {
    // A duplicate leaves before the version changes, so adding it again during a walk does not end
    // that walk.
    if (slot && *slot == callbackObserver) return;
  }
  ++set.version;
  // With A, B, C stored and B removed, a new D takes B's place and is called before C.
  auto freeSlot = std::find_if(set.slots.begin(), set.slots.end(), [](const auto& slot) { return !slot; });
  if (freeSlot != set.slots.end()) {
    *freeSlot = callbackObserver;
  } else {
    set.slots.emplace_back(callbackObserver);
  }
}

void Observer::RemoveObserver(const std::string& topicName, const CallBackObserver& callbackObserver) {
  CallbackSet& set = CreateListObserverForTopic(topicName);
  for (auto& slot : set.slots) {
    if (slot && *slot == callbackObserver) {
      slot.reset();
      ++set.version;
      return;
    }
  }
}

void Observer::Notify(const std::string& topicName) { Notify(topicName, std::any()); }

void Observer::Notify(const std::string& topicName, const std::any& Data) {
  CallbackSet& set = CreateListObserverForTopic(topicName);
  const unsigned version = set.version;
  // Walk in place: an error in a callback ends the walk and reaches the sender.
  for (std::size_t i = 0; i < set.slots.size(); ++i) {
    if (!set.slots[i]) continue;
    // Called through a copy, since the callback may empty its own slot or make the vector
    // reallocate.
    CallBackObserver callback = *set.slots[i];
    callback(Data);
    if (set.version != version) throw CollectionModifiedError();
  }
}

}  // namespace Utils::Pattern
