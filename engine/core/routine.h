#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/core/wait.h"

namespace engine {

class Component;
struct RoutineState;

// An engine-driven routine: a coroutine owned by a component and resumed by the frame loop.
//   Routine Blink() { co_await WaitForSeconds(0.5); ... }
//   StartCoroutine(Blink());
// Awaiting another Routine runs it as a nested routine of the same owner.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    std::weak_ptr<RoutineState> state;
    std::exception_ptr error;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
    void Suspend(std::coroutine_handle<promise_type> self, WaitSpec request);
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  Handle Release() { return std::exchange(handle_, {}); }

  // Nested routine: the awaiting routine resumes when this one finishes.
  struct NestedAwaiter {
    Handle child;
    bool finishedAtStart = false;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}
  };
  NestedAwaiter operator co_await() && { return NestedAwaiter{Release()}; }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// Book-keeping of one started routine.
struct RoutineState {
  Routine::Handle handle;
  Component* owner = nullptr;
  bool running = false;
  bool stopped = false;
  bool done = false;
  std::shared_ptr<RoutineState> waitingParent;
  std::weak_ptr<RoutineState> child;
};

// What StartCoroutine hands back; empty when nothing was started.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
  bool IsRunning() const;
  explicit operator bool() const { return !state_.expired(); }
  const std::weak_ptr<RoutineState>& state() const { return state_; }

 private:
  std::weak_ptr<RoutineState> state_;
};

}  // namespace engine
