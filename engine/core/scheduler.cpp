/*
 * Parks whoever waits in one of three lists, by the frame loop stage that can end the wait, and
 * resumes them when that stage runs. Place works out when a wait may end and lists it; RunBatch
 * then walks a list, drops waits whose owner has ended, resumes those due and keeps the rest in
 * order. Delayed method calls and interval timers have lists of their own and run at the head of
 * the update stage. The clocks are only read here, through the shared TimeState.
 */
#include "engine/core/scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/lifecycle.h"
#include "engine/core/log.h"
#include "engine/core/routine_runner.h"
#include "engine/core/time_state.h"

namespace engine {

namespace {
// Summed frame steps fall slightly short: ten steps of 0.1 add up to 0.9999999999999999, and
// without this slack a one-second wait would end a frame late.
constexpr double kEps = TimeState::kTimeEpsilon;
// Update passes between looks at every wait: in between, a wait on a clock or a frame count that
// is not due is kept without a look at its routine, so the waits of ended routines go within
// this many frames.
constexpr int kUpdatePassesPerSweep = 16;
}

Scheduler::Scheduler(const TimeState& time) : time_(time) {}

void Scheduler::Add(WaitSpec request, std::function<void()> resume, std::function<bool()> alive) {
  Waiter waiter{.kind = request.kind};
  waiter.extra = std::make_unique<WaitExtra>();
  waiter.extra->resume = std::move(resume);
  waiter.extra->alive = std::move(alive);
  Place(std::move(request), std::move(waiter));
}

void Scheduler::AddRoutineWait(WaitSpec request, const std::shared_ptr<RoutineState>& routine) {
  if (!routine) return;  // nothing left to resume
  Waiter waiter{.kind = request.kind};
  waiter.routineState = routine.get();
  waiter.routine = routine;
  Place(std::move(request), std::move(waiter));
}

void Scheduler::AddTaskWait(WaitSpec request, std::coroutine_handle<> task) {
  Waiter waiter{.kind = request.kind};
  waiter.task = task;
  Place(std::move(request), std::move(waiter));
}

void Scheduler::Place(WaitSpec request, Waiter waiter) {
  // The floor for waits in the update list: even zero seconds or a condition already true ends
  // next frame at the earliest. At frame 10, Frames with 3 wakes at 13 and with 0 at 11. The
  // end-of-frame and fixed-step lists do not look at it.
  waiter.wakeFrame = time_.frameCount + 1;
  switch (request.kind) {
    case WaitKind::NextFrame:
      break;
    case WaitKind::Until:
      // A callback wait arrives with its extra block already made; a routine's or task's wait gets
      // one only for its condition.
      if (!waiter.extra) waiter.extra = std::make_unique<WaitExtra>();
      waiter.extra->until = std::move(request.until);
      waiter.extra->untilError = request.untilError;
      break;
    case WaitKind::Frames:
      waiter.wakeFrame = time_.frameCount + std::max(1, request.frames);
      break;
    case WaitKind::Seconds:
      waiter.wakeAt = time_.time + request.seconds;
      break;
    case WaitKind::RealSeconds:
      waiter.wakeAt = time_.unscaledTime + request.seconds;
      break;
    case WaitKind::EndOfFrame:
      endOfFrameWaiters_.push_back(std::move(waiter));
      return;
    case WaitKind::FixedStep:
      fixedWaiters_.push_back(std::move(waiter));
      return;
  }
  updateWaiters_.push_back(std::move(waiter));
}

bool Scheduler::Due(const Waiter& waiter) const {
  if (time_.frameCount < waiter.wakeFrame) return false;
  switch (waiter.kind) {
    case WaitKind::Seconds:
      return time_.time + kEps >= waiter.wakeAt;
    case WaitKind::RealSeconds:
      return time_.unscaledTime + kEps >= waiter.wakeAt;
    case WaitKind::Until: {
      WaitExtra& extra = *waiter.extra;
      if (extra.untilError == nullptr) return extra.until();
      try {
        return extra.until();
      } catch (...) {
        *extra.untilError = std::current_exception();  // rethrown in the waiting routine or task
        // A condition that throws counts as met, so the waiter wakes to receive the error.
        return true;
      }
    }
    default:
      return true;
  }
}

bool Scheduler::Alive(const Waiter& waiter) {
  if (waiter.routineState != nullptr) {
    // The weak reference must be tested first: routineState is a plain pointer and may be read
    // only while the routine still exists.
    return !waiter.routine.expired() && !waiter.routineState->stopped && !waiter.routineState->done;
  }
  return !waiter.extra || !waiter.extra->alive || waiter.extra->alive();
}

void Scheduler::Resume(Waiter& waiter) {
  if (waiter.routineState != nullptr) {
    // The locked reference holds the routine's state for as long as it runs here.
    if (auto routine = waiter.routine.lock()) RoutineRunner::Resume(routine);
  } else if (waiter.task) {
    waiter.task.resume();
  } else {
    waiter.extra->resume();
  }
}

template <class KeepUnseen, class IsDue>
void Scheduler::RunBatch(std::vector<Waiter>& list, KeepUnseen keepUnseen, IsDue isDue) {
  // Waits added while the batch runs belong to a later pass; they gather in the room kept from
  // the last pass. The waits kept are swapped to the front of the batch itself, so thousands of
  // waiting routines are never held twice; the others go at the end of the pass, as they always did.
  std::vector<Waiter> batch = std::exchange(list, std::move(spare_));
  std::size_t kept = 0;
  for (auto& waiter : batch) {
    const bool keep = keepUnseen(waiter);
    if (!keep) {
      // Asked before isDue, so the condition of a routine that has ended is not called again.
      if (!Alive(waiter)) continue;
      if (isDue(waiter)) {
        Resume(waiter);
        continue;
      }
    }
    // With A and C due, B and D waiting, B swaps into slot 0 and D into slot 1, leaving B D C A;
    // the erase below then cuts off C and A.
    if (&batch[kept] != &waiter) std::swap(batch[kept], waiter);
    ++kept;
  }
  batch.erase(batch.begin() + static_cast<std::ptrdiff_t>(kept), batch.end());
  batch.insert(batch.end(), std::make_move_iterator(list.begin()), std::make_move_iterator(list.end()));
  list.clear();
  // The list takes the batch back, and its own emptied vector, with its capacity, becomes the
  // spare for the next pass.
  spare_ = std::exchange(list, std::move(batch));
}

void Scheduler::RunUpdateStage() {
  // Invokes and ticks may start waits that join this very batch; their wake frame holds them back
  // until the next frame.
  RunInvokes();
  RunIntervals();
  // On a sweep pass no wait is kept unseen, so each goes through Alive and those of ended routines
  // are dropped.
  const bool sweep = ++updatePassesSinceSweep_ >= kUpdatePassesPerSweep;
  if (sweep) updatePassesSinceSweep_ = 0;
  // Only a condition is not known due without being tested; the clocks and the frame count are.
  RunBatch(
      updateWaiters_, [this, sweep](Waiter& waiter) { return !sweep && waiter.kind != WaitKind::Until && !Due(waiter); },
      [this](Waiter& waiter) { return Due(waiter); });
}

void Scheduler::RunEndOfFrameStage() {
  RunBatch(endOfFrameWaiters_, [](Waiter&) { return false; }, [](Waiter&) { return true; });
}

void Scheduler::RunFixedStepStage() {
  RunBatch(fixedWaiters_, [](Waiter&) { return false; }, [](Waiter&) { return true; });
}

std::size_t Scheduler::WaitingCount() const {
  std::size_t count = 0;
  for (const auto* list : {&updateWaiters_, &endOfFrameWaiters_, &fixedWaiters_}) {
    // Alive filters out waits that have ended but have not been swept yet.
    count += static_cast<std::size_t>(std::count_if(list->begin(), list->end(), Alive));
  }
  return count;
}

void Scheduler::AddInvoke(Component& component, std::string method, double seconds) {
  invokes_.push_back(Invoke{std::static_pointer_cast<Component>(component.shared_from_this()),
                            &component, std::move(method), time_.time + seconds,
                            time_.frameCount, nextInvokeSeq_++});
}

bool Scheduler::IsInvoking(const Component& component, const std::string* method) const {
  return std::any_of(invokes_.begin(), invokes_.end(), [&](const Invoke& invoke) {
    // The raw key is only compared, not followed, so it needs no lock. A null method matches every
    // invoke of the component.
    return invoke.key == &component && (method == nullptr || invoke.method == *method);
  });
}

void Scheduler::CancelInvoke(const Component& component, const std::string* method) {
  std::erase_if(invokes_, [&](const Invoke& invoke) {
    return invoke.key == &component && (method == nullptr || invoke.method == *method);
  });
}

std::vector<Scheduler::PendingInvoke> Scheduler::PendingInvokes(const Component& component) const {
  std::vector<PendingInvoke> pending;
  for (const auto& invoke : invokes_) {
    if (invoke.key == &component) pending.push_back({invoke.method, invoke.dueTime});
  }
  return pending;
}

// Due invokes are moved out of the list before the first call, so the called methods can add or
// cancel invokes without disturbing the walk.
void Scheduler::RunInvokes() {
  std::vector<Invoke> due;
  std::erase_if(invokes_, [&](const Invoke& invoke) {
    auto component = invoke.component.lock();
    if (!component || component->IsDestroyed()) return true;
    // The frame test makes an invoke with no delay wait for the next frame.
    if (invoke.requestFrame < time_.frameCount && time_.time + kEps >= invoke.dueTime) {
      due.push_back(invoke);
      return true;
    }
    return false;
  });
  std::stable_sort(due.begin(), due.end(), [](const Invoke& a, const Invoke& b) {
    // After a long frame, one due at 1.0 runs before one due at 1.2 whatever the order of adding;
    // equal times run in the order added.
    return a.dueTime != b.dueTime ? a.dueTime < b.dueTime : a.seq < b.seq;
  });
  for (const auto& invoke : due) {
    auto component = invoke.component.lock();
    // Checked again because an earlier call in this loop may have destroyed the component.
    if (!component || component->IsDestroyed()) continue;
    if (!component->HasMethod(invoke.method)) {
      Log::Error("Trying to Invoke method: " + component->name() + "." + invoke.method +
                 " couldn't be called.");
      continue;
    }
    Lifecycle::Guard("Invoke " + invoke.method, [&] { component->CallMethod(invoke.method); });
  }
}

int Scheduler::AddInterval(double periodSeconds, std::function<void(std::int64_t)> tick) {
  int id = nextIntervalId_++;
  intervals_.push_back(Interval{id, periodSeconds, time_.unscaledTime + periodSeconds, 0, std::move(tick)});
  return id;
}

void Scheduler::CancelInterval(int id) {
  std::erase_if(intervals_, [id](const Interval& interval) { return interval.id == id; });
}

void Scheduler::RunIntervals() {
  std::vector<int> ids;
  // Ticks may add or cancel intervals and so move the vector; ids stay valid where iterators would
  // not, and each is looked up anew.
  for (const auto& interval : intervals_) ids.push_back(interval.id);
  for (int id : ids) {
    auto it = std::find_if(intervals_.begin(), intervals_.end(),
                           [id](const Interval& interval) { return interval.id == id; });
    if (it == intervals_.end() || it->period <= 0.0) continue;
    if (time_.unscaledTime + kEps < it->nextAt) continue;
    // Advances from the last due time, not from now, so lateness does not add up. There is one
    // tick per pass: with a period of 0.5 and a frame of 1.6 seconds, the ticks due at 0.5, 1.0
    // and 1.5 come on three successive frames.
    it->nextAt += it->period;
    std::int64_t count = it->count++;
    auto tick = it->tick;  // the tick may cancel its own interval
    Lifecycle::Guard("Interval tick", [&] { tick(count); });
  }
}

}  // namespace engine
