#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// An engine operation on an object or component that has been destroyed.
class DestroyedObjectError : public std::runtime_error {
 public:
  explicit DestroyedObjectError(const std::string& what) : std::runtime_error(what) {}
};

// Use of an empty reference.
class NullReferenceError : public std::runtime_error {
 public:
  explicit NullReferenceError(const std::string& what) : std::runtime_error(what) {}
};

// A lookup by key that found nothing (screen names, scene indices, table columns...).
class KeyNotFoundError : public std::runtime_error {
 public:
  explicit KeyNotFoundError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace engine
