/*
 * Compares each step's overlapping colliders with the pairs kept from the step before and turns
 * the difference into enter, stay and exit events. Update sorts the new pairs, merges them with
 * the known ones, which are already sorted, and fills an event list for the current nesting depth.
 * Each Update therefore has to be matched by one Delivered, the innermost first. Lookups go
 * through a hash index holding positions in the pair list, so it has to be rebuilt whenever a pair
 * is added, removed or moved.
 */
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
  // The pairs going on are found through the index; only the new ones need sorting.
  seen_.assign(pairs_.size(), false);
  fresh_.clear();
  for (const auto& [a, b] : overlaps) {
    // Either collider may come first in an overlap; the lower creation order goes first here, so
    // (7, 3) and (3, 7) share the key (3, 7).
    const Pair pair = a->order < b->order ? Pair{a->order, b->order, a, b} : Pair{b->order, a->order, b, a};
    if (const Key* key = Find(pair.firstOrder, pair.secondOrder)) {
      seen_[key->at] = true;
    } else {
      fresh_.push_back(pair);
    }
  }
  std::sort(fresh_.begin(), fresh_.end(), [](const Pair& a, const Pair& b) { return Before(a, b); });
  // Removes only neighbouring repeats, so it depends on the sort; a repeat left in would enter
  // twice.
  fresh_.erase(std::unique(fresh_.begin(), fresh_.end(), SameKey), fresh_.end());

  if (depth_ == delivering_.size()) delivering_.emplace_back();
  std::vector<TriggerEvent>& events = delivering_[depth_++];
  events.clear();
  // The index changes only with the pairs: an enter kept or an end.
  bool pairsChanged = false;
  std::vector<Pair>& kept = kept_;
  kept.clear();
  std::size_t known = 0;
  auto fresh = fresh_.begin();
  // In key order; a new pair's key is none of the known ones.
  while (known != pairs_.size() || fresh != fresh_.end()) {
    // Known keys (1, 2) and (4, 5) with a new (3, 9) are handled as (1, 2), (3, 9), (4, 5), which
    // keeps the result sorted.
    if (fresh == fresh_.end() || (known != pairs_.size() && Before(pairs_[known], *fresh))) {
      const Pair& pair = pairs_[known];
      if (seen_[known]) {  // overlapping before and now
        if (Interact(pair, layers)) events.push_back(MakeEvent(TriggerPhase::Stay, pair));
        kept.push_back(pair);
      } else {  // separated
        if (Interact(pair, layers)) events.push_back(MakeEvent(TriggerPhase::Exit, pair));
        pairsChanged = true;
      }
      ++known;
    } else {  // new
      // A new pair on ignoring layers is not kept, so it counts as new again next step and can
      // still enter once its layers interact.
      if (Interact(*fresh, layers)) {
        events.push_back(MakeEvent(TriggerPhase::Enter, *fresh));
        kept.push_back(*fresh);
        pairsChanged = true;
      }
      ++fresh;
    }
  }
  pairs_.swap(kept);
  if (pairsChanged) Reindex();
  return events;
}

void TriggerTracker::Delivered() { delivering_[--depth_].clear(); }

std::size_t TriggerTracker::SlotOf(std::uint64_t firstOrder, std::uint64_t secondOrder, std::size_t mask) {
  // The shift below folds high bits into the low ones that the mask keeps.
  const std::uint64_t mixed = (firstOrder * 0x9E3779B97F4A7C15ull) ^ (secondOrder * 0xC2B2AE3D27D4EB4Full);
  return static_cast<std::size_t>(mixed ^ (mixed >> 29)) & mask;
}

void TriggerTracker::Reindex() {
  // At most half the slots are filled, so a probe always reaches an empty one: 9 pairs need 18,
  // which gives 32.
  std::size_t slots = 16;
  while (slots < pairs_.size() * 2) slots *= 2;
  index_.assign(slots, Key{});
  const std::size_t mask = slots - 1;
  for (std::size_t at = 0; at < pairs_.size(); ++at) {
    const Pair& pair = pairs_[at];
    std::size_t slot = SlotOf(pair.firstOrder, pair.secondOrder, mask);
    while (index_[slot].secondOrder != 0) slot = (slot + 1) & mask;
    index_[slot] = {pair.firstOrder, pair.secondOrder, at};
  }
}

const TriggerTracker::Key* TriggerTracker::Find(std::uint64_t firstOrder, std::uint64_t secondOrder) const {
  // Before the first Reindex there are no slots, and the mask would wrap around.
  if (pairs_.empty()) return nullptr;
  const std::size_t mask = index_.size() - 1;
  for (std::size_t slot = SlotOf(firstOrder, secondOrder, mask);; slot = (slot + 1) & mask) {
    const Key& key = index_[slot];
    if (key.secondOrder == 0) return nullptr;
    if (key.firstOrder == firstOrder && key.secondOrder == secondOrder) return &key;
  }
}

bool TriggerTracker::Tracks(const ColliderRecord& a, const ColliderRecord& b) const {
  return Find(std::min(a.order, b.order), std::max(a.order, b.order)) != nullptr;
}

void TriggerTracker::Forget(const ColliderRecord& record) {
  if (std::erase_if(pairs_, [&](const Pair& pair) { return pair.first == &record || pair.second == &record; }) != 0) {
    Reindex();
  }
  // Events are emptied, not erased, because a delivery may be walking through these lists.
  for (std::size_t list = 0; list < depth_; ++list) {
    for (TriggerEvent& event : delivering_[list]) {
      if (event.first == &record || event.second == &record) event.first = event.second = nullptr;
    }
  }
}

}  // namespace engine::physics_detail
