#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/errors.h"
#include "engine/core/object.h"

namespace engine {

// A reference to an engine object (or to an interface one implements).
// It keeps the object's memory alive, so plain data stays readable after destruction, but it
// tests false and compares equal to none once the object is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
    requires std::is_base_of_v<Object, U> && std::is_convertible_v<U*, T*>
  Ref(std::shared_ptr<U> object) : owner_(object), ptr_(object.get()) {}

  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : owner_(other.owner()), ptr_(other.get()) {}

  Ref(std::shared_ptr<Object> owner, T* ptr) : owner_(std::move(owner)), ptr_(ptr) {}

  // Live: set and not destroyed.
  explicit operator bool() const { return ptr_ != nullptr && !owner_->IsDestroyed(); }
  bool IsNone() const { return !static_cast<bool>(*this); }

  // Access stays possible after destruction (plain data); only an empty Ref throws.
  T* operator->() const {
    if (ptr_ == nullptr) throw NullReferenceError("use of an empty reference");
    return ptr_;
  }
  T& operator*() const { return *operator->(); }

  T* get() const { return ptr_; }
  const std::shared_ptr<Object>& owner() const { return owner_; }

  // Checked downcast or cross-cast: none when the object is not a U.
  template <class U>
  Ref<U> As() const {
    if (ptr_ == nullptr) return {};
    if constexpr (std::is_convertible_v<T*, U*>) {
      return Ref<U>(owner_, ptr_);
    } else {
      U* cast = dynamic_cast<U*>(ptr_);
      if (cast == nullptr) return {};
      return Ref<U>(owner_, cast);
    }
  }

  void Reset() {
    owner_.reset();
    ptr_ = nullptr;
  }

  friend bool operator==(const Ref& ref, std::nullptr_t) { return ref.IsNone(); }

  // Two none references are equal (as every destroyed object equals none); otherwise identity.
  template <class U>
  friend bool operator==(const Ref& a, const Ref<U>& b) {
    if (a.IsNone() || b.IsNone()) return a.IsNone() && b.IsNone();
    return a.owner().get() == b.owner().get();
  }

 private:
  std::shared_ptr<Object> owner_;
  T* ptr_ = nullptr;
};

}  // namespace engine

// Hashed containers key references by identity: destroyed objects all compare equal to none
// with ==, but each stays its own key.
template <class T>
struct std::hash<engine::Ref<T>> {
  std::size_t operator()(const engine::Ref<T>& ref) const noexcept {
    return std::hash<const void*>()(ref.owner().get());
  }
};
template <class T>
struct std::equal_to<engine::Ref<T>> {
  bool operator()(const engine::Ref<T>& a, const engine::Ref<T>& b) const noexcept {
    return a.owner() == b.owner();
  }
};
