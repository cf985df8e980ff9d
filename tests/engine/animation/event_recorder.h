/*
 * Records calls that reach a component by method name, so tests can compare which handlers ran, in
 * what order and in which frame. Handlers append to a public list that tests read, query or clear.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/time.h"

namespace animation_tests {

// Receives the named methods and records each call with its frame.
class EventRecorder : public engine::Component {
 public:
  struct Call {
    std::string method;
    std::int64_t frame;
    friend bool operator==(const Call&, const Call&) = default;
  };

  explicit EventRecorder(std::vector<std::string> methods) {
    for (auto& method : methods) {
      // Writes through `self` rather than a captured `this`, so a handler carried over to a copied
      // recorder fills the copy's list.
      RegisterMethod(method, [method](engine::Component& self) {
        static_cast<EventRecorder&>(self).calls.push_back({method, engine::Time::frameCount()});
      });
    }
  }

  std::vector<std::string> Methods() const {
    std::vector<std::string> names;
    for (const auto& call : calls) names.push_back(call.method);
    return names;
  }
  int Count(const std::string& method) const {
    int count = 0;
    for (const auto& call : calls) count += call.method == method ? 1 : 0;
    return count;
  }

  std::vector<Call> calls;
};

}  // namespace animation_tests
