#pragma once

#include <cstdint>

#include <glm/glm.hpp>

namespace engine {

// Pointer motion as a per-frame value: motion that arrives during frame N (or after it, before
// frame N + 1 begins) is the value read throughout frame N + 1, and 0 after that. So every reader
// of one frame sees the same value, whatever its order in the frame.
class FrameDelta {
 public:
  // Uses the current runtime's frame count.
  void Add(glm::vec2 motion);
  glm::vec2 Value() const;
  void Clear() { *this = FrameDelta(); }

 private:
  std::int64_t latestFrame_ = -1;
  glm::vec2 latest_{0.0f};
  std::int64_t earlierFrame_ = -1;
  glm::vec2 earlier_{0.0f};
};

}  // namespace engine
