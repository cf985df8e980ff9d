#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/wait.h"

namespace engine {

class Component;
class TimeState;
struct RoutineState;

// Resumes waiting routines and tasks, runs invokes and interval timers, at the frame loop's stages.
class Scheduler {
 public:
  struct PendingInvoke {
    std::string method;
    double dueTime;
  };

  explicit Scheduler(const TimeState& time);

  // A wait of plain callbacks: `resume` when it ends, unless `alive` (when given) says false
  // first, which drops the wait unresumed.
  void Add(WaitSpec request, std::function<void()> resume, std::function<bool()> alive = {});
  // A routine's wait: dropped unresumed once the routine has stopped or ended.
  void AddRoutineWait(WaitSpec request, const std::shared_ptr<RoutineState>& routine);
  // A task's wait: tasks cannot be cancelled, so its frame is always resumed.
  void AddTaskWait(WaitSpec request, std::coroutine_handle<> task);

  void AddInvoke(Component& component, std::string method, double seconds);
  bool IsInvoking(const Component& component, const std::string* method) const;
  void CancelInvoke(const Component& component, const std::string* method);
  std::vector<PendingInvoke> PendingInvokes(const Component& component) const;

  // Repeating callback on unscaled time; the first tick comes one period after this call.
  // Returns an id for CancelInterval.
  int AddInterval(double periodSeconds, std::function<void(std::int64_t)> tick);
  void CancelInterval(int id);

  // Routines and tasks waiting, at any stage (tests: a wait started every frame piles up).
  std::size_t WaitingCount() const;

  // Frame loop stages.
  void RunUpdateStage();
  void RunEndOfFrameStage();
  void RunFixedStepStage();

 private:
  // What few waits have: a condition, or plain callbacks.
  struct WaitExtra {
    std::function<bool()> until;
    std::exception_ptr* untilError = nullptr;
    std::function<void()> resume;
    std::function<bool()> alive;
  };
  // Small, as the waits kept are moved up in their list every pass.
  struct Waiter {
    WaitKind kind;
    std::int64_t wakeFrame = 0;  // first frame at which the wait may end
    double wakeAt = 0.0;         // scaled or unscaled time, by kind
    // Who waits: a routine (its state, read while the weak reference says it lives), a task's
    // frame, or the plain callbacks in `extra`.
    RoutineState* routineState = nullptr;
    std::weak_ptr<RoutineState> routine;
    std::coroutine_handle<> task;
    std::unique_ptr<WaitExtra> extra;
  };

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

  // Sets the wake time and frame and lists the wait at its stage.
  void Place(WaitSpec request, Waiter waiter);
  bool Due(const Waiter& waiter) const;
  static bool Alive(const Waiter& waiter);
  static void Resume(Waiter& waiter);
  void RunInvokes();
  void RunIntervals();
  // `keepUnseen`: a wait that is kept without a look at who waits (it cannot end this pass).
  template <class KeepUnseen, class IsDue>
  void RunBatch(std::vector<Waiter>& list, KeepUnseen keepUnseen, IsDue isDue);

  const TimeState& time_;
  std::vector<Waiter> updateWaiters_;
  std::vector<Waiter> endOfFrameWaiters_;
  std::vector<Waiter> fixedWaiters_;
  std::vector<Waiter> spare_;  // empty: room for the waits added during a pass
  std::vector<Invoke> invokes_;
  std::vector<Interval> intervals_;
  int updatePassesSinceSweep_ = 0;
  std::uint64_t nextInvokeSeq_ = 0;
  int nextIntervalId_ = 1;
};

}  // namespace engine
