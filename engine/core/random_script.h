#pragma once

#include <cstddef>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// Results a test hands to a generator: the next draws of that kind return them in order, and the
// generator's own sequence resumes once they are used up.
template <class T>
class RandomScript {
 public:
  void Append(const std::vector<T>& values) { values_.insert(values_.end(), values.begin(), values.end()); }
  bool empty() const { return values_.empty(); }
  std::size_t size() const { return values_.size(); }
  void Clear() { values_.clear(); }

  T Take() {
    T value = values_.front();
    values_.pop_front();
    return value;
  }

 private:
  std::deque<T> values_;
};

// A scripted value outside the range the caller asked for is a mistake in the test.
inline void RequireScriptedInRange(bool inRange, const std::string& description) {
  if (!inRange) throw std::out_of_range("scripted random value " + description);
}

}  // namespace engine
