#pragma once

// Which trigger pairs overlap from step to step, and the events that follow. Internal to
// engine/physics.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/layer_collision_matrix.h"
#include "engine/physics/detail/physics_records.h"

namespace engine::physics_detail {

enum class TriggerPhase { Enter, Stay, Exit };

// One event for a pair, `first` the earlier created collider. The serials tell whether both
// are still in the world as they were when the event was made.
struct TriggerEvent {
  TriggerPhase phase;
  Ref<Collider> first;
  Ref<Collider> second;
  std::uint64_t firstSerial;
  std::uint64_t secondSerial;
};

// A pair begins (enter) when it overlaps on layers that interact, lasts (stay) while it
// overlaps and ends (exit) on separation. While its layers ignore each other a pair that began
// is kept without events, so a layer change brings no exit and no second enter; a pair that
// separates while ignored ends silently. A collider leaving the world drops its pairs silently.
class TriggerTracker {
 public:
  using Overlap = std::pair<ColliderRecord*, ColliderRecord*>;

  // This step's overlaps in any order, repeats allowed; returns the events in creation order
  // of the pairs.
  std::vector<TriggerEvent> Update(const std::vector<Overlap>& overlaps, const LayerCollisionMatrix& layers);
  void Forget(const ColliderRecord& record);
  // Whether the pair began and has not ended (ignored by its layers now or not).
  bool Tracks(const ColliderRecord& a, const ColliderRecord& b) const;

  // A pair with the earlier created collider first, keyed by both creation orders.
  struct Pair {
    std::uint64_t firstOrder;
    std::uint64_t secondOrder;
    ColliderRecord* first;
    ColliderRecord* second;
  };

 private:
  // The pairs' keys again, hashed for Tracks (asked for every candidate pair of the broadphase):
  // open addressing over a power of two of slots, an empty slot holding {0, 0}.
  struct Key {
    std::uint64_t firstOrder = 0;
    std::uint64_t secondOrder = 0;
  };
  static std::size_t SlotOf(std::uint64_t firstOrder, std::uint64_t secondOrder, std::size_t mask);
  void Reindex();

  std::vector<Pair> pairs_;  // sorted by key
  std::vector<Key> index_;
  std::vector<Pair> now_, kept_;  // Update's own, kept for their room
};

}  // namespace engine::physics_detail
