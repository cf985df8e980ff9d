#pragma once

#include <memory>
#include <string>

namespace engine {

// An audio clip: its name and length in seconds. Nothing is decoded headless.
struct AudioClip {
  std::string name;
  float length = 0.0f;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
