#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// Base of everything the engine owns and can destroy: game objects and components.
// A destroyed object keeps its plain data for whoever still holds it, but every Ref to it
// compares equal to none and engine operations on it throw DestroyedObjectError.
class Object : public std::enable_shared_from_this<Object> {
 public:
  Object();
  virtual ~Object();
  Object& operator=(const Object&) = delete;

  bool IsDestroyed() const { return destroyed_; }
  std::uint64_t InstanceId() const { return instanceId_; }

  // Throws DestroyedObjectError naming the operation when this object is destroyed.
  void ThrowIfDestroyed(const char* operation) const {
    if (destroyed_) ThrowDestroyed(operation);
  }

 protected:
  // A copy (made by instantiation) is a new, live object with an id of its own.
  Object(const Object& other);
  virtual std::string DescribeForErrors() const = 0;

 private:
  friend class GameObject;
  friend class Component;
  friend class Lifecycle;
  void MarkDestroyed() { destroyed_ = true; }
  [[noreturn]] void ThrowDestroyed(const char* operation) const;

  std::uint64_t instanceId_;
  bool destroyed_ = false;  // last: a component's flags fill the space after it
};

}  // namespace engine
