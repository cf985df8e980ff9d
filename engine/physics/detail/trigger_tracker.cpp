#include "engine/physics/detail/trigger_tracker.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace engine::physics_detail {

namespace {

using Pair = TriggerTracker::Pair;

bool Before(const Pair& a, const Pair& b) {
  return a.firstOrder != b.firstOrder ? a.firstOrder < b.firstOrder : a.secondOrder < b.secondOrder;
}

bool SameKey(const Pair& a, const Pair& b) { return a.firstOrder == b.firstOrder && a.secondOrder == b.secondOrder; }

bool Interact(const Pair& pair, const LayerCollisionMatrix& layers) {
  return !layers.Ignores(pair.first->object->layer(), pair.second->object->layer());
}

TriggerEvent MakeEvent(TriggerPhase phase, const Pair& pair) {
  return {phase, pair.first->ref, pair.second->ref, pair.first->serial, pair.second->serial};
}

}  // namespace

std::vector<TriggerEvent> TriggerTracker::Update(const std::vector<Overlap>& overlaps,
                                                 const LayerCollisionMatrix& layers) {
  std::vector<Pair> now;
  now.reserve(overlaps.size());
  for (const auto& [a, b] : overlaps) {
    now.push_back(a->order < b->order ? Pair{a->order, b->order, a, b} : Pair{b->order, a->order, b, a});
  }
  std::sort(now.begin(), now.end(), Before);
  now.erase(std::unique(now.begin(), now.end(), SameKey), now.end());

  std::vector<TriggerEvent> events;
  std::vector<Pair> kept;
  kept.reserve(now.size());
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
      ++known;
    } else {  // new
      if (Interact(*current, layers)) {
        events.push_back(MakeEvent(TriggerPhase::Enter, *current));
        kept.push_back(*current);
      }
      ++current;
    }
  }
  pairs_.swap(kept);
  return events;
}

bool TriggerTracker::Tracks(const ColliderRecord& a, const ColliderRecord& b) const {
  const Pair key = a.order < b.order ? Pair{a.order, b.order, nullptr, nullptr} : Pair{b.order, a.order, nullptr, nullptr};
  return std::binary_search(pairs_.begin(), pairs_.end(), key, Before);
}

void TriggerTracker::Forget(const ColliderRecord& record) {
  std::erase_if(pairs_, [&](const Pair& pair) { return pair.first == &record || pair.second == &record; });
}

}  // namespace engine::physics_detail
