#pragma once

#include <any>
#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "game/core/project_singleton.h"

namespace Utils::Pattern {

// The process-wide signal hub: topics by exact name, each with a set of callbacks that take one
// untyped payload. Notification is synchronous, in the set's own order.
class Observer : public ProjectSingleton<Observer> {
 public:
  // A callback naming a method of a target object. Two callbacks are equal when they name the
  // same method of the same object, however separately they were made, so a listener can remove
  // itself with a fresh one.
  class CallBackObserver {
   public:
    template <class C>
    CallBackObserver(C* target, void (C::*method)(const std::any& data))
        : target_(target), methodType_(typeid(method)) {
      static_assert(sizeof(method) <= sizeof(methodBytes_));
      std::memcpy(methodBytes_.data(), &method, sizeof(method));
      call_ = [target, method](const std::any& data) { (target->*method)(data); };
    }

    void operator()(const std::any& data) const { call_(data); }
    bool operator==(const CallBackObserver& other) const {
      return target_ == other.target_ && methodType_ == other.methodType_ &&
             methodBytes_ == other.methodBytes_;
    }

   private:
    const void* target_;
    std::type_index methodType_;
    std::array<unsigned char, 16> methodBytes_{};
    std::function<void(const std::any&)> call_;
  };

  // A topic's set: each callback at most once; a place freed by a removal may be taken by a
  // later addition. Changing it bumps its version, which a running walk checks.
  struct CallbackSet {
    std::vector<std::optional<CallBackObserver>> slots;
    unsigned version = 0;
    std::size_t Count() const;
  };

  void AddObserver(const std::string& topicName, const CallBackObserver& callbackObserver);
  void RemoveObserver(const std::string& topicName, const CallBackObserver& callbackObserver);
  void Notify(const std::string& topicName);
  void Notify(const std::string& topicName, const std::any& Data);
  CallbackSet& CreateListObserverForTopic(const std::string& topicName);

  const std::map<std::string, CallbackSet>& dictObserver() const { return dictObserver_; }

 private:
  std::map<std::string, CallbackSet> dictObserver_;
};

// A callback changed the set of the topic being notified.
class CollectionModifiedError : public std::logic_error {
 public:
  CollectionModifiedError()
      : std::logic_error("Collection was modified; enumeration operation may not execute.") {}
};

}  // namespace Utils::Pattern
