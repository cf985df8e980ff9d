#pragma once

// Which trigger pairs overlap from step to step, and the events that follow. Internal to
// engine/physics.

#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/layer_collision_matrix.h"
#include "engine/physics/detail/physics_records.h"

namespace engine::physics_detail {

enum class TriggerPhase { Enter, Stay, Exit };

// One event for a pair, `first` the earlier created collider. Both are emptied once either
// collider leaves the world (its record goes then), so a set pair is as it was when made.
struct TriggerEvent {
  TriggerPhase phase;
  ColliderRecord* first;
  ColliderRecord* second;
};

// A pair begins (enter) when it overlaps on layers that interact, lasts (stay) while it
// overlaps and ends (exit) on separation. While its layers ignore each other a pair that began
// is kept without events, so a layer change brings no exit and no second enter; a pair that
// separates while ignored ends silently. A collider leaving the world drops its pairs silently.
class TriggerTracker {
 public:
  using Overlap = std::pair<ColliderRecord*, ColliderRecord*>;

  // This step's overlaps in any order, repeats allowed; returns the events in creation order
  // of the pairs. The list holds until Delivered (steps taken meanwhile keep lists of their own).
  const std::vector<TriggerEvent>& Update(const std::vector<Overlap>& overlaps, const LayerCollisionMatrix& layers);
  void Delivered();
  bool delivering() const { return depth_ != 0; }
  // Drops the collider's pairs, and empties the events for it still to be delivered.
  void Forget(const ColliderRecord& record);
  // Whether the pair began and has not ended (ignored by its layers now or not).
  bool Tracks(const ColliderRecord& a, const ColliderRecord& b) const;

  // A pair with the earlier created collider first, keyed by both creation orders.
  struct Pair {
    std::uint64_t firstOrder;
    std::uint64_t secondOrder;
    ColliderRecord* first;
    ColliderRecord* second;
    bool operator==(const Pair&) const = default;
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
  // This step's overlaps as they arrive, the last step's, and these in order without repeats.
  std::vector<Pair> arriving_, arrived_, now_;
  std::vector<Pair> kept_;  // Update's own, kept for its room
  // The event lists being delivered, the innermost step's last; a deque, so that a step taken
  // during delivery leaves the outer lists where they are. Kept for their room.
  std::deque<std::vector<TriggerEvent>> delivering_;
  std::size_t depth_ = 0;
};

}  // namespace engine::physics_detail
