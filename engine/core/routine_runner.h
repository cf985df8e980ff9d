#pragma once

#include <memory>

#include "engine/core/routine.h"

namespace engine {

class Component;

// Starts, resumes and stops routines; keeps each component's list of running routines.
class RoutineRunner {
 public:
  // Runs the routine up to its first wait. Returns its state (done already if it never waited).
  static std::shared_ptr<RoutineState> Start(Component& owner, Routine::Handle handle,
                                             std::shared_ptr<RoutineState> parent = nullptr);
  static void Resume(const std::shared_ptr<RoutineState>& state);
  static void Stop(const std::shared_ptr<RoutineState>& state);
  static void StopAll(Component& owner);

 private:
  static void Finish(const std::shared_ptr<RoutineState>& state);
};

}  // namespace engine
