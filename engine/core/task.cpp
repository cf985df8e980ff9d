/*
 * Logs task errors that no await collected, and wakes routines when a task they await ends.
 */
#include "engine/core/task.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/routine_runner.h"

namespace engine::detail {

TaskStateBase::~TaskStateBase() {
  if (error && !observed) LogTaskError(error);
}

void LogTaskError(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& thrown) {
    Log::Error(std::string("UnobservedTaskException: ") + thrown.what());
  } catch (...) {
    Log::Error("UnobservedTaskException: unknown exception");
  }
}

std::function<void()> ResumeRoutineLater(Routine::Handle routine) {
  // Held weakly, so the callback does not prolong the routine's life; if it is gone when the task
  // ends, nothing is resumed.
  std::weak_ptr<RoutineState> weak = routine.promise().state;
  return [weak] {
    if (auto state = weak.lock()) RoutineRunner::Resume(state);
  };
}

}  // namespace engine::detail
