#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace engine {

// The components one frame callback (FixedUpdate, Update or LateUpdate) is called on, in creation
// order: a component joins when it is started and enabled and its type has the callback, and
// leaves once it is no longer both (dropped after the pass that finds it so, or at the next
// compaction). A component joining during a pass is still called in that pass when it comes
// after the one being called, as it would be in a walk of every component in creation order.
class FrameCallbackList {
 public:
  explicit FrameCallbackList(Callback callback) : callback_(callback) {}

  // Joins if its type has the callback and it is not held yet.
  void Add(Component& component);
  // One of the components held may no longer be started and enabled.
  void NoteLeaving() { stale_ = true; }
  // Calls `call` on each component held that is still started, enabled and not destroyed.
  template <class Call>
  void ForEach(Call&& call);
  // Drops the components no longer started and enabled (not during a pass).
  void Compact();
  void Clear();

 private:
  static bool Live(const Component& component) {
    return component.started_ && component.liveEnabled_ && !component.IsDestroyed();
  }
  CallbackSet bit() const { return static_cast<CallbackSet>(callback_); }

  Callback callback_;
  std::vector<std::shared_ptr<Component>> entries_;
  std::size_t cursor_ = 0;
  bool passing_ = false;
  bool stale_ = false;
};

template <class Call>
void FrameCallbackList::ForEach(Call&& call) {
  passing_ = true;
  for (cursor_ = 0; cursor_ < entries_.size(); ++cursor_) {
    Component* component = entries_[cursor_].get();  // held by the list until the pass ends
    if (!Live(*component)) {
      stale_ = true;
      continue;
    }
    call(*component);
  }
  passing_ = false;
  Compact();
}

}  // namespace engine
