#pragma once

#include <memory>
#include <utility>

namespace Utils::Pattern {

// A plain process-wide instance of T, created on first read.
//
// The instance object is made once and never replaced: writing a new value assigns it into the
// same object. So a reference taken from Instance() can never dangle or go stale when the
// profile loader writes the profile it has just read.
template <class T>
class ProjectSingleton {
 public:
  static T& Instance() {
    static T instance{};
    return instance;
  }

  static void SetInstance(T value) { Instance() = std::move(value); }
  // Writing nothing leaves a fresh default T, never an empty instance.
  static void SetInstance(std::nullptr_t) { Instance() = T{}; }

 protected:
  ProjectSingleton() = default;
};

}  // namespace Utils::Pattern
