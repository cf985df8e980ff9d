#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/wait.h"

namespace engine {

class Component;
class TimeState;

// Resumes waiting routines and tasks, runs invokes and interval timers, at the frame loop's stages.
class Scheduler {
 public:
  struct Waiter {
    WaitKind kind;
    double wakeAt = 0.0;          // scaled or unscaled time, by kind
    std::int64_t wakeFrame = 0;   // first frame at which the wait may end
    std::function<bool()> until;
    std::function<void()> resume;
    std::function<bool()> alive;  // false: drop without resuming
  };

  struct PendingInvoke {
    std::string method;
    double dueTime;
  };

  explicit Scheduler(const TimeState& time);

  // request.until must not throw: WaitAwaiter catches a condition's exception for its coroutine.
  void Add(WaitSpec request, std::function<void()> resume, std::function<bool()> alive = {});

  void AddInvoke(Component& component, std::string method, double seconds);
  bool IsInvoking(const Component& component, const std::string* method) const;
  void CancelInvoke(const Component& component, const std::string* method);
  std::vector<PendingInvoke> PendingInvokes(const Component& component) const;

  // Repeating callback on unscaled time; the first tick comes one period after this call.
  // Returns an id for CancelInterval.
  int AddInterval(double periodSeconds, std::function<void(std::int64_t)> tick);
  void CancelInterval(int id);

  // Routines and tasks waiting, at any stage (tests: a wait started every frame piles up).
  std::size_t WaitingCount() const { return updateWaiters_.size() + endOfFrameWaiters_.size() + fixedWaiters_.size(); }

  // Frame loop stages.
  void RunUpdateStage();
  void RunEndOfFrameStage();
  void RunFixedStepStage();

 private:
  struct Invoke {
    std::weak_ptr<Component> component;
    const Component* key;
    std::string method;
    double dueTime;
    std::int64_t requestFrame;
    std::uint64_t seq;
  };
  struct Interval {
    int id;
    double period;
    double nextAt;
    std::int64_t count = 0;
    std::function<void(std::int64_t)> tick;
  };

  bool Due(const Waiter& waiter) const;
  void RunInvokes();
  void RunIntervals();
  static void RunBatch(std::vector<Waiter>& list, const std::function<bool(const Waiter&)>& due);

  const TimeState& time_;
  std::vector<Waiter> updateWaiters_;
  std::vector<Waiter> endOfFrameWaiters_;
  std::vector<Waiter> fixedWaiters_;
  std::vector<Invoke> invokes_;
  std::vector<Interval> intervals_;
  std::uint64_t nextInvokeSeq_ = 0;
  int nextIntervalId_ = 1;
};

}  // namespace engine
