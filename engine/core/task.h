#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/runtime.h"
#include "engine/core/wait.h"

namespace engine {

namespace detail {

struct TaskStateBase {
  bool done = false;
  bool observed = false;
  std::exception_ptr error;
  std::vector<std::function<void()>> onDone;  // resume whoever awaits the task, each in turn
  ~TaskStateBase();
};

template <class T>
struct TaskState : TaskStateBase {
  std::optional<T> value;
};
template <>
struct TaskState<void> : TaskStateBase {};

void LogTaskError(const std::exception_ptr& error);

// Resumes a routine that awaits a task, through the routine runner.
std::function<void()> ResumeRoutineLater(Routine::Handle routine);

template <class T>
struct TaskPromiseBase {
  std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

  // The runtime frees frames still waiting when it shuts down.
  void RegisterFrame(std::coroutine_handle<> handle) {
    Runtime::Current().RegisterTaskFrame(handle);
    frame = handle;
  }
  ~TaskPromiseBase() {
    if (Runtime* runtime = Runtime::TryCurrent()) runtime->UnregisterTaskFrame(frame);
  }
  std::coroutine_handle<> frame;

  std::suspend_never initial_suspend() noexcept { return {}; }
  void unhandled_exception() noexcept { state->error = std::current_exception(); }

  template <class Promise>
  void Suspend(std::coroutine_handle<Promise> self, WaitSpec request) {
    Runtime::Current().scheduler().AddTaskWait(std::move(request), self);
  }

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> self) noexcept {
      auto finished = self.promise().state;
      finished->done = true;
      auto onDone = std::move(finished->onDone);
      self.destroy();  // the task's frame is not needed past its end
      for (auto& resume : onDone) resume();
    }
    void await_resume() const noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
};

}  // namespace detail

// An asynchronous task resumed by the frame loop. Tasks start at once, run until their first
// wait, are owned by nobody and cannot be cancelled: they run on while whatever started them is
// inactive or gone. An exception ends the task; if nobody awaits it, it is logged as unobserved.
//   Task<> Reveal() { co_await Async::Delay(500); ... }
//   Reveal().Forget();
template <class T = void>
class [[nodiscard]] Task {
 public:
  using State = detail::TaskState<T>;

  struct promise_type : detail::TaskPromiseBase<T> {
    Task get_return_object() {
      this->RegisterFrame(std::coroutine_handle<promise_type>::from_promise(*this));
      return Task(this->state);
    }
    template <class U>
    void return_value(U&& value) {
      this->state->value.emplace(std::forward<U>(value));
    }
  };

  Task() = default;
  bool IsCompleted() const { return state_ && state_->done; }
  // Drop the task: it runs on by itself.
  void Forget() { state_.reset(); }

  struct Awaiter {
    std::shared_ptr<State> state;
    bool await_ready() const noexcept { return state->done; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiting) {
      if constexpr (std::is_same_v<Promise, Routine::promise_type>) {
        state->onDone.push_back(detail::ResumeRoutineLater(awaiting));
      } else {
        state->onDone.push_back([awaiting] { awaiting.resume(); });
      }
    }
    T await_resume() {
      state->observed = true;
      if (state->error) std::rethrow_exception(state->error);
      // A task may have several awaiters: each gets the result, moved only when it cannot be copied.
      if constexpr (std::is_copy_constructible_v<T>) {
        return *state->value;
      } else {
        return std::move(*state->value);
      }
    }
  };
  Awaiter operator co_await() const { return Awaiter{state_}; }

 private:
  explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) {}
  std::shared_ptr<State> state_;
};

template <>
struct Task<void>::promise_type : detail::TaskPromiseBase<void> {
  Task get_return_object() {
    this->RegisterFrame(std::coroutine_handle<promise_type>::from_promise(*this));
    return Task(this->state);
  }
  void return_void() noexcept {}
};

template <>
inline void Task<void>::Awaiter::await_resume() {
  state->observed = true;
  if (state->error) std::rethrow_exception(state->error);
}

// Waits for tasks (they also work inside routines).
namespace Async {
// Milliseconds of scaled game time, or of unscaled time. A delay of 0 ends on the next frame.
inline WaitAwaiter Delay(int milliseconds, bool ignoreTimeScale = false) {
  return WaitAwaiter{WaitSpec(ignoreTimeScale ? WaitKind::RealSeconds : WaitKind::Seconds, milliseconds / 1000.0)};
}
inline WaitAwaiter DelayFrame(int frames) { return WaitAwaiter{WaitSpec(WaitKind::Frames, 0.0, frames)}; }
inline WaitAwaiter NextFrame() { return WaitAwaiter{WaitSpec(WaitKind::NextFrame)}; }
inline WaitAwaiter WaitForEndOfFrame() { return WaitAwaiter{WaitSpec(WaitKind::EndOfFrame)}; }
inline WaitAwaiter WaitForFixedUpdate() { return WaitAwaiter{WaitSpec(WaitKind::FixedStep)}; }
inline WaitAwaiter WaitUntil(std::function<bool()> predicate) {
  return WaitAwaiter{WaitSpec(WaitKind::Until, 0.0, 1, std::move(predicate))};
}
}  // namespace Async

}  // namespace engine
