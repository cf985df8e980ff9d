/*
 * Runs coroutines for components: each started routine gets a shared RoutineState tying its frame
 * to its owner and, when nested, to the parent waiting on it. Start runs a routine to its first
 * wait, where Suspend hands the state to the scheduler. Resume runs one stretch and calls Finish
 * once the routine is done or stopped; Finish frees the frame and wakes a waiting parent. The
 * running flag keeps a frame from being resumed twice or freed while it executes.
 */
#include "engine/core/routine.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/routine_runner.h"
#include "engine/core/runtime.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

void Routine::promise_type::Suspend(std::coroutine_handle<promise_type>, WaitSpec request) {
  Runtime::Current().scheduler().AddRoutineWait(std::move(request), state.lock());
}

// Start runs the child inside this call, with the parent still marked running. If the child ends
// at once, Finish therefore leaves the parent alone and returning false continues it here;
// otherwise true keeps it suspended until Finish resumes it.
bool Routine::NestedAwaiter::await_suspend(Handle parent) {
  auto parentState = parent.promise().state.lock();
  if (!parentState) return false;
  auto childState = RoutineRunner::Start(*parentState->owner, std::exchange(child, {}), parentState);
  if (childState->done || childState->stopped) {
    parentState->child.reset();
    return false;  // finished without waiting: the parent goes straight on
  }
  return true;
}

bool RoutineHandle::IsRunning() const {
  auto state = state_.lock();
  return state && !state->done && !state->stopped;
}

std::shared_ptr<RoutineState> RoutineRunner::Start(Component& owner, Routine::Handle handle,
                                                   std::shared_ptr<RoutineState> parent) {
  auto state = std::make_shared<RoutineState>();
  state->handle = handle;
  state->owner = &owner;
  // Set before the first resume, because Suspend and a nested await reach the state through the
  // promise.
  handle.promise().state = state;
  owner.extras().routines.push_back(state);
  if (parent) {
    parent->child = state;
    state->waitingParent = parent;
  }
  Resume(state);
  return state;
}

void RoutineRunner::Resume(const std::shared_ptr<RoutineState>& state) {
  if (state->stopped || state->done || state->running) return;
  // The routine may destroy its owner at once; the owner must outlive this resumption.
  auto keepOwner = state->owner->shared_from_this();
  state->running = true;
  state->handle.resume();
  state->running = false;
  auto& promise = state->handle.promise();
  if (promise.error) {
    try {
      std::rethrow_exception(promise.error);
    } catch (const std::exception& error) {
      Log::Error("Routine of '" + state->owner->name() + "' threw: " + error.what());
    } catch (...) {
      Log::Error("Routine of '" + state->owner->name() + "' threw an unknown exception");
    }
    promise.error = nullptr;
    state->done = true;
  } else if (state->handle.done()) {
    state->done = true;
  }
  if (state->done || state->stopped) Finish(state);
}

void RoutineRunner::Finish(const std::shared_ptr<RoutineState>& state) {
  if (!state->handle) return;
  state->handle.destroy();
  state->handle = {};
  auto& list = state->owner->extras().routines;
  list.erase(std::remove(list.begin(), list.end(), state), list.end());
  auto parent = std::move(state->waitingParent);
  if (parent && state->done && !parent->stopped && !parent->done) {
    parent->child.reset();
    // The parent may be the one that started us synchronously; it then goes on by itself.
    if (!parent->running) Resume(parent);
  }
}

void RoutineRunner::Stop(const std::shared_ptr<RoutineState>& state) {
  if (state->stopped || state->done) return;
  state->stopped = true;
  if (auto child = state->child.lock()) Stop(child);
  // A routine that stops itself is still executing in its frame, so only the flag is set and
  // Resume finishes it once control returns.
  if (!state->running) Finish(state);
}

void RoutineRunner::StopAll(Component& owner) {
  if (!owner.extras_) return;
  // Finish erases from the owner's list, so the loop walks a copy.
  auto routines = owner.extras_->routines;
  for (auto& state : routines) Stop(state);
}

}  // namespace engine
