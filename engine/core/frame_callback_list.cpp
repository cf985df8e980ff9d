/*
 * Keeps the components due one frame callback sorted by creation order, allowing insertion during
 * a ForEach pass and putting compaction off until it ends. A component's listed_ bit mirrors its
 * membership, so the two must change together. NoteLeaving only marks the list, and Compact does
 * the dropping.
 */
#include "engine/core/frame_callback_list.h"

#include <algorithm>

namespace engine {

void FrameCallbackList::Add(Component& component) {
  if (!Has(component.callbacks_, callback_) || (component.listed_ & bit()) != 0) return;
  component.listed_ |= bit();
  auto entry = std::static_pointer_cast<Component>(component.shared_from_this());
  if (entries_.empty() || entries_.back()->order_ < component.order_) {
    entries_.push_back(std::move(entry));
    return;
  }
  const auto at = std::upper_bound(entries_.begin(), entries_.end(), component.order_,
                                   [](std::uint64_t order, const auto& held) { return order < held->order_; });
  const auto index = static_cast<std::size_t>(at - entries_.begin());
  entries_.insert(at, std::move(entry));
  // With cursor_ at 3, an insert at 2 moves the running component to 4; without this step ForEach
  // would call it twice.
  if (passing_ && index <= cursor_) ++cursor_;  // the one being called moved up by one
}

void FrameCallbackList::Compact() {
  if (passing_ || !stale_) return;
  stale_ = false;
  std::erase_if(entries_, [this](const std::shared_ptr<Component>& component) {
    if (Live(*component)) return false;
    component->listed_ &= static_cast<CallbackSet>(~bit());
    return true;
  });
}

void FrameCallbackList::Clear() {
  for (auto& component : entries_) component->listed_ &= static_cast<CallbackSet>(~bit());
  entries_.clear();
  stale_ = false;
}

}  // namespace engine
