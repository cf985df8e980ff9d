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
  };

 private:
  // The pairs' keys again with their places, hashed for Tracks (asked for every candidate pair of
  // the broadphase) and Update: open addressing over a power of two of slots, an empty slot
  // holding {0, 0}.
  struct Key {
    std::uint64_t firstOrder = 0;
    std::uint64_t secondOrder = 0;
    std::size_t at = 0;  // in pairs_
  };
  static std::size_t SlotOf(std::uint64_t firstOrder, std::uint64_t secondOrder, std::size_t mask);
  void Reindex();
  const Key* Find(std::uint64_t firstOrder, std::uint64_t secondOrder) const;

  std::vector<Pair> pairs_;  // sorted by key
  std::vector<Key> index_;
  // Update's own, kept for their room: which pairs overlap again, the new ones, those that go on.
  std::vector<bool> seen_;
  std::vector<Pair> fresh_, kept_;
  // The event lists being delivered, the innermost step's last; a deque, so that a step taken
  // during delivery leaves the outer lists where they are. Kept for their room.
  std::deque<std::vector<TriggerEvent>> delivering_;
  std::size_t depth_ = 0;
};

}  // namespace engine::physics_detail
