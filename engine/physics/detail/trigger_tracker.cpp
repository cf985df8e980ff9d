#include "engine/physics/detail/trigger_tracker.h"

#include <algorithm>

#include "engine/physics/detail/pair_rules.h"

namespace engine::physics_detail {

namespace {

using Pair = TriggerTracker::Pair;

bool Before(const Pair& a, const Pair& b) {
  return a.firstOrder != b.firstOrder ? a.firstOrder < b.firstOrder : a.secondOrder < b.secondOrder;
}

bool SameKey(const Pair& a, const Pair& b) { return a.firstOrder == b.firstOrder && a.secondOrder == b.secondOrder; }

bool Interact(const Pair& pair, const LayerCollisionMatrix& layers) {
  return !layers.Ignores(ObjectLayer(*pair.first), ObjectLayer(*pair.second));
}

TriggerEvent MakeEvent(TriggerPhase phase, const Pair& pair) { return {phase, pair.first, pair.second}; }

}  // namespace

const std::vector<TriggerEvent>& TriggerTracker::Update(const std::vector<Overlap>& overlaps,
                                                        const LayerCollisionMatrix& layers) {
  arriving_.clear();
  for (const auto& [a, b] : overlaps) {
    const Pair pair = a->order < b->order ? Pair{a->order, b->order, a, b} : Pair{b->order, a->order, b, a};
    // A manifold's points follow each other: most repeats go here, before the sort.
    if (arriving_.empty() || !SameKey(arriving_.back(), pair)) arriving_.push_back(pair);
  }
  // Overlaps mostly arrive as they did the step before, and then sort as they did.
  if (arriving_ != arrived_) {
    now_ = arriving_;
    std::sort(now_.begin(), now_.end(), [](const Pair& a, const Pair& b) { return Before(a, b); });
    now_.erase(std::unique(now_.begin(), now_.end(), SameKey), now_.end());
    arriving_.swap(arrived_);
  }
  const std::vector<Pair>& now = now_;

  if (depth_ == delivering_.size()) delivering_.emplace_back();
  std::vector<TriggerEvent>& events = delivering_[depth_++];
  events.clear();
  // The index changes only with the pairs: an enter kept or an end.
  bool pairsChanged = false;
  std::vector<Pair>& kept = kept_;
  kept.clear();
  auto known = pairs_.begin();
  auto current = now.begin();
  while (known != pairs_.end() || current != now.end()) {
    const bool takeKnown = current == now.end() || (known != pairs_.end() && !Before(*current, *known));
    const bool takeCurrent = known == pairs_.end() || (current != now.end() && !Before(*known, *current));
    if (takeKnown && takeCurrent) {  // overlapping before and now
      if (Interact(*current, layers)) events.push_back(MakeEvent(TriggerPhase::Stay, *current));
      kept.push_back(*current);
      ++known;
      ++current;
    } else if (takeKnown) {  // separated
      if (Interact(*known, layers)) events.push_back(MakeEvent(TriggerPhase::Exit, *known));
      pairsChanged = true;
      ++known;
    } else {  // new
      if (Interact(*current, layers)) {
        events.push_back(MakeEvent(TriggerPhase::Enter, *current));
        kept.push_back(*current);
        pairsChanged = true;
      }
      ++current;
    }
  }
  pairs_.swap(kept);
  if (pairsChanged) Reindex();
  return events;
}

void TriggerTracker::Delivered() { delivering_[--depth_].clear(); }

std::size_t TriggerTracker::SlotOf(std::uint64_t firstOrder, std::uint64_t secondOrder, std::size_t mask) {
  const std::uint64_t mixed = (firstOrder * 0x9E3779B97F4A7C15ull) ^ (secondOrder * 0xC2B2AE3D27D4EB4Full);
  return static_cast<std::size_t>(mixed ^ (mixed >> 29)) & mask;
}

void TriggerTracker::Reindex() {
  std::size_t slots = 16;
  while (slots < pairs_.size() * 2) slots *= 2;
  index_.assign(slots, Key{});
  const std::size_t mask = slots - 1;
  for (const Pair& pair : pairs_) {
    std::size_t slot = SlotOf(pair.firstOrder, pair.secondOrder, mask);
    while (index_[slot].secondOrder != 0) slot = (slot + 1) & mask;
    index_[slot] = {pair.firstOrder, pair.secondOrder};
  }
}

bool TriggerTracker::Tracks(const ColliderRecord& a, const ColliderRecord& b) const {
  if (pairs_.empty()) return false;
  const std::uint64_t firstOrder = std::min(a.order, b.order);
  const std::uint64_t secondOrder = std::max(a.order, b.order);
  const std::size_t mask = index_.size() - 1;
  for (std::size_t slot = SlotOf(firstOrder, secondOrder, mask);; slot = (slot + 1) & mask) {
    const Key& key = index_[slot];
    if (key.secondOrder == 0) return false;
    if (key.firstOrder == firstOrder && key.secondOrder == secondOrder) return true;
  }
}

void TriggerTracker::Forget(const ColliderRecord& record) {
  if (std::erase_if(pairs_, [&](const Pair& pair) { return pair.first == &record || pair.second == &record; }) != 0) {
    Reindex();
  }
  for (std::size_t list = 0; list < depth_; ++list) {
    for (TriggerEvent& event : delivering_[list]) {
      if (event.first == &record || event.second == &record) event.first = event.second = nullptr;
    }
  }
}

}  // namespace engine::physics_detail
